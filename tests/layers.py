#!/usr/bin/env python3
"""The layers run one way (docs/layers.md): fails on an include from a lower
layer to a higher one, on an include of the toolkit's halves from outside
the toolkit, on a platform (GTK, GLib, X) include outside a toolkit backend
folder, and on weak symbols.  --selftest first checks that a tree with such
faults is refused."""
import argparse
import os
import re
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
    'rexxpkg': ['rexxpkg', 'toolkit/dw.h'],
    'toolkit/dw.h': [],
    'toolkit/generic': ['toolkit/generic', 'toolkit/dw.h'],
}
BACKEND_MAY = ['toolkit/generic', 'toolkit/dw.h']
PLATFORM = re.compile(r'^(gtk|gdk|gdk-pixbuf|glib|gio|gobject|pango|cairo|webkit\w*|X11|atk|harfbuzz)[/.-]|^glib\.h$')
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
                            if PLATFORM.match(target) and not backend:
                                faults.append('%s: platform header <%s> outside a toolkit backend' % (where, target))
                            continue
                        resolved = os.path.normpath(os.path.join(os.path.dirname(path), target)).replace(os.sep, '/')
                        into = layer_of(resolved)
                        if into is None:
                            faults.append('%s: "%s" is in no layer' % (where, target))
                        elif into != layer and into not in allowed(layer):
                            faults.append('%s: %s includes %s ("%s")' % (where, layer, into, target))
    return faults


def selftest():
    """A tree with one fault of each sort must give exactly those faults."""
    files = {
        'events/bad.cpp': '#include "../widgets/w.h"\n',
        'widgets/w.h': '#include "../toolkit/gtk3/internal.h"\n',
        'rexxpkg/r.cpp': '#include "../events/e.h"\n',
        'toolkit/generic/g.cpp': '#include <gtk/gtk.h>\n#include "../gtk3/internal.h"\n',
        'toolkit/gtk3/internal.h': '#include <gtk/gtk.h>\n#include "../generic/toolkit.h"\n',
        'toolkit/generic/toolkit.h': '#include "../dw.h"\n',
        'toolkit/dw.h': '#include <cstdint>\n',
        'package/p.cpp': 'extern void f() __attribute__((weak));\n#include "../widgets/w.h"\n',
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
        'package/p.cpp:1: weak symbol',
    ])
    if got != want:
        print('self-test: the checker found\n  ' + '\n  '.join(got) + '\ninstead of\n  ' + '\n  '.join(want))
        return False
    return True


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--root', default=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
    ap.add_argument('--selftest', action='store_true')
    args = ap.parse_args()
    if args.selftest and not selftest():
        return 1
    faults = check(args.root)
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
