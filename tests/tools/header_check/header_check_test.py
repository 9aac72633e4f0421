#!/usr/bin/env python3
"""The header check on a small tree: a header that leans on its includer fails, and only it."""

import contextlib
import importlib.util
import io
import json
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location(
    "header_check", os.path.join(HERE, "..", "..", "..", "tools", "header_check", "header_check.py"))
header_check = importlib.util.module_from_spec(spec)
spec.loader.exec_module(header_check)

FILES = {
    "engine/a/Name.h": "#pragma once\n#include <string>\nstruct Name { std::string text; };\n",
    # Uses Name without including it: compiles only where Name.h came first.
    "engine/a/Leaning.h": "#pragma once\nstruct Leaning { Name name; };\n",
    "engine/a/Whole.h": '#pragma once\n#include "engine/a/Name.h"\nstruct Whole { Name name; };\n',
    "engine/a/Use.cpp": '#include "engine/a/Name.h"\n#include "engine/a/Leaning.h"\n#include "engine/a/Whole.h"\n',
}


class HeaderCheckTest(unittest.TestCase):
    def test_only_the_header_that_leans_on_its_includer_fails_and_a_pass_is_kept(self):
        with tempfile.TemporaryDirectory() as root:
            for rel, text in FILES.items():
                os.makedirs(os.path.join(root, os.path.dirname(rel)), exist_ok=True)
                with open(os.path.join(root, rel), "w") as f:
                    f.write(text)
            build = os.path.join(root, "build")
            os.makedirs(build)
            src = os.path.join(root, "engine/a/Use.cpp")
            with open(os.path.join(build, "compile_commands.json"), "w") as f:
                json.dump([{"directory": build, "file": src,
                            "command": f"c++ -I{root} -std=c++20 -Werror -o engine/a/CMakeFiles/a.dir/Use.cpp.o "
                                       f"-c {src}"}], f)

            def run():
                out = io.StringIO()
                with contextlib.redirect_stdout(out):
                    rc = header_check.main(["header_check.py", root, build, "--jobs", "2"])
                return rc, out.getvalue()

            rc, out = run()
            self.assertEqual(rc, 1)
            self.assertIn("engine/a/Leaning.h: does not compile on its own", out)
            self.assertNotIn("Whole.h", out)
            self.assertNotIn("Name.h:", out)
            # The passed headers are not compiled again; the failing one is.
            rc, out = run()
            self.assertEqual(rc, 1)
            self.assertIn("1 of 3 header(s) fail", out)
            with open(os.path.join(root, "engine/a/Leaning.h"), "w") as f:
                f.write('#pragma once\n#include "engine/a/Name.h"\nstruct Leaning { Name name; };\n')
            rc, out = run()
            self.assertEqual(rc, 0, out)
            self.assertIn("3 headers compile on their own (1 compiled now)", out)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
