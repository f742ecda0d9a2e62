/* Resizing the window from outside (as a window manager does) delivers
   the configure event with the new size; closing it through the window
   system delivers the delete event, whose procedure keeps the window by
   returning 1 and lets it go by returning 0. */
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'ev_configure', !VANTEL.!DW_FCF_TITLEBAR + !VANTEL.!DW_FCF_SIZEBORDER)
call DW_window_set_pos_size w, 0, 0, 200, 100
call DW_signal_connect w, !VANTEL.!DW_CONFIGURE_EVENT, 'onsize', 'x'
call DW_signal_connect w, !VANTEL.!DW_DELETE_EVENT, 'ondelete', 'keep'
call DW_window_show w
width = 0; height = 0; deletes = 0
/* from the background: on Wayland the window shows only once the program
   handles events */
'"$VINPUT" size ^ev_configure$ 320 240 &'
say 'resized:' waitfor('width = 320 & height = 240') width height sizeargs

'"$VINPUT" close ^ev_configure$'
say 'closed once:' waitfor('deletes = 1') deleteargs
call settle
say 'still there:' DW_window_get_text(w)
'"$VINPUT" close ^ev_configure$'
say 'closed twice:' waitfor('deletes = 2')
call settle
say 'gone:' '"'DW_window_get_text(w)'"' DW_window_show(w)
exit 0

onsize:
    parse arg , width, height
    sizeargs = arg() arg(4)
    return 0

ondelete:
    deletes = deletes + 1
    deleteargs = arg() (arg(1) = w) arg(2)
    return deletes = 1
/*== expect
include: events
stdout:
resized: 1 320 240 4 x
closed once: 1 2 1 keep
still there: ev_configure
closed twice: 1
gone: "" 1
==*/
