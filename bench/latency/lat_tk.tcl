# The latency benchmark, Tk side (lat.rex says what it does): the same
# control changed N times from a 150 ms timer, "mark <epoch seconds>" after
# each change's last call.
#   wish lat_tk.tcl label N | list N | tree N | line N
lassign $argv what n
if {$n eq ""} { set n 20 }
wm geometry . 300x600+0+0
switch -- $what {
    label { label .x -text "Update 0" }
    list { listbox .x }
    tree { ttk::treeview .x -show tree }
    line { canvas .x -background white -highlightthickness 0 }
    default { exit 2 }
}
pack .x -fill both -expand 1
set i 0
proc step {} {
    global what n i
    incr i
    switch -- $what {
        label { .x configure -text "Update $i" }
        list { .x insert end "Item $i" }
        tree { .x insert {} end -text "Item $i" -values [list $i] }
        line { .x create line 0 [expr {$i * 20}] 299 [expr {$i * 20}] }
    }
    puts [format "mark %.6f" [expr {[clock microseconds] / 1e6}]]
    flush stdout
    if {$i < $n} { after 150 step } else { after 300 exit }
}
if {$n == 0} { after 800 exit } else { after 500 step }
