/* A hello window: the start-up time and memory figure for vantel. */
call DW_init
win = DW_window_new(!VANTEL.!DW_DESKTOP, 'Hello', !VANTEL.!DW_FCF_TITLEBAR + !VANTEL.!DW_FCF_SIZEBORDER)
button = DW_button_new('Hello', 0)
call DW_box_pack_start win, button, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_SIZE_AUTO, 1, 1, 0
call DW_window_set_size win, 200, 100
call DW_window_show win
call DW_main
