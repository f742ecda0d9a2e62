/* The example program without a display: its own message and status 1,
   nothing from inside the toolkit. */
example = value('CASE_DIR', , 'ENVIRONMENT')'/../../examples/showcase.rex'
trace off   /* the non-zero status is expected */
address system '"$VANTEL"' example '2>&1' with output stem out.
say 'status' rc
do i = 1 to out.0
    say out.i
end
exit 0
/*== expect
env: DISPLAY= WAYLAND_DISPLAY=
stdout:
status 1
showcase: no display to open a window on (is DISPLAY set?)
==*/
