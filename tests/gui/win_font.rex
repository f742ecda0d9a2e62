/* Font names: "size.family" and Pango names, read back, and their effect
   on the natural size of a text. */
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'Fonts', 0)
box = DW_box_new(!VANTEL.!DW_VERT)
call DW_box_pack_start w, box, 0, 0, 1, 1, 0
t = DW_text_new('Sample text', 0)
call DW_box_pack_start box, t, -1, -1, 1, 0, 0
names = '12.Sans|9.Monospace|20.DejaVu Serif|Sans Bold 14|Monospace 11|Serif Italic 16'
do while names \= ''
    parse var names name '|' names
    say '"'name'"' '->' DW_window_set_font(t, name) '"'DW_window_get_font(t)'"'
end

/* a bigger font makes a bigger text, already before the window is shown
   (programs size their windows from it) and the same once it is shown */
call DW_window_set_font t, '8.Sans'
parse value DW_window_get_preferred_size(t) with b8 c8
call DW_window_set_font t, '24.Sans'
parse value DW_window_get_preferred_size(t) with b24 c24
say 'bigger before show:' (b24 > b8) (c24 > c8)

call DW_window_show w
call DW_window_set_font t, '8.Sans'
call DW_main_sleep 200
parse value DW_window_get_preferred_size(t) with w8 h8
call DW_window_set_font t, '24.Sans'
call DW_main_sleep 200
parse value DW_window_get_preferred_size(t) with w24 h24
say 'bigger:' (w24 > w8) (h24 > h8) 'and as before show:' (w8 = b8) (h8 = c8) (w24 = b24) (h24 = c24)

/* the font of a window with nothing set is the toolkit's default: a name */
say 'default:' (DW_window_get_font(DW_text_new('x', 0)) \= '')
exit 0
/*== expect
stdout:
"12.Sans" -> 0 "12.Sans"
"9.Monospace" -> 0 "9.Monospace"
"20.DejaVu Serif" -> 0 "20.DejaVu Serif"
"Sans Bold 14" -> 0 "14.Sans Bold"
"Monospace 11" -> 0 "11.Monospace"
"Serif Italic 16" -> 0 "16.Serif Italic"
bigger before show: 1 1
bigger: 1 1 and as before show: 1 1 1 1
default: 1
==*/
