# Tk's hello window.
wm title . Hello
button .b -text Hello
pack .b
