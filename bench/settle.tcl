# settle.tcl - "drawn and idle" for the Tk benchmarks, by the rule of
# bench/settle.h (sourced by fill_tk.tcl, draw_tk.tcl and cnt_tk.tcl):
# 2 ms slices; a slice that used 1 ms of CPU or more (/proc/self/schedstat),
# or idle slices adding up to 5 ms, is busy; idle once 50 ms pass without a
# busy slice.  settle.h also counts every slice busy until the view has
# painted: Tk paints from idle callbacks, which a slice's vwait runs before
# the slice's timer fires, so at the end of every slice the view has painted
# (and, as in settle.h, the slice in which it painted counts by its CPU).
# SETTLE_CPU_SCALE in the environment multiplies the two CPU amounts, as in
# settle.h (runs under valgrind).
#   set t0 [begin]; ...the work...; set seconds [settle $t0]

proc now {} { return [expr {[clock microseconds] / 1e6}] }
proc cpu {} {
    set f [open /proc/self/schedstat]
    set l [read $f]
    close $f
    return [expr {[lindex $l 0] / 1e6}]
}
# the start of the work: returns the start time
proc begin {} { return [now] }
# runs the loop until settled; returns the seconds from t0 to the end of the
# last busy slice
proc settle {t0} {
    set k 1
    if {[info exists ::env(SETTLE_CPU_SCALE)] && [string is double -strict $::env(SETTLE_CPU_SCALE)]
        && $::env(SETTLE_CPU_SCALE) > 0} { set k $::env(SETTLE_CPU_SCALE) }
    set mark [now]
    set spent 0
    while 1 {
        set c [cpu]
        after 2 {set ::slice 1}
        vwait ::slice
        set d [expr {[cpu] - $c}]
        set t [now]
        if {$d >= $k || $spent + $d >= 5 * $k} {
            set mark $t
            set spent 0
        } else {
            set spent [expr {$spent + $d}]
        }
        if {$t - $mark >= 0.05} { return [expr {$mark - $t0}] }
    }
}
