# Sourced by the benchmark scripts: an X server of their own when no display
# is set (Xvfb picks a free display number; -noreset keeps it set up between
# clients, so warming it once counts), and the median of a column.
if [ -z "$DISPLAY" ]; then
    display_file=$(mktemp)
    Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
    XVFB=$!
    trap 'kill $XVFB 2>/dev/null || true; rm -f "$display_file"' EXIT
    for i in $(seq 50); do [ -s "$display_file" ] && break; sleep 0.1; done
    DISPLAY=":$(cat "$display_file")"
    export DISPLAY
fi

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
