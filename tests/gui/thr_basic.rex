/* A thread runs its procedure with its two arguments, concurrently: it
   sets a text widget and posts a semaphore that the main program waits
   on; the wait keeps the windows served (a timer ticks during it, and the
   worker's GUI calls go through).  Its variables and its data queue are
   its own; its thread id is stable; a timer it connects runs on the GUI
   thread, in the main program.  The exit status is the main program's. */
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'thr_basic', 0)
t = DW_text_new('start', 0)
call DW_box_pack_start w, t, 100, 20, 1, 1, 0
call DW_window_show w
ev = DW_event_new()
tickev = DW_event_new()
ticks = 0; wticks = 0; x = 'main'
call DW_timer_connect 5, 'tick'
queue 'main line'
call DW_window_set_data t, 'tickev', tickev
id = DW_thread_new('worker', ev, t)
say 'id:' (id > 0)
say 'wait:' DW_event_wait(ev, 4294967295)
say 'text:' DW_window_get_text(t)
say 'args:' DW_window_get_data(t, 'args')
say 'thread id:' (DW_window_get_data(t, 'id') = id) (DW_window_get_data(t, 'id2') = id),
    (DW_thread_id() <> id) (DW_thread_id() = DW_thread_id())
say 'ticks during the wait:' (ticks > 0)
say 'worker saw:' DW_window_get_data(t, 'saw')
say 'main x:' x 'queued:' queued()
parse pull line
say 'main queue:' line
say 'worker timer:' (DW_event_wait(DW_window_get_data(t, 'wev'), 4294967295) = 0) wticks
exit 3

tick:
    ticks = ticks + 1
    call DW_event_post tickev
    return 1

/* connected by the worker: runs here, in the main program */
wtick:
    wticks = wticks + 1
    if wticks = 3 then call DW_event_post arg(1)
    return wticks < 3

worker: procedure
    parse arg ev, t
    call DW_window_set_data t, 'args', arg() '['ev']' '['t']' (arg(1) = ev)
    call DW_window_set_data t, 'id', DW_thread_id()
    call DW_window_set_data t, 'id2', DW_thread_id()
    /* the main program's variables and queue are not this thread's */
    x = 'worker'
    saw = symbol('TICKS') queued()
    queue 'worker line'
    saw = saw queued()
    call DW_window_set_data t, 'saw', saw
    wev = DW_event_new()
    call DW_window_set_data t, 'wev', wev
    call DW_timer_connect 5, 'wtick', wev
    call DW_window_set_text t, 'from the worker'
    /* a tick while the main program waits for this thread */
    call DW_event_wait DW_window_get_data(t, 'tickev'), 4294967295
    call DW_event_post ev
    return
/*== expect
status: 3
stdout:
id: 1
wait: 0
text: from the worker
~args: 2 \[\d+\] \[\d+\] 1
thread id: 1 1 1 1
ticks during the wait: 1
worker saw: LIT 0 1
main x: main queued: 1
main queue: main line
worker timer: 1 3
==*/
