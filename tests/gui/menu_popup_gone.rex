/* A pop-up menu still shown when the window it was popped up in is
   destroyed goes with it: no warning, its handle is gone, and the program
   goes on with a new window. */
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'Menus', 0)
call DW_window_set_pos_size w, 0, 0, 400, 300
call DW_window_show w
call DW_main_sleep 300
pop = DW_menu_new(0)
call DW_menu_append_item pop, 'Popped', 201, 0, 1, 0, 0
saved = pop
call DW_menu_popup pop, w, 200, 200
call DW_main_sleep 300
call DW_window_destroy w
call DW_main_sleep 300
say 'gone:' DW_menu_append_item(saved, 'x', 0, 0, 1, 0, 0)
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'Menus again', 0)
call DW_window_set_pos_size w, 0, 0, 200, 100
call DW_window_show w
call DW_main_sleep 300
say 'again:' (w > 0)
exit 0
/*== expect
stdout:
gone: 0
again: 1
==*/
