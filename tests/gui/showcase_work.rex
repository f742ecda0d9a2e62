/* The example program's "Work in the background" under real input: the
   button, pressed from the keyboard, starts a thread that counts the primes
   below 200000; while it counts, the window keeps answering real input: the
   "Click me" button counts three presses and Edit > Copy reports at once,
   before the thread is done; the thread then reports the right count, and
   the program ends normally, with the three clicks counted. */
dir = value('CASE_DIR', , 'ENVIRONMENT')
example = dir'/../../examples/showcase.rex'
address system 'mktemp -d' with output stem tmp.
tmp = tmp.1
out = tmp'/out.txt'

/* keys go to the window that has the focus.  View > Buttons (the second
   item of the View menu) shows the Buttons page and moves the focus to its
   first control, the check box; four Tabs pass the radio group, the entry
   field and the spin button and reach "Work in the background", which
   Space presses.  View > Boxes (the first item) then moves the focus to
   "Click me".  Each step waits for what it needs to see: the window, the
   Copy report, the thread's report, the end of the program. */
script = '"$VANTEL"' example '>' out '2>&1 & pid=$!;',
         '"$VINPUT" focus "^Vantel showcase";',
         '"$VINPUT" key alt+v Down Return Tab Tab Tab Tab space;',
         '"$VINPUT" key alt+v Return space space space alt+e c;',
         'for i in $(seq 200); do grep -q ^Copied' out '&& break; sleep 0.1; done;',
         'for i in $(seq 2000); do grep -q ^Counted' out '&& break; sleep 0.1; done;',
         '"$VINPUT" close "^Vantel showcase"; wait $pid; echo "status $?" >>' out
address system script

/* the order of the lines is the order of the events: Copy was answered
   while the thread still counted */
do while lines(out) > 0
    line = linein(out)
    /* Window x y width height closed after N seconds and N clicks. */
    if word(line, 1) = 'Window' then do
        parse var line . . . . . . . . . . clicks .
        say 'clicks at the end:' clicks
    end
    else say line
end
call stream out, 'c', 'close'
address system 'rm -rf' tmp
exit 0
/*== expect
timeout: 240
stdout:
~Copied \d+ bytes
Counted 17984 primes below 200000
clicks at the end: 3
status 0
==*/
