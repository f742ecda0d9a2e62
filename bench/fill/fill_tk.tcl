# The fill benchmarks, Tk side: the same cases as bench/fill/fill.rex, until
# drawn and idle by the same rule (bench/settle.tcl: that of bench/settle.h).
# Prints "<case> <seconds>".
#   wish fill_tk.tcl lb_stem N | lb_single N | tree_flat N | tree_nested N | mle N
lassign $argv what n mode
if {$n eq ""} { set n 100000 }
wm geometry . 300x400+0+0

source [file join [file dirname [info script]] .. settle.tcl]
proc report {what s} { puts [format "%s %.4f" $what $s] }

switch -glob -- $what {
    lb_* { listbox .x; pack .x -fill both -expand 1 }
    tree_* { ttk::treeview .x -show tree; pack .x -fill both -expand 1 }
    mle { text .x -wrap none; pack .x -fill both -expand 1 }
    default { exit 2 }
}
settle [begin]
# the pause every side takes before its clock starts (bench/settle.h)
after 500 {set ::paused 1}
vwait ::paused
settle [begin]

switch -- $what {
    lb_stem {
        set items {}
        for {set i 1} {$i <= $n} {incr i} { lappend items "Item $i" }
        set t0 [begin]
        # "data": the list only, the list box left empty (bench/run.sh)
        if {$mode ne "data"} { .x insert end {*}$items }
        report $what [settle $t0]
    }
    lb_single {
        set t0 [begin]
        for {set i 1} {$i <= $n} {incr i} { .x insert end "Item $i" }
        report $what [settle $t0]
    }
    tree_flat {
        set t0 [begin]
        for {set i 1} {$i <= $n} {incr i} { .x insert {} end -text "Item $i" -values [list $i] }
        report $what [settle $t0]
    }
    tree_nested {
        set t0 [begin]
        for {set p 0} {$p < 100} {incr p} {
            set top [.x insert {} end -text "Parent $p" -values [list $p]]
            for {set c 0} {$c < $n / 100 - 1} {incr c} { .x insert $top end -text "Child $p.$c" -values [list $c] }
        }
        report $what [settle $t0]
    }
    mle {
        set line "The quick brown fox jumps over the lazy dog; \u00fc\u00df\u20ac 0123456789\n"
        set big [string repeat $line [expr {$n * 1024 * 1024 / [string length [encoding convertto utf-8 $line]]}]]
        set t0 [begin]
        .x insert 1.0 $big
        report mle_import [expr {[now] - $t0}]
        # Tk lays a text out in timed steps in the background; "sync" waits
        # until that is done, so the clock stops when the layout is complete
        # (the GTK sides lay out in idle callbacks that the settle rule sees)
        .x sync
        report mle_import_drawn [settle $t0]
        set t0 [now]
        set out [.x get 1.0 end-1c]
        report mle_export [expr {[now] - $t0}]
        if {$out ne $big} { puts stderr "mle: the export differs from the import" }
    }
}
exit
