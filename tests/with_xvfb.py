#!/usr/bin/env python3
"""Runs a command with an X server of its own: with_xvfb.py COMMAND [ARGS...]

Each unit test gets a private Xvfb (display number chosen by the server), so
tests that move the pointer or type can run in parallel without sharing the
pointer or the keyboard focus.  The command's exit status is passed on.
"""
import os, subprocess, sys


def start_xvfb(extra=()):
    """Starts a private Xvfb (extra: more server options); returns
    (process, display name or None)."""
    r, w = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(w), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", *extra],
        pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(w)
    num = b""
    while not num.endswith(b"\n"):
        chunk = os.read(r, 16)
        if not chunk:
            break
        num += chunk
    os.close(r)
    return xvfb, (":" + num.decode().strip()) if num.strip() else None


def main():
    xvfb, display = start_xvfb()
    env = dict(os.environ)
    if display:
        env["DISPLAY"] = display
    try:
        return subprocess.call(sys.argv[1:], env=env)
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    sys.exit(main())
