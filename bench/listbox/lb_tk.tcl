# Tk's listbox: 100,000 items with one "insert end", then a loop of single
# inserts, each until drawn ("update").  Prints "stem <s>" and "single <s>".
set n [expr {$argc > 0 ? [lindex $argv 0] : 100000}]
wm geometry . 300x400+0+0
listbox .l
pack .l -fill both -expand 1
update
set items {}
for {set i 1} {$i <= $n} {incr i} { lappend items "Item $i" }
set t0 [clock microseconds]
.l insert end {*}$items
update
puts [format "stem %.3f" [expr {([clock microseconds] - $t0) / 1e6}]]
.l delete 0 end
update
set t0 [clock microseconds]
for {set i 1} {$i <= $n} {incr i} { .l insert end "Item $i" }
update
puts [format "single %.3f" [expr {([clock microseconds] - $t0) / 1e6}]]
exit
