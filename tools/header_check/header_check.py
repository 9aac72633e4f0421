#!/usr/bin/env python3
"""Every header of engine/, client/ and app/ compiles on its own.

    header_check.py SOURCE_DIR BUILD_DIR [--jobs N]

Each header is compiled alone (-fsyntax-only) with the flags the build gives
the sources of its own folder (from BUILD_DIR/compile_commands.json), so a
header that leans on what its includer happened to include first fails here.
Prints the compiler's message for every header that fails and exits 1.

The big libraries (JSON, protobuf) are parsed once: a header that includes
one of them, directly or through project headers, gets it as a precompiled
header first (it would have included it anyway). A header that passed is not
compiled again while it, every project file it
includes and its flags stay as they were (stamps in BUILD_DIR/header_check).
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

FOLDERS = ("engine", "client", "app")
TARGET_RE = re.compile(r"CMakeFiles/([^/]+)\.dir/")
INCLUDE_RE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)

# What is worth precompiling: a name, the includes its precompiled header
# holds, and whether a header reaches it (by the outside includes and the
# project files it reaches).
PROTOBUF_RUNTIME = [
    "google/protobuf/io/coded_stream.h", "google/protobuf/arena.h", "google/protobuf/arenastring.h",
    "google/protobuf/generated_message_bases.h", "google/protobuf/generated_message_util.h",
    "google/protobuf/metadata_lite.h", "google/protobuf/generated_message_reflection.h",
    "google/protobuf/message.h", "google/protobuf/repeated_field.h", "google/protobuf/extension_set.h",
    "google/protobuf/generated_enum_reflection.h", "google/protobuf/unknown_field_set.h",
]
HEAVY = [
    ("json", ["<nlohmann/json.hpp>"], lambda ext, reached: "nlohmann/json.hpp" in ext),
    ("protobuf", [f"<{h}>" for h in PROTOBUF_RUNTIME], lambda ext, reached: bool(ext & set(PROTOBUF_RUNTIME))),
    # The patch slot line, which nearly every client header includes.
    ("patch", ['"engine/patch/PatchSlot.h"'],
     lambda ext, reached: any(r.endswith("/engine/patch/PatchSlot.h") for r in reached)),
]


def folder_flags(build_dir):
    """Each source folder's compiler and flags, from the target with the most sources there."""
    with open(os.path.join(build_dir, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    per_dir = {}
    for e in entries:
        args = shlex.split(e["command"]) if "command" in e else list(e["arguments"])
        src = os.path.realpath(os.path.join(e["directory"], e["file"]))
        out = args[args.index("-o") + 1] if "-o" in args else ""
        m = TARGET_RE.search(out)
        target = m.group(1) if m else out
        kept = [args[0]]
        skip = False
        for i, a in enumerate(args[1:], 1):
            if skip:
                skip = False
                continue
            if a in ("-o", "-c", "-MF", "-MT", "-MQ"):
                skip = True
                continue
            if a in ("-MD", "-MMD", "-g") or a == e["file"] or os.path.realpath(
                    os.path.join(e["directory"], a)) == src:
                continue
            kept.append(a)
        per_dir.setdefault(os.path.dirname(src), {}).setdefault(target, [0, kept, e["directory"]])[0] += 1
    best = {}
    for d, targets in per_dir.items():
        _, flags, cwd = max(targets.values(), key=lambda v: v[0])
        best[d] = (flags, cwd)
    return best


def include_dirs(flags, cwd):
    out = []
    for i, a in enumerate(flags):
        if a == "-I" and i + 1 < len(flags):
            out.append(flags[i + 1])
        elif a.startswith("-I") and len(a) > 2:
            out.append(a[2:])
    return tuple(os.path.realpath(os.path.join(cwd, d)) for d in out)


class IncludeScan:
    """The includes a file reaches outside the -I folders, and the files it reaches inside them."""

    def external(self, path, idirs):
        seen, out, todo = set(), set(), [path]
        while todo:
            f = todo.pop()
            if f in seen:
                continue
            seen.add(f)
            try:
                with open(f, encoding="utf-8", errors="replace") as fh:
                    text = fh.read()
            except OSError:
                continue
            for kind, name in INCLUDE_RE.findall(text):
                bases = ((os.path.dirname(f),) if kind == '"' else ()) + idirs
                hit = next((os.path.join(b, name) for b in bases if os.path.isfile(os.path.join(b, name))), None)
                if hit:
                    todo.append(os.path.realpath(hit))
                else:
                    out.add(name)
        return out, seen


def pch_flags(flags):
    """The flags a precompiled header must share with its users: all but the include folders."""
    out, skip = [], False
    for a in flags:
        if skip:
            skip = False
            continue
        if a in ("-I", "-isystem", "-iquote"):
            skip = True
            continue
        if a.startswith(("-I", "-isystem", "-iquote")):
            continue
        out.append(a)
    return out


def build_pch(libs, flags, cwd, out_dir):
    """A precompiled header of `libs`; where it does not fit, the compiler reads the text."""
    name = hashlib.sha1(json.dumps([libs, flags]).encode()).hexdigest()[:16]
    header = os.path.join(out_dir, f"pch_{name}.h")
    with open(header, "w", encoding="utf-8") as f:
        for lib, files, _ in HEAVY:
            if lib in libs:
                f.writelines(f"#include {h}\n" for h in files)
    subprocess.run(flags + ["-x", "c++-header", header, "-o", header + ".gch"], cwd=cwd,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return header


def headers(root):
    for top in FOLDERS:
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, top)):
            dirnames.sort()
            for f in sorted(filenames):
                if f.endswith((".h", ".hpp")):
                    yield os.path.join(dirpath, f)


def stamp(paths):
    """Size and time of each file, or None when one is gone."""
    out = []
    for path in paths:
        try:
            st = os.stat(path)
        except OSError:
            return None
        out.append([path, st.st_size, st.st_mtime_ns])
    return out


def read_deps(dep_file):
    with open(dep_file, encoding="utf-8") as f:
        text = f.read().replace("\\\n", " ")
    return shlex.split(text.split(":", 1)[1]) if ":" in text else []


def compile_alone(header, flags, cwd, tmp, pch=None):
    # Included from a unit of its own, so "#pragma once" is not a main file's.
    dep_file = os.path.join(tmp, hashlib.sha1(header.encode()).hexdigest() + ".d")
    cmd = flags + ["-fsyntax-only", "-MMD", "-MF", dep_file, "-MT", "x", "-x", "c++", "-"]
    unit = (f'#include "{pch.result()}"\n' if pch else "") + f'#include "{header}"\n'
    r = subprocess.run(cmd, cwd=cwd, input=unit, stdout=subprocess.PIPE,
                       stderr=subprocess.STDOUT, text=True)
    deps = read_deps(dep_file) if r.returncode == 0 and os.path.exists(dep_file) else []
    return header, r.returncode, r.stdout, deps


def main(argv):
    p = argparse.ArgumentParser(description=__doc__.strip().splitlines()[0])
    p.add_argument("source_dir")
    p.add_argument("build_dir")
    p.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    a = p.parse_args(argv[1:])
    root = os.path.realpath(a.source_dir)
    a.build_dir = os.path.realpath(a.build_dir)
    flags = folder_flags(a.build_dir)
    stamp_dir = os.path.join(a.build_dir, "header_check")
    os.makedirs(stamp_dir, exist_ok=True)
    stamp_file = os.path.join(stamp_dir, "passed.json")
    try:
        with open(stamp_file, encoding="utf-8") as f:
            passed = json.load(f)
    except (OSError, ValueError):
        passed = {}
    jobs, faults, kept = [], [], {}
    total = 0
    for h in headers(root):
        d = os.path.dirname(os.path.realpath(h))
        if d not in flags:
            faults.append(f"{os.path.relpath(h, root)}: no source of its folder is built, so no flags to compile it")
            continue
        total += 1
        key = hashlib.sha1(json.dumps(flags[d]).encode()).hexdigest()
        old = passed.get(h)
        if old and old["flags"] == key and stamp([e[0] for e in old["deps"]]) == old["deps"]:
            kept[h] = old
            continue
        jobs.append((h, *flags[d], key))
    # Which big libraries each header reaches; one precompiled header per set.
    scan = IncludeScan()
    plan = []
    for h, f, cwd, key in jobs:
        ext, reached = scan.external(os.path.realpath(h), include_dirs(f, cwd))
        libs = [lib for lib, _, reaches in HEAVY if reaches(ext, reached)]
        plan.append((h, f, cwd, key, libs))
    plan.sort(key=lambda j: bool(j[4]))  # the ones that need no precompiled header start first
    with tempfile.TemporaryDirectory(dir=stamp_dir) as tmp, \
            concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as pool, \
            concurrent.futures.ThreadPoolExecutor(max_workers=a.jobs) as pch_pool:
        pchs = {}
        for h, f, cwd, key, libs in plan:
            if libs:
                pkey = json.dumps([libs, pch_flags(f)])
                if pkey not in pchs:
                    pchs[pkey] = pch_pool.submit(build_pch, libs, pch_flags(f) + [
                        "-I" + d for d in include_dirs(f, cwd)], cwd, tmp)
        runs = [pool.submit(compile_alone, h, f, cwd, tmp,
                            pchs[json.dumps([libs, pch_flags(f)])] if libs else None)
                for h, f, cwd, key, libs in plan]
        for job, run in zip(plan, runs):
            header, rc, out, deps = run.result()
            if rc != 0:
                faults.append(f"{os.path.relpath(header, root)}: does not compile on its own\n{out.rstrip()}")
                continue
            # The precompiled header is this run's own; what it holds is the libraries'.
            compiler = shutil.which(job[1][0]) or job[1][0]
            st = stamp(sorted({d for d in deps if not d.startswith(tmp)} | {header, compiler}))
            if st is not None:
                kept[header] = {"flags": job[3], "deps": st}
    with open(stamp_file + ".tmp", "w", encoding="utf-8") as f:
        json.dump(kept, f)
    os.replace(stamp_file + ".tmp", stamp_file)
    for line in faults:
        print(line)
    if faults:
        print(f"header check: {len(faults)} of {total} header(s) fail")
        return 1
    print(f"header check: {total} headers compile on their own ({len(jobs)} compiled now)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
