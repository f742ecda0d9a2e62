/* Without a display the toolkit does not start: DW_init reports it, and
   the event functions give their failure values without waiting. */
say 'init:' DW_init()
b = 4242
say 'connect:' '['DW_signal_connect(b, !VANTEL.!DW_CLICKED_EVENT, 'p', 'x')']'
say 'timer:' DW_timer_connect(10, 'p', 'x')
say 'loop:' '['DW_main()DW_main_iteration()DW_main_quit()DW_main_sleep(5)']'
say 'dialog:' '['DW_dialog_new()']' DW_dialog_dismiss(5, 'x') '['DW_dialog_wait(5)']'
say 'timestamp:' DW_callback_get_timestamp()
say 'shutdown:' '['DW_shutdown()']'
exit 0
/*== expect
env: DISPLAY=
stdout:
init: 3
connect: []
timer: 0
loop: []
dialog: [] 1 []
timestamp: 0
shutdown: []
==*/
