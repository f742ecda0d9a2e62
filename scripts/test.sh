#!/bin/sh
# Sets up, builds and runs the whole test suite headless: every GUI test
# starts an X server of its own (Xvfb), so no display is needed.
set -e
cd "$(dirname "$0")/.."
sh scripts/setup.sh
cd build
ctest --output-on-failure -j"$(nproc)" "$@"
