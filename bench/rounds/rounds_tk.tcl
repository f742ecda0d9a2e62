# What rounds.rex does, in Tk.  Prints "rounds <KB per round>".
lassign $argv n warm
if {$n eq ""} { set n 200 }
if {$warm eq ""} { set warm 20 }
wm withdraw .
proc rss {} {
    set f [open /proc/self/status]
    set kb 0
    foreach line [split [read $f] \n] { if {[lindex $line 0] eq "VmRSS:"} { set kb [lindex $line 1] } }
    close $f
    return $kb
}
proc clicked {i} {}
proc round_once {} {
    toplevel .w
    for {set i 1} {$i <= 10} {incr i} {
        pack [button .w.b$i -text "Button $i" -command [list clicked $i]]
        pack [entry .w.e$i]
        .w.e$i insert 0 "Entry $i"
        pack [checkbutton .w.c$i -text "Check $i"]
        pack [label .w.l$i -text "Text $i"]
    }
    for {set i 1} {$i <= 5} {incr i} {
        pack [listbox .w.lb$i -height 2]
        .w.lb$i insert end One Two Three
        pack [ttk::treeview .w.t$i -height 2 -show tree]
        for {set j 1} {$j <= 3} {incr j} { .w.t$i insert {} end -text "Item $j" -values [list "data $j"] }
    }
    update
    destroy .w
    update
}
for {set r 0} {$r < $warm} {incr r} { round_once }
set before [rss]
for {set r 0} {$r < $n} {incr r} { round_once }
puts [format "rounds %.3f" [expr {double([rss] - $before) / $n}]]
exit
