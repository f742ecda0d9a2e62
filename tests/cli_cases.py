#!/usr/bin/env python3
"""Command-line cases of the vantel host: options, usage and error texts
(byte for byte), exit status, program given by path or on standard input.

Each case runs vantel with argv[0] = "vantel" in a fresh working directory
that holds the programs of PROGRAMS, with TMPDIR pointing at an empty
directory of its own (so a left-over copy of standard input shows up).

Case fields:
    args     words after "vantel"
    stdin    text fed to standard input (default: nothing)
    env      extra environment
    status   expected exit status
    stdout   expected standard output, exact
    stderr   expected standard error: exact text, or a list of regular
             expressions that must each match a whole line, in order
             (other lines may come between), or None for "not checked"
    files    {name: expected content} checked after the run (in the cwd)
"""
import argparse, os, re, subprocess, sys, tempfile

USAGE = ("\nVersion: vantel 2.1 4 January 2027\n\n"
         "Usage:   vantel [-Ddv] [-f tracefile] program.rex [arguments...]\n"
         "         vantel -i [-Ddv] [-f tracefile] < program.rex\n"
         "         vantel -c [-Ddv] [-f tracefile]\n"
         "         vantel --demo\n"
         "         vantel --designer [file.rex]\n"
         "         vantel -h | -u | -V\n\n"
         "Options:\n"
         "  -i              read the program from standard input\n"
         "  -v              trace every package call, its arguments and its result\n"
         "  -d              trace the package's variable access\n"
         "  -D              trace the package's internal steps\n"
         "  -f tracefile    append the trace lines to tracefile instead of standard error\n"
         "  -c              the interactive console: REXX lines run as they are typed\n"
         "  --demo          the demo browser: every function, its text and its example\n"
         "  --designer [file] the window designer, on a new design or the program in file\n"
         "  -u              deregister the package's functions and exit\n"
         "  -V, --version   print the versions of vantel, Regina and GTK and exit\n"
         "  -h, -?          print this text and exit with status 1\n\n")
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def installed_versions():
    """The --version lines for the Regina and the GTK this build uses."""
    p = subprocess.run(["regina", "-v"], capture_output=True, text=True)
    regina = (p.stdout + p.stderr).strip()
    gtk = subprocess.run(["pkg-config", "--modversion", "gtk+-3.0"], capture_output=True, text=True).stdout.strip()
    return ("vantel 2.1 (4 January 2027)\n" f"Regina {regina}\n" f"GTK {gtk}\n")

PROGRAMS = {
    "args.rex": "say arg() '['arg(1)']'\n",
    "exit3.rex": "exit 3\n",
    "debug.rex": "say DW_Variable('DEBUG')\n",
    "hello world.rex": "say 'hello' DW_or(1, 2)\n",
    "-dash.rex": "say 'dash'\n",
    "syntax.rex": "say 'before'\nx = (\n",
    "trace.rex": "say DW_and(6, 3)\n",
    "prefix.rex": "say !VANTEL.!DW_CLR_RED !VANTEL.!HAVE_REXXCALLBACK\n",
    "exit1e2.rex": "exit 1e2\n",
    "exitplain.rex": "exit ' 7.0 '\n",
    "exittext.rex": "exit 'seven'\n",
    "typo.rex": "say 'before'\ncall DW_WINDW_SHOW 1\nsay 'not reached'\n",
    "cmdfunc.rex": "options EXT_COMMANDS_AS_FUNCS\nx = echo()\nsay 'after' x\n",
}

TRACE_RUN = ("++\n++ Call vantel() from thread 0\n"
             "++\n++ Call DW_AND from thread 0\n"
             "++   1: \"6\" Length: 1\n++   2: \"3\" Length: 1\n"
             "++ Exit DW_AND with value \"2\" Length: 1\n"
             "++\n++ Exiting vantel() with 0 from thread 0\n"
             "++\n++ Exiting TermDoVidoage() with 0 from thread 0\n")

CASES = [
    # usage and option errors
    dict(args=["-h"], status=1, stderr=USAGE),
    dict(args=["-V"], stdout=installed_versions()),
    dict(args=["--version"], stdout=installed_versions()),
    dict(args=["-V", "nosuch.rex"], stdout=installed_versions()),
    dict(args=["--version", "-x"], stdout=installed_versions()),
    dict(args=["-x", "--version"], status=1, stderr="vantel: illegal option -- 'x'\n" + USAGE),
    dict(args=["-?"], status=1, stderr=USAGE),
    dict(args=["-x", "args.rex"], status=1, stderr="vantel: illegal option -- 'x'\n" + USAGE),
    dict(args=["-vq", "args.rex"], status=1, stderr="vantel: illegal option -- 'q'\n" + USAGE),
    dict(args=["-:", "args.rex"], status=1, stderr="vantel: illegal option -- ':'\n" + USAGE),
    dict(args=["-f"], status=1, stderr="vantel: option requires an argument -- 'f'\n" + USAGE),
    dict(args=[], status=1, stderr=USAGE),
    dict(args=["-v"], status=1, stderr=USAGE),
    dict(args=["nosuch.rex"], status=1, stderr="Could not read file: nosuch.rex\n"),
    dict(args=["."], status=1, stderr="Could not read file: .\n"),
    # the program and its argument string
    dict(args=["args.rex", "a", "b", "c"], stdout="1 [a b c]\n"),
    dict(args=["args.rex", "a  b", "c"], stdout="1 [a  b c]\n"),
    dict(args=["args.rex"], stdout="0 []\n"),
    dict(args=["./args.rex", "x"], stdout="1 [x]\n"),
    dict(args=["{CWD}/args.rex", "x"], stdout="1 [x]\n"),
    dict(args=["hello world.rex"], stdout="hello 3\n"),
    dict(args=["--", "-dash.rex"], stdout="dash\n"),
    dict(args=["-", "args.rex"], status=1, stderr="Could not read file: -\n"),
    dict(args=["exit3.rex"], status=3),
    # the exit value is a whole REXX number; any other result gives 0, as with regina
    dict(args=["exit1e2.rex"], status=100),
    dict(args=["exitplain.rex"], status=7),
    dict(args=["exittext.rex"], status=0),
    # unknown functions are not shell commands (Error 43), unless the program asks
    dict(args=["typo.rex"], status=213, stdout="before\n", stderr=[
        r'Error 43 running ".*/typo.rex", line 2: Routine not found',
        r'Error 43.1: Could not find routine "DW_WINDW_SHOW"']),
    dict(args=["cmdfunc.rex"], stdout="after \n", stderr=[r"sh: 1: ECHO: not found"]),
    dict(args=["syntax.rex"], status=220, stderr=[r'Error 36 running ".*/syntax.rex", line 2: .*']),
    dict(args=["prefix.rex"], stdout="9 1\n"),
    # standard input: runs from storage (no copy is left in TMPDIR), argument string, also after a failure
    dict(args=["-i"], stdin="say 'stdin' arg()\nexit 4\n", stdout="stdin 0\n", status=4),
    dict(args=["-i"], stdin="say 'x'\ny = (\n", status=220, stderr=None),
    dict(args=["-i"], stdin="", stdout=""),
    # the console (-c) takes no program; its lines from a pipe, without a display
    dict(args=["-c", "args.rex"], status=1, stderr=USAGE),
    dict(args=["-c"], env={"DISPLAY": ""}, stdin="x = 6\nsay 'piped' x * 7\nexit 5\n", stdout="piped 42\n",
         status=5, stderr="vantel: no display: windows cannot be shown\n"),
    # the demo browser (beside the build's vantel) needs a display
    dict(args=["--demo"], env={"DISPLAY": ""}, status=1,
         stdout="demo: no display to open a window on (is DISPLAY set?)\n"),
    # so does the designer
    dict(args=["--designer"], env={"DISPLAY": ""}, status=1,
         stdout="designer: no display to open a window on\n"),
    dict(args=["-i"], stdin="say 'killed'\n'kill -TERM $PPID'\nsay 'not reached'\n", stdout="killed\n",
         status=252, stderr=[r"Error 4 running .*: Program interrupted"]),
    dict(args=["-i", "args.rex", "z"], stdin="say 'not read'\n", stdout="1 [z]\n"),
    # run flags: options and VANTEL_DEBUG
    dict(args=["-dv", "debug.rex"], stdout="3\n", stderr=None),
    dict(args=["-d", "-v", "debug.rex"], stdout="3\n", stderr=None),
    dict(args=["debug.rex"], env={"VANTEL_DEBUG": "6"}, stdout="6\n", stderr=None),
    dict(args=["debug.rex"], env={"VANTEL_DEBUG": "abc"}, stdout="0\n"),
    dict(args=["-d", "debug.rex"], env={"VANTEL_DEBUG": "2"}, stdout="3\n", stderr=None),
    dict(args=["-v", "trace.rex"], stdout="2\n", stderr=TRACE_RUN),
    dict(args=["-D", "trace.rex"], stdout="2\n", stderr=[
        r">>>> Call RegisterRxFunctions\(\) from thread 0",
        r">>>> Call RegisterRxFunctions\(common/pkgframe-\d+: Registered \(EXE\) DW_AND with rc = 0\) from thread 0",
        r">>>> Call RegisterRxSubcom\(\) from thread 0",
        r">>>> Call RegisterRxInit\(Name: vantelINIT Addr: \d+\) from thread 0",
        r">>>> Call RegisterRxInit\(returning 0\) from thread 0",
        r">>>> Call SetPackageConstants\(Drop: 0\) from thread 0",
        r'>>>> Call SetRexxVariable\("!VANTEL.!DW_CLR_RED",19,"9",1\) from thread 0',
        r">>>> Call RxReturnNumber\([0-9a-f]+,2\) from thread 0",
        r'>>>> Call TermDoVidoage\("vantel",0\) from thread 0']),
    dict(args=["-D", "-u"], stderr=[
        r">>>> Call DeregisterRxFunctions\(1\) from thread 0",
        r"Deregistering...DW_VARIABLE - \d+",
        r"Deregistering...DW_RGB - \d+"]),
    dict(args=["-u", "args.rex"], stderr=[r"Deregistering...DW_OR - \d+"]),
    # -f: the trace goes to the file, appended
    dict(args=["-v", "-f", "t.log", "trace.rex"], stdout="2\n", pre={"t.log": "old\n"},
         files={"t.log": "old\n" + TRACE_RUN}),
    dict(args=["-vft.log", "trace.rex"], stdout="2\n", files={"t.log": TRACE_RUN}),
    dict(args=["-v", "-f", "/nonexistent/dir/t.log", "trace.rex"], stdout="2\n",
         stderr="ERROR: Could not open trace file: /nonexistent/dir/t.log for writing. Defaulting to stderr!\n"
                + TRACE_RUN),
    dict(args=["-f", "x" * 300, "args.rex"], stdout="0 []\n",
         stderr="ERROR: Could not open trace file: " + "x" * 300 + " for writing. Defaulting to stderr!\n"),
]


def check_stderr(expected, actual):
    if expected is None:
        return []
    if isinstance(expected, str):
        return [] if expected == actual else [f"stderr: expected {expected!r}, got {actual!r}"]
    lines = actual.split("\n")
    pos = 0
    for pattern in expected:
        while pos < len(lines) and not re.fullmatch(pattern, lines[pos]):
            pos += 1
        if pos == len(lines):
            return [f"stderr: no line matching {pattern!r} (in order)"]
        pos += 1
    return []


def run_case(vantel, case):
    with tempfile.TemporaryDirectory() as cwd, tempfile.TemporaryDirectory() as tmp:
        for name, text in PROGRAMS.items():
            with open(os.path.join(cwd, name), "w") as f:
                f.write(text)
        for name, text in case.get("pre", {}).items():
            with open(os.path.join(cwd, name), "w") as f:
                f.write(text)
        env = dict(os.environ)
        env.pop("VANTEL_DEBUG", None)
        env["TMPDIR"] = tmp
        env.update(case.get("env", {}))
        args = [a.replace("{CWD}", cwd) for a in case["args"]]
        p = subprocess.run(["vantel"] + args, executable=vantel, cwd=cwd, env=env,
                           input=case.get("stdin", "").encode(), capture_output=True, timeout=30)
        out, err = p.stdout.decode(errors="replace"), p.stderr.decode(errors="replace")
        errors = []
        if p.returncode != case.get("status", 0):
            errors.append(f"status: expected {case.get('status', 0)}, got {p.returncode}")
        if out != case.get("stdout", ""):
            errors.append(f"stdout: expected {case.get('stdout', '')!r}, got {out!r}")
        errors += check_stderr(case.get("stderr", ""), err)
        for name, text in case.get("files", {}).items():
            path = os.path.join(cwd, name)
            got = open(path).read() if os.path.exists(path) else None
            if got != text:
                errors.append(f"file {name}: expected {text!r}, got {got!r}")
        if os.listdir(tmp):
            errors.append(f"left in TMPDIR: {os.listdir(tmp)}")
        if errors:
            print(f"--- vantel {' '.join(args)}")
            print("\n".join(errors))
            print("--- stderr:\n" + err[:3000])
        return not errors


def release_agrees():
    """The usage text lists every option of the man page, and the man page,
    the usage banner and debian/changelog name the same release."""
    errors = []
    man = open(os.path.join(ROOT, "docs", "vantel.1"), encoding="utf-8").read()
    options = set()
    for m in re.finditer(r"^\.TP\n\.B[IR]? (.*)$", man, re.M):
        options.update(o.replace("\\-", "-") for o in re.findall(r"\\-(?:\\-)?[\w?]+", m.group(1)))
    if len(options) < 5:
        errors.append(f"man page: options not found ({sorted(options)})")
    rows = USAGE.split("Options:\n")[1].split("\n")
    listed = {o for row in rows for o in re.findall(r"-[-\w?]+", row[2:].split("  ")[0])}
    errors += [f"usage text: no {o} (the man page has it)" for o in sorted(options - listed)]
    errors += [f"man page: no {o} (the usage text has it)" for o in sorted(listed - options)]
    banner = re.search(r"Version: vantel (\S+) (\d+) (\w+) (\d+)", USAGE)
    th = re.search(r'^\.TH VANTEL 1 "(\w+) (\d+)" "vantel (\S+)"', man, re.M)
    if not th or (th.group(3), th.group(1), th.group(2)) != (banner.group(1), banner.group(3), banner.group(4)):
        errors.append(f"man page .TH {th and th.group(0)!r} is not the release of the usage banner {banner.group(0)!r}")
    changelog = open(os.path.join(ROOT, "debian", "changelog"), encoding="utf-8").read()
    top = re.match(r"vantel \(([^-)]+)-[^)]+\)", changelog)
    date = re.search(r"^ -- .*>  \w+, (\d+) (\w+) (\d+) ", changelog, re.M)
    if not top or top.group(1) != banner.group(1):
        errors.append(f"debian/changelog: version {top and top.group(1)!r}, the usage banner {banner.group(1)!r}")
    if not date or (int(date.group(1)), date.group(3)) != (int(banner.group(2)), banner.group(4)) \
            or not banner.group(3).startswith(date.group(2)):
        errors.append(f"debian/changelog: release date {date and date.groups()}, the usage banner {banner.group(0)!r}")
    for e in errors:
        print(e)
    return not errors


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--vantel", required=True)
    opts = ap.parse_args()
    failed = sum(0 if run_case(os.path.abspath(opts.vantel), c) else 1 for c in CASES)
    failed += 0 if release_agrees() else 1
    print(f"{len(CASES) - failed} of {len(CASES)} command-line cases passed")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
