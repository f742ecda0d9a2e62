# Tk's ttk::treeview with the rows of cnt.rex: 10,000 rows of four columns
# (text, number, date and time shown in the locale's form by clock format),
# one insert a row; timed until drawn and idle by the same rule as cnt.rex.
# Prints "fill <seconds>", then "calls <seconds>" for the inserts alone.
package require Tk
set n [expr {$argc > 0 ? [lindex $argv 0] : 10000}]
wm geometry . 500x400+0+0
ttk::treeview .t -columns {size date time} -show headings
foreach {col title} {#0 Name size Size date Date time Time} { .t heading $col -text $title }
.t configure -show {tree headings}
.t column size -anchor e
pack .t -fill both -expand 1

proc cputime {} {
    set f [open /proc/self/sched]
    set t 0
    while {[gets $f line] >= 0} {
        if {[regexp {^se\.sum_exec_runtime\s*:\s*([0-9.]+)} $line -> ms]} { set t [expr {$ms / 1000.0}]; break }
    }
    close $f
    return $t
}

set idle_cpu [expr {[info exists env(IDLE_CPU)] ? $env(IDLE_CPU) : 0.0005}]

proc now {} { return [expr {[clock microseconds] / 1e6}] }

# the loop until three 10 ms waits in a row found nothing to do and used no
# processor time; returns the time at the start of that stretch
proc idle {} {
    set quiet 0
    while 1 {
        set before [now]
        set cpu [cputime]
        after 10 {set ::tick 1}
        vwait ::tick
        if {[now] - $before >= 0.009 && [cputime] - $cpu < $::idle_cpu} {
            incr quiet
            if {$quiet == 1} { set from $before }
            if {$quiet == 3} { return $from }
        } else {
            set quiet 0
        }
    }
}

# "plain" as the second argument: the date and time texts are cut from the
# digits instead (the C locale's form, no clock format)
set plain [expr {$argc > 1 && [lindex $argv 1] eq "plain"}]
idle
set start [now]
set base [clock scan 20240101 -format %Y%m%d]
for {set i 0} {$i < $n} {incr i} {
    if {$plain} {
        set date [format "01/%02d/24" [expr {$i % 28 + 1}]]
        set time [format "%02d:%02d:%02d" [expr {$i % 24}] [expr {$i % 60}] [expr {$i % 59}]]
    } else {
        set date [clock format [expr {$base + ($i % 28) * 86400}] -format %x]
        set time [clock format [expr {(($i % 24) * 60 + $i % 60) * 60 + $i % 59}] -format %X -gmt 1]
    }
    .t insert {} end -text "Item $i" -values [list [expr {$i * 7}] $date $time]
}
set calls [expr {[now] - $start}]
puts [format "fill %.3f" [expr {[idle] - $start}]]
puts [format "calls %.3f" $calls]
exit
