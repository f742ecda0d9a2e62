/* Real input through xdotool, each followed by settle (include "events"
   too).  Internal routines, appended to a case by the test harness (expect
   key "include: xinput events"). */

/* click x, y[, 'ctrl']: moves the pointer to the screen position (whole
   pixels) and clicks the left button, with ctrl held if asked; settles */
click:
    if arg(3) = 'ctrl' then 'xdotool mousemove' trunc(arg(1)) trunc(arg(2)) 'keydown ctrl click 1 keyup ctrl'
    else 'xdotool mousemove' trunc(arg(1)) trunc(arg(2)) 'click 1'
    call settle
    return

/* key name: presses and releases the key (an xdotool key name); settles */
key:
    'xdotool key' arg(1)
    call settle
    return
