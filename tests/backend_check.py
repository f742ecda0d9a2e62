#!/usr/bin/env python3
"""The toolkit's backend is a module loaded on the first call that needs it
(toolkit/generic/backend.h):

- vantel and libvantel.so link no GUI library, and a program that opens no
  window loads none, under vantel and under stock regina;
- DW_init loads the backend VANTEL_TOOLKIT names, else the default one,
  from the build tree and from an installed tree (cmake --install into a
  scratch root), under vantel and under stock regina (also with a relative
  LD_LIBRARY_PATH);
- without VANTEL_TOOLKIT, another backend installed stands in for a
  missing default one (each backend has a Debian package of its own);
- a backend that is missing or cannot be loaded gives one report that names
  the Debian package to install (vantel-gtk3, vantel-gtk4), and DW_init then fails as without a
  display (DW_ERROR_NON_INIT, 3), as does every later call.
"""
import argparse, os, re, shutil, subprocess, sys, tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from with_xvfb import start_xvfb  # noqa: E402

GUI_LIBRARY = re.compile(r'lib(gtk|gdk|gdk_pixbuf|pango\w*|cairo\w*|atk|harfbuzz|webkit\w*|X11)[-.]')

# a program without windows: calls that need no display (starting a
# program, the user's directory) load no GUI library either
PLAIN = ("p.0 = 1\np.1 = 'true'\npid = DW_exec('/bin/true', !VANTEL.!DW_EXEC_GUI, 'p.')\n"
         "say 'hello' DW_or(1, 2) DW_Variable('DEBUG') (pid > 0) (DW_user_dir() <> '')\n")
WINDOW = ("say 'init' DW_init()\nsay 'again' DW_init()\n"
          "say 'window' (DW_window_new(!VANTEL.!DW_DESKTOP, 'x', 0) > 0)\n")
AS_REGINA = "call RxFuncAdd 'DW_LoadFuncs', 'vantel', 'DW_LoadFuncs'\ncall DW_LoadFuncs\n"

OPENED = "init 0\nagain 0\nwindow 1\n"
REFUSED = "init 3\nagain 3\nwindow 0\n"


def run(cmd, env, program, folder, cwd=None):
    path = os.path.join(folder, 'case.rex')
    with open(path, 'w') as f:
        f.write(program)
    p = subprocess.run(cmd + [path], env=env, capture_output=True, text=True, timeout=60, cwd=cwd)
    return p.returncode, p.stdout, p.stderr


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--vantel', required=True)
    ap.add_argument('--lib', required=True, help='libvantel.so')
    ap.add_argument('--build', required=True, help='the build tree (for cmake --install)')
    ap.add_argument('--preload', default='')
    ap.add_argument('--sanitizer', default='')
    args = ap.parse_args()
    faults = []
    xvfb, display = start_xvfb()
    scratch = tempfile.mkdtemp(prefix='vantel-backend-')
    try:
        base = dict(os.environ, DISPLAY=display or '', VANTEL_DEBUG='', G_DEBUG='fatal-criticals')
        base.pop('VANTEL_TOOLKIT', None)
        libdir = os.path.dirname(os.path.abspath(args.lib))
        regina_env = dict(base, LD_LIBRARY_PATH=libdir)
        if args.preload:
            regina_env['LD_PRELOAD'] = args.preload

        # what the program and the library are linked with
        if args.sanitizer != 'asan':   # that build links WebKit in for LeakSanitizer's sake
            for binary in (args.vantel, args.lib):
                linked = subprocess.run(['ldd', binary], capture_output=True, text=True).stdout
                gui = [line.split()[0] for line in linked.splitlines() if GUI_LIBRARY.search(line)]
                if gui:
                    faults.append('%s is linked with %s' % (os.path.basename(binary), ', '.join(gui)))

        # (name, command, environment, program, expected output, expected stderr lines)
        # stderr: a list of regular expressions, one per line, in order
        copy = os.path.join(scratch, 'alone')
        os.makedirs(copy)
        shutil.copy(args.vantel, copy)
        broken = os.path.join(scratch, 'broken')
        os.makedirs(broken)
        shutil.copy(args.vantel, broken)
        with open(os.path.join(broken, 'vantel-gtk3.so'), 'w') as f:
            f.write('not a module\n')
        # the library and the module found through a relative LD_LIBRARY_PATH
        relative = os.path.join(scratch, 'relative', 'lib')
        os.makedirs(relative)
        for built in (args.lib, os.path.join(libdir, 'vantel-gtk3.so')):
            shutil.copy(built, relative)
        relative_env = dict(regina_env, LD_LIBRARY_PATH='lib')
        # only the GTK 4 module beside the program: without VANTEL_TOOLKIT
        # it stands in for the default one (each backend has its own package)
        gtk4_module = os.path.join(libdir, 'vantel-gtk4.so')
        only_gtk4 = os.path.join(scratch, 'only-gtk4')
        os.makedirs(only_gtk4)
        shutil.copy(args.vantel, only_gtk4)
        if os.path.exists(gtk4_module):
            shutil.copy(gtk4_module, only_gtk4)
        vantel = [args.vantel]
        cases = [
            ('plain program', vantel, base, PLAIN, 'hello 3 0 1 1\n', []),
            ('plain program, stock regina', ['regina'], regina_env, AS_REGINA + PLAIN, 'hello 3 0 1 1\n', []),
            ('window', vantel, base, WINDOW, OPENED, []),
            ('window, stock regina', ['regina'], regina_env, AS_REGINA + WINDOW, OPENED, []),
            ('VANTEL_TOOLKIT=gtk3', vantel, dict(base, VANTEL_TOOLKIT='gtk3'), WINDOW, OPENED, []),
            ('no such backend', vantel, dict(base, VANTEL_TOOLKIT='nosuch'), WINDOW, REFUSED,
             [r'vantel: no nosuch toolkit: vantel-nosuch\.so is in none of .*; install the Debian package vantel$']),
            ('no backend name', vantel, dict(base, VANTEL_TOOLKIT='../gtk3'), WINDOW, REFUSED,
             [r'vantel: VANTEL_TOOLKIT="\.\./gtk3" names no toolkit backend \(a name such as gtk3\)$']),
            ('module missing', [os.path.join(copy, 'vantel')], base, WINDOW, REFUSED,
             [r'vantel: no GTK 3 toolkit: vantel-gtk3\.so is in none of %s, .*; '
              r'install the Debian package vantel-gtk3$' % re.escape(copy)]),
            ('module missing, VANTEL_TOOLKIT=gtk4', [os.path.join(copy, 'vantel')], dict(base, VANTEL_TOOLKIT='gtk4'),
             WINDOW, REFUSED,
             [r'vantel: no GTK 4 toolkit: vantel-gtk4\.so is in none of %s, .*; '
              r'install the Debian package vantel-gtk4$' % re.escape(copy)]),
            ('module unloadable', [os.path.join(broken, 'vantel')], base, WINDOW, REFUSED,
             [r'vantel: the GTK 3 toolkit cannot be loaded \(.*vantel-gtk3\.so: .*\); '
              r'install the Debian packages vantel-gtk3 and libgtk-3-0$']),
            ('window, stock regina, relative LD_LIBRARY_PATH', ['regina'], relative_env,
             AS_REGINA + WINDOW, OPENED, []),
            ('no such backend, stock regina', ['regina'], dict(regina_env, VANTEL_TOOLKIT='nosuch'),
             AS_REGINA + WINDOW, REFUSED, [r'vantel: no nosuch toolkit: .*']),
        ]
        if os.path.exists(gtk4_module):
            cases.append(('only the GTK 4 module installed', [os.path.join(only_gtk4, 'vantel')],
                          dict(base, GDK_DEBUG='gl-disable'), WINDOW, OPENED, []))

        # an installed tree: the program, the library and the module where
        # the package puts them
        root = os.path.join(scratch, 'root')
        inst = subprocess.run(['cmake', '--install', args.build, '--prefix', '/usr'],
                              env=dict(os.environ, DESTDIR=root), capture_output=True, text=True)
        found = {}
        if inst.returncode:
            faults.append('cmake --install failed: %s' % inst.stderr.strip())
        else:
            for dirpath, _, files in os.walk(root):
                for name in files:
                    found.setdefault(name, os.path.join(dirpath, name))
            if 'vantel' in found and 'libvantel.so' in found:
                installed_lib = dict(regina_env, LD_LIBRARY_PATH=os.path.dirname(found['libvantel.so']))
                cases += [
                    ('installed window', [found['vantel']], base, WINDOW, OPENED, []),
                    ('installed window, stock regina', ['regina'], installed_lib, AS_REGINA + WINDOW, OPENED, []),
                ]
                if 'vantel-gtk4.so' in found:
                    cases.append(('installed window, VANTEL_TOOLKIT=gtk4', [found['vantel']],
                                  dict(base, VANTEL_TOOLKIT='gtk4', GDK_DEBUG='gl-disable'), WINDOW, OPENED, []))
            else:
                faults.append('the installed tree has no vantel or libvantel.so')

        # each backend module is a component of its own, in the library
        # directory beside libvantel.so
        for component in ['gtk3'] + (['gtk4'] if os.path.exists(gtk4_module) else []):
            part = os.path.join(scratch, 'component-' + component)
            inst = subprocess.run(['cmake', '--install', args.build, '--prefix', '/usr', '--component', component],
                                  env=dict(os.environ, DESTDIR=part), capture_output=True, text=True)
            files = [os.path.relpath(os.path.join(d, n), part) for d, _, names in os.walk(part) for n in names]
            lib_dir = os.path.relpath(os.path.dirname(found['libvantel.so']), root) if 'libvantel.so' in found else '?'
            wanted = [os.path.join(lib_dir, 'vantel-%s.so' % component)]
            if inst.returncode or files != wanted:
                faults.append('component %s installs %s, not %s' % (component, files or inst.stderr.strip(), wanted))

        for name, cmd, env, program, stdout, stderr in cases:
            folder = os.path.join(scratch, 'case')
            os.makedirs(folder, exist_ok=True)
            cwd = os.path.dirname(relative) if 'relative' in name else None
            status, out, err = run(cmd, env, program, folder, cwd)
            lines = [line for line in err.splitlines() if line.strip()]
            if status or out != stdout:
                faults.append('%s: status %d, output %r instead of %r (stderr %r)' % (name, status, out, stdout, err))
            if len(lines) != len(stderr) or not all(re.match(w, g) for w, g in zip(stderr, lines)):
                faults.append('%s: standard error %r, wanted lines matching %r' % (name, lines, stderr))
            if name.startswith('plain') and args.sanitizer != 'asan':
                status, out, err = run(cmd, dict(env, LD_DEBUG='files'), program, folder)
                gui = sorted({m.group(0) for m in re.finditer(r'file=(\S+)', err)
                              if GUI_LIBRARY.search(m.group(1)) or 'vantel-' in m.group(1)})
                if gui:
                    faults.append('%s loads %s' % (name, ', '.join(gui)))
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(scratch, ignore_errors=True)
    for fault in faults:
        print(fault)
    print('%s' % ('backend: all cases as expected' if not faults else 'backend: %d faults' % len(faults)))
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
