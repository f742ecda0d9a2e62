/* The example program's system items under real input: File > Open
   file... answered in the file chooser with a typed path shows that file
   on the Text page; Edit > Copy puts that text on the clipboard, where
   another client (xclip, wl-paste) reads it while the program runs; Help > Help
   page shows the help page, whose title the HTML view reports. */
dir = value('CASE_DIR', , 'ENVIRONMENT')
example = dir'/../../examples/showcase.rex'
address system 'mktemp -d' with output stem tmp.
tmp = tmp.1
text = tmp'/notes.txt'
call lineout text, 'Notes for the clipboard:'
call lineout text, 'caf' || 'c3a9'x || ' 100%'
call lineout text

/* keys go to the window that has the focus; each step waits for what it
   needs to see (the window, the chooser, the program's report); the
   chooser starts in the program's home, the file's folder, and gets Enter
   again while it is still up two seconds later (it may still be reading
   the folder) and the program has not reported the file: a dialog that is
   closing may still be listed for a moment, and an Enter then reaches the
   Text page's edit */
script = 'HOME='tmp '"$VANTEL"' example '>' tmp'/out.txt 2>&1 & pid=$!;',
         '"$VINPUT" focus "^Vantel showcase" key alt+f o;',
         '"$VINPUT" focus "^Open a file$" type' text 'key Return;',
         'for i in $(seq 50); do sleep 0.2; grep -q Opened' tmp'/out.txt && break;',
         '"$VINPUT" shown "^Open a file$" || break; [ $i -lt 10 ] || "$VINPUT" key Return; done;',
         'for i in $(seq 100); do grep -q Opened' tmp'/out.txt && break; sleep 0.1; done;',
         '"$VINPUT" focus "^Vantel showcase" key alt+e c;',
         'for i in $(seq 100); do grep -q Copied' tmp'/out.txt && break; sleep 0.1; done;',
         '"$VINPUT" clip-get >' tmp'/clip.txt;',
         '"$VINPUT" key alt+h h;',
         'for i in $(seq 100); do grep -q Help:' tmp'/out.txt && break; sleep 0.1; done;',
         '"$VINPUT" close "^Vantel showcase"; wait $pid; echo "status $?" >>' tmp'/out.txt'
address system script

do while lines(tmp'/out.txt') > 0
    line = linein(tmp'/out.txt')
    if word(line, 1) = 'Window' then iterate
    say changestr(tmp, line, '~')
end
clip = charin(tmp'/clip.txt', 1, 1000)
file = charin(text, 1, 1000)
say 'clipboard holds the file:' (clip == file) length(clip)
address system 'rm -rf' tmp
exit 0
/*== expect
stdout:
Opened ~/notes.txt
Copied 36 bytes
Help: Vantel help
status 0
clipboard holds the file: 1 36
==*/
