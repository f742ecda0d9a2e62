/* Two threads each add 1 to a counter kept in window data 10,000 times,
   under a mutex: the total is exact.  The main program waits for both on
   semaphores; a third thread shows that a mutex held by one thread keeps
   another out until it is unlocked. */
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'thr_mutex', 0)
call DW_window_set_data w, 'count', 0
m = DW_mutex_new()
done.1 = DW_event_new(); done.2 = DW_event_new()
call DW_thread_new 'adder', w, m, done.1, 10000
call DW_thread_new 'adder', w, m, done.2, 10000
say 'waits:' DW_event_wait(done.1, 4294967295) DW_event_wait(done.2, 4294967295)
say 'count:' DW_window_get_data(w, 'count')

/* held here, the other thread waits for it */
call DW_mutex_lock m
got = DW_event_new()
call DW_thread_new 'taker', w, m, got
say 'while held:' DW_event_wait(got, 50)
call DW_window_set_data w, 'order', 'main'
call DW_mutex_unlock m
say 'after unlock:' DW_event_wait(got, 4294967295) DW_window_get_data(w, 'order')
/* locking one's own mutex again returns at once; unknown ones are refused */
call DW_mutex_lock m
call DW_mutex_lock m
say 'refused:' '"'DW_mutex_lock(12345) || DW_mutex_unlock(w) || DW_mutex_close(12345)'"'
call DW_mutex_unlock m
call DW_mutex_close m
say 'closed:' '"'DW_mutex_lock(m)'"'
exit 0

adder: procedure
    parse arg w, m, done, n
    do n
        call DW_mutex_lock m
        call DW_window_set_data w, 'count', DW_window_get_data(w, 'count') + 1
        call DW_mutex_unlock m
    end
    call DW_event_post done
    return

taker: procedure
    parse arg w, m, got
    call DW_mutex_lock m
    call DW_window_set_data w, 'order', DW_window_get_data(w, 'order') 'taker'
    call DW_mutex_unlock m
    call DW_event_post got
    return
/*== expect
stdout:
waits: 0 0
count: 20000
while held: 2
after unlock: 0 main taker
refused: ""
closed: ""
==*/
