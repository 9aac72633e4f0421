#!/usr/bin/env python3
"""Keeps the patch-slot line at the top of every operation of the client.

  patch_slots.py --check ROOT BUILD_DIR [FILE.cpp ...]
        lists operations without a slot, slots whose name does not match their
        class and operation, slots in the older multi-line form, slot names
        used twice and slotless operations (ENGINE_NO_SLOT) that gained a
        slot; exit 1 if any. The constructors of the hold'em and red/black
        tables (client/texas, client/redblack but not its local server) run
        their body first: their slot line, ENGINE_SLOT_CTOR_AFTER, ends the
        body, which must not return before it
  patch_slots.py --fix ROOT BUILD_DIR [FILE.cpp ...]
        writes the missing slot lines and turns older multi-line slots into
        the one-line form, keeping every name, and moves a table
        constructor's first-line slot to the end of a body that never
        returns early (to the given translation units and the client
        headers they include; all of client/ when none given)
  patch_slots.py --names ROOT BUILD_DIR
        prints every slot name, one a line, sorted

A file the build does not compile is read as plain C++20 with the folders
given by --include DIR (after BUILD_DIR); the checker's own tests use this.

Operations are read with libclang (Debian: python3-clang-14) from the build's
compile_commands.json, so the build's generated headers must exist. No slot:
templates (and their specializations), file-local helpers, test helpers
(named ...ForTest or ...ForTests), the Lua glue (*_lua.cpp, *_lua.h,
client/cards/lua), copy and move constructors,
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
# Constructors that run their body before the patch: the hold'em and the
# red/black tables (the red/black local server keeps the usual form).
BODY_FIRST_FILES = re.compile(r'client/(texas/.*|redblack/[^/]*)$')


def body_first(o):
    return o['kind'] == 'CONSTRUCTOR' and bool(BODY_FIRST_FILES.match(os.path.relpath(o['path'], ROOT)))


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


SLOT_RE = re.compile(r'ENGINE_(PATCH|SLOT|NO_SLOT)[A-Z_]*$')


def find_body(c):
    """The compound statement of a function, also through a coroutine body."""
    for b in c.get_children():
        if b.kind == K.COMPOUND_STMT:
            return b
    for b in c.get_children():
        try:
            # libclang shows a coroutine's body as an unexposed statement
            # that starts at the body's brace.
            if b.kind == K.UNEXPOSED_STMT:
                first = next(b.get_tokens(), None)
                if first is not None and first.spelling == '{':
                    return b
        except ValueError:
            continue
    return None


def analyse(c, body, path):
    name = c.spelling
    if name.startswith('operator') or name == 'main':
        return None
    # Test helpers (ResetForTests, ClearForTest, ...) are not the system's
    # operations: nothing may patch them.
    if re.search(r'ForTests?$', name):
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
    btokens = [t for t in body.get_tokens() if t.kind != ci.TokenKind.COMMENT]
    btoks = [t.spelling for t in btokens]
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
        'slotTok': btoks[1] if len(btoks) > 1 and SLOT_RE.match(btoks[1]) else None,
        'laterSlot': any(t.startswith('ENGINE_SLOT') or t.startswith('ENGINE_PATCH') for t in btoks[2:]),
        'slotCount': sum(1 for t in btoks if SLOT_RE.match(t) and t != 'ENGINE_NO_SLOT'),
        'tail': tail_slot(btokens) if c.kind == K.CONSTRUCTOR else None,
        'returns': c.kind == K.CONSTRUCTOR and returns_early(body, btokens),
        'bodyEnd': body.extent.end.offset,
        'override': overridden(c) if c.kind == K.CXX_METHOD and c.is_virtual_method() else [],
    }


def tail_slot(tokens):
    """Byte offset of the slot statement that ends the body `tokens` spell
    (its last statement, at the body's own level), or None."""
    sp = [t.spelling for t in tokens]
    if len(sp) < 6 or sp[-1] != '}' or sp[-2] != ';' or sp[-3] != ')':
        return None
    depth, i = 0, len(sp) - 3
    while i > 0:
        if sp[i] == ')':
            depth += 1
        elif sp[i] == '(':
            depth -= 1
            if depth == 0:
                break
        i -= 1
    if i < 2 or not SLOT_RE.match(sp[i - 1]) or sp[i - 2] not in (';', '{', '}'):
        return None
    return tokens[i - 1].extent.start.offset


def returns_early(body, tokens):
    """Whether a constructor's body returns anywhere, lambdas, local classes
    and the older slot line's own return aside: a return skips a slot line
    that ends the body."""
    slots = set(t.extent.start.offset for t in tokens if SLOT_RE.match(t.spelling))

    def walk(n):
        for ch in n.get_children():
            try:
                k = ch.kind
            except ValueError:
                continue
            if k == K.RETURN_STMT and ch.extent.start.offset not in slots:
                return True
            if k in (K.LAMBDA_EXPR, K.CLASS_DECL, K.STRUCT_DECL):
                continue
            if walk(ch):
                return True
        return False
    return walk(body)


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
            body = find_body(ch)
            if body is None:
                continue
            info = analyse(ch, body, path)
            if info:
                found.append(info)

    visit(tu.cursor)
    return f, errors, found


INCLUDES = []


def compile_jobs(build_dir, files):
    db = None
    if os.path.exists(os.path.join(build_dir, 'compile_commands.json')):
        db = ci.CompilationDatabase.fromDirectory(build_dir)
    jobs = []
    for f in files:
        cmds = list(db.getCompileCommands(f) or []) if db else []
        if not cmds:
            # Not built here (the checker's own fixtures): plain C++20.
            if INCLUDES:
                jobs.append((f, ['--driver-mode=g++', '-std=c++20'] + ['-I' + i for i in INCLUDES]))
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


# Each parser holds a whole translation unit's tree (about half a gigabyte):
# no more of them than the free memory holds, and POKE_SLOT_JOBS caps them.
def parser_count(files):
    n = os.cpu_count() or 4
    try:
        with open('/proc/meminfo') as info:
            for line in info:
                if line.startswith('MemAvailable:'):
                    n = min(n, max(1, int(line.split()[1]) // (600 * 1024)))
    except OSError:
        pass
    if os.environ.get('POKE_SLOT_JOBS', '').isdigit():
        n = min(n, max(1, int(os.environ['POKE_SLOT_JOBS'])))
    return max(1, min(len(files), n))


def collect(build_dir, files):
    ops = {}
    with multiprocessing.Pool(parser_count(files)) as pool:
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


def scan_statement(data, pos):
    """(start, end, macro, args) of the slot statement that starts at or after
    `pos` (after white space and comments), or None. `end` is past its ';'."""
    n = len(data)
    i = pos
    while i < n:
        if data[i] in ' \t\r\n':
            i += 1
        elif data.startswith('//', i):
            i = data.find('\n', i)
            i = n if i < 0 else i
        elif data.startswith('/*', i):
            i = data.find('*/', i) + 2
        else:
            break
    m = re.compile(r'(ENGINE_(?:PATCH|SLOT|NO_SLOT)[A-Z_]*)\s*\(').match(data, i)
    if not m:
        return None
    start, j, depth = i, m.end(), 1
    args, cur = [], []
    while j < n and depth:
        ch = data[j]
        if ch in '"\'':
            q = ch
            k = j + 1
            while k < n and data[k] != q:
                k += 2 if data[k] == '\\' else 1
            cur.append(data[j:k + 1])
            j = k + 1
            continue
        if ch in '([{':
            depth += 1
        elif ch in ')]}':
            depth -= 1
            if depth == 0:
                break
        if ch == ',' and depth == 1:
            args.append(''.join(cur).strip())
            cur = []
        else:
            cur.append(ch)
        j += 1
    tail = ''.join(cur).strip()
    if tail or args:
        args.append(tail)
    k = j + 1
    while k < n and data[k] in ' \t':
        k += 1
    if k < n and data[k] == ';':
        k += 1
    return start, k, m.group(1), [re.sub(r'\s+', ' ', a) for a in args]


def owner_of(o):
    if o['classes']:
        return '::'.join(o['classes'])
    return o['ns'][-1] if o['ns'] else 'global'


def base_name(o):
    return owner_of(o).replace('::', '.') + '.' + ('ctor' if o['kind'] == 'CONSTRUCTOR' else o['name'])


def parent_of(o):
    for (ptype, pure, access) in o['override']:
        if not pure and access != 'PRIVATE':
            return ptype
    return None


def old_slot(macro, args):
    """(name, call arguments) of an older multi-line slot statement."""
    name = args[0].strip('"') if args else ''
    skip = {'ENGINE_PATCH': 2, 'ENGINE_PATCH_OVERRIDE': 3}.get(macro, 1)
    return name, args[skip:]


def new_slot(macro, args, o):
    """The name a one-line slot statement gives its slot; None if the form
    does not fit the operation."""
    if macro in ('ENGINE_SLOT_CTOR', 'ENGINE_SLOT_CTOR_AFTER'):
        return SlotNameOf(args[0], 'ctor')
    if macro == 'ENGINE_SLOT_CTOR_OVERLOAD':
        return SlotNameOf(args[0], 'ctor') + args[1].strip('"')
    if macro in ('ENGINE_SLOT_OVERRIDE', 'ENGINE_SLOT_OVERRIDE_OVERLOAD'):
        nm = SlotNameOf(args[0], args[2])
        return nm + args[3].strip('"') if macro.endswith('OVERLOAD') else nm
    nm = SlotNameOf(args[0], args[1] if len(args) > 1 else '')
    return nm + args[2].strip('"') if macro.endswith('OVERLOAD') else nm


def SlotNameOf(owner, op):
    return owner.replace(' ', '').replace('::', '.') + '.' + op


def expected_form(o):
    if o['kind'] == 'CONSTRUCTOR':
        return 'ENGINE_SLOT_CTOR_AFTER' if body_first(o) else 'ENGINE_SLOT_CTOR'
    if o['coroutine']:
        return 'ENGINE_SLOT_ROUTINE' if o['member'] else 'ENGINE_SLOT_ROUTINE_STATIC'
    if not o['member']:
        return 'ENGINE_SLOT_STATIC'
    return 'ENGINE_SLOT_OVERRIDE' if parent_of(o) else 'ENGINE_SLOT'


def slot_line(o, name, call_args):
    """The one-line slot statement of `o` for slot `name`."""
    owner = owner_of(o)
    sig = name[len(base_name(o)):]
    form = expected_form(o)
    args = [a for a in call_args if a != '*this']
    if form == 'ENGINE_SLOT_CTOR':
        head = [owner] + (['"%s"' % sig] if sig else [])
        form += '_OVERLOAD' if sig else ''
    elif form == 'ENGINE_SLOT_CTOR_AFTER':
        head = [owner]
    elif form.startswith('ENGINE_SLOT_ROUTINE'):
        head = [owner, o['name']]
    elif form == 'ENGINE_SLOT_OVERRIDE':
        head = [owner, parent_of(o), o['name']] + (['"%s"' % sig] if sig else [])
        form += '_OVERLOAD' if sig else ''
    else:
        head = [owner, o['name']] + (['"%s"' % sig] if sig else [])
        form += '_OVERLOAD' if sig else ''
    return '%s(%s);' % (form, ', '.join(head + args))


def missing_args(o, data, edits):
    names = []
    for i, p in enumerate(o['params']):
        if not p['name']:
            p['name'] = 'p%d_' % i
            edits.append((p['end'], p['end'], ' ' + p['name']))
        names.append(p['name'])
    if o['kind'] == 'CONSTRUCTOR':
        # An argument an initialiser moved from reaches the patch as the
        # member it went into.
        inits = data[o['fnStart']:o['body']]
        for i, n in enumerate(names):
            m = re.search(r'(\w+)\s*[({]\s*std::move\(\s*%s\s*\)\s*[)}]' % re.escape(n), inits)
            if m:
                names[i] = m.group(1)
    return names


def read(path):
    return open(path, 'rb').read().decode('utf-8')


def statements(ops):
    """Each operation with its slot statement as written, if any."""
    byfile = collections.defaultdict(list)
    for o in ops.values():
        byfile[o['path']].append(o)
    for path, lst in byfile.items():
        data = read(path)
        bmap = utf8_offsets(data)
        for o in lst:
            o['bodyChar'] = bmap[o['body']]
            o['fnChar'] = bmap[o['fnStart']]
            st = scan_statement(data, o['bodyChar'] + 1) if data[o['bodyChar']:o['bodyChar'] + 1] == '{' else None
            o['first'] = st
            if body_first(o) and not (st and st[2] == 'ENGINE_NO_SLOT'):
                # The slot line ends the body; a first-line one is the old form.
                if o['tail'] is not None:
                    st = scan_statement(data, bmap[o['tail']])
            o['stmt'] = st
            o['stmtLines'] = data.count('\n', st[0], st[1]) + 1 if st else 0
        yield path, data, lst


def utf8_offsets(text):
    """Byte offset -> character offset."""
    out = {}
    b = 0
    for i, ch in enumerate(text):
        out[b] = i
        b += len(ch.encode('utf-8'))
    out[b] = len(text)
    return out


def fix(ops):
    for path, data, lst in statements(ops):
        edits = []
        for o in lst:
            st = o['stmt']
            if data[o['bodyChar']:o['bodyChar'] + 1] != '{':
                continue
            if st and st[2] == 'ENGINE_NO_SLOT':
                continue
            if body_first(o):
                body_first_fix(o, data, edits)
                continue
            if st and st[2].startswith('ENGINE_SLOT'):
                if '\n' in data[st[0]:st[1]]:
                    edits.append((st[0], st[1], '%s(%s);' % (st[2], ', '.join(st[3]))))
                continue
            if st and st[2].startswith('ENGINE_PATCH'):
                name, call_args = old_slot(st[2], st[3])
                if not name.startswith(base_name(o)):
                    print('patch_slots: %s:%d: slot "%s" is not named for %s; left as it is' % (
                        os.path.relpath(path, ROOT), o['line'], name, base_name(o)), file=sys.stderr)
                    continue
                edits.append((st[0], st[1], slot_line(o, name, call_args)))
                continue
            byte_edits = []
            names = missing_args(o, data, byte_edits)
            for (b0, b1, txt) in byte_edits:
                c = utf8_offsets(data)[b0]
                edits.append((c, c, txt))
            line_start = data.rfind('\n', 0, o['fnChar']) + 1
            indent = re.match(r'[ \t]*', data[line_start:]).group(0)
            text = '\n' + indent + '    ' + slot_line(o, o['slot'], (['*this'] if o['member'] else []) + names)
            if data[o['bodyChar'] + 1:o['bodyChar'] + 2] != '\n':
                text += '\n' + indent + '    '
            edits.append((o['bodyChar'] + 1, o['bodyChar'] + 1, text))
        if not edits:
            continue
        for (a, b, txt) in sorted(edits, key=lambda e: -e[0]):
            data = data[:a] + txt + data[b:]
        inc = '#include "engine/patch/PatchSlot.h"'
        if inc not in data:
            incs = list(re.finditer(r'^#include [<"].*$', data, re.M))
            pos = incs[-1].end() if incs else 0
            data = data[:pos] + '\n' + inc + data[pos:]
        open(path, 'wb').write(data.encode('utf-8'))
        print('patch_slots: %d slot lines written in %s' % (len(edits), os.path.relpath(path, ROOT)))


def end_of_body_edit(o, data, line):
    """The edit that puts `line` last in the body of `o`."""
    close = utf8_offsets(data)[o['bodyEnd']] - 1
    line_start = data.rfind('\n', 0, close) + 1
    if data[line_start:close].strip() == '':
        fn_line = data.rfind('\n', 0, o['fnChar']) + 1
        indent = re.match(r'[ \t]*', data[fn_line:]).group(0)
        return (line_start, line_start, indent + '    ' + line + '\n')
    return (close, close, (line + ' ') if data[close - 1] == ' ' else (' ' + line + ' '))


def remove_statement_edit(data, st):
    """The edit that takes statement `st` out, with its line when it stands alone."""
    a, b = st[0], st[1]
    line_start = data.rfind('\n', 0, a) + 1
    line_end = data.find('\n', b)
    line_end = len(data) if line_end < 0 else line_end
    if data[line_start:a].strip() == '' and data[b:line_end].strip() == '':
        return (line_start, min(len(data), line_end + 1), '')
    while b < len(data) and data[b] == ' ':
        b += 1
    return (a, b, '')


def body_first_fix(o, data, edits):
    where = '%s:%d' % (os.path.relpath(o['path'], ROOT), o['line'])
    if data[o['bodyChar']:o['bodyChar'] + 1] != '{' or not data[:utf8_offsets(data)[o['bodyEnd']]].endswith('}'):
        return
    st = o['stmt']
    if st and st[2] == 'ENGINE_SLOT_CTOR_AFTER' and o['tail'] is not None:
        if '\n' in data[st[0]:st[1]]:
            edits.append((st[0], st[1], '%s(%s);' % (st[2], ', '.join(st[3]))))
        return
    if o['slot'] != base_name(o):
        print('patch_slots: %s: %s is overloaded and its slot line has no overload form; left as it is' % (
            where, o['name']), file=sys.stderr)
        return
    first = o['first']
    if first and first[2] in ('ENGINE_SLOT_CTOR', 'ENGINE_SLOT_CTOR_AFTER') and st == first:
        call_args = first[3][1:]
    elif first and (first[2].startswith('ENGINE_SLOT') or first[2].startswith('ENGINE_PATCH')):
        print('patch_slots: %s: %s starts with %s; left as it is' % (where, o['name'], first[2]), file=sys.stderr)
        return
    else:
        first = None
        byte_edits = []
        call_args = missing_args(o, data, byte_edits)
        for (b0, b1, txt) in byte_edits:
            c = utf8_offsets(data)[b0]
            edits.append((c, c, txt))
    if o['returns']:
        print('patch_slots: %s: %s returns before the end of its body; put its slot line last by hand' % (
            where, o['name']), file=sys.stderr)
        return
    if first:
        edits.append(remove_statement_edit(data, first))
    edits.append(end_of_body_edit(o, data, slot_line(o, o['slot'], call_args)))


def slot_names(ops):
    """(name, where) of every written slot."""
    out = []
    for path, data, lst in statements(ops):
        for o in lst:
            st = o['stmt']
            if not st or st[2] == 'ENGINE_NO_SLOT':
                continue
            where = '%s:%d' % (os.path.relpath(path, ROOT), o['line'])
            if st[2].startswith('ENGINE_PATCH'):
                out.append((old_slot(st[2], st[3])[0], where, o, st))
            else:
                out.append((new_slot(st[2], st[3], o), where, o, st))
    return out


def check(ops):
    problems = []
    named = slot_names(ops)
    seen = {id(o) for (_, _, o, _) in named}
    for o in sorted(ops.values(), key=lambda o: (o['path'], o['line'])):
        where = '%s:%d' % (os.path.relpath(o['path'], ROOT), o['line'])
        st = o['stmt']
        if st and st[2] == 'ENGINE_NO_SLOT':
            if o['laterSlot']:
                problems.append('%s: %s is marked slotless but has a slot' % (where, o['name']))
            continue
        if id(o) not in seen:
            problems.append('%s: %s has no patch slot (expected "%s")' % (where, o['name'], o['slot']))
    used = collections.defaultdict(list)
    for name, where, o, st in named:
        used[name].append(where)
        if st[2].startswith('ENGINE_PATCH'):
            problems.append('%s: slot "%s" is in the older multi-line form (run --fix)' % (where, name))
            continue
        if o['stmtLines'] > 1:
            problems.append('%s: slot "%s" is written over %d lines, not one (run --fix)' % (where, name, o['stmtLines']))
        want = expected_form(o)
        form = st[2][:-len('_OVERLOAD')] if st[2].endswith('_OVERLOAD') else st[2]
        if form != want:
            problems.append('%s: %s takes %s, not %s' % (where, o['name'], want, st[2]))
        if not name.startswith(base_name(o)) or (len(name) > len(base_name(o)) and name[len(base_name(o))] not in '( '):
            problems.append('%s: slot "%s" is not named for %s' % (where, name, base_name(o)))
        if want == 'ENGINE_SLOT_CTOR_AFTER':
            if o['slotCount'] > 1:
                problems.append('%s: %s has more than one slot line' % (where, o['name']))
            if form == want and o['returns']:
                problems.append('%s: %s returns before its slot line, which must end the body' % (where, o['name']))
    for n, where in sorted(used.items()):
        if len(where) > 1:
            problems.append('patch slot "%s" is used by %s' % (n, ', '.join(where)))
    return problems


def main(argv):
    global ROOT
    if len(argv) < 3 or argv[0] not in ('--check', '--fix', '--names'):
        print(__doc__, file=sys.stderr)
        return 2
    ROOT = os.path.abspath(argv[1])
    build_dir = argv[2]
    rest = argv[3:]
    while len(rest) >= 2 and rest[0] == '--include':
        INCLUDES.append(os.path.abspath(rest[1]))
        rest = rest[2:]
    files = [os.path.abspath(f) for f in rest] or sorted(
        f for f in glob.glob(ROOT + '/client/**/*.cpp', recursive=True) if allowed(f))
    ops = collect(build_dir, files)
    name_slots(ops)
    if argv[0] == '--fix':
        fix(ops)
        return 0
    if argv[0] == '--names':
        for n in sorted(n for (n, _, _, _) in slot_names(ops)):
            print(n)
        return 0
    problems = check(ops)
    for p in problems:
        print(p)
    print('patch_slots: %d operations, %d problems' % (len(ops), len(problems)))
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
