/* Threads under vantel and under stock regina loading the package: the
   procedure runs with its arguments and sees the constants, and a thread
   still waiting when the program ends is ended quietly, one in a loop of
   plain REXX is halted (its trap runs); the exit status is the
   program's. */
call RxFuncAdd 'DW_LoadFuncs', 'vantel', 'DW_LoadFuncs'
call DW_LoadFuncs
ev = DW_event_new()
never = DW_event_new()
call DW_thread_new 'worker', ev, 'an argument', never
say 'wait:' DW_event_wait(ev, 4294967295)
up = DW_event_new()
call DW_thread_new 'spinner', up
say 'spinning:' DW_event_wait(up, 4294967295)
say 'main thread id:' (DW_thread_id() > 0)
exit 4

worker:
    say 'worker:' arg() arg(2) !VANTEL.!DW_CLR_RED
    call DW_event_post arg(1)
    call DW_event_wait arg(3), 4294967295
    say 'worker: not reached'
    return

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
runner: both
status: 4
stdout:
worker: 3 an argument 9
wait: 0
spinning: 0
main thread id: 1
spinner: HALT trap ran
==*/
