/* An event procedure that the program does not have is reported once per
   connection, with its name, on the trace destination; the program goes on
   and its other procedures keep being called. */
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'ev_missing', 0)
call DW_window_set_pos_size w, 20, 20, 200, 100
b = DW_button_new('Press me', 1)
call DW_box_pack_start w, b, 200, 100, 1, 1, 0
call DW_signal_connect b, !VANTEL.!DW_CLICKED_EVENT, 'OnClik'
call DW_signal_connect b, !VANTEL.!DW_CLICKED_EVENT, 'OnClick'
call DW_window_show w
call DW_main_sleep 500
clicks = 0
call click 120, 70
call click 120, 70
call click 120, 70
say 'clicks:' clicks
/* a timer on a missing procedure: one report each, then it stops */
call DW_timer_connect 10, 'NoTick', 'x'
call DW_timer_connect 10, 'NoTick', 'y'
ticks = 0
call DW_timer_connect 10, 'Tick'
call waitfor 'ticks >= 5'
say 'ticks:' ticks
exit 0

OnClick:
    clicks = clicks + 1
    return 0

Tick:
    ticks = ticks + 1
    return ticks < 5
/*== expect
include: xinput events
stdout:
clicks: 3
ticks: 5
stderr:
>>>> Calling DW_CLICKED_EVENT callback: OnClik()(*ERROR* The program has no procedure "OnClik" for this event.) from thread 0
>>>> Calling Timer EVENT callback: NoTick()(*ERROR* The program has no procedure "NoTick" for this event.) from thread 0
>>>> Calling Timer EVENT callback: NoTick()(*ERROR* The program has no procedure "NoTick" for this event.) from thread 0
==*/
