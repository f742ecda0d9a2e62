/* A thread keeps calling GUI functions (text, percent bar, window data,
   and a click handler it connects itself) while the user clicks the
   button with the real mouse: every click arrives, the thread's calls all
   give back what it set, no GTK warning, no deadlock.  The handler the
   thread connected runs on the GUI thread, in the main program. */
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'thr_click', !VANTEL.!DW_FCF_TITLEBAR)
box = DW_box_new(!VANTEL.!DW_VERT)
call DW_box_pack_start w, box, 0, 0, 1, 1, 0
b = DW_button_new('Click', 1)
t = DW_text_new('', 0)
p = DW_percent_new(0)
call DW_box_pack_start box, b, 200, 60, 1, 1, 0
call DW_box_pack_start box, t, 200, 20, 1, 0, 0
call DW_box_pack_start box, p, 200, 20, 1, 0, 0
call DW_window_set_pos_size w, 0, 0, 200, 100
call DW_window_show w
call DW_signal_connect b, !VANTEL.!DW_CLICKED_EVENT, 'onclick'
clicks = 0; wclicks = 0
call settle
connected = DW_event_new(); done = DW_event_new()
call DW_thread_new 'busy', w, b, t, p, connected, done
call DW_event_wait connected, 4294967295
/* the user clicks while the thread works */
'"$VINPUT" move-in ^thr_click$ 100 30 &&',
    'for i in 1 2 3 4 5 6 7 8 9 10 11 12; do "$VINPUT" click 1; done &'
call time 'R'
do while clicks < 12 & time('E') < 30
    call DW_main_iteration
end
call DW_window_set_data w, 'stop', 1
say 'thread done:' DW_event_wait(done, 4294967295)
say 'clicks:' clicks 'seen by the handler the thread connected:' wclicks
say 'thread calls:' (DW_window_get_data(w, 'rounds') > 0) 'wrong answers:' DW_window_get_data(w, 'bad')
exit 0

onclick:
    clicks = clicks + 1
    return 0

wclick:
    wclicks = wclicks + 1
    return 0

busy: procedure expose !VANTEL.
    parse arg w, b, t, p, connected, done
    call DW_signal_connect b, !VANTEL.!DW_CLICKED_EVENT, 'wclick'
    call DW_event_post connected
    bad = 0
    do rounds = 1 until DW_window_get_data(w, 'stop') = 1
        call DW_window_set_text t, 'round' rounds
        if DW_window_get_text(t) \== 'round' rounds then bad = bad + 1
        call DW_percent_set_pos p, rounds // 101
        call DW_window_set_data w, 'mine', rounds
        if DW_window_get_data(w, 'mine') \= rounds then bad = bad + 1
    end
    call DW_window_set_data w, 'rounds', rounds
    call DW_window_set_data w, 'bad', bad
    call DW_event_post done
    return
/*== expect
include: events
stdout:
thread done: 0
clicks: 12 seen by the handler the thread connected: 12
thread calls: 1 wrong answers: 0
==*/
