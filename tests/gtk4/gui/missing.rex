/* A function the GTK 4 backend does not have yet says so once, on
   standard error, and gives its failure value: never a success. */
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'missing', 0)
say 'handle:' DW_mdi_new(0) DW_mdi_new(0)
say 'error:' DW_window_set_font(w, '10.Sans') DW_window_set_font(w, '12.Sans')
say 'minimised:' DW_window_minimize(w) DW_window_minimize(w)
say 'text:' '"'DW_window_get_font(w)'"'
exit 0
/*== expect
stdout:
handle: 0 0
error: 1 1
minimised: 1 1
text: ""
stderr:
vantel: dw_mdi_new is not available on the GTK 4 backend yet
vantel: dw_window_set_font is not available on the GTK 4 backend yet
vantel: dw_window_minimize is not available on the GTK 4 backend yet
vantel: dw_window_get_font is not available on the GTK 4 backend yet
==*/
