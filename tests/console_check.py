#!/usr/bin/env python3
"""console_check.py --vantel VANTEL --xsend XSEND: the interactive console
(vantel -c) as a user at a terminal has it, on an X server of its own.

The console runs in a pseudo-terminal (line editing on, as at a real
terminal).  Each step types a line (or keys) and waits until the terminal
shows what the step expects: a window built line by line appears on the
X server; a procedure typed in the session runs when its button gets a
real click (XTest) while the prompt waits and nothing is typed; a line
waiting in DW_main leaves the prompt there, and what is typed runs inside
the loop; Tab completes a name; errors, Ctrl-C and a line recalled from
the history leave the session going;
exit ends it with status 0.  An exit in a procedure that an event runs
ends the session with its status and leaves the terminal as it was.  Then
the console with its input from a pipe
(no terminal: no prompt, no line editing) runs the same kind of lines.

A failing step prints what the terminal showed."""
import argparse, os, pty, re, select, signal, subprocess, sys, tempfile, termios, time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from with_xvfb import start_xvfb

UP = "\x1b[A"

# (what to type, what the terminal must show after it: a regular
# expression over the output since the step began)
STEPS = [
    # a window, line by line; the session keeps the variables
    ("w = DW_window_new(!VANTEL.!DW_DESKTOP, 'Console case', !VANTEL.!DW_FCF_TITLEBAR)\n", r"\n> $"),
    ("b = DW_button_new('Press', 1)\n", r"\n> $"),
    ("call DW_box_pack_start w, b, 200, 80, 1, 1, 0\n", r"\n> $"),
    ("call DW_window_set_pos w, 10, 10\n", r"\n> $"),
    # a procedure: the lines up to "end OnClick", with the continuation prompt
    ("define OnClick\n", r"\n\.\.\. $"),
    ("  parse arg window\n", r"\.\.\. $"),
    ("  clicks = clicks + 1\n", r"\.\.\. $"),
    ("  if window = b then say 'clicked' clicks\n", r"\.\.\. $"),
    ("  return 0\n", r"\.\.\. $"),
    ("end OnClick\n", r"\n> $"),
    ("clicks = 0; call DW_signal_connect b, !VANTEL.!DW_CLICKED_EVENT, 'OnClick'\n", r"\n> $"),
    ("call DW_window_show w\n", r"\n> $"),
    # a block and a continued line run once they close
    ("do i = 1 to 3\n", r"\n\.\.\. $"),
    ("  total = i * 10\n", r"\.\.\. $"),
    ("end; say 'total',\n", r"\.\.\. $"),
    ("  total\n", r"\ntotal 30\r?\n> $"),
    # errors say so; the session goes on, variables kept
    ("say (1\n", r"Error 36: Unmatched \"\(\" in expression\r?\n> $"),
    ("say DW_window_show()\n", r"Error 40: Incorrect call to routine\r?\n> $"),
    ("say 'still' clicks\n", r"\nstill 0\r?\n> $"),
    # a call of the procedure from a line; its variables are the session's
    ("call OnClick b; say 'after' clicks\n", r"\nclicked 1\r?\nafter 1\r?\n> $"),
    # Tab completes a function's name as the reference spells it
    ("x = dw_o\t(1, 2); say 'completed' x\n", r"completed 3\r?\n> $"),
    # help from the reference
    ("?DW_window_new\n", r"window = DW_window_new\(owner, title, flags\)\r?\n    Result: the window's handle; the window is hidden until DW_window_show\.\r?\n> $"),
    # Ctrl-C drops a half-typed line, and stops a line that runs (once
    # the terminal has taken it: the key empties the terminal's input)
    ("say 'never'\x03", r"\^C\r?\n> $"),
    ("do forever; nop; end\n", r"do forever; nop; end\r?\n"),
    ("\x03", r"Error 4: Program interrupted\r?\n> $"),
    # a line that waits in the event loop: the prompt is back at once and
    # a line typed there runs inside the loop; DW_main_quit ends the wait
    ("say 'in loop'; call DW_main; say 'loop over' looped\n", r"in loop\r?\n> $"),
    ("looped = 'yes'\n", r"\n> $"),
    ("call DW_main_quit\n", r"loop over yes\r?\n> $"),
    # the history: Up brings the last line back
    ("say 'recalled' 6 * 7\n", r"\nrecalled 42\r?\n> $"),
    ("say 'other'\n", r"\nother\r?\n> $"),
    (UP + UP + "\n", r"\nrecalled 42\r?\n> $"),
]


class Session:
    def __init__(self, cmd, env):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.execve(cmd[0], cmd, env)
        self.seen = ""

    def read(self, timeout):
        r, _, _ = select.select([self.fd], [], [], timeout)
        if not r:
            return False
        try:
            data = os.read(self.fd, 65536)
        except OSError:
            return False
        self.seen += data.decode("utf-8", "replace")
        return bool(data)

    def expect(self, pattern, start, limit=20):
        """Waits until the output since start matches."""
        deadline = time.monotonic() + limit
        while True:
            if re.search(pattern, self.seen[start:]):
                return True
            left = deadline - time.monotonic()
            if left <= 0:
                return False
            self.read(min(left, 0.5))

    def type(self, text):
        os.write(self.fd, text.encode())

    def wait(self, limit=20):
        deadline = time.monotonic() + limit
        while time.monotonic() < deadline:
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid:
                return os.waitstatus_to_exitcode(status)
            self.read(0.1)
        os.kill(self.pid, signal.SIGKILL)
        os.waitpid(self.pid, 0)
        return None


def window(xsend, env, title):
    """(x, y, width, height) of the shown top-level window so titled."""
    listing = subprocess.run([xsend, "list"], env=env, capture_output=True, text=True).stdout
    for line in listing.splitlines():
        parts = line.split(" ", 5)
        if len(parts) == 6 and parts[5] == title:
            return tuple(int(p) for p in parts[1:5])
    return None


def fail(what, session):
    print(f"FAIL: {what}\n--- the terminal showed:\n{session.seen}")
    return 1


def terminal(opts, env):
    s = Session([opts.vantel, "-c"], env)
    if not s.expect(r"\n> $", 0):
        return fail("no prompt", s)
    for text, pattern in STEPS:
        start = len(s.seen)
        s.type(text)
        if pattern and not s.expect(pattern, start):
            return fail(f"after typing {text!r}: nothing matching {pattern!r}", s)
        if text.startswith("call DW_window_show"):
            deadline = time.monotonic() + 20
            while window(opts.xsend, env, "Console case") is None:
                if time.monotonic() > deadline:
                    return fail("the window built line by line did not appear", s)
                s.read(0.1)
            # a real click on the button while the prompt waits
            x, y, w, h = window(opts.xsend, env, "Console case")
            start = len(s.seen)
            subprocess.run([opts.xsend, "click", str(x + w // 2), str(y + h // 2), "1"], env=env, check=True)
            if not s.expect(r"clicked 1\r?\n> $", start):
                return fail("the click did not run the procedure defined in the session", s)
            start = len(s.seen)
            s.type("say 'clicks' clicks\n")
            if not s.expect(r"\nclicks 1\r?\n> $", start):
                return fail("the procedure's variable is not the session's", s)
            # back to what the steps expect: no clicks yet
            start = len(s.seen)
            s.type("clicks = 0\n")
            if not s.expect(r"\n> $", start):
                return fail("no prompt after the click", s)
    start = len(s.seen)
    s.type("exit\n")
    status = s.wait()
    if status != 0:
        return fail(f"exit ended with status {status}", s)
    print("console at a terminal: window built, click ran the session's procedure, errors and Ctrl-C survived,"
          " history recalled a line, exit 0")
    return 0


def exit_in_event(opts, env):
    """EXIT in a procedure that a timer runs while the prompt waits ends the
    session with its status, and the terminal is left as it was found
    (echo and lines, not libedit's raw mode)."""
    s = Session([opts.vantel, "-c"], env)
    if not s.expect(r"\n> $", 0):
        return fail("no prompt", s)
    s.type("define Quit\n")
    s.type("  say 'quitting'; exit 7\n")
    s.type("end Quit\n")
    s.type("call DW_timer_connect 100, 'Quit'\n")
    status = s.wait()
    mode = termios.tcgetattr(s.fd)[3]
    if status != 7 or "quitting" not in s.seen or not (mode & termios.ECHO and mode & termios.ICANON):
        return fail(f"exit in a timer's procedure: status {status}, echo {bool(mode & termios.ECHO)},"
                    f" lines {bool(mode & termios.ICANON)}", s)
    print("console: exit in an event procedure, status 7, the terminal as it was")
    return 0


def piped(opts, env):
    lines = "x = 6\ndo i = 1 to 2\n  x = x * 7\nend\nsay x\nsay (\nsay 'alive'\nexit 3\n"
    p = subprocess.run([opts.vantel, "-c"], input=lines, capture_output=True, text=True, env=env, timeout=60)
    if p.returncode != 3 or p.stdout != "294\nalive\n" or not re.search(r"Error 3[56]", p.stderr):
        print(f"FAIL: piped console: status {p.returncode}\n--- stdout:\n{p.stdout}--- stderr:\n{p.stderr}")
        return 1
    print("console on a pipe: block, error, exit 3")
    return 0


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--vantel", required=True)
    ap.add_argument("--xsend", required=True)
    opts = ap.parse_args()
    xvfb, display = start_xvfb()
    home = tempfile.mkdtemp(prefix="vantel_console_")
    env = dict(os.environ, DISPLAY=display or "", TERM="xterm", HOME=home,
               VANTEL_HISTORY=os.path.join(home, "history"), G_DEBUG="fatal-criticals")
    env.pop("VANTEL_DEBUG", None)
    try:
        return terminal(opts, env) or exit_in_event(opts, env) or piped(opts, env)
    finally:
        xvfb.terminate()
        xvfb.wait()
        subprocess.run(["rm", "-rf", home])


if __name__ == "__main__":
    sys.exit(main())
