# Tk's "after 0" loop counting to N.
set limit [expr {$argc > 0 ? [lindex $argv 0] : 100000}]
set n 0
proc tick {} {
    global n limit
    incr n
    if {$n < $limit} { after 0 tick } else { set ::done 1 }
}
set t0 [clock microseconds]
after 0 tick
vwait done
puts "$n ticks [expr {([clock microseconds] - $t0) / 1e6}] s"
exit
