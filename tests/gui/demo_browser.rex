/* The demo browser (vantel --demo) under real keyboard input: it opens with
   every function of the package in its tree (the title counts them); a
   search typed into its search box narrows the tree to the one function
   whose name or text holds "dw_or"; Enter goes to the tree, Down chooses
   the function, F5 runs its example in a child vantel, whose output is the
   one the reference shows; the example edited in its multi-line edit runs
   as edited (its output is then another); Ctrl+F and Escape empty the
   search and the tree holds everything again; the example of a section
   (queued events, "runner=regina" on its page) runs under stock regina
   with the reference's output; closing the window ends the demo with
   status 0.  The demo reports each run on standard output. */
call DW_init
/* every function the package registers has its entry (reference_complete) */
call DW_QueryFunction 'fn.'
all = fn.0
address system 'mktemp -d' with output stem tmp.
out = tmp.1'/demo.out'
/* in a sanitizer build, stock regina needs the sanitizer's run-time first */
preload = ''
if value('SANITIZER', , 'ENVIRONMENT') \= '' then do
    address system 'g++ -print-file-name=lib'value('SANITIZER', , 'ENVIRONMENT')'.so' with output stem lib.
    preload = 'VANTEL_PRELOAD='lib.1
end
'('preload '"$VANTEL" --demo >' out '2>&1; echo "status $?" >>' out') &'

say 'opened:' waitfor('title() = "Vantel demo:" all "of" all "functions"')
'"$VINPUT" focus "^Vantel demo"'
call key 'd w underscore o r'
say 'narrowed:' waitfor('title() = "Vantel demo: 1 of" all "functions"')
call key 'Return'
call key 'Down'
call key 'F5'
call waitfor 'ran() >= 1'
/* Tab: the reference text, then the example; its text is replaced */
call key 'Tab Tab ctrl+a'
call key 's a y space 6 asterisk 7'
call key 'F5'
call waitfor 'ran() >= 2'
call key 'ctrl+f Escape'
say 'all again:' waitfor('title() = "Vantel demo:" all "of" all "functions"')
/* a section of a page that is no function's entry, run by stock regina
   as the page says: events queued, polled by the example */
call key 'q u e u e d Return'
call key 'Down'
call key 'F5'
call waitfor 'ran() >= 3'
'"$VINPUT" close "^Vantel demo"'
call waitfor 'ended()'
do while lines(out) > 0
    say linein(out)
end
call stream out, 'c', 'close'
address system 'rm -rf' tmp.1
exit 0

/* the demo window's title, or "" while it is not shown */
title: procedure
    address system '("$VINPUT" shown "^Vantel demo" && "$VINPUT" title "^Vantel demo") || true' with output stem t.
    if t.0 = 0 then return ''
    return t.1

/* the demo has ended (and said its status) */
ended: procedure expose out
    address system 'grep -c "^status "' out '|| true' with output stem c.
    return c.0 > 0 & c.1 > 0

/* how many runs the demo has reported */
ran: procedure expose out
    n = 0
    address system 'grep -c "^Ran "' out '|| true' with output stem c.
    if c.0 > 0 then n = c.1
    return n
/*== expect
include: xinput events
timeout: 90
stdout:
opened: 1
narrowed: 1
all again: 1
Ran DW_or: exit status 0, the output the reference shows, and 1 lines of output, 0 of errors
Ran DW_or: exit status 0, not the output the reference shows, and 1 lines of output, 0 of errors
Ran the-event-procedures: exit status 0, the output the reference shows, and 3 lines of output, 0 of errors
status 0
==*/
