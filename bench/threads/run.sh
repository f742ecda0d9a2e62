#!/bin/sh
# Thread figures (not a test), median of RUNS runs:
#   start: DW_thread_new of a procedure that only posts a semaphore, until it
#          has run, against pthread_create + a condition in C;
#   call:  one toolkit call made on another thread (handed to the GUI thread
#          and waited for), against g_main_context_invoke + GCond in C, and
#          the same call made on the GUI thread itself.
set -e
cd "$(dirname "$0")/../.."
B=${B:-build}
N=${THREADS:-1000}
M=${CALLS:-100000}
RUNS=${RUNS:-5}
# nothing beyond the tests' set-up
. bench/build.sh
bench_build "" bench_thread_floor bench/threads/bench_thread_floor

. bench/common.sh

out=/tmp/vantel_thread_bench.$$
for r in $(seq $RUNS); do
    "$B/vantel" bench/threads/threads.rex $N $M | sed 's/^/vantel /'
    "$B/bench/threads/bench_thread_floor" $N $M | sed 's/^/c /'
done > $out
pick() { awk -v w=$1 -v k=$2 '$1==w && $2==k {print $3}' $out | median; }
vs=$(pick vantel start); cs=$(pick c start)
vc=$(pick vantel call); cc=$(pick c call); vh=$(pick vantel here)
echo "== threads: $N starts, $M calls, median of $RUNS runs (microseconds)"
awk -v vs=$vs -v cs=$cs -v vc=$vc -v cc=$cc -v vh=$vh 'BEGIN {
  printf "  thread start, until its procedure runs: vantel %9.1f   C pthread %7.1f   ratio %.1f\n", vs, cs, vs/cs
  printf "  toolkit call from a thread (round trip): vantel %8.2f   C invoke %8.2f   ratio %.1f\n", vc, cc, vc/cc
  printf "  the same call on the GUI thread itself:  vantel %8.2f   (hand-over cost %.2f)\n", vh, vc-vh }'
rm -f $out
