/* A terminating signal while the main program waits on a semaphore and a
   thread runs: the main program's HALT trap runs (the thread's own
   interpreter does not take the signal away), the thread is ended, and
   the exit status is the one the trap chose. */
signal on halt
never = DW_event_new()
call DW_thread_new 'sender', never
say 'waiting'
call DW_event_wait never, 4294967295
say 'not reached'
exit 0

halt:
    say 'HALT trapped'
    exit 7

/* the signal comes from the thread's command (in the background: while a
   command runs, the process ignores SIGINT), most likely while the main
   program waits; before the wait it is a HALT all the same */
sender:
    '(sleep 0.1; kill -INT $PPID) &'
    do forever
        call DW_main_sleep 10
    end
/*== expect
status: 7
stdout:
waiting
HALT trapped
==*/
