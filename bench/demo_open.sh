#!/bin/sh
# How fast the demo browser opens (vantel --demo): start to its window
# mapped on the X server, with every entry read and in the tree (the
# demo fills the tree before it shows the window), and its peak memory;
# medians of RUNS runs (5), warm (the server has served a GTK client).
# A figure, not a test.
set -e
cd "$(dirname "$0")/.."
VANTEL_CMAKE_OPTIONS=-DVANTEL_BENCH=ON sh scripts/setup.sh vantel manual bench_maptime >/dev/null
B=build
RUNS=${RUNS:-5}
. bench/common.sh
OUT=$(mktemp)
trap 'rm -f "$OUT" ${display_file:+"$display_file"}; [ -z "${XVFB:-}" ] || kill $XVFB 2>/dev/null || true' EXIT
$B/bench/bench_maptime $B/vantel bench/hello.rex >/dev/null || true
for r in $(seq $RUNS); do
    $B/bench/bench_maptime $B/vantel --demo
done > "$OUT"
ms=$(sed 's/map_ms=\([0-9.]*\).*/\1/' "$OUT" | median)
mb=$(sed 's/.*peak_kb=\([0-9]*\)/\1/' "$OUT" | median | awk '{printf "%.1f", $1 / 1024}')
entries=$(grep -c '^entry' $B/examples/reference/contents.txt)
functions=$(grep -c "^entry	[a-z]*	DW_" $B/examples/reference/contents.txt)
echo "demo browser, $functions functions ($entries entries with the sections): start to window mapped $ms ms (median of $RUNS), peak $mb MB"
