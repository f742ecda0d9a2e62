#!/usr/bin/env python3
"""The layers run one way (docs/layers.md): fails on an include from a lower
layer to a higher one, on an include of the toolkit's halves from outside
the toolkit, on a platform (GTK, GLib, X) include outside a toolkit backend
folder, on weak symbols, on a file of the toolkit's generic half that names
a backend's internals (a platform call or type, or a name its internal
header declares), and on a public dw_ function defined both in the generic
half and in a backend (by a definition, or by a row of a backend's table of
what it has not yet, which defines the function all the same).  With
--objects (the built object files) it also fails on a link-level edge
upwards: an object that refers to a symbol defined only in objects of a
layer it may not include (a declaration written by hand, with no include,
is what the include check cannot see).
--selftest first checks that a tree and a symbol listing with such faults
are refused."""
import argparse
import os
import re
import subprocess
import sys
import tempfile

# Folder -> the folders and files its sources may include (besides the C and
# C++ libraries).  A toolkit/<name>/ folder other than generic/ is a backend.
BELOW = {
    'host': ['host', 'package', 'widgets', 'events', 'rexxpkg', 'toolkit/dw.h'],
    'library': ['library', 'package', 'rexxpkg', 'toolkit/dw.h'],
    'package': ['package', 'widgets', 'events', 'rexxpkg', 'toolkit/dw.h'],
    'widgets': ['widgets', 'events', 'rexxpkg', 'toolkit/dw.h'],
    'events': ['events', 'rexxpkg', 'toolkit/dw.h'],
    'rexxpkg': ['rexxpkg'],
    'toolkit/dw.h': [],
    'toolkit/generic': ['toolkit/generic', 'toolkit/dw.h'],
}
BACKEND_MAY = ['toolkit/generic', 'toolkit/dw.h']
PLATFORM = re.compile(r'^(gtk|gdk|gdk-pixbuf|glib|gio|gobject|pango|cairo|webkit\w*|X11|atk|harfbuzz)[/.-]|^glib\.h$')
# The neutral half may use GLib and GIO (the session bus of the taskbar
# icon, sni.cpp), and cairo, Pango and gdk-pixbuf (the drawing calls and the
# images every backend shares, canvas.cpp and image.cpp), which are no
# display system; the rest stays the backend's.
NEUTRAL_MAY = re.compile(r'^(glib|gio|gobject|cairo|pango|gdk-pixbuf)[/.-]|^glib\.h$')
DRAWING_INCLUDE = re.compile(r'\s*#\s*include\s*<(cairo|pango|gdk-pixbuf)[/.-]')
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
WEAK = re.compile(r'__attribute__\s*\(\(\s*weak|#\s*pragma\s+weak')
SOURCES = ('.cpp', '.h', '.c', '.def')


def layer_of(path):
    """The layer of a repository path, or None when it is in none."""
    parts = path.split('/')
    if path == 'toolkit/dw.h':
        return path
    if parts[0] == 'toolkit' and len(parts) > 2:
        return 'toolkit/' + parts[1]
    return parts[0] if parts[0] in BELOW else None


def allowed(layer):
    if layer in BELOW:
        return BELOW[layer]
    return [layer] + BACKEND_MAY      # a backend


def check(root):
    faults = []
    for top in ('host', 'library', 'package', 'widgets', 'events', 'rexxpkg', 'toolkit'):
        for dirpath, _, files in os.walk(os.path.join(root, top)):
            for name in sorted(files):
                if not name.endswith(SOURCES):
                    continue
                full = os.path.join(dirpath, name)
                path = os.path.relpath(full, root).replace(os.sep, '/')
                layer = layer_of(path)
                if layer is None:
                    continue
                backend = layer.startswith('toolkit/') and layer not in BELOW
                with open(full, encoding='utf-8', errors='replace') as f:
                    for number, line in enumerate(f, 1):
                        where = '%s:%d' % (path, number)
                        if WEAK.search(line):
                            faults.append('%s: weak symbol' % where)
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        kind, target = m.groups()
                        if kind == '<':
                            neutral = layer == 'toolkit/generic' and NEUTRAL_MAY.match(target)
                            if PLATFORM.match(target) and not backend and not neutral:
                                faults.append('%s: platform header <%s> outside a toolkit backend' % (where, target))
                            continue
                        resolved = os.path.normpath(os.path.join(os.path.dirname(path), target)).replace(os.sep, '/')
                        into = layer_of(resolved)
                        if into is None:
                            faults.append('%s: "%s" is in no layer' % (where, target))
                        elif into != layer and into not in allowed(layer):
                            faults.append('%s: %s includes %s ("%s")' % (where, layer, into, target))
    return faults + toolkit_faults(root)


# What only a backend may name: platform calls and types, and the peer's
# fields (o->peer->widget is the backend's own business).
PLATFORM_NAME = re.compile(r'\b(?:gtk_\w+|gdk_\w+|pango_\w+|cairo_\w+|webkit_\w+|X[A-Z]\w+'
                           r'|Gtk[A-Z]\w*|Gdk[A-Z]\w*|GTK_\w+|GDK_\w+|peer->\w+)\b')
# The drawing libraries' names, which a generic file may use once it
# includes one of them (GDK's own, gdk_cairo_ and GdkRGBA among them, stay
# the backend's)
DRAWING_NAME = re.compile(r'^(?:cairo_\w+|pango_\w+|gdk_pixbuf_\w+|GdkPixbuf\w*|GDK_PIXBUF\w*|GDK_INTERP_\w+)$')
# GLib's names, which a generic file may use once it includes GLib or GIO
GLIB_NAME = re.compile(r'\b(?:g_[a-z]\w*|G[A-Z][a-z]\w*|gboolean|gchar|gpointer|gint|guint|G_[A-Z]\w+)\b')
DECLARED = re.compile(r'^\s*(?:[\w:<>,*&\s]+?)\b(\w+)\s*\((?!\s*\*)[^;{]*\)\s*(?:const\s*)?[;{]')
DEFINED_DW = re.compile(r'^[A-Za-z][\w\s*]*?\b(dw_\w+)\s*\([^;]*$')
# A row of a backend's table of what it does not have yet: the backend still
# defines the function (DW_MISSING, written out by a macro).
TABLE_DW = re.compile(r'^\s*DW_MISSING\(\s*[^,]+,\s*(dw_\w+)\s*,')


def strip_comments(text):
    text = re.sub(r'/\*.*?\*/', lambda m: '\n' * m.group(0).count('\n'), text, flags=re.S)
    text = re.sub(r'//[^\n]*', '', text)
    return re.sub(r'"(?:\\.|[^"\\\n])*"', '""', text)


def toolkit_faults(root):
    """Generic files naming a backend's internals; dw_ functions defined in
    the generic half and in a backend."""
    toolkit = os.path.join(root, 'toolkit')
    if not os.path.isdir(toolkit):
        return []
    halves = sorted(d for d in os.listdir(toolkit) if os.path.isdir(os.path.join(toolkit, d)))
    backends = [d for d in halves if d != 'generic']
    internal = set()
    for b in backends:
        header = os.path.join(toolkit, b, 'internal.h')
        if os.path.exists(header):
            with open(header, encoding='utf-8', errors='replace') as f:
                for line in strip_comments(f.read()).splitlines():
                    m = DECLARED.match(line)
                    if m:
                        internal.add(m.group(1))
    generic_names = set()
    defined = {}
    faults = []
    for half in halves:
        folder = os.path.join(toolkit, half)
        for name in sorted(os.listdir(folder)):
            if not name.endswith(SOURCES):
                continue
            path = 'toolkit/%s/%s' % (half, name)
            with open(os.path.join(folder, name), encoding='utf-8', errors='replace') as f:
                lines = strip_comments(f.read()).splitlines()
            uses_glib = any(re.match(r'\s*#\s*include\s*<(glib|gio)', line) for line in lines)
            draws = any(DRAWING_INCLUDE.match(line) for line in lines)
            for number, line in enumerate(lines, 1):
                if half == 'generic':
                    names = [m.group(0) for m in PLATFORM_NAME.finditer(line)]
                    if draws:
                        names = [n for n in names if not DRAWING_NAME.match(n)]
                    if not uses_glib:
                        names += [m.group(0) for m in GLIB_NAME.finditer(line)]
                    for word in names:
                        faults.append('%s:%d: the generic half names the platform (%s)' % (path, number, word))
                    generic_names.update((w, path, number) for w in re.findall(r'\b\w+\b', line))
                if name.endswith('.cpp') and name != 'loader.cpp':
                    m = DEFINED_DW.match(line)
                    if m:
                        defined.setdefault(m.group(1), []).append((half, path, number))
                if name.endswith('.def') and half != 'generic':
                    m = TABLE_DW.match(line)
                    if m:
                        defined.setdefault(m.group(1), []).append((half, path, number))
    toolkit_h = set()
    header = os.path.join(toolkit, 'generic', 'toolkit.h')
    if os.path.exists(header):
        with open(header, encoding='utf-8', errors='replace') as f:
            toolkit_h = {m.group(1) for line in strip_comments(f.read()).splitlines()
                         for m in [DECLARED.match(line)] if m}
    for word, path, number in sorted(generic_names):
        if word in internal and word not in toolkit_h:
            faults.append('%s:%d: the generic half names %s, a backend\'s internal' % (path, number, word))
    for name, places in sorted(defined.items()):
        halves_of = {h for h, _, _ in places}
        if 'generic' in halves_of and len(halves_of) > 1:
            faults.append('%s is defined in the generic half and in a backend (%s)'
                          % (name, ', '.join('%s:%d' % (p, n) for _, p, n in places)))
    return faults


# nm -P -A: "<object>: <symbol> <type> [<value> <size>]".  Symbols defined
# once and for good (weak and common ones may have copies in any object).
STRONG = set('TDBRGS')


def object_layer(path):
    """The layer of an object file, from the source path that CMake keeps
    under <target>.dir/; None when it is in none."""
    path = path.replace(os.sep, '/')
    if '.dir/' in path:
        path = path.rsplit('.dir/', 1)[1]
    return layer_of(path)


def link_layer(layer):
    """Objects of the toolkit's halves count as one layer for linking:
    what may include toolkit/dw.h may call any of them."""
    return 'toolkit' if layer.startswith('toolkit') else layer


def link_faults(listing):
    """Link-level edges upwards in a listing of nm -P -A over the objects:
    (faults, number of references between layers that are allowed)."""
    defined, wanted = {}, []
    for line in listing.splitlines():
        m = re.match(r'^(.*?): (\S+) (\S)\b', line)
        if not m:
            continue
        obj, symbol, kind = m.groups()
        layer = object_layer(obj)
        if layer is None:
            continue
        if kind == 'U':
            wanted.append((obj, layer, symbol))
        elif kind in STRONG:
            defined.setdefault(symbol, set()).add(link_layer(layer))
    faults, crossings = [], 0
    for obj, layer, symbol in wanted:
        into = defined.get(symbol)
        if not into or link_layer(layer) in into or layer.startswith('toolkit'):
            continue     # a library's, its own layer's, or the toolkit's own halves
        may = {link_layer(a) for a in allowed(layer)}
        if into & may:
            crossings += 1
        else:
            name = obj.replace(os.sep, '/').rsplit('.dir/', 1)[-1]
            faults.append('%s: %s refers to %s, defined in %s' % (name, layer, symbol, ', '.join(sorted(into))))
    return faults, crossings


def check_objects(objects):
    listing = subprocess.run(['nm', '-P', '-A'] + objects, check=True, capture_output=True, text=True).stdout
    faults, crossings = link_faults(listing)
    if not faults and not crossings:
        faults.append('link check: no reference between layers in %d objects (not the objects of the package?)'
                      % len(objects))
    return faults


def selftest():
    """A tree with one fault of each sort must give exactly those faults."""
    files = {
        'events/bad.cpp': '#include "../widgets/w.h"\n',
        'widgets/w.h': '#include "../toolkit/gtk3/internal.h"\n',
        'rexxpkg/r.cpp': '#include "../events/e.h"\n',
        'toolkit/generic/g.cpp': '#include <gtk/gtk.h>\n#include "../gtk3/internal.h"\n#include <gio/gio.h>\n',
        'rexxpkg/io.cpp': '#include <gio/gio.h>\n',
        'toolkit/gtk3/internal.h': ('#include <gtk/gtk.h>\n#include "../generic/toolkit.h"\n'
                                    'inline GtkWidget *widget_of(const Obj *o) { return nullptr; }\n'),
        'toolkit/generic/toolkit.h': '#include "../dw.h"\n',
        'toolkit/dw.h': '#include <cstdint>\n',
        'package/p.cpp': 'extern void f() __attribute__((weak));\n#include "../widgets/w.h"\n',
        'toolkit/gtk3/a.cpp': '#include "internal.h"\nvoid dw_beep(int f)\n{\n}\nint dw_init(int n)\n{\n}\n',
        'toolkit/generic/b.cpp': ('#include "toolkit.h"\n/* gtk_widget_show in a comment */\n'
                                  'void dw_beep(int f)\n{\n    g_free(p);\n    widget_of(o);\n}\n'
                                  'void dw_flush(void)\n{\n}\n'),
        # the drawing libraries' names are allowed where one is included, GDK's are not
        'toolkit/generic/c.cpp': ('#include <cairo.h>\nvoid f()\n{\n    cairo_fill(cr);\n'
                                  '    gdk_cairo_set_source_pixbuf(cr, p, 0, 0);\n}\n'),
        'toolkit/generic/d.cpp': '#include "toolkit.h"\nvoid f()\n{\n    cairo_fill(cr);\n}\n',
        'toolkit/gtk4/missing.def': 'DW_MISSING(void, dw_flush, (void), 0)\nDW_MISSING(int, dw_init, (int n), 0)\n',
    }
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), 'w') as f:
                f.write(text)
        got = sorted(check(root))
    want = sorted([
        'events/bad.cpp:1: events includes widgets ("../widgets/w.h")',
        'widgets/w.h:1: widgets includes toolkit/gtk3 ("../toolkit/gtk3/internal.h")',
        'rexxpkg/r.cpp:1: rexxpkg includes events ("../events/e.h")',
        'toolkit/generic/g.cpp:1: platform header <gtk/gtk.h> outside a toolkit backend',
        'toolkit/generic/g.cpp:2: toolkit/generic includes toolkit/gtk3 ("../gtk3/internal.h")',
        'rexxpkg/io.cpp:1: platform header <gio/gio.h> outside a toolkit backend',
        'package/p.cpp:1: weak symbol',
        'toolkit/generic/b.cpp:5: the generic half names the platform (g_free)',
        'toolkit/generic/b.cpp:6: the generic half names widget_of, a backend\'s internal',
        'toolkit/generic/c.cpp:5: the generic half names the platform (gdk_cairo_set_source_pixbuf)',
        'toolkit/generic/d.cpp:4: the generic half names the platform (cairo_fill)',
        'dw_beep is defined in the generic half and in a backend (toolkit/generic/b.cpp:3, toolkit/gtk3/a.cpp:2)',
        'dw_flush is defined in the generic half and in a backend (toolkit/generic/b.cpp:8, '
        'toolkit/gtk4/missing.def:1)',
    ])
    if got != want:
        print('self-test: the checker found\n  ' + '\n  '.join(got) + '\ninstead of\n  ' + '\n  '.join(want))
        return False
    d = '/b/CMakeFiles/vantel_package.dir/'
    listing = '\n'.join([
        d + 'rexxpkg/c.cpp.o: _Z5Tablev U',             # the framework reaches into the package
        d + 'rexxpkg/c.cpp.o: _Z4Slotv T 0 8',
        d + 'rexxpkg/c.cpp.o: RexxVariablePool U',      # a library's
        d + 'rexxpkg/c.cpp.o: _Z6Inlinev U',            # defined weakly above: a copy of an inline function
        d + 'events/e.cpp.o: _Z4Slotv U',                # allowed: events uses the framework
        d + 'events/e.cpp.o: _Z5Startv T 10 4',
        d + 'events/e.cpp.o: _Z4Leafv U',                # a family reaches into another
        d + 'widgets/w.cpp.o: _Z4Leafv T 0 4',
        d + 'widgets/w.cpp.o: _Z6Inlinev W 0 4',
        d + 'widgets/w.cpp.o: dw_box_new U',             # allowed: the toolkit
        d + 'package/p.cpp.o: _Z5Tablev D 0 8',
        d + 'package/p.cpp.o: _Z5Startv U',
        d + 'package/p.cpp.o: .LC0 r 0',
        '/b/CMakeFiles/vantel_toolkit.dir/toolkit/generic/g.cpp.o: backend_release U',
        '/b/CMakeFiles/vantel_toolkit.dir/toolkit/gtk3/b.cpp.o: backend_release T 0 4',
        '/b/CMakeFiles/vantel_toolkit.dir/toolkit/gtk3/b.cpp.o: dw_box_new T 8 4',
    ])
    got, crossings = link_faults(listing)
    want = [
        'rexxpkg/c.cpp.o: rexxpkg refers to _Z5Tablev, defined in package',
        'events/e.cpp.o: events refers to _Z4Leafv, defined in widgets',
    ]
    if sorted(got) != sorted(want) or crossings != 3:
        print('self-test: the link check found\n  ' + '\n  '.join(got) + '\nand %d allowed references'
              % crossings + ' instead of\n  ' + '\n  '.join(want) + '\nand 3')
        return False
    return True


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--root', default=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
    ap.add_argument('--selftest', action='store_true')
    ap.add_argument('--objects', action='append', default=[],
                    help='object files (a ;-separated list, as CMake gives it) for the link check')
    args = ap.parse_args()
    if args.selftest and not selftest():
        return 1
    faults = check(args.root)
    objects = [o for arg in args.objects for o in arg.split(';') if o]
    if objects:
        faults += check_objects(objects)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
