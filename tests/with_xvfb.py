#!/usr/bin/env python3
"""Runs a command with an X server of its own: with_xvfb.py COMMAND [ARGS...]

Each unit test gets a private Xvfb (display number chosen by the server), so
tests that move the pointer or type can run in parallel without sharing the
pointer or the keyboard focus.  The command's exit status is passed on.
"""
import os, subprocess, sys


def main():
    r, w = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(w), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(w)
    num = b""
    while not num.endswith(b"\n"):
        chunk = os.read(r, 16)
        if not chunk:
            break
        num += chunk
    os.close(r)
    env = dict(os.environ)
    if num.strip():
        env["DISPLAY"] = ":" + num.decode().strip()
    try:
        return subprocess.call(sys.argv[1:], env=env)
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    sys.exit(main())
