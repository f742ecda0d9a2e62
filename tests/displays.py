#!/usr/bin/env python3
"""The two display systems the GUI tests run on, each private to one test:

  x11      an Xvfb of its own (with_xvfb.start_xvfb), 1280x1024
  wayland  a headless sway of its own, one 1280x800 output, no borders, no
           Xwayland, every window floating at 0,0 (as windows sit on an
           Xvfb without a window manager), with a virtual pointer and a
           virtual keyboard (helpers/wlinput.c) alive for the whole test;
           no key repeat (on Wayland the program repeats a key itself
           while it has not yet seen the release: a busy program, under a
           sanitizer say, would type a key twice)

sway refuses to run as root: under root it runs as the bench user that
scripts/setup.sh creates (BENCH_USER), with a runtime directory of its own
(mode 700); the programs under test still run as the calling user, with
WAYLAND_DISPLAY the absolute path of sway's socket, GDK_BACKEND=wayland,
DISPLAY unset and a runtime directory of their own.  GTK takes its desktop
settings there from GSettings (on X11 from XSETTINGS, which no Xvfb has):
the bench's GSettings (a key file) give the font GTK uses on X11 without
XSETTINGS, so that windows are laid out alike on both.

    with display("wayland", wlinput="build/tests/wlinput") as env:
        subprocess.run(cmd, env=env)

env is a copy of os.environ for the test's programs: the display's
variables, VANTEL_TEST_DISPLAY (x11 or wayland), and for Wayland
SWAYSOCK (swaymsg) and WLINPUT_SOCKET (tests/vinput.py).
"""
import contextlib, os, pwd, shutil, subprocess, tempfile, time

from with_xvfb import start_xvfb

BENCH_USER = "vantel-wayland"
OUTPUT = (1280, 800)
SWAY_CONFIG = f"""output HEADLESS-1 resolution {OUTPUT[0]}x{OUTPUT[1]} position 0 0
default_border none
default_floating_border none
xwayland disable
focus_follows_mouse no
seat * hide_cursor 1
input type:keyboard repeat_rate 0
for_window [title=".*"] floating enable, move position 0 0
"""
GSETTINGS_KEYFILE = """[org/gnome/desktop/interface]
font-name='Sans 10'
"""


class BenchError(RuntimeError):
    pass


def wait_for(cond, what, limit=20.0, proc=None, log=None):
    """Waits until cond() is true (checking every 5 ms), at most limit
    seconds; fails with what, and the log's tail, if the process ends or the
    time is up first."""
    end = time.monotonic() + limit
    while not cond():
        if (proc and proc.poll() is not None) or time.monotonic() > end:
            tail = open(log, errors="replace").read()[-2000:] if log and os.path.exists(log) else ""
            raise BenchError(f"{what}\n{tail}")
        time.sleep(0.005)


@contextlib.contextmanager
def x11(extra=()):
    proc, name = start_xvfb(extra)
    env = dict(os.environ)
    if name:
        env["DISPLAY"] = name
    env["VANTEL_TEST_DISPLAY"] = "x11"
    try:
        yield env
    finally:
        proc.terminate()
        proc.wait()


def _sway_user():
    """(uid, gid) sway runs as: the bench user under root, else ourselves."""
    if os.geteuid() != 0:
        return None
    try:
        pw = pwd.getpwnam(BENCH_USER)
    except KeyError:
        raise BenchError(f"no user {BENCH_USER} to run sway as (scripts/setup.sh makes it)")
    return pw.pw_uid, pw.pw_gid


@contextlib.contextmanager
def wayland(wlinput):
    user = _sway_user()
    swaydir = tempfile.mkdtemp(prefix="vantel-sway-")
    clientdir = tempfile.mkdtemp(prefix="vantel-wlclient-")
    sway = inp = None
    try:
        with open(os.path.join(swaydir, "config"), "w") as f:
            f.write(SWAY_CONFIG)
        log = os.path.join(swaydir, "log")
        cmd = ["sway", "-c", os.path.join(swaydir, "config")]
        if user:
            for p in (swaydir, os.path.join(swaydir, "config")):
                os.chown(p, *user)
            cmd = ["setpriv", f"--reuid={user[0]}", f"--regid={user[1]}", "--clear-groups"] + cmd
        os.chmod(swaydir, 0o700)
        senv = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": swaydir, "XDG_RUNTIME_DIR": swaydir,
                "WLR_BACKENDS": "headless", "WLR_LIBINPUT_NO_DEVICES": "1", "WLR_RENDERER": "pixman"}
        with open(log, "w") as out:
            sway = subprocess.Popen(cmd, env=senv, stdin=subprocess.DEVNULL, stdout=out, stderr=out)

        def sockets():
            names = os.listdir(swaydir)
            way = [n for n in names if n.startswith("wayland-") and not n.endswith(".lock")]
            ipc = [n for n in names if n.startswith("sway-ipc.")]
            return (os.path.join(swaydir, way[0]), os.path.join(swaydir, ipc[0])) if way and ipc else None

        wait_for(sockets, "sway did not start", proc=sway, log=log)
        wl_socket, ipc_socket = sockets()
        settings = os.path.join(clientdir, "config", "glib-2.0", "settings")
        os.makedirs(settings)
        with open(os.path.join(settings, "keyfile"), "w") as f:
            f.write(GSETTINGS_KEYFILE)
        env = dict(os.environ)
        env.pop("DISPLAY", None)
        env.update({"WAYLAND_DISPLAY": wl_socket, "GDK_BACKEND": "wayland", "XDG_RUNTIME_DIR": clientdir,
                    "SWAYSOCK": ipc_socket, "VANTEL_TEST_DISPLAY": "wayland",
                    "WLINPUT_SOCKET": os.path.join(clientdir, "input"),
                    "XDG_CONFIG_HOME": os.path.join(clientdir, "config"), "GSETTINGS_BACKEND": "keyfile"})
        inp = subprocess.Popen([wlinput, env["WLINPUT_SOCKET"], str(OUTPUT[0]), str(OUTPUT[1])], env=env,
                               stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        ready = inp.stdout.readline()
        if ready.strip() != b"ready":
            raise BenchError("wlinput did not start: " + inp.stderr.read().decode(errors="replace") +
                             open(log, errors="replace").read()[-2000:])
        yield env
    finally:
        for p in (inp, sway):
            if p and p.poll() is None:
                p.terminate()
                try:
                    p.wait(10)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()
        shutil.rmtree(swaydir, ignore_errors=True)
        shutil.rmtree(clientdir, ignore_errors=True)


def display(kind, wlinput=None, xvfb_options=()):
    """A private display of the kind ("x11" or "wayland"); see the module's
    text.  xvfb_options: more options for Xvfb."""
    if kind == "wayland":
        if not wlinput:
            raise BenchError("the Wayland bench needs the wlinput helper")
        return wayland(wlinput)
    return x11(xvfb_options)
