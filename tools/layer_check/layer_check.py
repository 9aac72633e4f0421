#!/usr/bin/env python3
"""The layer check: every target links what it includes, and no layered
target reaches into a higher layer, by an include or by a link.

    layer_check.py SOURCE_DIR TARGETS_JSON

TARGETS_JSON is written by CMake at configure time (cmake/TargetGraph.cmake):
each target's kind, folder, sources and direct links. A header belongs to the
library of its folder (one library per folder); a quoted include is looked up
from the source root, then beside the including file; "X.pb.h" belongs to the
target that generates it from X.proto. A header in a folder of test binaries
only is a fixture that needs no link. Prints one line per fault and exits 1
when there is any.
"""

import json
import os
import re
import sys

# The layers, bottom up: a target may include and link its own layer and the
# layers below it. A folder belongs to the longest prefix listed here; a new
# subsystem is one line at its place. Folders listed nowhere (tests, bench,
# fuzz, tools) are outside the layers and may include whatever they link.
LAYERS = [
    ("engine", "the engine (every engine_* target); knows nothing of the client"),
    ("proto", "the wire catalogue generated from proto/*.proto"),
    ("client/core", "1 core: singletons, logging, messages, localisation; core/role the player record"),
    ("client/net", "2 net: the network client; net/protocol the frames and codecs"),
    ("client/content", "3 content: assets, bundles, update, sound, Lua manager and tables"),
    ("client/localserver", "16 local servers: in-process game connections, the replay server, its rewrites and recorder"),
    ("client/social", "19 social: what the tables and chat lists share of friends, chat and mail: the bad-word filter, the chat line, the unread counters, the keep-at-bottom layout"),
    ("client/ui", "4 ui: the view manager, common views, widgets, effects"),
    ("client/bridge", "8 platform bridges: the back key, the phone's receiver, orientation, adverts"),
    ("client/cards", "5 cards: the pure card engines"),
    ("client/prototype", "16 prototype: the offline gin table and the card code's developer screens"),
    ("client/table", "6 table: the table's scene components"),
    ("client/store", "18 store: the purchase manager and its channels; below the lobby that runs purchases"),
    ("client/lobby", "9 lobby: the lobby session and its feeds"),
    ("client/gin13", "7 gin13: 13-card rummy, the controller, stages, table models and settlement boards"),
    ("client/teenpatti", "13 teenpatti: Teen Patti, the five-seat table data, seats, stages, panel and views"),
    ("client/gin10", "10 gin10: 10-card gin rummy, the controller, stages, table models and settlement views"),
    ("client/rummy500", "11 rummy500: Rummy 500, the table data, card lists, table melds, robot melds and stages"),
    ("client/localserver/rummy500", "16 Rummy 500 test table: its connection, test server, robot and deal server; above the table data the robot reads"),
    ("client/malay", "12 malay: Malay rummy, the table data, meld rules, play search, groups model, hand, views and stages"),
    ("client/texas", "14 texas: Texas hold'em, the table data, protocol, stages, action bar, view, hand values, odds, local server"),
    ("client/tutorial", "17 tutorials: the manager, its step files and kinds, the overlay; above the games they guide"),
    ("client/login", "8 login: the login manager, routes, caches and views; it enters the lobby"),
    ("client/store/views", "18 store views: the store, the in-game store, the wallet and its screens; above the login layer whose web page they use"),
    ("client/social/views", "19 social views: the friends window, sharing, the world chat and the mail box; above the login layer the share window logs out and in through"),
    ("client/redblack", "15 redblack: the red/black betting table, above the login layer that holds its signal icon"),
    ("client/redblack/localserver", "16 red/black demo server: its in-process connection and timeline; above the table whose messages it speaks"),
    ("client/settings", "21 settings: the settings store and the settings view; above the login layer the view logs out and in through, below the start-up that reads the store"),
    ("client/activity", "20 activities: the lucky spins, seasons' rank-up, tournament, sign-in, adverts, award pop-up, bankruptcy help, offer, activity list, level-up, group reward, winning goals; above the login layer the offer and the list call"),
    ("client/glue", "glue above every subsystem it serves, so listed after them (the Lua toolbox)"),
    ("app", "the executable: start-up wiring, installs the hosts of the lower layers"),
]

# Layers that neither link nor include the engine's scene (nor what is built on it).
SCENELESS = {
    "client/cards": "the card engines stay pure; a scene component of theirs belongs to client/table",
}

RANK = {prefix: i for i, (prefix, _) in enumerate(LAYERS)}
SOURCE_EXTS = (".h", ".hpp", ".cpp", ".cc", ".inl")
LIBRARY_TYPES = ("STATIC_LIBRARY", "SHARED_LIBRARY", "OBJECT_LIBRARY", "INTERFACE_LIBRARY", "MODULE_LIBRARY")
INCLUDE_RE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SKIP_DIRS = {".git", "build", "assets"}


def layer_of(rel):
    """The layer prefix of a folder relative to the source root, or None."""
    best = None
    for prefix in RANK:
        if rel == prefix or rel.startswith(prefix + "/"):
            if best is None or len(prefix) > len(best):
                best = prefix
    return best


def link_names(entries, known):
    """The project targets among CMake's link entries."""
    out = []
    for e in entries:
        m = re.fullmatch(r"\$<LINK_ONLY:([^<>$]+)>", e)
        if m:
            e = m.group(1)
        if e.startswith("::@") or "$<" in e:
            continue
        if e in known:
            out.append(e)
    return out


class Graph:
    def __init__(self, data):
        self.root = os.path.realpath(data["source_dir"])
        self.targets = data["targets"]
        known = set(self.targets)
        self.direct = {}
        self.iface = {}
        for name, t in self.targets.items():
            self.iface[name] = link_names(t["interface_links"], known)
            self.direct[name] = list(dict.fromkeys(link_names(t["links"], known) + self.iface[name]))
        self._closure = {}
        # Files to the targets they are sources of; folders to their targets.
        self.by_source = {}
        self.by_dir = {}
        for name, t in self.targets.items():
            for s in t["sources"]:
                self.by_source.setdefault(os.path.realpath(s), []).append(name)
            self.by_dir.setdefault(os.path.realpath(t["dir"]), []).append(name)
        # Generated protocol headers, by the name they are included as.
        self.generated = {}
        for name, t in self.targets.items():
            for s in t["sources"]:
                if s.endswith(".proto"):
                    self.generated[os.path.basename(s)[: -len(".proto")] + ".pb.h"] = [name]

    def closure(self, name):
        """Every target `name` links, directly or through its links' interfaces."""
        if name not in self._closure:
            seen = set()
            todo = list(self.direct[name])
            while todo:
                n = todo.pop()
                if n in seen:
                    continue
                seen.add(n)
                todo.extend(self.iface[n])
            self._closure[name] = seen
        return self._closure[name]

    def owners(self, path):
        """The targets a file belongs to: its compiling targets, else its folder's library."""
        real = os.path.realpath(path)
        if real in self.by_source and not real.endswith((".h", ".hpp", ".inl")):
            return self.by_source[real]
        here = self.by_dir.get(os.path.dirname(real), [])
        libs = [n for n in here if self.targets[n]["type"] in LIBRARY_TYPES]
        return libs or here or self.by_source.get(real, [])

    def rel(self, path):
        return os.path.relpath(os.path.realpath(path), self.root)

    def layer(self, name):
        return layer_of(self.rel(self.targets[name]["dir"]))


def source_files(root):
    for dirpath, dirnames, filenames in os.walk(root):
        rel = os.path.relpath(dirpath, root)
        if rel == ".":
            dirnames[:] = [d for d in dirnames if d not in SKIP_DIRS and not d.startswith(".")]
        dirnames.sort()
        for f in sorted(filenames):
            if f.endswith(SOURCE_EXTS):
                yield os.path.join(dirpath, f)


def resolve(graph, including, name):
    for base in (graph.root, os.path.dirname(including)):
        candidate = os.path.join(base, name)
        if os.path.isfile(candidate):
            return candidate
    return None


def describe(prefix):
    return prefix if prefix else "outside the layers"


def scene_targets(graph):
    """The engine's scene and every engine target built on it."""
    return {n for n in graph.targets
            if graph.layer(n) == "engine" and (n == "engine_scene" or "engine_scene" in graph.closure(n))}


def check(graph):
    faults = []
    scene = scene_targets(graph)
    # Links: a layered target links nothing above its layer or outside the layers.
    for name in sorted(graph.targets):
        mine = graph.layer(name)
        if mine is None:
            continue
        here = f"{graph.rel(graph.targets[name]['dir'])}/CMakeLists.txt"
        for dep in graph.direct[name]:
            theirs = graph.layer(dep)
            if theirs is None:
                faults.append(f"{here}: target {name} ({mine}) links {dep}, which is outside the layers")
            elif RANK[theirs] > RANK[mine]:
                faults.append(f"{here}: target {name} ({mine}) links {dep} ({theirs}), which is above its layer")
            elif mine in SCENELESS and dep in scene:
                faults.append(f"{here}: target {name} ({mine}) links {dep}: {SCENELESS[mine]}")
    # Includes: linked by the including target, and not above its layer.
    for path in source_files(graph.root):
        includers = graph.owners(path)
        if not includers:
            if layer_of(os.path.dirname(graph.rel(path))) is not None:
                faults.append(f"{graph.rel(path)}: belongs to no target")
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            lines = f.readlines()
        for lineno, line in enumerate(lines, 1):
            m = INCLUDE_RE.match(line)
            if not m:
                continue
            name = m.group(1)
            target_file = resolve(graph, path, name)
            if target_file is not None:
                owners = graph.owners(target_file)
                where = graph.rel(os.path.dirname(target_file))
            elif name in graph.generated:
                owners = graph.generated[name]
                where = graph.rel(graph.targets[owners[0]]["dir"])
            else:
                continue  # not a file of this project
            at = f"{graph.rel(path)}:{lineno}: #include \"{name}\""
            if not owners:
                faults.append(f"{at}: {where} belongs to no target")
                continue
            for t in includers:
                if t in owners:
                    continue
                mine = graph.layer(t)
                if mine is not None:
                    up = [o for o in owners if graph.layer(o) is None or RANK[graph.layer(o)] > RANK[mine]]
                    if up:
                        faults.append(f"{at} in target {t} ({mine}) reaches {up[0]} "
                                      f"({describe(graph.layer(up[0]))}), above its layer")
                        continue
                    if mine in SCENELESS and any(o in scene for o in owners):
                        faults.append(f"{at} in target {t} ({mine}) reaches {owners[0]}: {SCENELESS[mine]}")
                        continue
                # A header of a test binary's own folder is a fixture: nothing to link.
                if mine is None and all(graph.targets[o]["type"] == "EXECUTABLE" for o in owners):
                    continue
                if not any(o in graph.closure(t) for o in owners):
                    faults.append(f"{at} in target {t}: {where} belongs to {' or '.join(owners)}, "
                                  f"which {t} does not link (directly or transitively)")
    return faults


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    with open(argv[2], encoding="utf-8") as f:
        data = json.load(f)
    if os.path.realpath(argv[1]) != os.path.realpath(data["source_dir"]):
        print(f"layer check: {argv[2]} describes another source tree", file=sys.stderr)
        return 2
    graph = Graph(data)
    faults = check(graph)
    for line in faults:
        print(line)
    if faults:
        print(f"layer check: {len(faults)} fault(s); the layers, bottom up:")
        for prefix, comment in LAYERS:
            print(f"  {prefix:16} {comment}")
        return 1
    print(f"layer check: {len(graph.targets)} targets, every include linked and within its layer")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
