#!/bin/sh
# The spread of each ratio over several runs of bench/run.sh: given the
# saved outputs, prints the main table's rows with the lowest and highest
# of each ratio column (vantel / C, / Tk, / Py; the GTK 4 backend / C GTK 4,
# / Tk, / the GTK 3 backend) over the runs, then the
# same for the ratios of the container, drawing and threads lines.
#   sh bench/run.sh > run1.txt; ...; sh bench/spread.sh run1.txt run2.txt run3.txt
[ $# -ge 2 ] || { echo "usage: $0 RUN-OUTPUT RUN-OUTPUT..." >&2; exit 2; }
awk '
  function keep(key, x) {
    if (x !~ /^[0-9.]+$/) return
    if (!(key in lo)) { lo[key] = hi[key] = x; order[++n] = key }
    if (x + 0 < lo[key] + 0) lo[key] = x
    if (x + 0 > hi[key] + 0) hi[key] = x
    runs[key]++
  }
  FNR == 1 { table = 0 }
  # the main table: | label | vantel | vantel4 | C GTK 3 | ... | /C | /Tk | /Py | 4/C4 | 4/Tk | 4/3 |
  # (the ratio columns are those whose heading has a "/")
  /^\| *\| *vantel/ {
    table = 1
    ncol = split($0, head, "|")
    for (i = 1; i <= ncol; i++) { h = head[i]; gsub(/ /, "", h); head[i] = h; if (h ~ /\//) ratios[h] = 1 }
    next
  }
  /^$/ { table = 0 }
  table && /^\| [^-]/ {
    split($0, f, "|")
    label = f[2]; gsub(/^ +| +$/, "", label)
    for (i = 3; i <= ncol; i++) if (head[i] ~ /\//) { x = f[i]; gsub(/ /, "", x); keep(label "\t" head[i], x) }
    next
  }
  # the other scripts: "vantel/Tk: 1.12 x; vantel/C GTK: 2.48 x (extra: ...)",
  # "vantel / C: lines  1.22  rects  2.77", "... ratio 5"
  /^== / { sect = $2; sub(/[:,]$/, "", sect) }
  /ratio [0-9.]+$/ { x = $0; sub(/.*ratio /, "", x); h = $0; sub(/:.*/, "", h); sub(/^ +/, "", h); keep(h, x); next }
  /vantel ?\/ ?(Tk|C)[ :]/ && !/by round/ {
    line = $0
    gsub(/\([0-9., s]+\)/, "", line)         # the loop times in a heading
    gsub(/[()]/, ";", line)
    sub(/^ +/, "", line)
    m = split(line, clause, ";")
    head = ""
    for (j = 1; j <= m; j++) {
      c = clause[j]
      if (c ~ /:/) { h = c; sub(/:.*/, "", h); gsub(/^ +| +$/, "", h); head = sect ": " h; sub(/^[^:]*:/, "", c) }
      k = split(c, w, / +/)
      name = ""
      for (i = 1; i <= k; i++) {
        if (w[i] == "" || w[i] == "x") continue
        if (w[i] ~ /^[0-9.]+$/) { keep(head (name == "" ? "" : ": " name), w[i]); name = "" }
        else name = (name == "" ? w[i] : name " " w[i])
      }
    }
  }
  END {
    split("/C /Tk /Py 4/C4 4/Tk 4/3", cols, " ")
    printf "| %-66s |", "(lowest-highest ratio over the runs)"
    for (j = 1; j <= 6; j++) printf " %11s |", cols[j]
    printf "\n|---|"
    for (j = 1; j <= 6; j++) printf "---:|"
    printf "\n"
    for (i = 1; i <= n; i++) {
      split(order[i], p, "\t")
      if (p[2] == "" || (p[1] in done)) continue
      done[p[1]] = 1
      printf "| %-66s |", p[1]
      for (j = 1; j <= 6; j++) printf " %11s |", cellr(p[1] "\t" cols[j])
      printf "\n"
    }
    printf "\n"
    for (i = 1; i <= n; i++) {
      split(order[i], p, "\t")
      if (p[2] == "") printf "  %-70s %s - %s (%d runs)\n", p[1], lo[order[i]], hi[order[i]], runs[order[i]]
    }
  }
  function cellr(k) { return (k in lo) ? lo[k] "-" hi[k] : "-" }' "$@"
