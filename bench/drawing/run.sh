#!/bin/sh
# Drawing figures (not a test): 100,000 lines into a pixmap, 10,000 filled
# rectangles onto a shown render area until drawn, then the pixmap copied
# onto the area until drawn; vantel against the same cairo calls in C and
# against a Tk canvas, all in the same run.  Median of RUNS runs.  Then the
# instruction counts of vantel and of the C program for LINES_CG lines, and
# for RECTS_CG rectangles, each less the count of the same
# program drawing nothing (valgrind's callgrind; CALLGRIND=0 leaves them
# out).  Times and ratios are of the whole work, the REXX loop included; the
# "net" line takes out what the REXX loop costs without the calls.
set -e
cd "$(dirname "$0")/../.."
B=${B:-build}
N=${LINES:-100000}
M=${RECTS:-10000}
RUNS=${RUNS:-5}
# Tk for the comparison, beyond the tests' set-up
. bench/build.sh
bench_build "tk" bench_draw_cairo bench/drawing/bench_draw_cairo

. bench/common.sh

out=/tmp/vantel_draw_bench.$$
for r in $(seq $RUNS); do
    "$B/vantel" bench/drawing/draw.rex $N $M | sed 's/^/vantel /'
    "$B/bench/drawing/bench_draw_cairo" $N $M | sed 's/^/c /'
    if command -v wish >/dev/null; then wish bench/drawing/draw_tk.tcl $N $M | sed 's/^/tk /'; fi
done > $out
echo "== drawing: $N lines into a 400x300 pixmap, $M rectangles onto a shown area, one copy; median of $RUNS runs (seconds)"
for who in vantel c tk; do
    printf '%s' "$who"
    for what in lines rects bitblt loop_lines loop_rects; do
        v=$(awk -v w=$who -v k=$what '$1==w && $2==k {print $3}' $out | median)
        printf ' %s' "${v:--}"
    done
    echo
done | awk '
  { name[NR]=$1; l[NR]=$2; r[NR]=$3; b[NR]=$4; ll[NR]=$5; lr[NR]=$6 }
  function ratio(a, c) { return (a == "-" || c == "-" || c == 0) ? "   -" : sprintf("%5.2f", a / c) }
  END {
    label["vantel"]="vantel (DW_draw_line, DW_draw_rect, DW_pixmap_bitblt)"
    label["c"]="C, the same cairo calls on GTK 3"
    label["tk"]="Tk canvas (lines on a second canvas; no copy)"
    printf "  %-56s %8s %8s %8s\n", "", "lines", "rects", "bitblt"
    for (i = 1; i <= NR; i++)
      printf "  %-56s %8s %8s %8s\n", label[name[i]], l[i], r[i], b[i]
    printf "  vantel / C: lines %s  rects %s  bitblt %s\n", ratio(l[1], l[2]), ratio(r[1], r[2]), ratio(b[1], b[2])
    printf "  vantel / C net of the REXX loop itself (%s s, %s s): lines %s  rects %s\n", ll[1], lr[1],
           ratio(l[1] - ll[1], l[2]), ratio(r[1] - lr[1], r[2])
    if (l[3] != "-") printf "  vantel / Tk: lines %s  rects %s\n", ratio(l[1], l[3]), ratio(r[1], r[3])
  }'
rm -f $out

if [ "${CALLGRIND:-1}" != 0 ] && command -v valgrind >/dev/null; then
    NC=${LINES_CG:-20000}
    MC=${RECTS_CG:-2000}
    # the program's own count (a child forked before an exec reports its own)
    ir() {
        SETTLE_CPU_SCALE=20 valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
            awk '/Collected :/ { if ($NF > max) max = $NF } END { print max }'
    }
    base_v=$(ir "$B/vantel" bench/drawing/draw.rex 0 0)
    base_c=$(ir "$B/bench/drawing/bench_draw_cairo" 0 0)
    lv=$(( $(ir "$B/vantel" bench/drawing/draw.rex $NC 0 calls) - base_v ))
    ll=$(( $(ir "$B/vantel" bench/drawing/draw.rex $NC 0 loops) - base_v ))
    lc=$(( $(ir "$B/bench/drawing/bench_draw_cairo" $NC 0) - base_c ))
    rv=$(( $(ir "$B/vantel" bench/drawing/draw.rex 0 $MC calls) - base_v ))
    rl=$(( $(ir "$B/vantel" bench/drawing/draw.rex 0 $MC loops) - base_v ))
    rc=$(( $(ir "$B/bench/drawing/bench_draw_cairo" 0 $MC) - base_c ))
    echo "== instructions (callgrind) for $NC lines, and for $MC rectangles, less the same program drawing nothing"
    awk -v lv=$lv -v ll=$ll -v lc=$lc -v rv=$rv -v rl=$rl -v rc=$rc -v n=$NC -v m=$MC 'BEGIN {
      printf "  %-30s %14s %10s %14s %10s\n", "", "lines", "a line", "rectangles", "a rect"
      printf "  %-30s %14.0f %10.0f %14.0f %10.0f\n", "vantel", lv, lv / n, rv, rv / m
      printf "  %-30s %14.0f %10.0f %14.0f %10.0f\n", "  of which the REXX loop alone", ll, ll / n, rl, rl / m
      printf "  %-30s %14.0f %10.0f %14.0f %10.0f\n", "C", lc, lc / n, rc, rc / m
      printf "  vantel / C: lines %.2f  rectangles %.2f;  net of the REXX loop: lines %.2f  rectangles %.2f\n",
             lv / lc, rv / rc, (lv - ll) / lc, (rv - rl) / rc }'
fi
