#!/usr/bin/python3
"""a11y_walk.py TITLE: walks, through the accessibility bus (pyatspi), the
window whose title starts with TITLE (waiting up to 20 s for it) and prints:

    unnamed: ROLE (PATH)          for each focusable control without a name
    linked: LABEL -> ROLE named NAME   for each text label linked to a control
    status bar: TEXT              for each status bar
    controls: N named             (the count of named focusable controls)

Table cells (rows of lists, trees and containers, named by their text) and
scroll panes (the frames around views) are no controls of their own."""
import sys, time
import pyatspi

SKIP = {pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_SCROLL_PANE}


def find(title):
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            for frame in app or []:
                if frame and frame.name.startswith(title):
                    return frame
        time.sleep(0.1)
    sys.exit(f"a11y_walk: no window {title!r} on the accessibility bus in 20 s")


def text_of(a):
    try:
        t = a.queryText()
        return t.getText(0, t.characterCount)
    except NotImplementedError:
        return a.name


def walk(a, path, out):
    role = a.getRole()
    state = a.getState()
    if role == pyatspi.ROLE_STATUS_BAR:
        out.append("status bar: " + " ".join(text_of(c) for c in a if c))
    for rel in a.getRelationSet():
        if rel.getRelationType() == pyatspi.RELATION_LABEL_FOR:
            for i in range(rel.getNTargets()):
                t = rel.getTarget(i)
                out.append(f"linked: {a.name} -> {t.getRoleName()} named {t.name!r}")
    if state.contains(pyatspi.STATE_FOCUSABLE) and role not in SKIP:
        if a.name.strip():
            out.append(None)
        else:
            out.append(f"unnamed: {a.getRoleName()} ({path})")
    for i, c in enumerate(a):
        if c:
            walk(c, f"{path}/{c.getRoleName()}[{i}]", out)


out = []
walk(find(sys.argv[1]), "frame", out)
for line in out:
    if line:
        print(line)
print(f"controls: {sum(1 for l in out if l is None)} named")
