#!/usr/bin/env python3
"""Threads that hand the GUI thread call after call: five threads each make,
show and destroy windows in a loop while the main program sits in DW_main
with a 50 ms timer.  The loop must keep turning under that load:

  - the timer keeps ticking while the threads churn;
  - over 4,000 windows made and destroyed by the threads, the process's
    resident memory grows by less than LIMIT_MB (the GUI's deferred work
    runs: a loop that never turns keeps every destroyed window's events and
    grows by several kB per window);
  - SIGINT, SIGTERM and SIGHUP each end the program (Error 4, the HALT of a
    program without a trap); the time it took is printed.

The waits are for conditions (ticks and windows counted on standard error);
a run that does not reach one within its allowance fails as a hang.

    thread_storm.py --vantel PATH
"""
import argparse, os, signal, subprocess, sys, tempfile, threading, time
from concurrent.futures import ThreadPoolExecutor

from with_xvfb import start_xvfb

PROGRAM = """call DW_init
ticks = 0
call DW_timer_connect 50, 'tick'
do 5; call DW_thread_new 'churn'; end
call DW_main
exit 0

tick:
    ticks = ticks + 1
    call lineout 'stderr', 'tick' ticks
    return 1

churn:
    do n = 1
        w = DW_window_new(!VANTEL.!DW_DESKTOP, 'churn' n, 0)
        call DW_window_show w
        call DW_window_destroy w
        if n // 100 = 0 then call lineout 'stderr', 'made 100'
    end
"""

WARM = 2000          # windows made before the first memory sample
SPAN = 4000           # windows made between the two samples
LIMIT_MB = 10         # growth allowed over SPAN windows (a loop that never turns: ~28 MB)
ALLOWANCE = 120      # seconds for any one condition before the run counts as hung


class Run:
    def __init__(self, vantel, display, program):
        env = dict(os.environ, DISPLAY=display, G_DEBUG="fatal-criticals")
        env.pop("VANTEL_DEBUG", None)
        # a sanitizer build keeps freed blocks back for a while: keep that
        # small, so that resident memory says what the program holds
        env["ASAN_OPTIONS"] = (env.get("ASAN_OPTIONS", "") + ":quarantine_size_mb=4").lstrip(":")
        self.p = subprocess.Popen([vantel, program], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                  env=env)
        self.ticks = 0
        self.windows = 0
        self.other = []
        self.changed = threading.Condition()
        self.reader = threading.Thread(target=self.read, daemon=True)
        self.reader.start()

    def read(self):
        for raw in self.p.stderr:
            line = raw.decode(errors="replace").rstrip("\n")
            with self.changed:
                if line.startswith("tick "):
                    self.ticks += 1
                elif line == "made 100":
                    self.windows += 100
                else:
                    self.other.append(line)
                self.changed.notify_all()
        with self.changed:
            self.changed.notify_all()

    def wait(self, ready):
        with self.changed:
            return self.changed.wait_for(lambda: ready() or self.p.poll() is not None, ALLOWANCE) and ready()

    def rss_mb(self):
        with open(f"/proc/{self.p.pid}/status") as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1]) / 1024
        return 0.0

    def kill(self):
        self.p.kill()
        self.p.wait()


def one_run(vantel, display, program, sig, measure):
    r = Run(vantel, display, program)
    what = sig.name
    try:
        if not r.wait(lambda: r.ticks >= 10 and r.windows >= WARM):
            return f"{what}: {r.ticks} ticks, {r.windows} windows: the loop does not turn ({r.other[-5:]})"
        notes = ""
        if measure:
            before, ticks = r.rss_mb(), r.ticks
            target = r.windows + SPAN
            if not r.wait(lambda: r.windows >= target):
                return f"{what}: stopped at {r.windows} windows ({r.other[-5:]})"
            after = r.rss_mb()
            notes = (f", {after - before:+.1f} MB over {SPAN} windows ({before:.1f} -> {after:.1f} MB),"
                     f" {r.ticks - ticks} ticks meanwhile")
            if after - before >= LIMIT_MB:
                return f"{what}: memory grows{notes}"
            if r.ticks - ticks < 10:
                return f"{what}: the timer stalls{notes}"
        sent = time.monotonic()
        r.p.send_signal(sig)
        try:
            r.p.wait(timeout=ALLOWANCE)
        except subprocess.TimeoutExpired:
            return f"{what}: the signal does not end it"
        took = time.monotonic() - sent
        r.reader.join()
        err = "\n".join(r.other)
        if r.p.returncode == 0 or "Error 4 " not in err:
            return f"{what}: status {r.p.returncode}, stderr {err[-500:]!r}"
        print(f"{what}: {r.ticks} ticks, {r.windows} windows, ended {took * 1000:.0f} ms after the signal{notes}")
        return None
    finally:
        if r.p.poll() is None:
            r.kill()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--vantel", required=True)
    opts = ap.parse_args()
    xvfb, display = start_xvfb()
    try:
        with tempfile.TemporaryDirectory() as tmp:
            program = os.path.join(tmp, "storm.rex")
            with open(program, "w") as f:
                f.write(PROGRAM)
            runs = [(signal.SIGINT, True), (signal.SIGTERM, False), (signal.SIGHUP, False)]
            with ThreadPoolExecutor(max_workers=len(runs)) as pool:
                failures = [f for f in pool.map(lambda r: one_run(opts.vantel, display, program, *r), runs) if f]
    finally:
        xvfb.terminate()
        xvfb.wait()
    for f in failures:
        print(f)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
