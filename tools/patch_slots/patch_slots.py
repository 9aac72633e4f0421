#!/usr/bin/env python3
"""Keeps the patch-slot line at the top of every operation of the client.

  patch_slots.py --check ROOT BUILD_DIR   lists operations without a slot and
                                          slot names used twice; exit 1 if any
  patch_slots.py --fix ROOT BUILD_DIR [FILE.cpp ...]
                                          adds the missing lines (to the given
                                          translation units and the client
                                          headers they include; all of client/
                                          when none are given)

Operations are read with libclang (Debian: python3-clang-14) from the build's
compile_commands.json, so the build's generated headers must exist. No slot:
templates (and their specializations), file-local helpers, the Lua glue (*_lua.cpp, *_lua.h, client/cards/lua), copy and move constructors,
destructors, operators, constexpr functions and functions with a deduced
result type.
"""
import collections
import glob
import multiprocessing
import os
import re
import sys

sys.path.append('/usr/lib/python3/dist-packages')
try:
    import clang.cindex as ci
except ImportError:
    print('patch_slots: libclang for Python is missing (Debian: python3-clang-14)', file=sys.stderr)
    sys.exit(2)

_LIBS = sorted(glob.glob('/usr/lib/llvm-*/lib/libclang.so.1')) or sorted(glob.glob('/usr/lib/llvm-*/lib/libclang-*.so.1'))
if _LIBS:
    ci.Config.set_library_file(_LIBS[-1])
K = ci.CursorKind
T = ci.TypeKind

ROOT = ''
# Operations that by design carry no slot.
SLOTLESS_FILES = re.compile(r'(_lua\.(cpp|h)$|/CoreTestReset\.|/client/cards/lua/)')


_overridden_api = None


def overridden(c):
    """(base class type, pure?, access) of each operation `c` overrides."""
    import ctypes
    global _overridden_api
    if _overridden_api is None:
        lib = ci.conf.lib
        get = lib.clang_getOverriddenCursors
        get.argtypes = [ci.Cursor, ctypes.POINTER(ctypes.POINTER(ci.Cursor)), ctypes.POINTER(ctypes.c_uint)]
        get.restype = None
        dispose = lib.clang_disposeOverriddenCursors
        dispose.argtypes = [ctypes.POINTER(ci.Cursor)]
        _overridden_api = (get, dispose)
    get, dispose = _overridden_api
    p = ctypes.POINTER(ci.Cursor)()
    n = ctypes.c_uint()
    get(c, ctypes.byref(p), ctypes.byref(n))
    out = []
    for i in range(n.value):
        o = p[i]
        o._tu = c._tu
        try:
            out.append((o.semantic_parent.type.spelling, o.is_pure_virtual_method(), o.access_specifier.name))
        except Exception:
            pass
    if n.value:
        dispose(p)
    return out


def allowed(path):
    return path.startswith(ROOT + '/client/') and not SLOTLESS_FILES.search(path)


def in_template(c):
    p = c.semantic_parent
    while p is not None and p.kind != K.TRANSLATION_UNIT:
        try:
            k = p.kind
        except ValueError:
            return True
        if k in (K.CLASS_TEMPLATE, K.CLASS_TEMPLATE_PARTIAL_SPECIALIZATION, K.FUNCTION_TEMPLATE):
            return True
        # An explicit specialization is part of its template.
        if k in (K.CLASS_DECL, K.STRUCT_DECL) and p.type.get_num_template_arguments() > 0:
            return True
        p = p.semantic_parent
    return False


def file_local(c):
    p = c.semantic_parent
    while p is not None and p.kind != K.TRANSLATION_UNIT:
        if p.kind == K.NAMESPACE and p.spelling == '':
            return True
        p = p.semantic_parent
    try:
        return c.linkage in (ci.LinkageKind.INTERNAL, ci.LinkageKind.UNIQUE_EXTERNAL, ci.LinkageKind.NO_LINKAGE)
    except Exception:
        return False


def chain(c, kinds):
    names = []
    p = c.semantic_parent
    while p is not None and p.kind != K.TRANSLATION_UNIT:
        if p.kind in kinds:
            names.append(p.spelling)
        elif kinds != (K.NAMESPACE,) and p.kind == K.NAMESPACE:
            break
        p = p.semantic_parent
    return list(reversed(names))


def simplify(t):
    t = re.sub(r'\b(const|volatile|struct|class|enum)\b', '', t)
    t = t.replace('&', '').replace('*', 'ptr')
    t = re.sub(r'\w+::', '', t)
    return re.sub(r'\s+', '', t)


def analyse(c, body, path):
    name = c.spelling
    if name.startswith('operator') or name == 'main':
        return None
    if in_template(c) or file_local(c):
        return None
    if c.kind == K.CONSTRUCTOR and (c.is_copy_constructor() or c.is_move_constructor()):
        return None
    if c.kind in (K.CXX_METHOD, K.CONSTRUCTOR) and c.is_default_method():
        return None
    if c.type.kind == T.FUNCTIONPROTO and c.type.is_function_variadic():
        return None
    toks = [t.spelling for t in c.get_tokens()]
    btoks = [t.spelling for t in body.get_tokens()]
    head = toks[:len(toks) - len(btoks)] if len(btoks) <= len(toks) else toks
    if 'constexpr' in head or 'consteval' in head:
        return None
    rtype = c.result_type.spelling if c.kind != K.CONSTRUCTOR else 'void'
    if re.search(r'\bauto\b', rtype) and '->' not in head:
        return None
    params = [{'name': p.spelling, 'type': p.type.spelling, 'kind': p.type.kind.value,
               'canon': p.type.get_canonical().kind.value, 'end': p.extent.end.offset,
               'simple': simplify(p.type.spelling)} for p in c.get_arguments()]
    classes = chain(c, (K.CLASS_DECL, K.STRUCT_DECL))
    member = c.kind in (K.CXX_METHOD, K.CONSTRUCTOR) and not c.is_static_method()
    return {
        'path': path, 'body': body.extent.start.offset, 'line': c.extent.start.line,
        'fnStart': c.extent.start.offset, 'name': name, 'kind': c.kind.name,
        'const': c.kind == K.CXX_METHOD and c.is_const_method(), 'member': member,
        'classes': classes, 'ns': chain(c, (K.NAMESPACE,)),
        'classType': c.semantic_parent.type.spelling if classes else None,
        'params': params,
        'coroutine': any(t in ('co_await', 'co_return', 'co_yield') for t in btoks),
        'slotted': len(btoks) > 1 and btoks[1].startswith('ENGINE_PATCH'),
        'slotName': btoks[3].strip('"') if len(btoks) > 3 and btoks[1].startswith('ENGINE_PATCH') else None,
        'override': overridden(c) if c.kind == K.CXX_METHOD and c.is_virtual_method() else [],
    }


def parse_unit(job):
    f, args = job
    idx = ci.Index.create()
    tu = idx.parse(f, args=args + ['-Wno-everything'])
    errors = [str(d) for d in tu.diagnostics if d.severity >= ci.Diagnostic.Error][:3]
    found = []

    def visit(c):
        for ch in c.get_children():
            loc = ch.location
            if not loc.file:
                continue
            path = os.path.abspath(loc.file.name)
            if not path.startswith(ROOT + '/client/'):
                continue
            try:
                k = ch.kind
            except ValueError:
                continue
            if k in (K.NAMESPACE, K.CLASS_DECL, K.STRUCT_DECL, K.UNEXPOSED_DECL, K.LINKAGE_SPEC):
                visit(ch)
                continue
            if k not in (K.CXX_METHOD, K.CONSTRUCTOR, K.FUNCTION_DECL) or not ch.is_definition():
                continue
            if not allowed(path):
                continue
            body = next((b for b in ch.get_children() if b.kind == K.COMPOUND_STMT), None)
            if body is None:
                continue
            info = analyse(ch, body, path)
            if info:
                found.append(info)

    visit(tu.cursor)
    return f, errors, found


def compile_jobs(build_dir, files):
    db = ci.CompilationDatabase.fromDirectory(build_dir)
    jobs = []
    for f in files:
        cmds = list(db.getCompileCommands(f))
        if not cmds:
            continue
        out = []
        it = iter(list(cmds[0].arguments)[1:])
        for a in it:
            if a == '-o':
                next(it, None)
                continue
            if a == '-c' or os.path.abspath(os.path.join(cmds[0].directory, a)) == f:
                continue
            out.append(a)
        jobs.append((f, out))
    return jobs


def collect(build_dir, files):
    ops = {}
    with multiprocessing.Pool(min(len(files), os.cpu_count() or 4) or 1) as pool:
        for f, errors, found in pool.imap_unordered(parse_unit, compile_jobs(build_dir, files)):
            for e in errors:
                print('patch_slots: %s: %s' % (os.path.relpath(f, ROOT), e), file=sys.stderr)
            for o in found:
                ops.setdefault((o['path'], o['body']), o)
    return ops


def name_slots(ops):
    groups = collections.defaultdict(list)
    for o in ops.values():
        owner = '.'.join(o['classes']) if o['classes'] else (o['ns'][-1] if o['ns'] else 'global')
        groups[owner + '.' + ('ctor' if o['kind'] == 'CONSTRUCTOR' else o['name'])].append(o)
    for n, lst in groups.items():
        if len(lst) == 1:
            lst[0]['slot'] = n
            continue
        for o in lst:
            o['slot'] = '%s(%s)%s' % (n, ','.join(p['simple'] for p in o['params']), ' const' if o['const'] else '')
        counts = collections.Counter(o['slot'] for o in lst)
        for o in lst:
            if counts[o['slot']] > 1:
                o['slot'] += '@' + str(o['line'])


def arg_expr(p, i):
    n = 'a%d_' % i
    by_value_class = (p['canon'] in (T.RECORD.value, T.ELABORATED.value, T.UNEXPOSED.value) and
                      p['kind'] not in (T.LVALUEREFERENCE.value, T.RVALUEREFERENCE.value, T.POINTER.value))
    return 'std::move(%s)' % n if p['kind'] == T.RVALUEREFERENCE.value or by_value_class else n


def slot_line(o, names):
    slot = '"' + o['slot'] + '"'
    call_args = (['*this'] if o['member'] else []) + names
    tail = (', ' + ', '.join(call_args)) if call_args else ''
    if o['kind'] == 'CONSTRUCTOR':
        return 'ENGINE_PATCH_CTOR(%s%s);' % (slot, tail)
    if o['coroutine']:
        return 'ENGINE_PATCH_ROUTINE(%s%s);' % (slot, tail)
    lparams = ([('const ' if o['const'] else '') + o['classType'] + '& s_'] if o['member'] else [])
    lparams += ['%s a%d_' % (p['type'], i) for i, p in enumerate(o['params'])]
    largs = ', '.join(arg_expr(p, i) for i, p in enumerate(o['params']))
    fq = o['classType'] if o['classes'] else '::'.join(o['ns'])
    if o['member']:
        callee = 's_.%s::%s(%s)' % (fq, o['name'], largs)
    else:
        callee = '%s::%s(%s)' % (fq, o['name'], largs) if fq else '::%s(%s)' % (o['name'], largs)
    base = '([](%s) -> decltype(auto) { return %s; })' % (', '.join(lparams), callee)
    for (ptype, pure, access) in o['override']:
        if not pure and access != 'PRIVATE':
            parent = '([](%s) -> decltype(auto) { return s_.%s::%s(%s); })' % (
                ', '.join(lparams), ptype, o['name'], largs)
            return 'ENGINE_PATCH_OVERRIDE(%s, %s, %s%s);' % (slot, base, parent, tail)
    return 'ENGINE_PATCH(%s, %s%s);' % (slot, base, tail)


def fix(ops):
    byfile = collections.defaultdict(list)
    for o in ops.values():
        if not o['slotted']:
            byfile[o['path']].append(o)
    for path, lst in byfile.items():
        data = open(path, 'rb').read()
        edits = []
        for o in lst:
            if data[o['body']:o['body'] + 1] != b'{':
                continue
            names = []
            for i, p in enumerate(o['params']):
                if not p['name']:
                    p['name'] = 'p%d_' % i
                    edits.append((p['end'], (' ' + p['name']).encode()))
                names.append(p['name'])
            if o['kind'] == 'CONSTRUCTOR':
                # An argument an initialiser moved from reaches the patch as
                # the member it went into.
                inits = data[o['fnStart']:o['body']].decode(errors='replace')
                for i, n in enumerate(names):
                    m = re.search(r'(\w+)\s*[({]\s*std::move\(\s*%s\s*\)\s*[)}]' % re.escape(n), inits)
                    if m:
                        names[i] = m.group(1)
            line_start = data.rfind(b'\n', 0, o['fnStart']) + 1
            indent = re.match(rb'[ \t]*', data[line_start:]).group(0).decode()
            text = '\n' + indent + '    ' + slot_line(o, names)
            if data[o['body'] + 1:o['body'] + 2] != b'\n':
                text += '\n' + indent + '    '
            edits.append((o['body'] + 1, text.encode()))
        for off, txt in sorted(edits, key=lambda e: -e[0]):
            data = data[:off] + txt + data[off:]
        inc = b'#include "engine/patch/PatchSlot.h"'
        if inc not in data:
            incs = list(re.finditer(rb'^#include [<"].*$', data, re.M))
            pos = incs[-1].end() if incs else 0
            data = data[:pos] + b'\n' + inc + data[pos:]
        open(path, 'wb').write(data)
        print('patch_slots: %d slot lines added to %s' % (len(lst), os.path.relpath(path, ROOT)))


def main(argv):
    global ROOT
    if len(argv) < 3 or argv[0] not in ('--check', '--fix'):
        print(__doc__, file=sys.stderr)
        return 2
    ROOT = os.path.abspath(argv[1])
    build_dir = argv[2]
    files = [os.path.abspath(f) for f in argv[3:]] or sorted(
        f for f in glob.glob(ROOT + '/client/**/*.cpp', recursive=True) if allowed(f))
    ops = collect(build_dir, files)
    name_slots(ops)
    if argv[0] == '--fix':
        fix(ops)
        print('patch_slots: run clang-format on the changed lines (clang-format-diff) before committing')
        return 0
    missing = sorted((o for o in ops.values() if not o['slotted']), key=lambda o: (o['path'], o['line']))
    for o in missing:
        print('%s:%d: %s has no patch slot (expected "%s")' % (os.path.relpath(o['path'], ROOT), o['line'],
                                                               o['name'], o['slot']))
    used = collections.defaultdict(list)
    for o in ops.values():
        if o['slotName']:
            used[o['slotName']].append('%s:%d' % (os.path.relpath(o['path'], ROOT), o['line']))
    twice = {n: w for n, w in used.items() if len(w) > 1}
    for n, where in sorted(twice.items()):
        print('patch slot "%s" is used by %s' % (n, ', '.join(where)))
    print('patch_slots: %d operations, %d without a slot, %d names used twice' % (len(ops), len(missing), len(twice)))
    return 1 if missing or twice else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
