#!/bin/sh
# Sets up, builds vantel (only what the showcase needs) and runs the showcase.
set -e
cd "$(dirname "$0")/.."
sh scripts/setup.sh vantel
exec ./build/vantel examples/showcase.rex "$@"
