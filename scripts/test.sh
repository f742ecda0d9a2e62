#!/bin/sh
# Sets up, builds and runs the whole test suite headless (its own Xvfb).
set -e
cd "$(dirname "$0")/.."
sh scripts/setup.sh

# A private X server for the GUI tests; the first client pays the GLX probe.
for n in $(seq 91 140); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { DISPLAY_NUM=$n; break; }
done
Xvfb ":$DISPLAY_NUM" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XVFB_PID=$!
trap 'kill $XVFB_PID 2>/dev/null || true' EXIT INT TERM
export DISPLAY=":$DISPLAY_NUM"
for i in $(seq 1 50); do
    [ -e "/tmp/.X11-unix/X$DISPLAY_NUM" ] && break
    sleep 0.1
done
sleep 0.3

cd build
ctest --output-on-failure -j"$(nproc)" "$@"
