/* hello.rex - a window with a greeting; its button or closing it ends the program */
if DW_init() \= 0 then do; say 'hello: no display to open a window on'; exit 1; end
win = DW_window_new(!VANTEL.!DW_DESKTOP, 'Hello', !VANTEL.!DW_FCF_TITLEBAR + !VANTEL.!DW_FCF_SYSMENU)
box = DW_box_new(!VANTEL.!DW_VERT)
call DW_box_pack_start win, box, 0, 0, 1, 1, 0
call DW_box_pack_start box, DW_text_new('Hello from REXX!', 0), 240, 60, 1, 1, 10
ok = DW_button_new('Close', 0)
call DW_box_pack_start box, ok, 0, 0, 1, 0, 10
call DW_signal_connect ok, !VANTEL.!DW_CLICKED_EVENT, 'Done'
call DW_signal_connect win, !VANTEL.!DW_DELETE_EVENT, 'Done'
call DW_window_show win
call DW_main
say 'Goodbye'
exit 0

Done: call DW_main_quit; return 1
