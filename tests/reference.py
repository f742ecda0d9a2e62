#!/usr/bin/env python3
"""Checks the reference manual (docs/reference/*.md) against the build.

    reference.py --vantel VANTEL --docs DOCS --examples DIR examples
        Runs every example of the manual with vantel, all under one Xvfb:
        the files the build wrote from the pages into DIR
        (docs/mkexamples.py), so a page, its file and this test agree.
    reference.py --vantel VANTEL --docs DOCS complete
        Compares the functions the package registers with the entries of the
        reference; fails on a function without an entry and on an entry that
        names no registered function, and on a link between the pages whose
        page or heading is not there.
    reference.py --vantel VANTEL --docs DOCS --source ROOT constants [--write]
        Builds the constants page from the constants table
        (package/constants.cpp: names and groups in table order) and the
        values vantel publishes; fails when docs/reference/constants.md
        differs (--write writes it instead).

An example is a fenced block whose info string starts with "rexx" (the
build writes each to a file of its own):

    ```rexx
    say DW_or(1, 2)
    ```
    ```output
    3
    ```

It runs as a program of its own and must end with status 0 and write
nothing to standard error.  An "output" block right after it holds its
standard output, a "stderr" block its standard error (a line starting with
"~" is a regular expression for the whole line); an "output wayland" block
after that holds its standard output on Wayland, where that differs (the
plain one then holds it on X11).  Info-string words:

    answer="TITLE:KEY[,KEY...]"  a window with that title is answered with the
                               keys, as a user would (for modal boxes)
    status=N                   the expected exit status
    runner=regina              run by stock regina (with vantel's library
                               on the library path) instead of vantel

An entry of the reference is a heading "### DW_name".  An example that
calls a function the build does not register fails, unless the function is
named in PENDING (families that are being built apart and not yet in this
tree): such an example is skipped and the skip is printed.  The completeness
check fails on an entry of an unregistered function not in PENDING, and
always on a registered function without an entry.
"""
import argparse, glob, os, re, shutil, subprocess, sys, tempfile, threading
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from displays import display

VINPUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "vinput.py")

# Functions of families that are being built apart; their entries may name
# functions this build does not register yet.  A function that is registered
# must leave this list (the check fails until it does); empty once they are
# all in.
LIBDIR = [""]   # where libvantel.so is, for the examples run by stock regina
PRELOAD = [""]  # a sanitizer build's run-time library, which its libvantel.so needs first

PENDING = set()

# Functions on what one X server has only once: the clipboard, the pointer.
SHARED = {"DW_CLIPBOARD_SET_TEXT", "DW_CLIPBOARD_GET_TEXT", "DW_POINTER_SET_POS", "DW_POINTER_GET_POS"}

ENTRY = re.compile(r"^### (DW_\w+)\s*$")
NAME = re.compile(r"(?<![\w.!])(DW_[A-Za-z]\w*)(?=\s*\()|\bcall\s+(DW_[A-Za-z]\w*)", re.I)


class Example:
    def __init__(self, page, line, code, words):
        self.page, self.line, self.code = page, line, code
        self.output = None
        self.output_wayland = None
        self.stderr = None
        self.answer = None
        self.status = 0
        self.runner = "vantel"
        for w in words:
            key, _, value = w.partition("=")
            if key == "answer":
                title, _, keys = value.partition(":")
                self.answer = (title, keys.split(","))
            elif key == "status":
                self.status = int(value)
            elif key == "runner" and value in ("vantel", "regina"):
                self.runner = value
            else:
                raise SystemExit(f"{page}:{line}: unknown example option {w!r}")

    def where(self):
        return f"{os.path.basename(self.page)}:{self.line}"

    def functions(self):
        return {(a or b).upper() for a, b in NAME.findall(self.code)}


def listed(folder, pages):
    """The examples the build wrote (docs/mkexamples.py: examples.txt and the
    files it names), of the given pages (file names; all when empty)."""
    found = []
    for row in open(os.path.join(folder, "examples.txt"), encoding="utf-8").read().split("\n"):
        if not row:
            continue
        name, where, *words = row.split("\t")
        page, _, line = where.rpartition(":")
        if pages and page not in pages:
            continue
        base = os.path.join(folder, name[:-len(".rex")])
        ex = Example(page, int(line), open(base + ".rex", encoding="utf-8").read(), words)
        for kind, suffix in (("output", ".out"), ("output_wayland", ".wayland.out"), ("stderr", ".err")):
            if os.path.exists(base + suffix):
                text = open(base + suffix, encoding="utf-8").read()
                setattr(ex, kind, text.rstrip("\n").split("\n") if text.strip("\n") else [])
        found.append(ex)
    return found


def matches(expected, text):
    actual = text.split("\n")
    if actual and actual[-1] == "":
        actual.pop()
    if len(actual) != len(expected):
        return False
    return all(re.fullmatch(e[1:], a) is not None if e.startswith("~") else e == a
               for e, a in zip(expected, actual))


def answer(ex, proc, env):
    """Presses the keys in the window titled so, until the program ends."""
    title, keys = ex.answer
    while proc.poll() is None:
        pattern = "^" + re.sub(r"([.\[\]{}()*+?^$|\\])", r"\\\1", title) + "$"
        shown = subprocess.run([sys.executable, VINPUT, "shown", pattern], capture_output=True, env=env, timeout=20)
        if shown.returncode == 0:
            subprocess.run([sys.executable, VINPUT, "focus", pattern, "key"] + keys,
                           capture_output=True, env=env, timeout=30)
        try:
            proc.wait(timeout=0.3)
        except subprocess.TimeoutExpired:
            pass


def run(ex, vantel, env, kind):
    work = tempfile.mkdtemp(prefix="vantel_ref_")
    try:
        prog = os.path.join(work, "example.rex")
        with open(prog, "w", encoding="utf-8") as f:
            f.write(ex.code)
        if ex.runner == "regina":
            env = dict(env, LD_LIBRARY_PATH=LIBDIR[0] +
                       (":" + env["LD_LIBRARY_PATH"] if env.get("LD_LIBRARY_PATH") else ""))
            if PRELOAD[0]:
                env["LD_PRELOAD"] = PRELOAD[0]
        cmd = [vantel, prog] if ex.runner == "vantel" else ["regina", prog]
        proc = subprocess.Popen(cmd, cwd=work, env=env, stdin=subprocess.DEVNULL,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        helper = None
        if ex.answer:
            helper = threading.Thread(target=answer, args=(ex, proc, env))
            helper.start()
        try:
            out, err = proc.communicate(timeout=60)
        except subprocess.TimeoutExpired:
            proc.kill()
            out, err = proc.communicate()
            return f"{ex.where()}: did not end within 60 s"
        finally:
            if helper:
                helper.join()
        out = out.decode("utf-8", "replace")
        err = err.decode("utf-8", "replace").replace(prog, "{PROG}")
        problems = []
        if proc.returncode != ex.status:
            problems.append(f"status {proc.returncode}, expected {ex.status}")
        expected = ex.output_wayland if kind == "wayland" and ex.output_wayland is not None else ex.output
        if expected is not None and not matches(expected, out):
            problems.append("standard output differs from the output block")
        if not matches(ex.stderr or [], err):
            problems.append("standard error differs" + (" from the stderr block" if ex.stderr else " (expected none)"))
        if problems:
            return (f"{ex.where()}: " + "; ".join(problems) + "\n--- stdout:\n" + out +
                    "--- stderr:\n" + err + "--- program:\n" + ex.code)
        return None
    finally:
        shutil.rmtree(work, ignore_errors=True)


def registered(vantel):
    """The functions the package registers, in upper case."""
    work = tempfile.mkdtemp(prefix="vantel_ref_")
    try:
        prog = os.path.join(work, "names.rex")
        with open(prog, "w") as f:
            f.write("call DW_QueryFunction 'fn.'\ndo i = 1 to fn.0; say fn.i; end\n")
        env = dict(os.environ)
        env.pop("DISPLAY", None)
        env.pop("VANTEL_DEBUG", None)
        p = subprocess.run([vantel, prog], capture_output=True, text=True, env=env, timeout=60)
        if p.returncode != 0 or p.stderr:
            raise SystemExit(f"listing the registered functions failed:\n{p.stdout}{p.stderr}")
        return set(p.stdout.split())
    finally:
        shutil.rmtree(work, ignore_errors=True)


def entries(pages):
    """Entry name -> page, for every "### DW_name" heading."""
    found, twice = {}, []
    for page in pages:
        in_fence = False
        for line in open(page, encoding="utf-8"):
            if line.startswith("```"):
                in_fence = not in_fence
            m = None if in_fence else ENTRY.match(line)
            if m:
                if m.group(1).upper() in found:
                    twice.append(m.group(1))
                found[m.group(1).upper()] = (m.group(1), os.path.basename(page))
    return found, twice


def anchors(page):
    """The link targets a page's headings give (as docs/mkhtml.py makes them)."""
    found, in_fence = set(), False
    for line in open(page, encoding="utf-8"):
        if line.startswith("```"):
            in_fence = not in_fence
        m = None if in_fence else re.match(r"^#{1,6} (.*?)\s*$", line)
        if m:
            title = m.group(1)
            found.add(title if re.fullmatch(r"DW_\w+", title)
                      else re.sub(r"[^a-z0-9]+", "-", title.lower()).strip("-"))
    return found


def broken_links(pages):
    """Links between the pages whose page or heading is not there."""
    broken = []
    for page in pages:
        text = open(page, encoding="utf-8").read()
        for target in re.findall(r"\]\(([^)\s]+)\)", text):
            if re.match(r"[a-z]+:", target):
                continue
            file, _, anchor = target.partition("#")
            path = os.path.normpath(os.path.join(os.path.dirname(page), file)) if file else page
            if not os.path.isfile(path):
                broken.append(f"{os.path.basename(page)}: link to a missing page: {target}")
            elif anchor and path.endswith(".md") and anchor not in anchors(path):
                broken.append(f"{os.path.basename(page)}: link to a missing heading: {target}")
    return broken


def check_complete(opts, pages):
    names = registered(opts.vantel)
    found, twice = entries(pages)
    missing = sorted(names - set(found))
    stray = sorted(n for n in set(found) - names if found[n][0] not in PENDING)
    waiting = sorted(found[n][0] for n in set(found) - names if found[n][0] in PENDING)
    for n in missing:
        print(f"no reference entry for the registered function {n}")
    for n in stray:
        print(f"{found[n][1]}: entry {found[n][0]} names no registered function")
    for n in twice:
        print(f"entry {n} is written twice")
    if waiting:
        print(f"entries of functions still being built elsewhere: {' '.join(waiting)}")
    landed = sorted(n for n in PENDING if n.upper() in names)
    for n in landed:
        print(f"{n} is registered now: take it out of PENDING in tests/reference.py")
    broken = broken_links(pages + [os.path.join(opts.docs, "programs.md")])
    for b in broken:
        print(b)
    return 1 if missing or stray or twice or landed or broken else 0


def check_examples(opts):
    names = registered(opts.vantel)
    todo, skipped = [], []
    pending = {n.upper() for n in PENDING}
    wrong = []
    for ex in listed(opts.examples, opts.page):
        absent = sorted(ex.functions() - names)
        if absent and set(absent) <= pending:
            skipped.append(f"SKIP {ex.where()}: not registered in this build: {' '.join(absent)}")
        elif absent:
            wrong.append(f"FAIL {ex.where()}: calls functions the package does not have: {' '.join(absent)}")
        else:
            todo.append(ex)
    # one display for the batch (an X server with -noreset, as it would
    # otherwise reset, and refuse new clients for a moment, whenever the last
    # example has left; or a headless sway); GTK criticals are fatal
    with display(opts.display, opts.wlinput, ["-noreset"]) as env:
        env.pop("VANTEL_DEBUG", None)
        env["G_DEBUG"] = "fatal-criticals"
        # examples that answer a window run alone, so that the keys reach it,
        # and so do those that use what the X server has only once
        alone = [ex for ex in todo if ex.answer or ex.functions() & SHARED]
        together = [ex for ex in todo if ex not in alone]
        with ThreadPoolExecutor(max_workers=opts.jobs) as pool:
            failures = [f for f in pool.map(lambda ex: run(ex, opts.vantel, env, opts.display), together) if f]
        failures += [f for f in (run(ex, opts.vantel, env, opts.display) for ex in alone) if f]
    for s in skipped:
        print(s)
    for f in failures:
        print("FAIL " + f)
    for w in wrong:
        print(w)
    print(f"{len(todo) - len(failures)} of {len(todo)} examples ran as shown, {len(skipped)} skipped")
    return 1 if failures or wrong or not todo else 0


CONSTANTS_HEAD = """# Constants

The package publishes these constants as REXX variables before the program's
first clause, each under the constant prefix followed by its name: with the
standard prefix `!VANTEL.!` the value of `DW_CLR_RED` is `!VANTEL.!DW_CLR_RED`.
`DW_Variable('CONSTANTPREFIX', 'P.')` moves them all (see
[package control](control.md#DW_Variable) and the shorter-constants pattern in
[the guide](../programs.md)).  Values are whole numbers unless marked
*text*.  This page is made from the constants table and checked against it
by the test suite (`tests/reference.py constants`).

Constants are plain variables: a program can assign them, and the package
never reads them back, except `HAVE_REXXCALLBACK`, whose value decides how
events are delivered (see [events](events.md)).  The table holds 0 for it;
vantel and `DW_LoadFuncs` publish 1, the value shown here.

```rexx
say !VANTEL.!DW_CLR_RED !VANTEL.!DW_MENU_POPUP '['!VANTEL.!DW_MENU_SEPARATOR']' !VANTEL.!HAVE_REXXCALLBACK
call DW_Variable 'CONSTANTPREFIX', 'K.'
say K.DW_CLR_RED K.DW_VK_F1
```
```output
9 -1 [] 1
9 32
```
"""


def constant_rows(root):
    """(group, name, is text) in table order, from package/constants.cpp."""
    table = open(os.path.join(root, "package", "constants.cpp"), encoding="utf-8").read()
    table = table[table.index("RxPackageConstants[]"):]
    signals = open(os.path.join(root, "toolkit", "dw.h"), encoding="utf-8").read()
    events = re.findall(r"X\(\s*\d+,\s*\w+,\s*(\w+),", signals[signals.index("#define DW_SIGNAL_LIST"):])
    rows, group = [], ""
    for m in re.finditer(r'/\* (.*?) \*/|(NUM|TEXT)\("(\w+)"|DWK\((\w+)\)|DW_SIGNAL_LIST\(EVENT\)', table):
        if m.group(1):
            group = m.group(1)
        elif m.group(3):
            rows.append((group, m.group(3), m.group(2) == "TEXT"))
        elif m.group(4):
            rows.append((group, m.group(4), False))
        else:
            rows += [(group, f"DW_{e}_EVENT", False) for e in events]
    return rows


def constants_page(opts):
    rows = constant_rows(opts.source)
    work = tempfile.mkdtemp(prefix="vantel_ref_")
    try:
        prog = os.path.join(work, "values.rex")
        with open(prog, "w") as f:
            f.write("parse arg names\ndo while names <> ''\n  parse var names n names\n"
                    "  say n '['value('!VANTEL.!'n)']'\nend\n")
        env = dict(os.environ)
        env.pop("VANTEL_DEBUG", None)
        p = subprocess.run([opts.vantel, prog] + [r[1] for r in rows], capture_output=True,
                           text=True, env=env, timeout=60)
        if p.returncode != 0 or p.stderr:
            raise SystemExit(f"reading the constants failed:\n{p.stdout}{p.stderr}")
    finally:
        shutil.rmtree(work, ignore_errors=True)
    values = dict(re.match(r"(\S+) \[(.*)\]$", l).groups() for l in p.stdout.split("\n") if l)
    out, group = [CONSTANTS_HEAD], None
    for g, name, text in rows:
        if g != group:
            out.append(f"\n## {g}\n\n| Name | Value |\n|---|---|")
            group = g
        v = values[name]
        out.append(f"| `{name}` | " + (f'*text* "{v}"' if text else v) + " |")
    return "\n".join(out) + "\n"


def check_constants(opts):
    page = os.path.join(opts.docs, "reference", "constants.md")
    text = constants_page(opts)
    if opts.write:
        with open(page, "w", encoding="utf-8") as f:
            f.write(text)
        return 0
    have = open(page, encoding="utf-8").read() if os.path.exists(page) else ""
    if have != text:
        import difflib
        sys.stdout.writelines(difflib.unified_diff(have.splitlines(True), text.splitlines(True),
                                                   "constants.md", "from the constants table"))
        print("constants.md differs from the constants table: run tests/reference.py ... constants --write")
        return 1
    return 0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--vantel", required=True)
    ap.add_argument("--docs", required=True)
    ap.add_argument("--libdir", help="the directory of libvantel.so (default: vantel's)")
    ap.add_argument("--preload", default="", help="LD_PRELOAD for stock regina (a sanitizer build)")
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--display", choices=("x11", "wayland"), default="x11",
                    help="the display system the examples run on")
    ap.add_argument("--wlinput", default="", help="the virtual input helper of the Wayland bench")
    ap.add_argument("--examples", help="the examples as files (build/examples/reference, docs/mkexamples.py)")
    ap.add_argument("--page", action="append", default=[], help="only this page (file name)")
    ap.add_argument("--source", help="the source tree (constants)")
    ap.add_argument("--write", action="store_true", help="write the constants page")
    ap.add_argument("what", choices=("examples", "complete", "constants"))
    opts = ap.parse_args()
    opts.vantel = os.path.abspath(opts.vantel)
    LIBDIR[0] = os.path.abspath(opts.libdir or os.path.dirname(opts.vantel))
    PRELOAD[0] = opts.preload
    if opts.what == "constants":
        return check_constants(opts)
    pages = sorted(glob.glob(os.path.join(opts.docs, "reference", "*.md")))
    if opts.what == "examples":
        if not opts.examples:
            raise SystemExit("examples: --examples names the folder the build wrote them to")
        return check_examples(opts)
    return check_complete(opts, pages)


if __name__ == "__main__":
    sys.exit(main())
