#!/usr/bin/env python3
"""Checks that every public toolkit function (declared in toolkit/dw.h and
defined in toolkit/) starts with DW_ON_GUI(name, its parameters...), unless
it is one of the few that are safe on any thread by themselves (threads,
semaphores, mutexes, start-up, loops and waits with their own handling on
other threads, memory release).  A function without the line would run GTK
on whatever thread called it."""
import argparse, glob, os, re, sys

ANY_THREAD = {
    # toolkit/generic/threads.cpp: their own locking
    "dw_thread_new", "dw_thread_end", "dw_thread_id", "dw_thread_interrupt", "dw_thread_wait",
    "dw_event_new", "dw_event_reset", "dw_event_post", "dw_event_wait", "dw_event_close",
    "dw_mutex_new", "dw_mutex_lock", "dw_mutex_unlock", "dw_mutex_close",
    # start-up, loops and waits: the GUI thread's own, handled apart on others
    "dw_init", "dw_initialized", "dw_main", "dw_main_iteration", "dw_main_sleep", "dw_dialog_wait",
    # formats its text on the calling thread, then hands the box over
    "dw_messagebox",
    "dw_free",
    # interruption: safe in a signal handler
    "dw_interrupt", "dw_interrupted", "dw_interrupt_clear",
}

DEF = re.compile(r"^[A-Za-z_][\w \*]*?\b(dw_\w+)\(([^)]*)\)\s*\{", re.M)


TYPE_WORDS = {"int", "long", "short", "char", "unsigned", "signed", "double", "float", "void", "bool", "size_t"}


def params(text):
    """The parameter names; "?" for one without a name (it cannot be passed on)."""
    text = re.sub(r"/\*.*?\*/", "", text).strip()
    if not text or text == "void":
        return []
    names = []
    for p in text.split(","):
        words = [w for w in re.findall(r"\w+", p) if w not in ("const", "volatile", "struct")]
        names.append("?" if len(words) < 2 or words[-1] in TYPE_WORDS else words[-1])
    return names


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--root", required=True)
    root = ap.parse_args().root
    public = set(re.findall(r"\b(dw_\w+)\s*\(", open(os.path.join(root, "toolkit/dw.h")).read()))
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
    print("\n".join(faults) if faults else f"{seen} toolkit functions hand themselves to the GUI thread")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
