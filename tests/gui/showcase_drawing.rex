/* The example program's drawing page on a real display: a real click
   on its tab shows the chart, which keeps changing (its timer draws it),
   and a real click on the chart puts a small red mark where the pointer
   is.  Closing the window through the window system ends the program. */
dir = value('CASE_DIR', , 'ENVIRONMENT')
example = dir'/../../examples/showcase.rex'
address system 'mktemp' with output stem tmp.
out = tmp.1
address system '"$VANTEL"' example '>' out '2>&1 & echo $!' with output stem pid.
address system '"$VINPUT" geometry "^Vantel showcase"' with output stem at.
/* the window asks for 100, 100 (on Wayland it sits where the compositor
   puts it): positions below are from its corner, ox oy.  Its tabs are above
   the status line, the last one is Drawing */
parse var at.1 ox oy .
'"$VINPUT" move' ox + 448 oy + 242 'click 1'
/* the chart's white background, then a picture that moves on */
say 'chart shown:' snapwhen(ox + 10, oy + 40, 200, 80, 0, 0, 'FFFFFF')
/* new samples come in at the right */
call snap ox + 340, oy + 50, 200, 100
first = snap_data
changed = 0
call time 'R'
do while \changed & time('E') < 5
    call snap ox + 340, oy + 50, 200, 100
    changed = snap_data \== first
end
say 'chart changes:' changed
'"$VINPUT" move' ox + 280 oy + 140 'click 1'
say 'marked at the pointer:' snapwhen(ox + 270, oy + 130, 21, 21, 10, 10, 'FF0000') (pixel(0, 10) \= 'FF0000')
address system '"$VINPUT" close "^Vantel showcase"; while kill -0' pid.1 '2>/dev/null; do sleep 0.1; done'
do while lines(out) > 0
    line = linein(out)
    if word(line, 1) \= 'Window' then say 'output:' line
end
call stream out, 'c', 'close'
'rm -f' out
call unsnap
exit 0
/*== expect
include: pixels events
stdout:
chart shown: 1
chart changes: 1
marked at the pointer: 1 1
==*/
