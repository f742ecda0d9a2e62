#!/usr/bin/env python3
"""Terminating signals at random moments: vantel -i runs a program that
churns widgets from a 1 ms timer while it alternates between the toolkit's
sleep and plain REXX; SIGINT, SIGTERM or SIGHUP arrives at a random moment
after the program said it is ready.  Every run must end (no hang) through
the program's SIGNAL ON HALT (status 0, "halted"), or, for the runs without
a trap, as the interpreter ends on HALT (Error 4, status 252); the copy of
standard input is removed either way.

    signal_storm.py --vantel PATH [--runs N]
"""
import argparse, os, random, signal, subprocess, sys, tempfile, time
from concurrent.futures import ThreadPoolExecutor

from with_xvfb import start_xvfb

PROGRAM = """{trap}
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'storm', 0)
call DW_window_set_pos_size w, 10, 10, 300, 200
box = DW_box_new(!VANTEL.!DW_VERT)
call DW_box_pack_start w, box, 0, 0, 1, 1, 0
call DW_window_show w
made. = 0; n = 0
call DW_timer_connect 1, 'churn'
call lineout 'stderr', 'ready'
do forever
    call DW_main_sleep 2
    x = 0
    do 300; x = x + 1; end
end
halt:
    call DW_window_destroy w
    say 'halted'
    exit 0
churn:
    n = n + 1
    made.n = DW_button_new('b' n, n)
    call DW_box_pack_start box, made.n, 50, 20, 1, 0, 0
    old = n - 5
    if old > 0 then call DW_window_destroy made.old
    return 1
"""

SIGNALS = [signal.SIGINT, signal.SIGTERM, signal.SIGHUP]


def one_run(vantel, display, seed):
    rnd = random.Random(seed)
    trapped = rnd.random() < 0.8
    sig = rnd.choice(SIGNALS)
    delay = rnd.uniform(0, 0.3)
    with tempfile.TemporaryDirectory() as tmp:
        env = dict(os.environ, TMPDIR=tmp, DISPLAY=display, G_DEBUG="fatal-criticals")
        env.pop("VANTEL_DEBUG", None)
        p = subprocess.Popen([vantel, "-i"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             stderr=subprocess.PIPE, env=env)
        p.stdin.write(PROGRAM.format(trap="signal on halt" if trapped else "nop").encode())
        p.stdin.close()
        p.stdin = None
        ready = p.stderr.readline()
        if ready.strip() != b"ready":
            p.kill()
            return f"run {seed}: no 'ready' ({ready!r})"
        time.sleep(delay)   # the random moment, not a wait for a condition
        p.send_signal(sig)
        try:
            out, err = p.communicate(timeout=30)
        except subprocess.TimeoutExpired:
            p.kill()
            p.communicate()
            return f"run {seed}: {sig.name} after {delay:.3f} s: hangs"
        left = os.listdir(tmp)
        out, err = out.decode(errors="replace"), err.decode(errors="replace")
        what = f"run {seed}: {sig.name} after {delay:.3f} s ({'trapped' if trapped else 'untrapped'})"
        if left:
            return f"{what}: left in TMPDIR: {left}"
        if trapped and (p.returncode != 0 or out != "halted\n"):
            return f"{what}: status {p.returncode}, stdout {out!r}, stderr {err[-500:]!r}"
        if not trapped and (p.returncode != 252 or "Error 4 " not in err or out):
            return f"{what}: status {p.returncode}, stdout {out!r}, stderr {err[-500:]!r}"
        return None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--vantel", required=True)
    ap.add_argument("--runs", type=int, default=100)
    opts = ap.parse_args()
    xvfb, display = start_xvfb()
    try:
        with ThreadPoolExecutor(max_workers=4) as pool:
            failures = [f for f in pool.map(lambda i: one_run(opts.vantel, display, i), range(opts.runs)) if f]
    finally:
        xvfb.terminate()
        xvfb.wait()
    for f in failures:
        print(f)
    print(f"{opts.runs - len(failures)} of {opts.runs} signalled runs ended as they should")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
