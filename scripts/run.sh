#!/bin/sh
# Sets up, builds and runs the showcase program.
set -e
cd "$(dirname "$0")/.."
sh scripts/setup.sh
exec ./build/vantel examples/showcase.rex "$@"
