#!/usr/bin/python3
"""a11y_status.py TITLE PATTERN: reads, through the accessibility bus, the
status bar of the window whose title starts with TITLE, as a screen reader
does, until its text matches PATTERN (a regular expression for the whole
text) or 10 seconds have passed; prints the text it read last."""
import re, sys, time
import pyatspi


def status_bar(a):
    if a.getRole() == pyatspi.ROLE_STATUS_BAR:
        return a
    for c in a:
        found = c and status_bar(c)
        if found:
            return found
    return None


def text(bar):
    parts = []
    for c in bar:
        if c:
            t = c.queryText()
            parts.append(t.getText(0, t.characterCount))
    return " ".join(parts)


title, pattern = sys.argv[1], sys.argv[2]
deadline = time.monotonic() + 10
bar, last = None, "(no status bar)"
while time.monotonic() < deadline:
    if bar is None:
        for app in pyatspi.Registry.getDesktop(0):
            for frame in app or []:
                if frame and frame.name.startswith(title):
                    bar = status_bar(frame)
    if bar is not None:
        last = text(bar)
        if re.fullmatch(pattern, last):
            break
    time.sleep(0.05)
print(last)
