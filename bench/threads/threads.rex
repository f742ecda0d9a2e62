/* threads.rex N M - the two thread figures of vantel (bench/threads/run.sh):
     start: DW_thread_new of a procedure whose only clause posts a
            semaphore, and the wait for it; N times, one after another;
     call:  a thread makes M toolkit calls (DW_window_get_text of a text
            widget), each handed to the GUI thread, which sits in DW_main;
     here:  the same M calls made on the GUI thread itself, for the cost of
            the call without the hand-over.
   Prints "start <us per thread>", "call <us per call>", "here <us per call>". */
parse arg n m
if n = '' then n = 1000
if m = '' then m = 100000
call DW_init
ev = DW_event_new()
call time 'R'
do n
    call DW_thread_new 'started', ev
    call DW_event_wait ev, 4294967295
    call DW_event_reset ev
end
say 'start' format(time('E') * 1e6 / n, , 3)

t = DW_text_new('text', 0)
done = DW_event_new()
call DW_thread_new 'caller', t, m, done
call DW_main
parse value DW_window_get_data(t, 'us') with us
say 'call' us
call time 'R'
do m
    call DW_window_get_text t
end
say 'here' format(time('E') * 1e6 / m, , 3)
exit 0

started:
    call DW_event_post arg(1)
    return

caller: procedure
    parse arg t, m
    call time 'R'
    do m
        call DW_window_get_text t
    end
    call DW_window_set_data t, 'us', format(time('E') * 1e6 / m, , 3)
    call DW_main_quit
    return
