#!/bin/sh
# Container fill figures (not a test): 10,000 rows of four typed columns
# (text, number, date, time) into a shown view, until drawn and idle; vantel
# (DW_container_alloc, set_item, set_row_title, insert) against Tk's
# ttk::treeview and a plain C GTK 3 TreeView over a detached ListStore in
# fixed-height mode, all in the same run, median of RUNS runs; vantel runs on
# both backends ("vantel" GTK 3, "vantel4" VANTEL_TOOLKIT=gtk4), the sides
# taking turns within every round.  "vantels" and "vantel4s" are the same
# program in its "stems" mode: it builds a stem per column and one of the
# titles and fills the block with DW_container_set_column and
# DW_container_set_row_titles (five calls in all; the building is timed).
# WHO picks sides (default: all).
#
# "Drawn and idle" is one rule on every side, that of bench/settle.h (C),
# bench/settle.rex and bench/settle.tcl: the loop runs in 2 ms slices, a
# slice in which the main thread used 1 ms of CPU or more (or before the
# view has painted) is busy, and the fill ends with the last busy slice
# before 50 ms without one, so the program's own work never counts as idle.
# The headline compares with Tk's rows whose date and time texts are cut from
# the digits ("Tk plain"), as plain texts as vantel's and the C side's
# typed cells are before the view formats them; Tk formatting them with
# clock format (the locale's form, as the other two show them) is an extra
# line.
#
# CALLGRIND=1 (bench/run.sh's default) adds instruction counts (valgrind --tool=callgrind) of the
# fill: the count of a run with the rows less that of a run without them.
set -e
cd "$(dirname "$0")/../.."
B=${B:-build}
N=${ROWS:-10000}
RUNS=${RUNS:-5}
# Tk for the comparison, beyond the tests' set-up
. bench/build.sh
bench_build "tk" bench_cnt_gtk bench/container/bench_cnt_gtk

. bench/common.sh

vantel() { VANTEL_TOOLKIT=gtk3 "$B/vantel" bench/container/cnt.rex "$1"; }
vantel4() { VANTEL_TOOLKIT=gtk4 "$B/vantel" bench/container/cnt.rex "$1"; }
vantels() { VANTEL_TOOLKIT=gtk3 "$B/vantel" bench/container/cnt.rex "$1" stems; }
vantel4s() { VANTEL_TOOLKIT=gtk4 "$B/vantel" bench/container/cnt.rex "$1" stems; }
tk() { wish bench/container/cnt_tk.tcl "$1"; }
tkplain() { wish bench/container/cnt_tk.tcl "$1" plain; }
gtk() { "$B/bench/container/bench_cnt_gtk" "$1"; }
WHO=${WHO:-"vantel vantel4 vantels vantel4s tkplain gtk tk"}

out=/tmp/vantel_cnt_bench.$$
for r in $(seq $RUNS); do
    for who in $WHO; do $who $N | sed "s/^/$who $r /"; done
done > $out
echo "== container, $N rows x 4 typed columns, median of $RUNS runs (seconds)"
printf "  %-58s %8s %8s\n" "" "drawn" "calls"
for who in $WHO; do
    f=$(awk -v w=$who '$1==w && $3=="fill" {print $4}' $out | median)
    c=$(awk -v w=$who '$1==w && $3=="calls" {print $4}' $out | median)
    echo "$who $f $c"
done | awk '
  { name[NR]=$1; f[NR]=$2; c[NR]=$3; at[$1]=NR }
  END {
    label["vantel"]="vantel GTK 3 (alloc, 4 x set_item, set_row_title; insert)"
    label["vantel4"]="vantel GTK 4 (the same calls)"
    label["vantels"]="vantel GTK 3, stems (4 x set_column, set_row_titles)"
    label["vantel4s"]="vantel GTK 4, stems (the same calls)"
    label["tk"]="Tk ttk::treeview (insert a row, clock format) [extra]"
    label["tkplain"]="Tk ttk::treeview (insert a row, plain texts)"
    label["gtk"]="C GTK 3 ListStore, detached, fixed height"
    for (i = 1; i <= NR; i++) printf "  %-58s %8.3f %8.3f\n", label[name[i]], f[i], c[i]
    printf "  vantel/Tk: %.2f x; vantel/C GTK: %.2f x (extra: vantel/Tk with clock format: %.2f x)\n",
           f[at["vantel"]]/f[at["tkplain"]], f[at["vantel"]]/f[at["gtk"]], f[at["vantel"]]/f[at["tk"]]
    printf "  vantel GTK 4/C GTK 3: %.2f x; vantel GTK 4/vantel GTK 3: %.2f x\n",
           f[at["vantel4"]]/f[at["gtk"]], f[at["vantel4"]]/f[at["vantel"]]
    printf "  after the calls (drawn less calls): vantel GTK 3 %.3f, vantel GTK 4 %.3f\n",
           f[at["vantel"]] - c[at["vantel"]], f[at["vantel4"]] - c[at["vantel4"]]
    if (at["vantels"] && at["gtk"])
        printf "  stems: vantel GTK 3/C GTK 3: %.2f x; vantel GTK 4/C GTK 3: %.2f x; GTK 4 stems/GTK 4 per cell: %.2f x\n",
               f[at["vantels"]]/f[at["gtk"]], f[at["vantel4s"]]/f[at["gtk"]], f[at["vantel4s"]]/f[at["vantel4"]]
  }'
# the ratios of each round (its runs of the two sides)
awk '$3 == "fill" { v[$1, $2] = $4; if ($2 > n) n = $2 }
  function rng(s,   r, x, lo, hi, k) {
    for (r = 1; r <= n; r++) if (v["vantel", r] != "" && v[s, r] > 0) {
      x = v["vantel", r] / v[s, r]; if (!k++) lo = hi = x; if (x < lo) lo = x; if (x > hi) hi = x }
    return k ? sprintf("%.2f-%.2f", lo, hi) : "-" }
  function rng4(s,   r, x, lo, hi, k) {
    for (r = 1; r <= n; r++) if (v["vantel4", r] != "" && v[s, r] > 0) {
      x = v["vantel4", r] / v[s, r]; if (!k++) lo = hi = x; if (x < lo) lo = x; if (x > hi) hi = x }
    return k ? sprintf("%.2f-%.2f", lo, hi) : "-" }
  END { printf "  by round: vantel/Tk %s; vantel/C GTK %s (extra: vantel/Tk with clock format %s)\n", rng("tkplain"), rng("gtk"), rng("tk")
        printf "  by round: vantel GTK 4/C GTK 3 %s; vantel GTK 4/vantel GTK 3 %s\n", rng4("gtk"), rng4("vantel") }' $out
grep '^gtk [0-9]* paints' $out | awk '{ if ($4 < 1) bad = 1 } END { if (bad) print "  (C GTK: a run painted no frame)" }'
rm -f $out

if [ "${CALLGRIND:-0}" != 0 ]; then
    echo "== instructions of the fill (callgrind, $N rows less 0 rows), millions"
    # the count of the program's own process (a process it forks without
    # exec reports one of its own)
    ir() { SETTLE_CPU_SCALE=20 valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
           awk -F'==' 'NR == 1 {pid = $2} $2 == pid && /Collected/ {print $NF}' | awk '{print $NF}'; }
    for who in $WHO; do
        case $who in
            vantel) set -- env VANTEL_TOOLKIT=gtk3 "$B/vantel" bench/container/cnt.rex ;;
            vantel4) set -- env VANTEL_TOOLKIT=gtk4 "$B/vantel" bench/container/cnt.rex ;;
            vantels) set -- env VANTEL_TOOLKIT=gtk3 "$B/vantel" bench/container/cnt.rex ;;
            vantel4s) set -- env VANTEL_TOOLKIT=gtk4 "$B/vantel" bench/container/cnt.rex ;;
            tk|tkplain) set -- wish bench/container/cnt_tk.tcl ;;
            gtk) set -- "$B/bench/container/bench_cnt_gtk" ;;
        esac
        extra=""
        [ $who = tkplain ] && extra=plain
        case $who in vantels|vantel4s) extra=stems ;; esac
        full=$(ir "$@" $N $extra)
        none=$(ir "$@" 0 $extra)
        echo "$who $full $none" | awk '{ printf "  %-10s %10.1f\n", $1, ($2 - $3) / 1e6 }'
    done
fi
