#!/bin/sh
# List box fill figures (not a test): a shown list box gets 100,000 items from
# one stem, then 100,000 single appends, each until drawn and settled; vantel
# against Tk's listbox and a plain C GTK 3 TreeView over a ListStore in
# fixed-height mode, all in the same run.  Median of RUNS runs.
set -e
cd "$(dirname "$0")/../.."
B=${B:-build}
N=${ITEMS:-100000}
RUNS=${RUNS:-5}
if [ ! -x "$B/vantel" ] || [ ! -x "$B/bench/listbox/bench_lb_gtk" ]; then
    cmake -S . -B "$B" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTEL_BENCH=ON >/dev/null 2>&1
fi
cmake --build "$B" -j4 --target vantel bench_lb_gtk >/dev/null 2>&1 || { echo "build failed" >&2; exit 1; }

. bench/common.sh

out=/tmp/vantel_lb_bench.$$
for r in $(seq $RUNS); do
    "$B/vantel" bench/listbox/lb.rex $N | sed 's/^/vantel /'
    wish bench/listbox/lb_tk.tcl $N | sed 's/^/tk /'
    "$B/bench/listbox/bench_lb_gtk" $N | sed 's/^/gtk /'
done > $out
echo "== list box, $N items, median of $RUNS runs (seconds, until drawn and settled)"
for who in vantel tk gtk; do
    s=$(awk -v w=$who '$1==w && $2=="stem" {print $3}' $out | median)
    a=$(awk -v w=$who '$1==w && $2=="single" {print $3}' $out | median)
    echo "$who $s $a"
done | awk '
  { name[NR]=$1; s[NR]=$2; a[NR]=$3 }
  END {
    label["vantel"]="vantel (DW_listbox_list_append / DW_listbox_append)"
    label["tk"]="Tk listbox (insert end all / insert loop)"
    label["gtk"]="C GTK 3 ListStore, fixed height"
    for (i = 1; i <= NR; i++)
      printf "  %-52s stem %6.3f   single %6.3f\n", label[name[i]], s[i], a[i]
    printf "  vantel/Tk: stem %.2f x, single %.2f x\n", s[1]/s[2], a[1]/a[2]
  }'
rm -f $out
