# Tk's canvas doing the work of draw.rex as far as it can: Tk has no
# off-screen picture to draw into, so the N lines go onto a second canvas
# of the same window, until drawn and idle; the M filled rectangles onto
# the first canvas until drawn and idle (bench/settle.tcl: the rule of
# bench/settle.h, as draw.rex and draw_cairo.c wait).  The pixmap copy has
# no counterpart.  Prints "lines <s>" and "rects <s>".
set n [expr {$argc > 0 ? [lindex $argv 0] : 100000}]
set m [expr {$argc > 1 ? [lindex $argv 1] : 10000}]
source [file join [file dirname [info script]] .. settle.tcl]
wm geometry . 400x600+0+0
canvas .r -width 400 -height 300 -highlightthickness 0
canvas .p -width 400 -height 300 -highlightthickness 0
pack .r .p
settle [begin]
set t0 [begin]
for {set i 0} {$i < $n} {incr i} {
    .p create line [expr {$i % 400}] [expr {$i * 7 % 300}] [expr {$i * 13 % 400}] [expr {$i * 17 % 300}] -fill blue
}
puts [format "lines %.4f" [settle $t0]]
set t0 [begin]
for {set i 0} {$i < $m} {incr i} {
    set x [expr {$i * 7 % 380}]
    set y [expr {$i * 11 % 280}]
    .r create rectangle $x $y [expr {$x + 20}] [expr {$y + 20}] -fill red -outline {}
}
puts [format "rects %.4f" [settle $t0]]
exit
