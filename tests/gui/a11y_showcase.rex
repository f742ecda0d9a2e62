/* The example program as a screen reader meets it: with an accessibility
   bus on the case's private session bus, a walker reads the window's
   controls through that bus (pyatspi) and names every focusable control
   that has no name (there must be none), every text label linked to a
   control and the status bar.  The window is then closed through the
   window system: the program ends with status 0 and no GTK criticals
   (they are fatal here) while the bridge watches its notebook go. */
dir = value('CASE_DIR', , 'ENVIRONMENT')
example = dir'/../../examples/showcase.rex'
walker = dir'/../helpers/a11y_walk.py'
address system 'mktemp -d' with output stem tmp.
tmp = tmp.1
script = '"$VANTEL"' example '>' tmp'/out.txt 2>&1 & pid=$!;',
         '"$VINPUT" wait "^Vantel showcase";',
         '/usr/bin/python3' walker '"Vantel showcase" >' tmp'/walk.txt 2>&1;',
         '"$VINPUT" close "^Vantel showcase"; wait $pid; echo "status $?" >>' tmp'/walk.txt'
address system script
address system 'cat' tmp'/walk.txt' with output stem walk.
do i = 1 to walk.0
    say walk.i
end
address system 'grep -c . <' tmp'/out.txt' with output stem lines.
say 'program lines:' lines.1
address system 'rm -rf' tmp
exit 0
/*== expect
bus: a11y
timeout: 90
stdout:
linked: Name: -> text named 'Name:'
linked: Chosen -> table named 'Chosen'
linked: Available -> table named 'Available'
linked: Find: -> text named 'Find:'
~linked: Files in .* -> table named 'Files in .*'
status bar: Ready
~controls: \d+ named
status 0
~program lines: \d+
==*/
