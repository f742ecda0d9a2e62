#!/usr/bin/env python3
"""Checks that every public toolkit function (declared in toolkit/dw.h and
defined in toolkit/) starts with DW_ON_GUI(name, its parameters...), unless
it is one of the few that are safe on any thread by themselves (threads,
semaphores, mutexes, start-up, loops and waits with their own handling on
other threads, memory release).  A function without the line would run GTK
on whatever thread called it.

    handover.py --root DIR          check
    handover.py --root DIR --fix    put the line into the functions without
                                    it (an unnamed parameter takes its name
                                    from dw.h), then check"""
import argparse, glob, os, re, sys

ANY_THREAD = {
    # toolkit/generic/threading.cpp: their own locking
    "dw_thread_new", "dw_thread_end", "dw_thread_id", "dw_thread_interrupt", "dw_thread_wait",
    "dw_event_new", "dw_event_reset", "dw_event_post", "dw_event_wait", "dw_event_close",
    "dw_mutex_new", "dw_mutex_lock", "dw_mutex_unlock", "dw_mutex_close",
    # start-up, loops and waits: the GUI thread's own, handled apart on others
    "dw_init", "dw_initialized", "dw_main", "dw_main_iteration", "dw_main_sleep", "dw_dialog_wait",
    # formats its text on the calling thread, then hands the box over
    "dw_messagebox",
    # the current colours are each thread's own: set on the calling thread;
    # a drawing call hands a helper over with them
    "dw_color_foreground_set", "dw_color_background_set",
    "dw_draw_point", "dw_draw_line", "dw_draw_rect", "dw_draw_polygon", "dw_draw_text",
    "dw_free",
    # writes its text to standard error, nothing else
    "dw_debug",
    # interruption: safe in a signal handler
    "dw_interrupt", "dw_interrupted", "dw_interrupt_clear",
}

# a definition's head; parameters may hold one level of parentheses (a
# function pointer)
DEF = re.compile(r"^[A-Za-z_][\w \*]*?\b(dw_\w+)\(((?:[^()]|\([^()]*\))*)\)\s*\{", re.M)


def split_params(text):
    """The parameters at the top level (commas inside parentheses stay)."""
    parts, depth, cur = [], 0, ""
    for ch in text:
        if ch == "," and depth == 0:
            parts.append(cur)
            cur = ""
            continue
        depth += ch == "("
        depth -= ch == ")"
        cur += ch
    return parts + [cur] if cur.strip() else parts


TYPE_WORDS = {"int", "long", "short", "char", "unsigned", "signed", "double", "float", "void", "bool", "size_t"}


def params(text):
    """The parameter names; "?" for one without a name (it cannot be passed on)."""
    text = re.sub(r"/\*.*?\*/", "", text).strip()
    if not text or text == "void":
        return []
    names = []
    for p in split_params(text):
        pointer = re.search(r"\(\s*\*\s*(\w+)\s*\)", p)
        if pointer:   # a function pointer: (*name)(...)
            names.append(pointer.group(1))
            continue
        words = [w for w in re.findall(r"\w+", p) if w not in ("const", "volatile", "struct")]
        names.append("?" if len(words) < 2 or words[-1] in TYPE_WORDS else words[-1])
    return names


def declared(header):
    """dw.h's parameter names by function."""
    return {m.group(1): params(m.group(2)) for m in re.finditer(r"\b(dw_\w+)\s*\(([^)]*)\)\s*;", header)}


def fix(text, public, names):
    """The text with the line put into every public function that lacks it."""
    out, pos = [], 0
    for m in DEF.finditer(text):
        name = m.group(1)
        if name not in public or name in ANY_THREAD or "DW_ON_GUI" in text[m.end():m.end() + 300].split(";")[0]:
            continue
        got, parts = params(m.group(2)), split_params(m.group(2))
        wanted = names.get(name, [])
        for i, p in enumerate(got):
            if p == "?":   # give the unnamed parameter its name from dw.h
                got[i] = wanted[i] if i < len(wanted) and wanted[i] != "?" else f"arg{i + 1}"
                parts[i] = re.sub(r"/\*.*?\*/", "", parts[i]).rstrip() + " " + got[i]
        head = text[m.start():m.start(2)] + ",".join(parts) + ")"
        body = text[m.end():]
        line = "DW_ON_GUI(" + ", ".join([name] + got) + ");"
        one_line = re.match(r"[ \t]*(.*?)\s*\}[ \t]*\n", body)
        out.append(text[pos:m.start()])
        if one_line and one_line.group(1) and "\n" not in one_line.group(0).rstrip("\n"):
            out.append(f"{head}\n{{\n    {line}\n    {one_line.group(1)}\n}}\n")
            pos = m.end() + one_line.end()
        else:
            out.append(f"{head}\n{{\n    {line}")
            pos = m.end()
    out.append(text[pos:])
    return "".join(out)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", required=True)
    ap.add_argument("--fix", action="store_true")
    opts = ap.parse_args()
    root = opts.root
    header = open(os.path.join(root, "toolkit/dw.h")).read()
    public = set(re.findall(r"\b(dw_\w+)\s*\(", header))
    if opts.fix:
        names = declared(header)
        for path in sorted(glob.glob(os.path.join(root, "toolkit/**/*.cpp"), recursive=True)):
            text = open(path, encoding="utf-8").read()
            fixed = fix(text, public, names)
            if fixed != text:
                open(path, "w", encoding="utf-8").write(fixed)
    faults, seen = [], 0
    for path in sorted(glob.glob(os.path.join(root, "toolkit/**/*.cpp"), recursive=True)):
        text = open(path, encoding="utf-8").read()
        for m in DEF.finditer(text):
            name = m.group(1)
            if name not in public or name in ANY_THREAD:
                continue
            seen += 1
            first = text[m.end():].lstrip()
            want = "DW_ON_GUI(" + ", ".join([name] + params(m.group(2))) + ");"
            if not first.startswith(want):
                line = text.count("\n", 0, m.start()) + 1
                faults.append(f"{os.path.relpath(path, root)}:{line}: {name} does not start with {want}")
    # a definition the pattern above cannot read must not slip through
    read = set()
    for path in glob.glob(os.path.join(root, "toolkit/**/*.cpp"), recursive=True):
        text = open(path, encoding="utf-8").read()
        read |= {m.group(1) for m in DEF.finditer(text)}
        for m in re.finditer(r"^[A-Za-z_][\w \*]*?\b(dw_\w+)\(", text, re.M):
            if m.group(1) in public and m.group(1) not in ANY_THREAD and m.group(1) not in read:
                rest = text[m.end():text.find("{", m.end()) if "{" in text[m.end():] else len(text)]
                if ";" not in rest:
                    faults.append(f"{os.path.relpath(path, root)}: cannot read the definition of {m.group(1)}")
    print("\n".join(faults) if faults else f"{seen} toolkit functions hand themselves to the GUI thread")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
