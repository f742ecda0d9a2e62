#!/bin/sh
# Installs the Debian packages that the build and the test suite use (the
# first run needs root or sudo), configures build/ and builds it.
#   sh scripts/setup.sh              everything: vantel, libvantel.so, the tests
#   sh scripts/setup.sh TARGET...    only these targets (scripts/run.sh: vantel)
# Extra CMake options may be given in VANTEL_CMAKE_OPTIONS, extra Debian
# packages in EXTRA_PACKAGES (bench/run.sh and bench/*/run.sh: the peers they
# compare with).
# A failing step ends with its own cause; apt's and the build's output go to
# log files whose names the failure message gives.
set -e
cd "$(dirname "$0")/.."

# build: compiler, CMake, Regina (dpkg-dev: Debian's regina-config needs
# dpkg-architecture), GTK 3 and GTK 4, WebKit for the HTML view (one for each), libedit for the
# console's line editing (BSD-licensed, as readline is not); package: dpkg-dev;
# tests: GoogleTest, X11/XTest, Xvfb, xdotool, xclip, ImageMagick, xwd,
# fonts, SVG icons, a second locale, valgrind (a memory case runs under it),
# D-Bus (private session buses for the taskbar cases: dbus-run-session); the
# accessibility bus and its Python walker (the accessibility case);
# the Wayland bench: sway (headless), grim, wl-clipboard, and the Wayland
# and XKB development files for its virtual input helper.
# What only the benchmarks use (Tk, PyGObject) comes in EXTRA_PACKAGES.
PACKAGES="cmake g++ make pkg-config binutils dpkg-dev regina-rexx libregina3-dev libgtk-3-dev \
libgtk-4-dev libwebkit2gtk-4.1-dev libwebkitgtk-6.0-dev libedit-dev python3 libx11-dev libxtst-dev libgtest-dev xvfb xdotool xclip x11-apps \
x11-utils imagemagick fonts-dejavu-core librsvg2-common locales valgrind dbus-daemon dbus-bin \
at-spi2-core python3-pyatspi sway grim wl-clipboard libwayland-dev libwayland-bin libxkbcommon-dev \
$EXTRA_PACKAGES"

LOGDIR=${VANTEL_LOG_DIR:-$PWD/build}
mkdir -p build "$LOGDIR"

fail() {
    echo "setup: $*" >&2
    exit 1
}

missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || fail "installing Debian packages needs root or sudo; missing:$missing"
        SUDO="sudo"
    fi
    log="$LOGDIR/apt.log"
    echo "Installing Debian packages:$missing (log: $log)"
    if ! $SUDO env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 update -q >"$log" 2>&1; then
        tail -n 15 "$log" >&2
        fail "apt-get update failed (full log: $log)"
    fi
    if ! $SUDO env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -q $missing >>"$log" 2>&1; then
        tail -n 15 "$log" >&2
        fail "apt-get install failed for:$missing (full log: $log)"
    fi
fi

# A second locale, for the tests of dates and times shown in the locale's form.
if ! locale -a 2>/dev/null | grep -qi '^de_DE.utf-\?8$'; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    log="$LOGDIR/locale.log"
    if ! { $SUDO sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen &&
           $SUDO locale-gen; } >"$log" 2>&1; then
        tail -n 5 "$log" >&2
        fail "making the de_DE.UTF-8 locale failed (full log: $log)"
    fi
fi

# sway refuses to run as root: a test run by root starts each bench's sway as
# this unprivileged user (tests/displays.py); others run sway as themselves.
if [ "$(id -u)" -eq 0 ] && ! getent passwd vantel-wayland >/dev/null; then
    useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin vantel-wayland ||
        fail "making the user vantel-wayland for the Wayland bench failed"
fi

jobs=$(nproc 2>/dev/null || echo 4)
[ "$jobs" -le 8 ] || jobs=8

log="$LOGDIR/configure.log"
# shellcheck disable=SC2086
if ! cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo $VANTEL_CMAKE_OPTIONS >"$log" 2>&1; then
    grep -v '^--' "$log" | tail -n 20 >&2
    fail "configuring build/ failed (full log: $log)"
fi

log="$LOGDIR/build.log"
targets=""
for t in "$@"; do targets="$targets --target $t"; done
echo "Building build/ (log: $log)"
# shellcheck disable=SC2086
if ! cmake --build build -j"$jobs" $targets >"$log" 2>&1; then
    grep -E -A3 'error|Error|undefined reference' "$log" | tail -n 30 >&2
    fail "building failed (full log: $log)"
fi
