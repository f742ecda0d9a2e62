#!/bin/sh
# Trees and multi-line edits (figures, not a test): 10,000 tree items, flat
# and nested; a 10 MB text into an MLE and back out; against plain C GTK 3.
set -e
cd "$(dirname "$0")/../.."
B=${B:-build}
[ -x "$B/bench/tree_mle/bench_gtk_tree_mle" ] || cmake -S . -B "$B" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTEL_BENCH=ON >/dev/null
cmake --build "$B" -j4 --target vantel bench_gtk_tree_mle >/dev/null

. bench/common.sh

echo "  (milliseconds)"
$B/bench/tree_mle/bench_gtk_tree_mle | sed 's/^/  /'
$B/vantel bench/tree_mle/tree.rex | sed 's/^/  /'
$B/vantel bench/tree_mle/mle.rex | sed 's/^/  /'
