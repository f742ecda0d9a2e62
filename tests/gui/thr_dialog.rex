/* A message box asked for by a thread runs its own loop on the GUI thread;
   while it is up, another thread's window calls go through (served by that
   loop), and that thread then answers the box with a real key press. */
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'thr_dialog', 0)
t = DW_text_new('start', 0)
call DW_box_pack_start w, t, 200, 20, 1, 1, 0
call DW_window_show w
asked = DW_event_new()
worked = DW_event_new()
call DW_thread_new 'Asker', asked, t
call DW_thread_new 'Worker', worked, t
say 'asker:' DW_event_wait(asked, 20000) DW_window_get_data(t, 'answer')
say 'worker:' DW_event_wait(worked, 20000) DW_window_get_data(t, 'calls')
say 'text:' DW_window_get_text(t)
exit 0

Asker: procedure expose !VANTEL.
    parse arg done, t
    answer = DW_messagebox('Asked by a thread', !VANTEL.!DW_MB_OK, 'Waiting for the worker')
    call DW_window_set_data t, 'answer', answer
    call DW_event_post done
    return

Worker: procedure
    parse arg done, t
    address system '"$VINPUT" wait "^Asked by a thread$"'
    /* the box is up: these calls are served by its loop */
    calls = 0
    do i = 1 to 20
        call DW_window_set_text t, 'call' i
        if DW_window_get_text(t) = 'call' i then calls = calls + 1
    end
    call DW_window_set_data t, 'calls', calls
    address system '"$VINPUT" focus "^Asked by a thread$" key Return'
    call DW_event_post done
    return
/*== expect
stdout:
asker: 0 0
worker: 0 20
text: call 20
==*/
