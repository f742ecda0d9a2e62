#!/bin/sh
# Sets up, builds and runs the whole test suite headless: every GUI test
# starts a display of its own (an X server, Xvfb, and for the cases again a
# headless Wayland compositor, sway), so no display is needed.
set -e
cd "$(dirname "$0")/.."
sh scripts/setup.sh
jobs=$(nproc 2>/dev/null || echo 4)
[ "$jobs" -le 8 ] || jobs=8
cd build
ctest --output-on-failure -j"$jobs" "$@"
