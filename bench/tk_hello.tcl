# Tk's hello window; with "quit" it ends 100 ms after it is shown
# (instruction counts).
wm title . Hello
button .b -text Hello
pack .b
if {[lindex $argv 0] eq "quit"} { after 100 exit }
