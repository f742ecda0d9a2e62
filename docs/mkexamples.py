#!/usr/bin/env python3
"""Writes the examples of the manual as runnable files:
mkexamples.py DOCS OUTDIR [HELP.cpp]

Every example of docs/reference/*.md and docs/programs.md (a fenced block
whose info string starts with "rexx") becomes OUTDIR/<family>/<name>.rex,
exactly as printed, with its expected standard output in <name>.out and
its expected standard error in <name>.err where the page shows them.  The
family is the page's name (README.md is "overview", programs.md "guide");
the name is the entry the example belongs to (DW_button_new), or for an
example outside an entry the section it stands in; a second example of the
same name gets "-2", and so on.

OUTDIR/examples.txt lists every example, one a line, tab-separated:
file, page:line, then its info-string words (status=N, runner=regina,
answer=...).  An "output wayland" block (what the example prints on
Wayland instead) goes into <name>.wayland.out.  tests/reference.py runs the files that list names.

OUTDIR/contents.txt is what the demo browser (examples/demo.rex) shows,
tab-separated: "family<TAB>NAME<TAB>TITLE" for each page of the reference,
then "entry<TAB>NAME<TAB>FUNCTION<TAB>CALL FORM<TAB>EXAMPLES" for each
entry, in page order (EXAMPLES: its example files, blank-separated, or
empty); a section outside the entries that holds examples is an entry too,
named by its heading (FUNCTION the heading's slug, CALL FORM its title).
Each entry's text (its Markdown without the example blocks) is in
OUTDIR/<family>/<function>.txt; OUTDIR/search.txt holds them all for the
demo's search, one a line: "FAMILY<TAB>FUNCTION<TAB>the text's words in
lower case".

HELP.cpp, when named, is the console's table of call forms and first lines
(vantel -c, ?DW_name).
"""
import os, re, shlex, sys

FENCE = re.compile(r"^```(\S*)(.*)$")
ENTRY = re.compile(r"^### (DW_\w+)\s*$")
HEADING = re.compile(r"^(#{1,6}) (.*?)\s*$")
EXAMPLE_FENCES = ("rexx", "output", "stderr")


def family_of(page):
    name = os.path.splitext(os.path.basename(page))[0]
    return {"README": "overview", "programs": "guide"}.get(name, name)


def slug(title):
    return re.sub(r"[^a-z0-9]+", "-", title.lower()).strip("-") or "intro"


class Entry:
    """An entry (### DW_name), or a section (a heading of another kind) whose
    call is its title."""
    def __init__(self, family, name, section=None):
        self.family, self.name, self.section = family, name, section
        self.call, self.first, self.first_any, self.text, self.examples = "", "", "", [], []
        self.collecting = False


class Example:
    def __init__(self, page, line, code, words, name):
        self.page, self.line, self.code, self.words, self.name = page, line, code, words, name
        self.output = self.stderr = self.output_wayland = None


def read_page(page):
    """(title, entries, examples) of one page."""
    family = family_of(page)
    lines = open(page, encoding="utf-8").read().split("\n")
    title, entries, examples = family, [], []
    entry, last, last_end = Entry(family, "intro", family), None, 0
    entries.append(entry)
    i = 0
    while i < len(lines):
        line = lines[i]
        m = FENCE.match(line)
        if m and m.group(1):
            start, kind = i + 1, m.group(1)
            body = []
            i += 1
            while i < len(lines) and lines[i] != "```":
                body.append(lines[i])
                i += 1
            if i == len(lines):
                raise SystemExit(f"{page}:{start}: fence not closed")
            text = "\n".join(body) + "\n"
            follows = all(not l.strip() for l in lines[last_end:start - 1])
            if kind == "rexx":
                last = Example(page, start, text, shlex.split(m.group(2)), entry.name)
                examples.append(last)
                entry.examples.append(last)
            elif kind in ("output", "stderr") and last is not None and follows:
                # "output wayland": what the example prints on Wayland instead
                what = "output_wayland" if kind == "output" and "wayland" in m.group(2).split() else kind
                setattr(last, what, text if text.strip("\n") else "")
            elif kind in ("output", "stderr"):
                raise SystemExit(f"{page}:{start}: an {kind} block without an example right above it")
            else:
                last = None
                entry.text += lines[start - 1:i + 1]
            last_end = i + 1
            i += 1
            continue
        h = HEADING.match(line)
        if h:
            if len(h.group(1)) == 1:
                title = h.group(2)
            e = ENTRY.match(line)
            if e:
                entry = Entry(family, e.group(1))
                entries.append(entry)
            elif len(h.group(1)) <= 3:
                entry = Entry(family, slug(h.group(2)), h.group(2))
                entries.append(entry)
        if entry.section is not None:
            if not h:
                entry.text.append(line)
        else:
            if not h:
                entry.text.append(line)
            if not entry.call and re.match(r"^`[^`]+`", line):
                entry.call = re.match(r"^`([^`]+)`", line).group(1)
            elif entry.collecting and line.strip() and not line.strip().startswith("- "):
                # the first line's sentence goes on to its full stop
                entry.first += " " + re.sub(r"[`*]", "", line.strip())
                entry.collecting = not re.search(r"[.:;]$", entry.first)
            elif entry.call and line.strip() and not line.startswith("`" + entry.call):
                # the first line of the text, past the list of arguments
                # ("- `name`: ..."), which says less alone than the rest
                plain = re.sub(r"[`*]", "", line.strip().lstrip("- ")).strip()
                argument = re.match(r"^- `[\w ,.\[\]]+`:", line.strip())
                if not entry.first_any:
                    entry.first_any = plain
                if not entry.first and not argument and not line.startswith(" "):
                    entry.first = plain
                    entry.collecting = not re.search(r"[.:;]$", plain)
            else:
                entry.collecting = False
        i += 1
    # sections count only where they hold examples
    entries = [e for e in entries if e.section is None or e.examples]
    return title, entries, examples


def sentence(text):
    """The first sentence of a text."""
    return re.split(r"(?<=\.)\s", text, 1)[0]


def write(path, text):
    """Writes the file only when its text changes (the build's times stay)."""
    old = None
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            old = f.read()
    if old != text:
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


def pages_of(docs):
    ref = os.path.join(docs, "reference")
    names = sorted(n for n in os.listdir(ref) if n.endswith(".md") and n != "README.md")
    return [os.path.join(ref, "README.md")] + [os.path.join(ref, n) for n in names] + \
        [os.path.join(docs, "programs.md")]


def c_string(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def main():
    if len(sys.argv) not in (3, 4):
        raise SystemExit(__doc__)
    docs, out = sys.argv[1], sys.argv[2]
    listing, contents, help_rows, wanted, search = [], [], [], set(), []
    for page in pages_of(docs):
        title, entries, examples = read_page(page)
        family = family_of(page)
        folder = os.path.join(out, family)
        os.makedirs(folder, exist_ok=True)
        used = {}
        for ex in examples:
            n = used.get(ex.name, 0) + 1
            used[ex.name] = n
            ex.file = f"{family}/{ex.name}" + (f"-{n}" if n > 1 else "")
            for suffix, text in ((".rex", ex.code), (".out", ex.output), (".wayland.out", ex.output_wayland),
                                 (".err", ex.stderr)):
                if text is not None:
                    write(os.path.join(out, ex.file + suffix), text)
                    wanted.add(ex.file + suffix)
            where = f"{os.path.basename(page)}:{ex.line}"
            listing.append("\t".join([ex.file + ".rex", where] + ex.words))
        if not entries:
            continue
        contents.append(f"family\t{family}\t{title}")
        for e in entries:
            files = " ".join(ex.file + ".rex" for ex in e.examples)
            contents.append("\t".join(["entry", family, e.name, e.call or e.section, files]))
            # shown as text: the call form (the demo shows it above) and the
            # backticks go, and
            lines = [l for l in e.text if l.strip() != f"`{e.call}`"]
            text = "\n".join(lines).strip("\n").replace("`", "") + "\n"
            # links read as their text: [events](events.md#x) -> events
            text = re.sub(r"\[([^\]]+)\]\([^)\s]+\)", r"\1", text)
            write(os.path.join(folder, e.name + ".txt"), text)
            wanted.add(f"{family}/{e.name}.txt")
            words = " ".join(re.findall(r"[\w!.]+", ((e.section or e.name) + " " + text).lower()))
            search.append(f"{family}\t{e.name}\t{words}")
            if e.section is None:
                help_rows.append(f"    {{{c_string(e.name.upper())}, {c_string(e.call)}, "
                                 f"{c_string(sentence(e.first or e.first_any))}}},")
    # files of examples that are no longer on the pages go
    for family in os.listdir(out):
        folder = os.path.join(out, family)
        if os.path.isdir(folder):
            for name in os.listdir(folder):
                if f"{family}/{name}" not in wanted:
                    os.remove(os.path.join(folder, name))
    write(os.path.join(out, "examples.txt"), "\n".join(listing) + "\n")
    write(os.path.join(out, "contents.txt"), "\n".join(contents) + "\n")
    write(os.path.join(out, "search.txt"), "\n".join(search) + "\n")
    if len(sys.argv) == 4:
        write(sys.argv[3], "/* Written by docs/mkexamples.py from the reference: the call form and\n"
              "   first line of every entry, for the console's ?DW_name. */\n"
              "#include \"console.h\"\n\nconst ConsoleHelp CONSOLE_HELP[] = {\n" + "\n".join(help_rows) +
              "\n    {nullptr, nullptr, nullptr},\n};\n")


if __name__ == "__main__":
    main()
