/* The example program on a real display: its window appears, a
   screenshot of it has the size that DW_window_get_pos_size reports, a real
   click on its button is counted, and closing the window through the window
   system ends the program with status 0. */
dir = value('CASE_DIR', , 'ENVIRONMENT')
example = dir'/../../examples/showcase.rex'
address system 'mktemp -d' with output stem tmp.
tmp = tmp.1
shot = tmp'/shot.png'

/* run the example; find its window by title; keep it open for a second
   (the example reports how long it was open); take pictures until one
   shows the window drawn (many different colours), at most 20 seconds;
   click the button (below the counter text in the left pane); close the
   window */
script = '"$VANTEL"' example '>' tmp'/out.txt 2>&1 & pid=$!;',
         'if ! "$VINPUT" wait "^Vantel showcase"; then',
         'echo "no showcase window in 20 s" >>' tmp'/out.txt; kill $pid; exit; fi;',
         'sleep 1;',
         'for i in $(seq 100); do "$VINPUT" shot-window "^Vantel showcase" png:'shot';',
         '[ "$(convert' shot '-format %k info:)" -gt 10 ] 2>/dev/null && break; sleep 0.2; done;',
         '"$VINPUT" move-in "^Vantel showcase" 60 70 click 1; sleep 0.3;',
         '"$VINPUT" move-in "^Vantel showcase" 60 70 click 1; sleep 0.3;',
         '"$VINPUT" close "^Vantel showcase"; wait $pid; echo "status $?" >>' tmp'/out.txt'
address system script

/* the picture's size and its number of different colours (ImageMagick) */
address system 'convert' shot '-format "%w %h %k" info:' with output stem info.
parse var info.1 width height ncolours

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
