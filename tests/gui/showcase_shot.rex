/* The example program under a real X server: its window appears, a
   screenshot of it has the size that DW_window_get_pos_size reports, a real
   click on its button is counted, and closing the window through the window
   system ends the program with status 0. */
dir = value('CASE_DIR', , 'ENVIRONMENT')
example = dir'/../../examples/showcase.rex'
address system 'mktemp -d' with output stem tmp.
tmp = tmp.1
shot = tmp'/shot.xwd'

/* run the example; find its window by title; take the picture; click the
   button (below the counter text in the left pane); close the window */
script = '"$VANTEL"' example '>' tmp'/out.txt 2>&1 & pid=$!;',
         'wid=$(timeout 20 xdotool search --sync --onlyvisible --name "^Vantel showcase" | head -n 1);',
         'sleep 1; xwd -silent -id $wid -out' shot';',
         'xdotool mousemove --window $wid 60 70 click 1; sleep 0.3;',
         'xdotool mousemove --window $wid 60 70 click 1; sleep 0.3;',
         '"$XSEND" close $wid; wait $pid; echo "status $?" >>' tmp'/out.txt'
address system script

/* the xwd header: 32-bit big-endian words; width and height are the 5th and
   6th, the pixels follow the header and its colour table (12 bytes a colour) */
image = charin(shot, 1, stream(shot, 'c', 'query size'))
call stream shot, 'c', 'close'
width = c2d(substr(image, 17, 4))
height = c2d(substr(image, 21, 4))
pixels = c2d(substr(image, 1, 4)) + 12 * c2d(substr(image, 77, 4))
/* a drawn window, not an empty one: many different colours */
colours. = 0; ncolours = 0
do p = pixels + 1 to length(image) - 3 by 4 * 7
    v = substr(image, p, 3)
    if \colours.v then do; colours.v = 1; ncolours = ncolours + 1; end
end

lines = ''
do while lines(tmp'/out.txt') > 0
    line = linein(tmp'/out.txt')
    /* Window x y width height closed after N seconds and N clicks. */
    if word(line, 1) = 'Window' then parse var line . . . w h . . secs . . clicks .
    else lines = lines line
end
say 'reported:' w h
say 'screenshot matches:' (width = w) (height = h) (ncolours > 10)
say 'clicks:' clicks
say 'seconds:' (secs >= 1)
say 'rest:' strip(lines)
address system 'rm -rf' tmp
exit 0
/*== expect
stdout:
reported: 560 300
screenshot matches: 1 1 1
clicks: 2
seconds: 1
rest: status 0
==*/
