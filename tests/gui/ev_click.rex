/* A real click on a real button, and a real mouse press and release on
   the window: the procedures get the window's handle, the event's values
   and the extra arguments of the connect call in their places. */
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'ev_click', !VANTEL.!DW_FCF_TITLEBAR + !VANTEL.!DW_FCF_SIZEBORDER)
box = DW_box_new(!VANTEL.!DW_VERT)
call DW_box_pack_start w, box, 0, 0, 1, 1, 0
b = DW_button_new('Press', 1)
call DW_box_pack_start box, b, 200, 100, 1, 1, 0
call DW_window_set_pos_size w, 0, 0, 200, 100
call DW_window_show w
/* the first extra argument is omitted, the second given */
call DW_signal_connect b, !VANTEL.!DW_CLICKED_EVENT, 'onclick', , 'second'
clicks = 0
call settle
'"$VINPUT" move-in ^ev_click$ 100 50 click 1'
say 'waited:' waitfor('clicks > 0')
say 'clicks:' clicks
say 'procedure got:' got
say 'handle is the button:' (gothandle = b)
say 'timestamp:' (abs(DW_callback_get_timestamp() - clickedat) <= 2)
exit 0

onclick:
    clicks = clicks + 1
    gothandle = arg(1)
    got = arg()
    do i = 2 to arg()
        got = got '['arg(i)']' || arg(i, 'E')
    end
    clickedat = time('T')
    return 0
/*== expect
include: events
stdout:
waited: 1
clicks: 1
procedure got: 3 []1 [second]1
handle is the button: 1
timestamp: 1
==*/
