#!/usr/bin/env python3
"""Runs one script case: a REXX program whose expected results sit in a
closing comment block:

    /*== expect
    runner: vantel              vantel (default), regina, or both
    options: -v                 words before the program name (vantel only)
    args: a b c                 words after the program name
    env: NAME=value ...         extra environment
    status: 0                   expected exit status (default 0)
    stdout:                     expected lines follow, up to the next key
    ...
    stderr:                     "stderr: any" skips the check
    ...
    stdin:                      lines for standard input follow
    ...
    include: try events         shared routines from tests/lib/<name>.rex
    timeout: 60                 time limit of the case in seconds (default 60;
                                before the output sections)
    bus: private                runs the program on a session bus of its own
                                (dbus-run-session, helpers/session.conf: no
                                services, so no accessibility bus either:
                                NO_AT_BRIDGE=1), which ends with it
    bus: a11y                   the same private session bus with an
                                accessibility bus on it (at-spi-bus-launcher,
                                helpers/with-a11y-bus), so that the toolkit's
                                accessibility bridge runs and a walker
                                (pyatspi) can read the program's controls
    wayland: skip WHY           (gui cases) not run on the Wayland bench, and why
    ==*/

Absent stdout/stderr sections must be empty.  An expected line that starts
with "[x11] " or "[wayland] " is expected only on that display system (the
rest of the line is the line).  An expected line that starts
with "~" is a regular expression for the whole line; {PROG} stands for the
program path as given on the command line.  The program sees the
environment variables VANTEL (the host), XSEND (the window-manager helper),
VINPUT (tests/vinput.py: real input, window control, screenshots and the
clipboard on either display system), VANTEL_TEST_DISPLAY (x11 or wayland), CASE_DIR (the directory of the case) and SANITIZER (asan or tsan in a
sanitizer build, else empty).

A case with "include:" runs as a copy that has the named library files
(tests/lib/<name>.rex, internal routines) appended after the case's own text,
so the case's line numbers stay as they are.  The copy has the case's file
name and sits in a private temporary directory, removed afterwards; {PROG}
then stands for the copy's path, and CASE_DIR is still the directory of the
case itself.  A label that the case and an included file (or two included
files) both define is refused, as the first one would silently win.

Cases under a directory named "gui" get a display of their own, so they can
run in parallel without sharing the pointer or the keyboard focus: an X
server (Xvfb, display number chosen by the server), or with --display
wayland a headless sway (tests/displays.py).  Every case runs with
G_DEBUG=fatal-criticals: a GTK or GLib critical aborts the program, and the
case fails.
"""
import argparse, os, re, shlex, shutil, subprocess, sys, tempfile

from displays import display

KEYS = ("runner", "options", "args", "env", "status", "include", "timeout", "bus", "wayland", "stdout",
        "stderr", "stdin")
SKIP = 77   # ctest's SKIP_RETURN_CODE for these cases
LIBDIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib")


def parse(path):
    text = open(path, encoding="utf-8", errors="surrogateescape").read()
    m = re.search(r"/\*== expect\n(.*?)==\*/", text, re.S)
    if not m:
        sys.exit(f"{path}: no expect block")
    spec = {"runner": "vantel", "options": "", "args": "", "env": "", "status": "0", "include": "", "bus": "",
            "timeout": "60", "wayland": ""}
    current = None
    for line in m.group(1).split("\n"):
        key, sep, rest = line.partition(":")
        if sep and key in KEYS and (key not in ("stdout", "stderr", "stdin") or rest.strip() in ("", "any")) \
                and not (key == "timeout" and current):   # an output line may start with "timeout:"
            current = key if key in ("stdout", "stderr", "stdin") else None
            if current:
                spec[key] = [] if rest.strip() == "" else "any"
            else:
                spec[key] = rest.strip()
            continue
        if current and isinstance(spec[current], list):
            spec[current].append(line)
    for k in ("stdout", "stderr", "stdin"):
        if isinstance(spec.get(k), list) and spec[k] and spec[k][-1] == "":
            spec[k].pop()
    return spec


def labels(text):
    """The labels a REXX text defines (upper case), comments left out."""
    code, depth, i = [], 0, 0
    while i < len(text):
        if text.startswith("/*", i):
            depth, i = depth + 1, i + 2
        elif depth and text.startswith("*/", i):
            depth, i = depth - 1, i + 2
        else:
            if not depth or text[i] == "\n":
                code.append(text[i])
            i += 1
    found = re.findall(r"^[ \t]*([A-Za-z_!?@#$][\w.!?@#$]*)[ \t]*:", "".join(code), re.M)
    return {name.upper() for name in found}


def with_includes(case, names, tmpdir):
    """Writes the case with the library files appended into tmpdir; returns
    the copy's path."""
    text = open(case, encoding="utf-8", errors="surrogateescape").read()
    seen = {name: "the case" for name in labels(text)}
    parts = [text if text.endswith("\n") else text + "\n"]
    for name in names:
        path = os.path.join(LIBDIR, name + ".rex")
        if not os.path.isfile(path):
            sys.exit(f"{case}: include: no library file {path}")
        lib = open(path, encoding="utf-8", errors="surrogateescape").read()
        for label in sorted(labels(lib)):
            if label in seen:
                sys.exit(f"{case}: label {label} of lib/{name}.rex is also defined by {seen[label]}")
            seen[label] = f"lib/{name}.rex"
        parts.append(f"/* ---- lib/{name}.rex ---- */\n" + lib + ("" if lib.endswith("\n") else "\n"))
    copy = os.path.join(tmpdir, os.path.basename(case))
    with open(copy, "w", encoding="utf-8", errors="surrogateescape") as f:
        f.write("".join(parts))
    return copy


def for_display(expected, kind):
    """The expected lines on this display system: "[x11] " and "[wayland] "
    lines only on theirs."""
    if not isinstance(expected, list):
        return expected
    out = []
    for e in expected:
        m = re.match(r"\[(x11|wayland)\] ", e)
        if not m:
            out.append(e)
        elif m.group(1) == kind:
            out.append(e[m.end():])
    return out


def compare(what, expected, actual, prog):
    if expected == "any":
        return []
    exp = [] if expected is None else [e.replace("{PROG}", prog) for e in expected]
    act = actual.split("\n")
    if act and act[-1] == "":
        act.pop()
    errors = []
    for i in range(max(len(exp), len(act))):
        e = exp[i] if i < len(exp) else None
        a = act[i] if i < len(act) else None
        ok = e is not None and a is not None and (
            re.fullmatch(e[1:], a) is not None if e.startswith("~") else e == a)
        if not ok:
            errors.append(f"{what} line {i + 1}: expected {e!r}, got {a!r}")
    return errors


def run(spec, runner, opts, case, program, limit, base_env):
    """Runs program (the case, or its copy with the includes) as the case,
    for at most limit seconds."""
    prog = "./" + os.path.relpath(program) if not os.path.relpath(program).startswith("..") else program
    env = dict(base_env)
    env.pop("VANTEL_DEBUG", None)
    env["VANTEL"] = opts.vantel
    env["XSEND"] = opts.xsend or ""
    env["VINPUT"] = os.path.join(os.path.dirname(os.path.abspath(__file__)), "vinput.py")
    env.setdefault("VANTEL_TEST_DISPLAY", "")
    env["CASE_DIR"] = os.path.dirname(os.path.abspath(case))
    env["SANITIZER"] = opts.sanitizer
    env["G_DEBUG"] = "fatal-criticals"
    env["LD_LIBRARY_PATH"] = opts.libdir + (":" + env["LD_LIBRARY_PATH"] if env.get("LD_LIBRARY_PATH") else "")
    for item in shlex.split(spec["env"]):
        k, _, v = item.partition("=")
        env[k] = v
    if runner == "vantel":
        cmd = [opts.vantel] + shlex.split(spec["options"]) + [prog] + shlex.split(spec["args"])
        if opts.memcheck:
            cmd = ["valgrind", "-q", "--error-exitcode=99", "--suppressions=" + opts.memcheck] + cmd
    else:
        cmd = ["regina", prog] + shlex.split(spec["args"])
        if opts.preload:
            # a sanitizer build's libvantel.so needs its run-time library first
            env["LD_PRELOAD"] = opts.preload
    if spec["bus"] in ("private", "a11y"):
        helpers = os.path.join(os.path.dirname(os.path.abspath(__file__)), "helpers")
        bus = ["dbus-run-session", "--config-file=" + os.path.join(helpers, "session.conf"),
               "--dbus-daemon=" + os.path.join(helpers, "dbus-daemon-quiet"), "--"]
        if spec["bus"] == "private":
            cmd = bus + cmd
            # a bus without services has no accessibility bus to hand out
            env["NO_AT_BRIDGE"] = "1"
        else:
            cmd = bus + [os.path.join(helpers, "with-a11y-bus")] + cmd
            env.pop("NO_AT_BRIDGE", None)
    elif spec["bus"]:
        sys.exit(f"{case}: bus: {spec['bus']!r} (only \"private\" or \"a11y\")")
    stdin = "\n".join(spec["stdin"]) + "\n" if isinstance(spec.get("stdin"), list) else ""
    try:
        p = subprocess.run(cmd, input=stdin.encode(), capture_output=True, env=env, timeout=limit)
    except subprocess.TimeoutExpired as e:
        print(f"--- {runner}: {' '.join(cmd)}\nstopped: still running after {limit:.0f} s (the case's timeout)")
        print("--- stdout:\n" + (e.stdout or b"").decode("utf-8", "replace") +
              "--- stderr:\n" + (e.stderr or b"").decode("utf-8", "replace"))
        return False
    out = p.stdout.decode("utf-8", "replace")
    err = p.stderr.decode("utf-8", "replace")
    errors = []
    if str(p.returncode) != spec["status"]:
        errors.append(f"status: expected {spec['status']}, got {p.returncode}")
    kind = env["VANTEL_TEST_DISPLAY"] or "x11"
    errors += compare("stdout", for_display(spec.get("stdout"), kind), out, prog)
    errors += compare("stderr", for_display(spec.get("stderr"), kind), err, prog)
    if errors:
        print(f"--- {runner}: {' '.join(cmd)}")
        print("\n".join(errors))
        print("--- stdout:\n" + out + "--- stderr:\n" + err)
    return not errors


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--vantel", required=True)
    ap.add_argument("--libdir", required=True)
    ap.add_argument("--xsend", default="")
    ap.add_argument("--preload", default="", help="library that stock regina preloads (sanitizer builds)")
    ap.add_argument("--sanitizer", default="", help="asan or tsan in a sanitizer build")
    ap.add_argument("--memcheck", default="",
                    help="run vantel under valgrind with these suppressions: any error fails the case")
    ap.add_argument("--display", choices=("x11", "wayland"), default="x11",
                    help="the display system a gui case runs on")
    ap.add_argument("--wlinput", default="", help="the virtual input helper of the Wayland bench")
    ap.add_argument("case")
    opts = ap.parse_args()
    spec = parse(opts.case)
    if opts.display == "wayland" and spec["wayland"].startswith("skip"):
        print("not run on Wayland:", spec["wayland"][4:].strip())
        sys.exit(SKIP)
    runners = ["vantel", "regina"] if spec["runner"] == "both" else [spec["runner"]]
    # ctest stops the case at its timeout (CMakeLists.txt reads the key
    # too); a run stops 10 s before, so that its output is shown
    limit = int(spec["timeout"]) - 10
    if opts.memcheck:
        # valgrind runs the program some 20 to 50 times slower
        limit *= 4
    gui = os.path.basename(os.path.dirname(os.path.abspath(opts.case))) == "gui"
    tmpdir = tempfile.mkdtemp(prefix="vantel_case_") if spec["include"] else None
    try:
        program = with_includes(opts.case, spec["include"].split(), tmpdir) if tmpdir else opts.case
        if gui:
            with display(opts.display, opts.wlinput) as env:
                ok = all([run(spec, r, opts, opts.case, program, limit, env) for r in runners])
        else:
            ok = all([run(spec, r, opts, opts.case, program, limit, os.environ) for r in runners])
    finally:
        if tmpdir:
            shutil.rmtree(tmpdir, ignore_errors=True)
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
