#!/bin/sh
# Builds everything and prints the benchmark figures (not a test) in one
# table: vantel, plain C GTK 3, Tk and PyGObject side by side, the same work
# measured the same way on every side, with ratios.
#   calls     DW_ calls that do no toolkit work, against bare external
#             functions that convert and format the same way (the C column)
#   tick      a 0 ms timer into a routine of each language
#   start-up  start to the first window mapped, and peak memory, cold and warm
#   fills     list boxes, trees and a 10 MB edit, until drawn and idle
#             (bench/settle.h says what that means)
#   rounds    memory kept per window create/destroy round
#   and then bench/container/run.sh, bench/drawing/run.sh and
#   bench/threads/run.sh (container fills, drawing, threads)
# Wall times are medians of RUNS runs (5; RUNS_BIG for the 10^6 fills, 3),
# the sides taking turns run by run so that a busy moment of the machine
# falls on all of them;
# instruction counts (valgrind --tool=callgrind) are per call or tick, from
# the difference of two run lengths, so start-up cancels out.
set -e
cd "$(dirname "$0")/.."

# What only the benchmarks need (the tests' set-up stays lean).
PY=/usr/bin/python3
EXTRA_PACKAGES="tk python3-gi python3-gi-cairo gir1.2-gtk-3.0" \
    VANTEL_CMAKE_OPTIONS=-DVANTEL_BENCH=ON sh scripts/setup.sh >/dev/null
B=build
RUNS=${RUNS:-5}
RUNS_BIG=${RUNS_BIG:-3}
CALLS=${CALLS:-1000000}

# SECTIONS picks some of: calls tick startup fills rounds container drawing threads
SECTIONS=${SECTIONS:-"calls tick startup fills rounds container drawing threads"}
want() { case " $SECTIONS " in *" $1 "*) return 0 ;; *) return 1 ;; esac; }

. bench/common.sh
OUT=$(mktemp)
# (common.sh's own clean-up too: the server it may have started)
trap 'rm -f "$OUT" ${display_file:+"$display_file"}; [ -z "${XVFB:-}" ] || kill $XVFB 2>/dev/null || true' EXIT
# warm the server once (it keeps its set-up: -noreset)
$B/bench/bench_maptime $B/bench/bench_gtk_hello >/dev/null || true

# record CASE SIDE VALUE
record() { echo "$1 $2 $3" >> "$OUT"; }
# instructions COMMAND...: total instructions of one run under callgrind
instructions() {
    f=$(mktemp)
    valgrind --tool=callgrind --callgrind-out-file="$f" "$@" >/dev/null 2>&1
    awk '/^(summary|totals):/ {print $2; exit}' "$f"
    rm -f "$f"
}
# per_unit N1 N2 CMD-WITH-@N@: instructions per unit between two lengths
per_unit() {
    n1=$1 n2=$2; shift 2
    a=$(instructions $(echo "$@" | sed "s/@N@/$n1/g"))
    b=$(instructions $(echo "$@" | sed "s/@N@/$n2/g"))
    echo $(( (b - a) / (n2 - n1) ))
}

if want calls; then
echo "calls..." >&2
for r in $(seq $RUNS); do   # taking turns, as everywhere
    $B/bench/bench_minihost bench/calls.rex "BARE $CALLS" >> "$OUT.bare"
    $B/vantel bench/calls.rex DW $CALLS >> "$OUT.dw"
done
for f in bare dw; do
    side=C; [ $f = dw ] && side=vantel
    e=$(awk '{print $3}' "$OUT.$f" | median)
    record call_rgb_us $side "$(awk '{print $4}' "$OUT.$f" | median | awk -v n=$CALLS -v e=$e '{printf "%.3f", ($1 - e) / n * 1e6}')"
    record call_or_us $side "$(awk '{print $5}' "$OUT.$f" | median | awk -v n=$CALLS -v e=$e '{printf "%.3f", ($1 - e) / n * 1e6}')"
done
rm -f "$OUT.bare" "$OUT.dw"
loop_bare=$(per_unit 20000 40000 $B/bench/bench_minihost bench/calls.rex "BARE @N@ empty")
loop_dw=$(per_unit 20000 40000 $B/vantel bench/calls.rex DW @N@ empty)
record call_rgb_ir C $(( $(per_unit 20000 40000 $B/bench/bench_minihost bench/calls.rex "BARE @N@ rgb") - loop_bare ))
record call_rgb_ir vantel $(( $(per_unit 20000 40000 $B/vantel bench/calls.rex DW @N@ rgb) - loop_dw ))
record call_or_ir C $(( $(per_unit 20000 40000 $B/bench/bench_minihost bench/calls.rex "BARE @N@ or") - loop_bare ))
record call_or_ir vantel $(( $(per_unit 20000 40000 $B/vantel bench/calls.rex DW @N@ or) - loop_dw ))

fi

if want tick; then
echo "ticks..." >&2
for r in $(seq $RUNS); do
    echo "C $($B/bench/bench_gtk_timer 100000 | awk '{print $3}')"
    echo "vantel $($B/vantel bench/timer.rex 100000 | awk '{print $3}')"
    echo "Tk $(wish bench/tk_timer.tcl 100000 | awk '{print $3}')"
    echo "Py $($PY bench/py_timer.py 100000 | awk '{print $3}')"
done > "$OUT.tick"
for side in C vantel Tk Py; do
    s=$(awk -v s=$side '$1 == s {print $2}' "$OUT.tick" | median)
    record tick_us $side "$(awk -v s=$s 'BEGIN {printf "%.2f", s * 10}')"
done
rm -f "$OUT.tick"
record tick_ir C "$(per_unit 10000 20000 $B/bench/bench_gtk_timer @N@)"
record tick_ir vantel "$(per_unit 10000 20000 $B/vantel bench/timer.rex @N@)"
record tick_ir Tk "$(per_unit 10000 20000 wish bench/tk_timer.tcl @N@)"
record tick_ir Py "$(per_unit 10000 20000 $PY bench/py_timer.py @N@)"

fi

if want startup; then
echo "start-up..." >&2
# Cold: as the first GTK client of a display, which finds no visuals that an
# earlier one left on the root window (GDK_VISUALS) and so sets up GL to
# choose them.  Warm: with them there.
mapped() {   # cold|warm SIDE COMMAND...
    how=$1 side=$2; shift 2
    for r in $(seq $RUNS); do
        [ $how = cold ] && xprop -root -remove GDK_VISUALS
        $B/bench/bench_maptime "$@"
    done > "$OUT.map"
    record startup_${how}_ms $side "$(sed 's/map_ms=\([0-9.]*\).*/\1/' "$OUT.map" | median)"
    record peak_${how}_mb $side "$(sed 's/.*peak_kb=\([0-9]*\)/\1/' "$OUT.map" | median | awk '{printf "%.1f", $1 / 1024}')"
    rm -f "$OUT.map"
}
for how in cold warm; do
    mapped $how C $B/bench/bench_gtk_hello
    mapped $how vantel $B/vantel bench/hello.rex
    mapped $how Tk wish bench/tk_hello.tcl
    mapped $how Py $PY bench/py_hello.py
done
mapped cold C_nogl env GDK_GL=disable $B/bench/bench_gtk_hello

fi

if want fills; then
echo "fills..." >&2
fill() {   # CASE N RUNS [LABEL]; the sides take turns, so a busy moment falls on all of them
    what=$1 n=$2 runs=$3 label=${4:-$1}
    for r in $(seq $runs); do
        $B/vantel bench/fill/fill.rex $what $n 2>/dev/null | sed 's/^/vantel /'
        $B/bench/fill/bench_fill_gtk $what $n 2>/dev/null | sed 's/^/C /'
        wish bench/fill/fill_tk.tcl $what $n 2>/dev/null | sed 's/^/Tk /'
        $PY bench/fill/fill.py $what $n 2>/dev/null | sed 's/^/Py /'
    done > "$OUT.fill"
    for side in vantel C Tk Py; do
        for c in $(awk -v s=$side '$1 == s {print $2}' "$OUT.fill" | sort -u); do
            v=$(awk -v s=$side -v c=$c '$1 == s && $2 == c {print $3}' "$OUT.fill" | median)
            record "$(echo $c | sed "s/^$what/$label/")" $side "$(awk -v v=$v 'BEGIN {printf "%.1f", v * 1000}')"
        done
    done
    rm -f "$OUT.fill"
}
fill lb_stem 100000 $RUNS lb_stem_1e5
fill lb_single 100000 $RUNS lb_single_1e5
fill lb_stem 1000000 $RUNS_BIG lb_stem_1e6
fill lb_single 1000000 $RUNS_BIG lb_single_1e6
fill tree_flat 10000 $RUNS
fill tree_nested 10000 $RUNS
fill mle 10 $RUNS

fi

if want rounds; then
echo "rounds..." >&2
record rounds_kb vantel "$($B/vantel bench/rounds/rounds.rex 2>/dev/null | awk '{print $2}')"
record rounds_kb C "$($B/bench/rounds/bench_rounds_gtk 2>/dev/null | awk '{print $2}')"
record rounds_kb Tk "$(wish bench/rounds/rounds_tk.tcl 2>/dev/null | awk '{print $2}')"
record rounds_kb Py "$($PY bench/rounds/rounds.py 2>/dev/null | awk '{print $2}')"

fi

awk '
  { v[$1, $2] = $3; if (!($1 in seen)) { seen[$1] = 1; order[++n] = $1 } }
  function cell(c, s) { return ((c, s) in v) && v[c, s] != "" ? v[c, s] : "-" }
  function ratio(c, s) { return ((c, s) in v) && v[c, s] > 0 && v[c, "vantel"] != "" ? sprintf("%.2f", v[c, "vantel"] / v[c, s]) : "-" }
  BEGIN {
    label["call_rgb_us"] = "DW_rgb(255,128,64), us a call, net of the loop (C: bare function)"
    label["call_or_us"] = "DW_or(5,2,8), us a call, net of the loop (C: bare function)"
    label["call_rgb_ir"] = "DW_rgb, instructions a call, net of the loop"
    label["call_or_ir"] = "DW_or, instructions a call, net of the loop"
    label["tick_us"] = "0 ms timer, us a tick"
    label["tick_ir"] = "0 ms timer, instructions a tick"
    label["startup_cold_ms"] = "hello window, start to mapped, ms (cold)"
    label["peak_cold_mb"] = "hello window, peak resident MB (cold)"
    label["startup_warm_ms"] = "hello window, start to mapped, ms (warm)"
    label["peak_warm_mb"] = "hello window, peak resident MB (warm)"
    label["lb_stem_1e5"] = "list box, 10^5 items at once, ms to drawn"
    label["lb_single_1e5"] = "list box, 10^5 single appends, ms to drawn"
    label["lb_stem_1e6"] = "list box, 10^6 items at once, ms to drawn"
    label["lb_single_1e6"] = "list box, 10^6 single appends, ms to drawn"
    label["tree_flat"] = "tree, 10^4 items flat, ms to drawn"
    label["tree_nested"] = "tree, 100 x 100 items, ms to drawn"
    label["mle_import"] = "MLE import 10 MB, ms (the call)"
    label["mle_import_drawn"] = "MLE import 10 MB, ms to drawn"
    label["mle_export"] = "MLE export 10 MB, ms"
    label["rounds_kb"] = "window with 50 controls, KB kept a round"
  }
  END {
    printf "| %-66s | %9s | %9s | %9s | %9s | %6s | %6s | %6s |\n", "", "vantel", "C GTK 3", "Tk", "PyGObject", "/C", "/Tk", "/Py"
    printf "|%s|%s|%s|%s|%s|%s|%s|%s|\n", "---", "---:", "---:", "---:", "---:", "---:", "---:", "---:"
    for (i = 1; i <= n; i++) {
      c = order[i]
      printf "| %-66s | %9s | %9s | %9s | %9s | %6s | %6s | %6s |\n", (c in label ? label[c] : c),
             cell(c, "vantel"), cell(c, "C"), cell(c, "Tk"), cell(c, "Py"), ratio(c, "C"), ratio(c, "Tk"), ratio(c, "Py")
    }
    if (("startup_cold_ms", "C_nogl") in v)
      printf "\nC GTK 3 hello with GDK_GL=disable, cold: mapped after %s ms, peak %s MB.\n", v["startup_cold_ms", "C_nogl"], v["peak_cold_mb", "C_nogl"]
  }' "$OUT"

# Containers, drawing and threads have scripts of their own (vantel against C).
for extra in container drawing threads; do
    if want $extra && [ -f bench/$extra/run.sh ]; then
        echo
        sh bench/$extra/run.sh
    fi
done
