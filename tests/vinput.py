#!/usr/bin/env python3
"""Real input and window control for the GUI cases, on both display systems
the tests run on (VANTEL_TEST_DISPLAY: x11, the default, or wayland):

    vinput.py COMMAND ARGS... [COMMAND ARGS...]...

runs the commands in turn; the case's program sees them as a user's mouse
and keyboard.  Windows are named by a regular expression that their title
matches (re.search; "^Title$" for an exact title).

  move X Y              the pointer to X Y on the screen (on Wayland the
                        output: every window sits at 0,0 of it, as on an
                        Xvfb without a window manager)
  move-in TITLE X Y     the pointer to X Y inside the window (on Wayland,
                        where windows overlap at 0,0, raised and focused
                        first)
  click N [COUNT]       COUNT clicks (one batch) of button N: 1 left, 2
                        middle, 3 right
  down N / up N         button N down / up
  scroll DX DY          wheel steps (DY > 0 down)
  key COMBO...          each COMBO pressed in turn ("ctrl+a", "alt+f", "F1",
                        "Return"; X keysym names, modifiers shift ctrl alt)
  keydown K / keyup K   key K held down / let go
  type TEXT             the text, key by key
  wait TITLE            until such a window is shown (20 s at most)
  gone TITLE            until no such window is shown (20 s at most)
  shown TITLE           ends vinput at once, with status 0 when such a
                        window is shown, else 1 (and no message)
  focus TITLE           gives the window the keyboard focus (and raises it)
  close TITLE           asks the window to close, as a window manager's
                        close button does
  size TITLE W H        resizes the window as a user would
  geometry TITLE        prints "x y width height" of the window
  title TITLE           prints the window's whole title
  pid TITLE             prints the process id of the window's program
  icon-sizes TITLE      prints the sizes of the window's icons ("16x16
                        32x32"; X11 only: Wayland has no window icons)
  shot X Y W H FILE     the screen's area into FILE (ImageMagick's
                        "FORMAT:name" forms, e.g. txt:- or rgb:/tmp/a), 8 bits
  shot-window TITLE FILE  the window's area likewise
  clip-get              prints the clipboard's text, bytes as they are
  clip-set              standard input onto the clipboard (served in the
                        background until another program takes it)

A command that cannot be done ends vinput with status 1 and a message on
standard error.  On X11 the commands go through xdotool, XTest (helpers/
xsend.c: $XSEND), ImageMagick's import and xclip; on Wayland through the
virtual pointer and keyboard of helpers/wlinput.c ($WLINPUT_SOCKET),
swaymsg, grim and wl-clipboard.
"""
import json, os, re, socket, subprocess, sys, time

ARITY = {"move": 2, "move-in": 3, "click": None, "down": 1, "up": 1, "scroll": 2, "key": None,
         "keydown": 1, "keyup": 1, "type": 1, "wait": 1, "gone": 1, "shown": 1, "focus": 1, "close": 1, "size": 3,
         "geometry": 1, "title": 1, "pid": 1, "icon-sizes": 1, "shot": 5, "shot-window": 2, "clip-get": 0, "clip-set": 0}
LIMIT = 20.0


class Fail(Exception):
    pass


def run(cmd, out=subprocess.PIPE, **kw):
    """Runs cmd; its standard output (unless out says where else it goes)."""
    p = subprocess.run(cmd, stdout=out, stderr=subprocess.PIPE, **kw)
    if p.returncode != 0:
        raise Fail(f"{' '.join(cmd)}: status {p.returncode}: {p.stderr.decode(errors='replace').strip()}")
    return p.stdout


def poll(cond, what):
    """Waits (5 ms steps) until cond() gives something true; returns it."""
    end = time.monotonic() + LIMIT
    while True:
        got = cond()
        if got:
            return got
        if time.monotonic() > end:
            raise Fail(what)
        time.sleep(0.005)


class X11:
    # input goes to one xdotool run as one chain of its commands (as a case
    # would write it), made when a command of another kind comes, or at
    # the end; a double click right behind a move goes with the move in one
    # XTest batch (xsend), so it stays one however slow the machine is
    batch = []

    def flush(self):
        if self.batch:
            args, self.batch = self.batch, []
            run(["xdotool", *args])

    def chain(self, *args):
        self.batch += [str(a) for a in args]

    def xdo(self, *args):
        self.flush()
        return run(["xdotool", *map(str, args)]).decode()

    def find(self, title):
        self.flush()
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                             capture_output=True).stdout.split()
        return out[0].decode() if out else None

    def window(self, title):
        return poll(lambda: self.find(title), f"no window {title} shown in {LIMIT:.0f} s")

    def move(self, x, y):
        self.chain("mousemove", x, y)

    def move_in(self, title, x, y):
        self.chain("mousemove", "--window", self.window(title), x, y)

    def click(self, n, count):
        if count == 1:
            self.chain("click", n)
        elif n == 1:
            if self.batch[-3:-2] == ["mousemove"]:
                x, y = self.batch[-2:]
                self.batch = self.batch[:-3]
            else:
                loc = dict(v.split("=", 1) for v in self.xdo("getmouselocation", "--shell").split())
                x, y = loc["X"], loc["Y"]
            self.flush()
            run([os.environ["XSEND"], "click", str(x), str(y), str(count)])
        else:
            self.chain("click", "--repeat", count, n)

    def button(self, n, down):
        self.chain("mousedown" if down else "mouseup", n)

    def scroll(self, dx, dy):
        for n, steps in ((6 if dx < 0 else 7, abs(dx)), (4 if dy < 0 else 5, abs(dy))):
            if steps:
                self.chain("click", "--repeat", steps, "--delay", 1, n)

    def key(self, combo):
        self.chain("key", combo)

    def keyhold(self, k, down):
        self.chain("keydown" if down else "keyup", k)

    def type(self, text):
        # xdotool's type takes the rest of its chain as text: it ends one
        self.chain("type", "--delay", 20, text)
        self.flush()

    def focus(self, title):
        # raised too, as a window manager does with the window it focuses
        wid = self.window(title)
        self.xdo("windowraise", wid)
        self.xdo("windowfocus", "--sync", wid)

    def close(self, title):
        self.flush()
        run([os.environ["XSEND"], "close", self.window(title)])

    def size(self, title, w, h):
        self.xdo("windowsize", self.window(title), w, h)

    def geometry(self, title):
        out = self.xdo("getwindowgeometry", "--shell", self.window(title))
        v = dict(line.split("=", 1) for line in out.split())
        return int(v["X"]), int(v["Y"]), int(v["WIDTH"]), int(v["HEIGHT"])

    def title(self, title):
        return self.xdo("getwindowname", self.window(title)).rstrip("\n")

    def pid(self, title):
        return int(self.xdo("getwindowpid", self.window(title)))

    def icon_sizes(self, title):
        # xprop draws each icon of _NET_WM_ICON under a line "Icon (W x H):"
        out = run(["xprop", "-id", self.window(title), "_NET_WM_ICON"]).decode()
        return " ".join(f"{w}x{h}" for w, h in re.findall(r"Icon \((\d+) x (\d+)\)", out))

    def shown(self, title):
        return self.find(title) is not None

    def shot(self, x, y, w, h, dest):
        self.flush()
        run(["import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "-depth", "8", dest], out=None)

    def clip_get(self):
        return run(["xclip", "-o", "-selection", "clipboard"])

    def clip_set(self, data):
        # xclip stays in the background serving the selection
        p = subprocess.Popen(["xclip", "-i", "-selection", "clipboard"], stdin=subprocess.PIPE,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        p.stdin.write(data)
        p.stdin.close()
        p.wait()


class Wayland:
    # GTK takes pointer motion on Wayland once per frame of its clock, after
    # the buttons that came with it: a press right behind a move would land
    # where the pointer was.  A hand takes that long between moving and
    # pressing (as xdotool waits for each move to arrive on X11); measured:
    # 40 ms is too short for a menu that has just popped up, 100 ms does.
    MOVE_TO_PRESS = 0.1
    moved_at = 0.0

    def pace(self):
        gap = self.MOVE_TO_PRESS - (time.monotonic() - self.moved_at)
        if gap > 0:
            time.sleep(gap)

    def send(self, *lines):
        s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        s.connect(os.environ["WLINPUT_SOCKET"])
        s.sendall("".join(line + "\n" for line in lines).encode())
        s.shutdown(socket.SHUT_WR)
        answer = s.makefile("rb").read().decode(errors="replace").split("\n")
        s.close()
        for line, got in zip(lines, answer):
            if got != "ok":
                raise Fail(f"wlinput {line}: {got or 'no answer'}")

    def windows(self):
        tree = json.loads(run(["swaymsg", "-r", "-t", "get_tree"]))
        found = []

        def walk(n):
            if n.get("pid") and n.get("visible", True) and n["rect"]["width"] > 0:
                found.append(n)
            for c in n.get("nodes", []) + n.get("floating_nodes", []):
                walk(c)
        walk(tree)
        return found

    def find(self, title):
        for n in self.windows():
            if re.search(title, n.get("name") or ""):
                return n
        return None

    def window(self, title):
        return poll(lambda: self.find(title), f"no window {title} shown in {LIMIT:.0f} s")

    def move(self, x, y):
        self.send(f"move {x} {y}")
        self.moved_at = time.monotonic()

    def move_in(self, title, x, y):
        # every window sits at 0,0: the one meant comes to the top first (as
        # the click that follows would raise and focus it anyway)
        if not self.window(title).get("focused"):
            self.focus(title)
        r = self.window(title)["rect"]
        self.move(r["x"] + x, r["y"] + y)

    def click(self, n, count):
        self.pace()
        self.send(f"click {n} {count}")

    def button(self, n, down):
        self.pace()
        self.send(f"{'down' if down else 'up'} {n}")

    def scroll(self, dx, dy):
        self.send(f"scroll {dx} {dy}")

    def key(self, combo):
        self.send(f"key {combo}")

    def keyhold(self, k, down):
        self.send(f"{'keydown' if down else 'keyup'} {k}")

    def type(self, text):
        self.send(f"type {text}")

    def focus(self, title):
        con = self.window(title)["id"]
        run(["swaymsg", f"[con_id={con}]", "focus"])
        poll(lambda: any(n["id"] == con and n.get("focused") for n in self.windows()),
             f"window {title} did not take the focus")

    def close(self, title):
        run(["swaymsg", f"[con_id={self.window(title)['id']}]", "kill"])

    def size(self, title, w, h):
        run(["swaymsg", f"[con_id={self.window(title)['id']}]", "resize", "set", str(w), str(h)])

    def geometry(self, title):
        r = self.window(title)["rect"]
        return r["x"], r["y"], r["width"], r["height"]

    def title(self, title):
        return self.window(title)["name"]

    def pid(self, title):
        return int(self.window(title)["pid"])

    def icon_sizes(self, title):
        raise Fail("windows have no icons on Wayland")

    def shown(self, title):
        return self.find(title) is not None

    def shot(self, x, y, w, h, dest):
        ppm = run(["grim", "-g", f"{x},{y} {w}x{h}", "-t", "ppm", "-"])
        run(["convert", "ppm:-", "-depth", "8", dest], input=ppm, out=None)

    def clip_get(self):
        return run(["wl-paste", "--no-newline"])

    def clip_set(self, data):
        # wl-copy forks and serves the selection in the background (with
        # none of our pipes: they would stay open until it ends); as text,
        # which it would not guess for bytes with a NUL among them
        p = subprocess.run(["wl-copy", "--type", "text/plain;charset=utf-8"], input=data,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True)
        if p.returncode != 0:
            raise Fail(f"wl-copy: status {p.returncode}")


def main(argv):
    impl = Wayland() if os.environ.get("VANTEL_TEST_DISPLAY") == "wayland" else X11()
    out = sys.stdout.buffer
    i = 0
    while i < len(argv):
        verb = argv[i]
        if verb not in ARITY:
            raise Fail(f"unknown command {verb!r}")
        n = ARITY[verb]
        if n is None:   # click N [COUNT], key COMBO...: up to the next command
            j = i + 1
            while j < len(argv) and argv[j] not in ARITY:
                j += 1
            args = argv[i + 1:j]
        else:
            args = argv[i + 1:i + 1 + n]
            if len(args) != n:
                raise Fail(f"{verb} takes {n} arguments")
        i += 1 + len(args)
        nums = lambda a: [int(float(v)) for v in a]
        if verb == "move":
            impl.move(*nums(args))
        elif verb == "move-in":
            impl.move_in(args[0], *nums(args[1:]))
        elif verb == "click":
            if not 1 <= len(args) <= 2:
                raise Fail("click takes a button and a count")
            v = nums(args)
            impl.click(v[0], v[1] if len(v) > 1 else 1)
        elif verb in ("down", "up"):
            impl.button(int(args[0]), verb == "down")
        elif verb == "scroll":
            impl.scroll(*nums(args))
        elif verb == "key":
            for combo in args:
                impl.key(combo)
        elif verb in ("keydown", "keyup"):
            impl.keyhold(args[0], verb == "keydown")
        elif verb == "type":
            impl.type(args[0])
        elif verb == "wait":
            poll(lambda: impl.shown(args[0]), f"no window {args[0]} shown in {LIMIT:.0f} s")
        elif verb == "gone":
            poll(lambda: not impl.shown(args[0]), f"window {args[0]} still shown after {LIMIT:.0f} s")
        elif verb == "shown":
            sys.exit(0 if impl.shown(args[0]) else 1)
        elif verb == "focus":
            impl.focus(args[0])
        elif verb == "close":
            impl.close(args[0])
        elif verb == "size":
            impl.size(args[0], *nums(args[1:]))
        elif verb == "geometry":
            out.write((" ".join(map(str, impl.geometry(args[0]))) + "\n").encode())
        elif verb == "title":
            out.write((impl.title(args[0]) + "\n").encode())
        elif verb == "pid":
            out.write(f"{impl.pid(args[0])}\n".encode())
        elif verb == "icon-sizes":
            out.write((impl.icon_sizes(args[0]) + "\n").encode())
        elif verb == "shot":
            impl.shot(*nums(args[:4]), args[4])
        elif verb == "shot-window":
            x, y, w, h = impl.geometry(args[0])
            impl.shot(x, y, w, h, args[1])
        elif verb == "clip-get":
            out.write(impl.clip_get())
        elif verb == "clip-set":
            impl.clip_set(sys.stdin.buffer.read())
        out.flush()
    if isinstance(impl, X11):
        impl.flush()


if __name__ == "__main__":
    try:
        main(sys.argv[1:])
    except Fail as e:
        sys.exit(f"vinput: {e}")
