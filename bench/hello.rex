/* A hello window: the start-up time and memory figure for vantel.  With
   "quit" it ends 100 ms after it is shown (instruction counts). */
parse arg how
call DW_init
win = DW_window_new(!VANTEL.!DW_DESKTOP, 'Hello', !VANTEL.!DW_FCF_TITLEBAR + !VANTEL.!DW_FCF_SIZEBORDER)
button = DW_button_new('Hello', 0)
call DW_box_pack_start win, button, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_SIZE_AUTO, 1, 1, 0
call DW_window_set_size win, 200, 100
call DW_window_show win
if how = 'quit' then call DW_timer_connect 100, 'QUIT'
call DW_main
exit 0

QUIT:
    call DW_main_quit
    return 0
