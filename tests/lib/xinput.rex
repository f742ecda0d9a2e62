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

/* answer pattern, key[, file]: presses the key once on the window whose
   title matches the pattern (xdotool's regular expression), from a process
   in the background, so that a modal box the case then waits in gets real
   input.  The key goes in once the window is shown and has the input focus
   (a window found before it is shown cannot take the focus); the window's
   title is appended to the file if one is named.  Nothing is pressed twice:
   a second key could reach the next box.  The helper says on standard
   error when no such window shows within 20 seconds, or when it is still
   there 20 seconds after the key. */
answer:
    parse arg answer.pattern, answer.key, answer.file
    answer.note = ''
    if answer.file \= '' then answer.note = 'xdotool getwindowname $id >>"'answer.file'";'
    '(id=$(timeout 20 xdotool search --sync --onlyvisible --name "'answer.pattern'" | head -n 1);',
    'if [ -z "$id" ]; then echo "answer: no window' answer.pattern 'shown in 20 s" >&2; exit; fi;',
    answer.note,
    'timeout 20 xdotool windowfocus --sync $id key' answer.key';',
    'for i in $(seq 200); do xdotool getwindowname $id >/dev/null 2>&1 || exit; sleep 0.1; done;',
    'echo "answer: window' answer.pattern 'still there 20 s after' answer.key'" >&2) &'
    return
