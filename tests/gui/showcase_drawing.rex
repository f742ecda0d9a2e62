/* The example program's drawing page under a real X server: a real click
   on its tab shows the chart, which keeps changing (its timer draws it),
   and a real click on the chart puts a small red mark where the pointer
   is.  Closing the window through the window system ends the program. */
dir = value('CASE_DIR', , 'ENVIRONMENT')
example = dir'/../../examples/showcase.rex'
address system 'mktemp' with output stem tmp.
out = tmp.1
address system '"$VANTEL"' example '>' out '2>&1 & echo $!' with output stem pid.
address system 'timeout 20 xdotool search --sync --onlyvisible --name "^Vantel showcase" | head -n 1',
    with output stem wid.
/* the window sits at 100, 100; its tabs are above the status line, the
   last one is Drawing */
'"$VINPUT" move 548 342 click 1'
/* the chart's white background, then a picture that moves on */
say 'chart shown:' snapwhen(110, 140, 200, 80, 0, 0, 'FFFFFF')
/* new samples come in at the right */
call snap 440, 150, 200, 100
first = snap_data
changed = 0
call time 'R'
do while \changed & time('E') < 5
    call snap 440, 150, 200, 100
    changed = snap_data \== first
end
say 'chart changes:' changed
'"$VINPUT" move 380 240 click 1'
say 'marked at the pointer:' snapwhen(370, 230, 21, 21, 10, 10, 'FF0000') (pixel(0, 10) \= 'FF0000')
address system '"$XSEND" close' wid.1 '; while kill -0' pid.1 '2>/dev/null; do sleep 0.1; done'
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
