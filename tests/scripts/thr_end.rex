/* DW_thread_end ends the calling thread from a nested routine: nothing
   after it runs, and the mutex the thread held is let go as it ends.  At
   the end of the main program, threads still running (waiting on a
   semaphore, on a mutex, sleeping, or in a loop of plain REXX) are ended
   without a word, and the exit status is the main program's.  The loop of
   plain REXX is halted: its SIGNAL ON HALT trap runs (were it cut off with
   the process instead, its line would be missing). */
m = DW_mutex_new()
ev = DW_event_new()
call DW_thread_new 'ender', m, ev
say 'posted:' DW_event_wait(ev, 4294967295)
call DW_mutex_lock m
say 'the thread has ended'
say 'DW_thread_end in the main program:' '"'DW_thread_end()'"'

/* threads that are still running when the program ends */
held = DW_mutex_new()
call DW_mutex_lock held
never = DW_event_new()
do i = 1 to 4
    up.i = DW_event_new()
end
call DW_thread_new 'waiter', up.1, never
call DW_thread_new 'locker', up.2, held
call DW_thread_new 'sleeper', up.3
call DW_thread_new 'spinner', up.4
say 'running:' DW_event_wait(up.1, 4294967295) DW_event_wait(up.2, 4294967295),
    DW_event_wait(up.3, 4294967295) DW_event_wait(up.4, 4294967295)
exit 5

ender:
    call DW_mutex_lock arg(1)
    call one arg(2)
    say 'after one: not reached'
    return
one:
    call two arg(1)
    say 'after two: not reached'
    return
two:
    call DW_event_post arg(1)
    call DW_thread_end
    say 'after DW_thread_end: not reached'
    return

waiter:
    call DW_event_post arg(1)
    call DW_event_wait arg(2), 4294967295
    say 'waiter: not reached'
    return
locker:
    call DW_event_post arg(1)
    call DW_mutex_lock arg(2)
    say 'locker: not reached'
    return
sleeper:
    call DW_event_post arg(1)
    do forever
        call DW_main_sleep 10
    end
spinner:
    signal on halt
    call DW_event_post arg(1)
    n = 0
    do forever
        n = n + 1
    end
halt:
    say 'spinner: HALT trap ran'
    return
/*== expect
status: 5
stdout:
posted: 0
the thread has ended
DW_thread_end in the main program: ""
running: 0 0 0 0
spinner: HALT trap ran
==*/
