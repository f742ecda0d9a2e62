#!/bin/sh
# Builds everything and prints the benchmark figures (not a test):
#   (i)   cost of DW_ calls that do no toolkit work, against a bare external function
#   (ii)  0 ms timer ticks into a REXX routine, against C GTK 3 and Tk
#   (iii) start-up to the first mapped window and peak memory, against C GTK 3 and wish
# Further sections (list boxes, trees and edits, containers, drawing) run when their scripts exist.
set -e
cd "$(dirname "$0")/.."
VANTEL_CMAKE_OPTIONS=-DVANTEL_BENCH=ON sh scripts/setup.sh >/dev/null
B=build
N=${CALLS:-1000000}
RUNS=${RUNS:-5}

. bench/common.sh
# warm the server: the first client on a fresh server pays for its set-up
$B/bench/bench_maptime $B/bench/bench_gtk_hello >/dev/null || true

echo "== (i) call overhead, $N calls each, median of $RUNS runs (tracing off)"
for r in $(seq $RUNS); do $B/bench/bench_minihost bench/calls.rex "BARE $N"; done > /tmp/vantel_calls_bare
for r in $(seq $RUNS); do $B/vantel bench/calls.rex DW $N; done > /tmp/vantel_calls_dw
awk -v n=$N '
  FNR==1 { f++ }
  { e[f]=e[f]" "$3; g[f]=g[f]" "$4; o[f]=o[f]" "$5 }
  function med(s,   a, k, i, j, t) { k=split(s,a," "); for(i=1;i<=k;i++)for(j=i+1;j<=k;j++)if(a[j]<a[i]){t=a[i];a[i]=a[j];a[j]=t}; return a[int((k+1)/2)] }
  END {
    be=med(e[1]); br=med(g[1]); bo=med(o[1]); de=med(e[2]); dr=med(g[2]); do_=med(o[2]);
    printf "  bare loop-only %.3f us/iter\n", be/n*1e6
    printf "  bare BARE_RGB  %.3f us/call   DW_rgb %.3f us/call   ratio %.3f (net of loop %.3f)\n", br/n*1e6, dr/n*1e6, dr/br, (dr-de)/(br-be)
    printf "  bare BARE_OR   %.3f us/call   DW_or  %.3f us/call   ratio %.3f (net of loop %.3f)\n", bo/n*1e6, do_/n*1e6, do_/bo, (do_-de)/(bo-be)
  }' /tmp/vantel_calls_bare /tmp/vantel_calls_dw

echo "== (ii) 0 ms timer, 100000 ticks, median of $RUNS runs"
c=$(for r in $(seq $RUNS); do $B/bench/bench_gtk_timer 100000 | awk '{print $3}'; done | median)
v=$(for r in $(seq $RUNS); do $B/vantel bench/timer.rex 100000 | awk '{print $3}'; done | median)
t=$(for r in $(seq $RUNS); do wish bench/tk_timer.tcl 100000 | awk '{print $3}'; done | median)
awk -v c=$c -v v=$v -v t=$t 'BEGIN {
  printf "  C GTK 3   %.2f us/tick\n  vantel    %.2f us/tick   ratio to C %.2f\n  Tk        %.2f us/tick   ratio to C %.2f\n", c*10, v*10, v/c, t*10, t/c }'

# GTK loads the software GL driver in every client on Xvfb (tens of MB); the
# second pass shows both GTK programs without it (GDK_GL=disable).
map_pass() {
    for prog in "C-GTK3:$B/bench/bench_gtk_hello" "vantel:$B/vantel bench/hello.rex" "wish:wish bench/tk_hello.tcl"; do
        name=${prog%%:*}; cmd=${prog#*:}
        for r in $(seq $RUNS); do $B/bench/bench_maptime env $1 $cmd; done > /tmp/vantel_map_$name
        ms=$(sed 's/map_ms=\([0-9.]*\).*/\1/' /tmp/vantel_map_$name | median)
        kb=$(sed 's/.*peak_kb=\([0-9]*\)/\1/' /tmp/vantel_map_$name | median)
        echo "$name $ms $kb"
    done > /tmp/vantel_map
    awk 'NR==1 { cm=$2; ck=$3 } { printf "  %-7s mapped after %6.1f ms (%.2f x C)  peak %6.1f MB (%.2f x C)\n", $1, $2, $2/cm, $3/1024, $3/ck }' /tmp/vantel_map
}
echo "== (iii) start-up to first window mapped, and peak memory, median of $RUNS runs"
map_pass GDK_GL=
echo "   the same with GDK_GL=disable"
map_pass GDK_GL=disable

for extra in bench/listbox/run.sh bench/tree_mle/run.sh bench/container/run.sh bench/drawing/run.sh; do
    [ -x "$extra" ] && { echo "== $extra"; sh "$extra"; } || true
done
