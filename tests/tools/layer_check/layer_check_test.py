#!/usr/bin/env python3
"""The layer check on a small tree: what it lets through and what it refuses."""

import importlib.util
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location(
    "layer_check", os.path.join(HERE, "..", "..", "..", "tools", "layer_check", "layer_check.py"))
layer_check = importlib.util.module_from_spec(spec)
spec.loader.exec_module(layer_check)

# name: (folder, type, links, sources)
TARGETS = {
    "engine_scene": ("engine/scene", "STATIC_LIBRARY", [], ["World.cpp"]),
    "engine_patch": ("engine/patch", "STATIC_LIBRARY", [], ["Slot.cpp"]),
    "client_proto": ("proto", "STATIC_LIBRARY", [], ["game.proto"]),
    "client_core": ("client/core", "STATIC_LIBRARY", ["engine_patch", "engine_scene"], ["Log.cpp"]),
    "client_net": ("client/net", "STATIC_LIBRARY", ["client_core"], ["Net.cpp"]),
    "client_ui": ("client/ui", "STATIC_LIBRARY", ["client_net"], ["View.cpp"]),
    "client_cards": ("client/cards", "STATIC_LIBRARY", ["client_core"], ["Rules.cpp"]),
    "client_core_tests": ("tests/core", "EXECUTABLE", ["client_core"], ["LogTest.cpp"]),
    "client_net_tests": ("tests/net", "EXECUTABLE", ["client_net"], ["NetTest.cpp"]),
}

FILES = {
    "engine/scene/World.h": "",
    "engine/scene/World.cpp": '#include "engine/scene/World.h"\n',
    "engine/patch/Slot.h": "",
    "engine/patch/Slot.cpp": "",
    "proto/game.proto": "",
    "client/core/Log.h": '#include "engine/patch/Slot.h"\n',
    "client/core/Log.cpp": '#include "client/core/Log.h"\n#include <string>\n',
    "client/net/Net.h": '#include "client/core/Log.h"\n',
    "client/net/Net.cpp": '#include "client/net/Net.h"\n#include "unknown/External.h"\n',
    "client/ui/View.h": "",
    "client/ui/View.cpp": '#include "client/net/Net.h"\n',
    "client/cards/Rules.h": "",
    "client/cards/Rules.cpp": '#include "client/cards/Rules.h"\n',
    "tests/core/LogFixture.h": '#include "client/core/Log.h"\n',
    "tests/core/LogTest.cpp": '#include "tests/core/LogFixture.h"\n',
    "tests/net/NetTest.cpp": '#include "tests/core/LogFixture.h"\n#include "client/net/Net.h"\n',
}


class LayerCheckTest(unittest.TestCase):
    def faults(self, edits=None, links=None):
        with tempfile.TemporaryDirectory() as root:
            files = dict(FILES, **(edits or {}))
            for rel, text in files.items():
                os.makedirs(os.path.join(root, os.path.dirname(rel)), exist_ok=True)
                with open(os.path.join(root, rel), "w") as f:
                    f.write(text)
            targets = {}
            for name, (folder, kind, deps, srcs) in TARGETS.items():
                deps = (links or {}).get(name, deps)
                targets[name] = {"type": kind, "dir": os.path.join(root, folder),
                                 "sources": [os.path.join(root, folder, s) for s in srcs],
                                 "links": deps, "interface_links": deps if kind != "EXECUTABLE" else []}
            graph = layer_check.Graph({"source_dir": root, "targets": targets})
            return layer_check.check(graph)

    def test_a_tree_that_keeps_the_order_passes(self):
        self.assertEqual(self.faults(), [])

    def test_each_breach_is_named_with_its_place_and_reason(self):
        cases = [
            # (what, file edits, link changes, expected fragment)
            ("include above the layer", {"client/core/Log.cpp": '#include "client/ui/View.h"\n'}, None,
             'client/core/Log.cpp:1: #include "client/ui/View.h" in target client_core (client/core) reaches '
             "client_ui (client/ui), above its layer"),
            ("include of a lower layer that is not linked",
             {"client/cards/Rules.cpp": '\n#include "client/net/Net.h"\n'}, None,
             'client/cards/Rules.cpp:2: #include "client/net/Net.h" in target client_cards: client/net belongs '
             "to client_net, which client_cards does not link"),
            ("a header counts for its folder's library",
             {"client/cards/Rules.h": '#include "client/net/Net.h"\n'}, None,
             'client/cards/Rules.h:1: #include "client/net/Net.h" in target client_cards'),
            ("generated protocol header, not linked", {"client/net/Net.cpp": '#include "game.pb.h"\n'}, None,
             "in target client_net: proto belongs to client_proto, which client_net does not link"),
            ("link above the layer", None, {"client_core": ["engine_patch", "client_ui"]},
             "target client_core (client/core) links client_ui (client/ui), which is above its layer"),
            ("engine reaching the client", {"engine/scene/World.cpp": '#include "client/core/Log.h"\n'}, None,
             "in target engine_scene (engine) reaches client_core (client/core), above its layer"),
            ("a pure layer including the scene", {"client/cards/Rules.cpp": '#include "engine/scene/World.h"\n'},
             None, "in target client_cards (client/cards) reaches engine_scene: the card engines stay pure"),
            ("a pure layer linking the scene", None, {"client_cards": ["client_core", "engine_scene"]},
             "target client_cards (client/cards) links engine_scene: the card engines stay pure"),
            ("a test including what it does not link",
             {"tests/net/NetTest.cpp": '#include "client/ui/View.h"\n'}, None,
             "in target client_net_tests: client/ui belongs to client_ui, which client_net_tests does not link"),
        ]
        for what, edits, links, expected in cases:
            with self.subTest(what):
                found = self.faults(edits, links)
                self.assertTrue(any(expected in f for f in found), f"{expected!r} not in {found}")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
