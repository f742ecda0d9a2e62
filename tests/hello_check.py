#!/usr/bin/env python3
"""hello_check.py VANTEL PROGRAM: runs the README's first program
(examples/hello.rex) as a user would, on an X server of its own: waits for
its window, clicks its Close button with a real pointer click (xdotool) and
expects the program to say Goodbye and end with status 0.  Also used by
scripts/check-deb.sh on the installed package."""
import os, subprocess, sys, time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from with_xvfb import start_xvfb


def main():
    vantel, program = sys.argv[1], sys.argv[2]
    xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display or "")
    env.pop("VANTEL_DEBUG", None)
    try:
        p = subprocess.Popen([vantel, program], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Hello$"],
                               env=env, capture_output=True, text=True, timeout=20)
        win = found.stdout.split()[0] if found.stdout.split() else ""
        if not win:
            p.kill()
            out, err = p.communicate()
            print("no Hello window appeared\n--- stdout:\n" + out.decode() + "--- stderr:\n" + err.decode())
            return 1
        geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", win], env=env,
                                  capture_output=True, text=True, check=True).stdout
        size = dict(line.split("=", 1) for line in geometry.split())
        width, height = int(size["WIDTH"]), int(size["HEIGHT"])
        # the Close button spans the window's width at its bottom; clicks
        # are repeated until the program ends (the first may come before
        # the button is drawn)
        deadline = time.monotonic() + 20
        while p.poll() is None and time.monotonic() < deadline:
            subprocess.run(["xdotool", "mousemove", "--window", win, str(width // 2), str(height - 25),
                            "click", "1"], env=env, capture_output=True)
            try:
                p.wait(timeout=1)
            except subprocess.TimeoutExpired:
                pass
        if p.poll() is None:
            p.kill()
        out, err = p.communicate()
        out, err = out.decode(), err.decode()
        if p.returncode != 0 or out != "Goodbye\n" or err:
            print(f"status {p.returncode}\n--- stdout:\n{out}--- stderr:\n{err}")
            return 1
        print("hello: window shown, Close clicked, said Goodbye, status 0")
        return 0
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    sys.exit(main())
