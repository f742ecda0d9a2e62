/* A function the GTK 4 backend does not have yet says so once, on
   standard error, and gives its failure value: never a success. */
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'missing', 0)
say 'handle:' DW_calendar_new(0) DW_calendar_new(0)
say 'error:' DW_html_raw(w, '<p>a') DW_html_raw(w, '<p>b')
say 'url:' DW_html_url(w, 'about:blank') DW_html_url(w, 'about:blank')
say 'text:' '"'DW_clipboard_get_text()'"'
exit 0
/*== expect
stdout:
handle: 0 0
error: 1 1
url: 1 1
text: ""
stderr:
vantel: dw_calendar_new is not available on the GTK 4 backend yet
vantel: dw_html_raw is not available on the GTK 4 backend yet
vantel: dw_html_url is not available on the GTK 4 backend yet
vantel: dw_clipboard_get_text is not available on the GTK 4 backend yet
==*/
