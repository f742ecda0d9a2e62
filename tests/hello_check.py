#!/usr/bin/env python3
"""hello_check.py [--display x11|wayland --wlinput PATH] VANTEL PROGRAM: runs
the README's first program (examples/hello.rex) as a user would, on a
display of its own (an X server, or a headless sway: tests/displays.py):
waits for its window, clicks its Close button with a real pointer click
(tests/vinput.py) and expects the program to say Goodbye and end with
status 0.  Also used by scripts/check-deb.sh on the installed package."""
import argparse, os, subprocess, sys, time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from displays import display

VINPUT = [sys.executable, os.path.join(HERE, "vinput.py")]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--display", choices=("x11", "wayland"), default="x11")
    ap.add_argument("--wlinput", default="")
    ap.add_argument("vantel")
    ap.add_argument("program")
    opts = ap.parse_args()
    with display(opts.display, opts.wlinput) as env:
        env.pop("VANTEL_DEBUG", None)
        env["G_DEBUG"] = "fatal-criticals"
        p = subprocess.Popen([opts.vantel, opts.program], env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        found = subprocess.run(VINPUT + ["geometry", "^Hello$"], env=env, capture_output=True, text=True,
                               timeout=30)
        if found.returncode != 0:
            p.kill()
            out, err = p.communicate()
            print("no Hello window appeared\n--- stdout:\n" + out.decode() + "--- stderr:\n" + err.decode())
            return 1
        width, height = map(int, found.stdout.split()[2:4])
        # the Close button spans the window's width at its bottom; clicks
        # are repeated until the program ends (the first may come before
        # the button is drawn)
        deadline = time.monotonic() + 20
        while p.poll() is None and time.monotonic() < deadline:
            subprocess.run(VINPUT + ["move-in", "^Hello$", str(width // 2), str(height - 25), "click", "1"],
                           env=env, capture_output=True)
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
        print(f"hello ({opts.display}): window shown, Close clicked, said Goodbye, status 0")
        return 0


if __name__ == "__main__":
    sys.exit(main())
