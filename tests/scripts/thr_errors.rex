/* A REXX error inside a thread is reported like any other, with the
   program's line numbers; the thread ends, the program goes on.  Event
   semaphores: timeouts, a post that lasts until the reset, refused
   handles.  Refused DW_thread_new calls; a thread on a procedure the
   program does not have.  No display needed. */
ev = DW_event_new()
m = DW_mutex_new()
call DW_thread_new 'bad', ev, m
say 'main waits:' DW_event_wait(ev, 4294967295)
/* the thread held m when it failed: it is let go when the thread ends */
call DW_mutex_lock m
say 'the thread ended'

/* timeouts, and a posted semaphore stays posted until it is reset */
s = DW_event_new()
say 'timeout:' DW_event_wait(s, 30) DW_event_wait(s, 0) DW_event_wait(s, '')
say 'posted:' DW_event_post(s) DW_event_wait(s, 0) DW_event_wait(s, 4294967295) DW_event_post(s)
say 'reset:' DW_event_reset(s) DW_event_wait(s, 0)
say 'closed:' DW_event_close(s) DW_event_wait(s, 0) DW_event_post(s) DW_event_reset(s) DW_event_close(s)
say 'unknown:' DW_event_wait(0, 0) DW_event_wait(12345, 0) DW_event_post(4294967295) DW_event_wait(DW_mutex_new(), 0)
say 'handles differ:' (DW_event_new() <> DW_event_new())
call tryeach "DW_event_wait(ev, -1) | DW_thread_new('') | DW_thread_new('no such', 1)"

/* a thread on a procedure the program does not have: reported as a missing
   event procedure is, with the procedure and the thread (the report goes
   to a file here, beside the case's copy that the harness removes, so that
   the case can wait for it; no command runs after a thread: a sanitizer
   build would report the thread in the command's process) */
parse source . . me
file = me'.report'
call DW_Variable 'DEBUGFILE', file
t = DW_thread_new('Nosuch', 1, 2)
say 'thread on a missing procedure:' (t > 0)
pause = DW_event_new()
do 2000 while pos('Nosuch', report()) = 0
    call DW_event_wait pause, 10
end
call DW_Variable 'DEBUGFILE', 'stderr'
say changestr(t, strip(report(), 'T', '0a'x), '<t>')
exit 0

report:
    text = charin(file, 1, chars(file))
    call stream file, 'c', 'close'
    return text

bad:
    call DW_mutex_lock arg(2)
    call DW_event_post arg(1)
    x = 'abc' + 1
    say 'not reached'
    return
/*== expect
include: try
stdout:
main waits: 0
the thread ended
timeout: 2 2 2
posted: 0 0 0 0
reset: 0 2
closed: 0 1 1 1 1
unknown: 1 1 1 1
handles differ: 1
DW_event_wait(ev, -1) -> error 40
DW_thread_new('') -> error 40
DW_thread_new('no such', 1) -> error 40
thread on a missing procedure: 1
>>>> Calling DW_THREAD_NEW callback: Nosuch() args: 2(*ERROR* The program has no procedure "Nosuch" for thread <t>.) from thread 0
stderr:
    50 +++    x = 'abc' + 1
     1 +++ call bad arg(1), arg(2)
~Error 41 running ".*thr_errors.rex", line 50: Bad arithmetic conversion
>>>> Calling DW_EVENT_WAIT(*ERROR* Invalid "unsigned long" value of "-1" in call to "DW_EVENT_WAIT".
) from thread 0
>>>> Calling DW_EVENT_WAIT(*ERROR* Invalid number for argument 2.) from thread 0
>>>> Calling DW_THREAD_NEW(*ERROR* No Function Name (arg 1) supplied.) from thread 0
>>>> Calling DW_THREAD_NEW(*ERROR* Function Name (arg 1) is not a REXX symbol.) from thread 0
==*/
