/* At the end of the main program, threads in loops of plain REXX (no
   package call) are halted at once, not cut off with the process after
   the time it gives them: one with no trap, one with only NOP, one whose
   SIGNAL ON HALT trap is set in a nested routine, and one started just
   before the end (it may not have run a clause yet).  This program runs
   itself as the "child", and measures the time from the child's last
   clause to its end.  (Stock regina preloading a ThreadSanitizer run-time
   cannot run commands: thr_regina has a spinner under stock regina.) */
parse arg role
if role = 'child' then signal child
parse source . . prog
trace off   /* the child's exit status is no failure to trace */
/* the shell hands the child's output over in one piece: the interpreter,
   taking in a command's output that comes in pieces, copies its buffer
   onto itself (AddressSanitizer stops it) */
address system 'out=$("$VANTEL" "'prog'" child); s=$?; printf "%s\n" "$out"; exit $s',
    with output stem out.
status = rc
now = Seconds(time('L'))
ended = ''
do i = 1 to out.0
    if left(out.i, 9) = 'ended at ' then ended = substr(out.i, 10)
    else say out.i
end
took = now - Seconds(ended)
if took < 0 then took = took + 86400   /* midnight came between */
say 'child status:' status
say 'ended within 2 s of its last clause:' (took < 2)
if took >= 2 then say 'it took' took 's'
exit 0

Seconds: procedure
    parse arg h ':' m ':' s
    return h * 3600 + m * 60 + s

child:
    call RxFuncAdd 'DW_LoadFuncs', 'vantel', 'DW_LoadFuncs'
    call DW_LoadFuncs
    up.1 = DW_event_new()
    up.2 = DW_event_new()
    call DW_thread_new 'plain', up.1
    call DW_thread_new 'trapped', up.2
    say 'running:' DW_event_wait(up.1, 4294967295) DW_event_wait(up.2, 4294967295)
    /* ThreadSanitizer holds a signal back until the thread's next call
       that it intercepts (a NOP loop makes none) */
    if value('SANITIZER', , 'ENVIRONMENT') \== 'tsan' then call DW_thread_new 'idle'
    call DW_thread_new 'plain', DW_event_new()
    say 'ended at' time('L')
    exit 5

plain: procedure
    call DW_event_post arg(1)
    n = 0
    do forever
        n = n + 1
    end

idle:
    do forever
        nop
    end

trapped:
    call DW_event_post arg(1)
    call nested
    say 'trapped: the nested routine returned'
    return
nested: procedure
    signal on halt name stopped
    s = ''
    do forever
        s = reverse(s'x')
        if length(s) > 100 then s = ''
    end
stopped:
    say 'trapped: HALT trap ran in the nested routine'
    return
/*== expect
stdout:
running: 0 0
trapped: HALT trap ran in the nested routine
trapped: the nested routine returned
child status: 5
ended within 2 s of its last clause: 1
==*/
