# Tk's ttk::treeview with the rows of cnt.rex: 10,000 rows of four columns
# (text, number, date and time shown in the locale's form by clock format),
# one insert a row; timed until drawn and idle by the same rule as cnt.rex
# (bench/settle.tcl: that of bench/settle.h).
# Prints "fill <seconds>", then "calls <seconds>" for the inserts alone.
package require Tk
set n [expr {$argc > 0 ? [lindex $argv 0] : 10000}]
wm geometry . 500x400+0+0
ttk::treeview .t -columns {size date time} -show headings
foreach {col title} {#0 Name size Size date Date time Time} { .t heading $col -text $title }
.t configure -show {tree headings}
.t column size -anchor e
pack .t -fill both -expand 1

source [file join [file dirname [info script]] .. settle.tcl]

# "plain" as the second argument: the date and time texts are cut from the
# digits instead (the C locale's form, no clock format)
set plain [expr {$argc > 1 && [lindex $argv 1] eq "plain"}]
settle [begin]
# the pause every side takes before its clock starts (bench/settle.h)
after 500 {set ::paused 1}
vwait ::paused
settle [begin]
set start [begin]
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
puts [format "fill %.3f" [settle $start]]
puts [format "calls %.3f" $calls]
exit
