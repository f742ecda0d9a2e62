#!/bin/sh
# Builds everything and prints the benchmark figures (not a test) in one
# table: vantel on each backend (VANTEL_TOOLKIT=gtk3: "vantel", =gtk4:
# "vantel4"), plain C GTK 3, plain C GTK 4, Tk and PyGObject side by side,
# the same work measured the same way on every side, with ratios; then the
# labelled extra lines (the same work done another way on one side), then
# the scripts of their own (bench/container, bench/drawing, bench/threads),
# once per backend.  Every GTK 4 side runs without GL (GDK_DEBUG=gl-disable
# GSK_RENDERER=cairo: Xvfb has no GPU, and the backend chooses the same on
# such a display); C GTK 4 sides exist where GTK is what is measured (the
# hello window, the fills).
#   calls          DW_ calls that do no toolkit work, against bare external
#                  functions that convert and format the same way (the C column)
#   tick           a 0 ms timer into a routine of each language
#   startup        start to the first window mapped, and peak memory, cold and
#                  warm; every GTK side with GDK_GL=disable, as vantel runs
#                  (the GL figures are extra lines)
#   startup-plain  say 'hello' under vantel and under stock regina: start to
#                  exit, and peak memory
#   fills          list boxes, trees and a 10 MB edit, until drawn and idle
#                  (bench/settle.h says what that means); the C side with a
#                  minimal model of its own as vantel has (GTK's stores are
#                  extra lines)
#   latency        from a procedure's last call to the pixels on the screen
#                  (bench/latency/watch.c): a label's text, a list append, a
#                  tree insert, a line on a render area
#   rounds         memory kept per window create/destroy round
#   container drawing threads   bench/<name>/run.sh
# Every section runs its sides in turns, one run of each side after the
# other, RUNS times (5; RUNS_BIG for the 10^6 fills, 3; LAT_RUNS for the
# latency, 5, each of LAT_N changes), so that a busy moment of the machine
# falls on all of them.  A wall time is the median of its runs; the ratio
# columns are of the medians, and the range table below the main one gives,
# for each row, the lowest and highest ratio of one round's runs.
# Instruction counts (valgrind --tool=callgrind) do not depend on the load:
# per call, tick or change from the difference of two run lengths (start-up
# cancels out), or of a whole run (start-up).  CALLGRIND=0 leaves them out.
# QUICK=1: one run of each side (RUNS=RUNS_BIG=LAT_RUNS=1, 10^5 calls), for
# a look in a few minutes; the figures then have no spread.
set -e
cd "$(dirname "$0")/.."

# What only the benchmarks need (the tests' set-up stays lean).
PY=/usr/bin/python3
EXTRA_PACKAGES="tk python3-gi python3-gi-cairo gir1.2-gtk-3.0" \
    VANTEL_CMAKE_OPTIONS=-DVANTEL_BENCH=ON sh scripts/setup.sh >/dev/null
B=build
if [ "${QUICK:-0}" != 0 ]; then
    RUNS=${RUNS:-1} RUNS_BIG=${RUNS_BIG:-1} LAT_RUNS=${LAT_RUNS:-1} CALLS=${CALLS:-100000}
fi
RUNS=${RUNS:-5}
RUNS_BIG=${RUNS_BIG:-3}
LAT_RUNS=${LAT_RUNS:-5}
LAT_N=${LAT_N:-15}
CALLS=${CALLS:-1000000}
CALLGRIND=${CALLGRIND:-1}

ALL="calls tick startup startup-plain fills latency rounds container drawing threads"
SECTIONS=${SECTIONS:-$ALL}
want() { case " $SECTIONS " in *" $1 "*) return 0 ;; *) return 1 ;; esac; }

. bench/common.sh
OUT=$(mktemp)
# (common.sh's own clean-up too: the server it may have started)
trap 'rm -f "$OUT" "$OUT".*; rm -f ${display_file:+"$display_file"}; [ -z "${XVFB:-}" ] || kill $XVFB 2>/dev/null || true' EXIT
# warm the server once (it keeps its set-up: -noreset)
$B/bench/bench_maptime $B/bench/bench_gtk_hello >/dev/null || true

# run CASE SIDE ROUND VALUE: one run's figure
run() { [ -z "$4" ] || echo "$1 $2 $3 $4" >> "$OUT"; }
# instructions COMMAND...: total instructions of one run under callgrind (of
# the program's own process: a child it forks reports its own)
instructions() {
    SETTLE_CPU_SCALE=20 valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
        awk -F'==' '/^==[0-9]+==/ && pid == "" {pid = $2} $2 == pid && /Collected/ {n = $NF} END {print n}' |
        awk '{print $NF + 0}'
}
# per_unit N1 N2 CMD-WITH-@N@: instructions per unit between two lengths
per_unit() {
    n1=$1 n2=$2; shift 2
    a=$(instructions $(echo "$@" | sed "s/@N@/$n1/g"))
    b=$(instructions $(echo "$@" | sed "s/@N@/$n2/g"))
    echo $(( (b - a) / (n2 - n1) ))
}
cg() { [ "$CALLGRIND" != 0 ]; }
GLOFF="env GDK_GL=disable"
# the two backends, and every GTK 4 side's GL setting
V3="env VANTEL_TOOLKIT=gtk3 $B/vantel"
V4="env VANTEL_TOOLKIT=gtk4 $B/vantel"
G4="env GDK_DEBUG=gl-disable GSK_RENDERER=cairo"
# on_backend gtk3|gtk4 FUNCTION ARGS...: with VANTEL_TOOLKIT exported (for
# valgrind, which does not follow an exec from env)
on_backend() { (VANTEL_TOOLKIT=$1; export VANTEL_TOOLKIT; shift; "$@"); }
# the GTK 4 sides' GL setting, exported likewise
gl4() { (GDK_DEBUG=gl-disable GSK_RENDERER=cairo; export GDK_DEBUG GSK_RENDERER; "$@"); }

if want calls; then
echo "calls..." >&2
for r in $(seq $RUNS); do
    $B/bench/bench_minihost bench/calls.rex "BARE $CALLS" | awk -v r=$r -v n=$CALLS \
        '{printf "call_rgb_us C %d %.3f\ncall_or_us C %d %.3f\n", r, ($4 - $3) / n * 1e6, r, ($5 - $3) / n * 1e6}' >> "$OUT"
    for side in vantel vantel4; do
        $([ $side = vantel ] && echo $V3 || echo $V4) bench/calls.rex DW $CALLS | awk -v r=$r -v n=$CALLS -v s=$side \
            '{printf "call_rgb_us %s %d %.3f\ncall_or_us %s %d %.3f\n", s, r, ($4 - $3) / n * 1e6, s, r, ($5 - $3) / n * 1e6}' >> "$OUT"
    done
done
if cg; then
    loop_bare=$(per_unit 20000 40000 $B/bench/bench_minihost bench/calls.rex "BARE @N@ empty")
    loop_dw=$(per_unit 20000 40000 $B/vantel bench/calls.rex DW @N@ empty)
    run call_rgb_ir C 1 $(( $(per_unit 20000 40000 $B/bench/bench_minihost bench/calls.rex "BARE @N@ rgb") - loop_bare ))
    run call_rgb_ir vantel 1 $(( $(per_unit 20000 40000 $B/vantel bench/calls.rex DW @N@ rgb) - loop_dw ))
    run call_or_ir C 1 $(( $(per_unit 20000 40000 $B/bench/bench_minihost bench/calls.rex "BARE @N@ or") - loop_bare ))
    run call_or_ir vantel 1 $(( $(per_unit 20000 40000 $B/vantel bench/calls.rex DW @N@ or) - loop_dw ))
fi
fi

if want tick; then
echo "ticks..." >&2
for r in $(seq $RUNS); do
    run tick_us C $r "$($B/bench/bench_gtk_timer 100000 | awk '{printf "%.2f", $3 * 10}')"
    run tick_us vantel $r "$($V3 bench/timer.rex 100000 | awk '{printf "%.2f", $3 * 10}')"
    run tick_us vantel4 $r "$($V4 bench/timer.rex 100000 | awk '{printf "%.2f", $3 * 10}')"
    run tick_us Tk $r "$(wish bench/tk_timer.tcl 100000 | awk '{printf "%.2f", $3 * 10}')"
    run tick_us Py $r "$($PY bench/py_timer.py 100000 | awk '{printf "%.2f", $3 * 10}')"
done
if cg; then
    run tick_ir C 1 "$(per_unit 10000 20000 $B/bench/bench_gtk_timer @N@)"
    run tick_ir vantel 1 "$(on_backend gtk3 per_unit 10000 20000 $B/vantel bench/timer.rex @N@)"
    run tick_ir vantel4 1 "$(on_backend gtk4 per_unit 10000 20000 $B/vantel bench/timer.rex @N@)"
    run tick_ir Tk 1 "$(per_unit 10000 20000 wish bench/tk_timer.tcl @N@)"
    run tick_ir Py 1 "$(per_unit 10000 20000 $PY bench/py_timer.py @N@)"
fi
fi

if want startup; then
echo "start-up..." >&2
# Cold: as the first GTK client of a display, which finds no visuals that an
# earlier one left on the root window (GDK_VISUALS) and, with GL on, sets up
# GL to choose them.  Warm: with them there (the round's first run, C with
# GL, leaves them).  vantel turns GL off for its display (dw_init), so the
# C and PyGObject columns run with GDK_GL=disable too; their runs with GTK's
# default (GL on) are the extra sides C_gl and Py_gl.
mapped() {   # cold|warm SIDE ROUND COMMAND...
    how=$1 side=$2 r=$3; shift 3
    [ $how = cold ] && xprop -root -remove GDK_VISUALS 2>/dev/null
    $B/bench/bench_maptime "$@" | sed 's/map_ms=\([0-9.]*\) peak_kb=\([0-9]*\)/\1 \2/' |
        awk -v how=$how -v s=$side -v r=$r \
            '{printf "startup_%s_ms %s %d %s\npeak_%s_mb %s %d %.1f\n", how, s, r, $1, how, s, r, $2 / 1024}' >> "$OUT"
}
for r in $(seq $RUNS); do
    for how in cold warm; do
        mapped $how C_gl $r $B/bench/bench_gtk_hello
        mapped $how C $r $GLOFF $B/bench/bench_gtk_hello
        mapped $how vantel $r $V3 bench/hello.rex
        mapped $how vantel4 $r $V4 bench/hello.rex
        mapped $how C4 $r $G4 $B/bench/bench_gtk4_hello
        mapped $how Tk $r wish bench/tk_hello.tcl
        mapped $how Py $r $GLOFF $PY bench/py_hello.py
        mapped $how Py_gl $r $PY bench/py_hello.py
    done
done
if cg; then
    # the whole run of a hello window that ends 100 ms after it is shown
    # (GDK_GL set for valgrind itself: it does not follow an exec from env)
    run startup_ir C 1 "$(GDK_GL=disable; export GDK_GL; instructions $B/bench/bench_gtk_hello quit)"
    run startup_ir vantel 1 "$(on_backend gtk3 instructions $B/vantel bench/hello.rex quit)"
    run startup_ir vantel4 1 "$(on_backend gtk4 instructions $B/vantel bench/hello.rex quit)"
    run startup_ir C4 1 "$(gl4 instructions $B/bench/bench_gtk4_hello quit)"
    run startup_ir Tk 1 "$(instructions wish bench/tk_hello.tcl quit)"
    run startup_ir Py 1 "$(GDK_GL=disable; export GDK_GL; instructions $PY bench/py_hello.py quit)"
    run startup_ir C_gl 1 "$(instructions $B/bench/bench_gtk_hello quit)"
fi
fi

if want startup-plain; then
echo "start-up without a window..." >&2
for r in $(seq $RUNS); do
    for side in vantel vantel4 regina; do
        case $side in vantel) cmd="$V3" ;; vantel4) cmd="$V4" ;; *) cmd=regina ;; esac
        $B/bench/bench_exectime $cmd bench/say.rex |
            sed 's/run_ms=\([0-9.]*\) peak_kb=\([0-9]*\)/\1 \2/' |
            awk -v s=$side -v r=$r '{printf "plain_ms %s %d %s\nplain_mb %s %d %.1f\n", s, r, $1, s, r, $2 / 1024}' >> "$OUT"
    done
done
if cg; then
    run plain_ir vantel 1 "$(on_backend gtk3 instructions $B/vantel bench/say.rex)"
    run plain_ir vantel4 1 "$(on_backend gtk4 instructions $B/vantel bench/say.rex)"
    run plain_ir regina 1 "$(instructions regina bench/say.rex)"
fi
fi

if want fills; then
echo "fills..." >&2
fill() {   # CASE N RUNS [LABEL]
    what=$1 n=$2 runs=$3 label=${4:-$1}
    for r in $(seq $runs); do
        {
            $V3 bench/fill/fill.rex $what $n 2>/dev/null | sed 's/^/vantel /'
            $V4 bench/fill/fill.rex $what $n 2>/dev/null | sed 's/^/vantel4 /'
            $B/bench/fill/bench_fill_gtk $what $n 2>/dev/null | sed 's/^/C /'
            [ $what = mle ] || $G4 $B/bench/fill/bench_fill_gtk4 $what $n 2>/dev/null | sed 's/^/C4 /'
            [ $what = mle ] || $B/bench/fill/bench_fill_gtk $what $n stock 2>/dev/null | sed 's/^/C_stock /'
            wish bench/fill/fill_tk.tcl $what $n 2>/dev/null | sed 's/^/Tk /'
            $PY bench/fill/fill.py $what $n 2>/dev/null | sed 's/^/Py /'
        } | awk -v r=$r -v what=$what -v label=$label \
            '{ c = $2; sub("^" what, label, c); printf "%s %s %d %.2f\n", c, $1, r, $3 * 1000 }' >> "$OUT"
    done
}
fill lb_single 100 $RUNS lb_single_100
fill lb_stem 100000 $RUNS lb_stem_1e5
fill lb_single 100000 $RUNS lb_single_1e5
fill lb_stem 1000000 $RUNS_BIG lb_stem_1e6
fill lb_single 1000000 $RUNS_BIG lb_single_1e6
fill tree_flat 100 $RUNS tree_flat_100
fill tree_flat 10000 $RUNS
fill tree_nested 10000 $RUNS
fill mle 10 $RUNS
# Memory a list box row costs: the peak of a run with 10^6 rows from a stem
# less the peak with 10^5, over the 9 x 10^5 rows between (the program's
# own copy of the texts included: the stem, the Tcl list, the C array); and
# what the list keeps itself: the peak with 10^6 rows less that of the same
# run with the list left empty ("data"), a row.
fill_cmd() {   # SIDE: the command of that side's fill
    case $1 in
        vantel) echo "$V3 bench/fill/fill.rex" ;;
        vantel4) echo "$V4 bench/fill/fill.rex" ;;
        C) echo "$B/bench/fill/bench_fill_gtk" ;;
        C4) echo "$G4 $B/bench/fill/bench_fill_gtk4" ;;
        Tk) echo "wish bench/fill/fill_tk.tcl" ;;
        Py) echo "$PY bench/fill/fill.py" ;;
    esac
}
peak_kb() { $B/bench/bench_exectime "$@" 2>/dev/null | sed -n 's/.*peak_kb=\([0-9]*\).*/\1/p'; }
for r in $(seq $RUNS_BIG); do
    for side in vantel vantel4 C C4 Tk Py; do
        small=$(peak_kb $(fill_cmd $side) lb_stem 100000)
        big=$(peak_kb $(fill_cmd $side) lb_stem 1000000)
        data=$(peak_kb $(fill_cmd $side) lb_stem 1000000 data)
        [ -n "$small" ] && [ -n "$big" ] && [ -n "$data" ] || continue
        run lb_peak_1e6_mb $side $r "$(echo "$big" | awk '{printf "%.1f", $1 / 1024}')"
        run lb_row_bytes $side $r "$(echo "$small $big" | awk '{printf "%.1f", ($2 - $1) * 1024 / 900000}')"
        run lb_kept_bytes $side $r "$(echo "$data $big" | awk '{printf "%.1f", ($2 - $1) * 1024 / 1000000}')"
    done
done
if cg; then
    # a fill of 10^5 rows from a stem, the whole run (start-up included:
    # the hello window's count above is most of it)
    run lb_stem_1e5_ir vantel 1 "$(on_backend gtk3 instructions $B/vantel bench/fill/fill.rex lb_stem 100000)"
    run lb_stem_1e5_ir vantel4 1 "$(on_backend gtk4 instructions $B/vantel bench/fill/fill.rex lb_stem 100000)"
    run lb_stem_1e5_ir C 1 "$(instructions $B/bench/fill/bench_fill_gtk lb_stem 100000)"
    run lb_stem_1e5_ir C4 1 "$(gl4 instructions $B/bench/fill/bench_fill_gtk4 lb_stem 100000)"
    run lb_stem_1e5_ir Tk 1 "$(instructions wish bench/fill/fill_tk.tcl lb_stem 100000)"
fi
fi

if want latency; then
echo "latency..." >&2
lat_cmd() {   # SIDE: the command of that side
    case $1 in
        vantel) echo "$V3 bench/latency/lat.rex" ;;
        vantel4) echo "$V4 bench/latency/lat.rex" ;;
        C) echo "$B/bench/latency/bench_latency_gtk" ;;
        Tk) echo "wish bench/latency/lat_tk.tcl" ;;
        Py) echo "$PY bench/latency/lat.py" ;;
    esac
}
for r in $(seq $LAT_RUNS); do
    for what in label list tree line; do
        for side in vantel vantel4 C Tk Py; do
            # the median of the run's changes, to the last damage of each
            $(lat_cmd $side) $what $LAT_N 2>/dev/null | $B/bench/latency/bench_latency_watch |
                awk '$2 != "none" {print $3}' | median |
                awk -v w=$what -v s=$side -v r=$r 'NF {printf "lat_%s %s %d %s\n", w, s, r, $1}' >> "$OUT"
        done
    done
done
if cg; then
    for what in label list tree line; do
        for side in vantel vantel4 C Tk Py; do
            case $side in vantel) b=gtk3 ;; vantel4) b=gtk4 ;; *) b= ;; esac
            run lat_${what}_ir $side 1 "$(on_backend "${b:-gtk3}" per_unit 5 25 $(lat_cmd $side | sed 's/^env VANTEL_TOOLKIT=gtk[34] //') $what @N@)"
        done
    done
fi
fi

if want rounds; then
echo "rounds..." >&2
for r in $(seq 3); do
    run rounds_kb vantel $r "$($V3 bench/rounds/rounds.rex 2>/dev/null | awk '{print $2}')"
    run rounds_kb vantel4 $r "$($V4 bench/rounds/rounds.rex 2>/dev/null | awk '{print $2}')"
    run rounds_kb C $r "$($B/bench/rounds/bench_rounds_gtk 2>/dev/null | awk '{print $2}')"
    run rounds_kb Tk $r "$(wish bench/rounds/rounds_tk.tcl 2>/dev/null | awk '{print $2}')"
    run rounds_kb Py $r "$($PY bench/rounds/rounds.py 2>/dev/null | awk '{print $2}')"
done
fi

[ -s "$OUT" ] && awk '
  function med(c, s,   n, i, j, t, a) {
    n = cnt[c, s]
    for (i = 1; i <= n; i++) a[i] = val[c, s, i]
    for (i = 2; i <= n; i++) { t = a[i]; for (j = i - 1; j >= 1 && a[j] > t; j--) a[j + 1] = a[j]; a[j + 1] = t }
    return a[int((n + 1) / 2)]
  }
  function cell(c, s) { return cnt[c, s] ? med(c, s) : "-" }
  # the median of side a over that of side b
  function ratio2(c, a, b,   m) { if (!cnt[c, a] || !cnt[c, b]) return "-"; m = med(c, b); return m > 0 ? sprintf("%.2f", med(c, a) / m) : "-" }
  function ratio(c, s) { return ratio2(c, "vantel", s) }
  # the lowest and highest ratio of one round: the r-th run of a over the r-th of b
  function range2(c, a, b,   r, lo, hi, x, k) {
    if (!cnt[c, a] || !cnt[c, b] || cnt[c, b] < 2) return "-"
    for (r = 1; r <= cnt[c, b] && r <= cnt[c, a]; r++) {
      if (round[c, b, r] == "" || round[c, a, r] == "" || round[c, b, r] <= 0) continue
      x = round[c, a, r] / round[c, b, r]
      if (!k++) lo = hi = x
      if (x < lo) lo = x
      if (x > hi) hi = x
    }
    return k ? sprintf("%.2f-%.2f", lo, hi) : "-"
  }
  function range(c, s) { return range2(c, "vantel", s) }
  {
    c = $1; s = $2
    if (!(c in seen)) { seen[c] = 1; order[++n] = c }
    val[c, s, ++cnt[c, s]] = $4
    round[c, s, $3] = $4
    sides[c] = sides[c] " " s
  }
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
    label["startup_ir"] = "hello window to 100 ms after shown, instructions (millions)"
    label["plain_ms"] = "say hello, start to exit, ms"
    label["plain_mb"] = "say hello, peak resident MB"
    label["plain_ir"] = "say hello, instructions (millions)"
    label["lb_single_100"] = "list box, 100 single appends, ms to drawn"
    label["lb_stem_1e5"] = "list box, 10^5 items at once, ms to drawn"
    label["lb_single_1e5"] = "list box, 10^5 single appends, ms to drawn"
    label["lb_stem_1e6"] = "list box, 10^6 items at once, ms to drawn"
    label["lb_single_1e6"] = "list box, 10^6 single appends, ms to drawn"
    label["tree_flat_100"] = "tree, 100 items flat, ms to drawn"
    label["tree_flat"] = "tree, 10^4 items flat, ms to drawn"
    label["tree_nested"] = "tree, 100 x 100 items, ms to drawn"
    label["mle_import"] = "MLE import 10 MB, ms (the call)"
    label["mle_import_drawn"] = "MLE import 10 MB, ms to drawn (Tk: to its text sync)"
    label["mle_export"] = "MLE export 10 MB, ms"
    label["lat_label"] = "latency, label text, ms to pixels on the screen"
    label["lat_list"] = "latency, list append, ms to pixels on the screen"
    label["lat_tree"] = "latency, tree insert, ms to pixels on the screen"
    label["lat_line"] = "latency, render-area line, ms to pixels on the screen"
    label["lat_label_ir"] = "latency, label text, instructions a change"
    label["lat_list_ir"] = "latency, list append, instructions a change"
    label["lat_tree_ir"] = "latency, tree insert, instructions a change"
    label["lat_line_ir"] = "latency, render-area line, instructions a change"
    label["rounds_kb"] = "window with 50 controls, KB kept a round"
    label["lb_peak_1e6_mb"] = "list box, 10^6 items at once, peak resident MB"
    label["lb_row_bytes"] = "list box, bytes a row (peak at 10^6 less at 10^5, a row)"
    label["lb_kept_bytes"] = "list box, bytes a row the list keeps (10^6: peak less without it)"
    label["lb_stem_1e5_ir"] = "list box, 10^5 items at once, whole run, instructions (millions)"
    extra["C_gl"] = "C GTK 3 with GL (GTK default)"
    extra["Py_gl"] = "PyGObject with GL (GTK default)"
    extra["C_stock"] = "C GTK 3 with GtkListStore / GtkTreeStore"
    extra["regina"] = "stock regina"
    million["startup_ir"] = million["plain_ir"] = million["lb_stem_1e5_ir"] = 1
  }
  function show(c, x) { return (million[c] && x != "-") ? sprintf("%.1f", x / 1e6) : x }
  function lbl(c) { return c in label ? label[c] : c }
  END {
    # vantel on GTK 3 against the others, vantel on GTK 4 against C GTK 4,
    # Tk and vantel on GTK 3 (4/3 below 1: the GTK 4 backend is faster)
    printf "| %-66s | %9s | %9s | %9s | %9s | %9s | %9s | %6s | %6s | %6s | %6s | %6s | %6s |\n", "", "vantel", "vantel4", "C GTK 3", "C GTK 4", "Tk", "PyGObject", "/C", "/Tk", "/Py", "4/C4", "4/Tk", "4/3"
    printf "|%s|%s|%s|%s|%s|%s|%s|%s|%s|%s|%s|%s|%s|\n", "---", "---:", "---:", "---:", "---:", "---:", "---:", "---:", "---:", "---:", "---:", "---:", "---:"
    for (i = 1; i <= n; i++) {
      c = order[i]
      if (!cnt[c, "C"] && !cnt[c, "C4"] && !cnt[c, "Tk"] && !cnt[c, "Py"] && !cnt[c, "vantel4"]) continue
      printf "| %-66s | %9s | %9s | %9s | %9s | %9s | %9s | %6s | %6s | %6s | %6s | %6s | %6s |\n", lbl(c),
             show(c, cell(c, "vantel")), show(c, cell(c, "vantel4")), show(c, cell(c, "C")), show(c, cell(c, "C4")),
             show(c, cell(c, "Tk")), show(c, cell(c, "Py")),
             ratio(c, "C"), ratio(c, "Tk"), ratio(c, "Py"),
             ratio2(c, "vantel4", "C4"), ratio2(c, "vantel4", "Tk"), ratio2(c, "vantel4", "vantel")
    }
    printf "\nRatios by round (lowest-highest of one round'"'"'s runs):\n"
    printf "| %-66s | %11s | %11s | %11s | %11s | %11s | %11s |\n", "", "/C", "/Tk", "/Py", "4/C4", "4/Tk", "4/3"
    printf "|%s|%s|%s|%s|%s|%s|%s|\n", "---", "---:", "---:", "---:", "---:", "---:", "---:"
    for (i = 1; i <= n; i++) {
      c = order[i]
      r1 = range(c, "C"); r2 = range(c, "Tk"); r3 = range(c, "Py")
      r4 = range2(c, "vantel4", "C4"); r5 = range2(c, "vantel4", "Tk"); r6 = range2(c, "vantel4", "vantel")
      if (r1 r2 r3 r4 r5 r6 == "------") continue
      printf "| %-66s | %11s | %11s | %11s | %11s | %11s | %11s |\n", lbl(c), r1, r2, r3, r4, r5, r6
    }
    printf "\nExtra lines (the same work done another way on one side):\n"
    for (i = 1; i <= n; i++) {
      c = order[i]
      for (s in extra) if (cnt[c, s])
        printf "  %s: %s %s, vantel %s (vantel / it %s, by round %s)\n", lbl(c), extra[s], show(c, cell(c, s)),
               show(c, cell(c, "vantel")), ratio(c, s), range(c, s)
    }
  }' "$OUT"

# Containers, drawing and threads have scripts of their own (vantel against
# C), run once per backend.
for extra in container drawing threads; do
    if want $extra && [ -f bench/$extra/run.sh ]; then
        for backend in gtk3 gtk4; do
            echo
            echo "== $extra, VANTEL_TOOLKIT=$backend"
            VANTEL_TOOLKIT=$backend RUNS=$RUNS CALLGRIND=$CALLGRIND QUICK=${QUICK:-0} sh bench/$extra/run.sh || true
        done
    fi
done
