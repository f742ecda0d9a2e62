/* Window functions on a live window: creation, text, showing and stacking,
   style and colours, tooltips, capture, look-up by id, named data, and the
   failure values after the window is gone. */
call DW_init
flags = !VANTEL.!DW_FCF_TITLEBAR + !VANTEL.!DW_FCF_SIZEBORDER
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'Hello', flags)
say 'new:' (w > 1) DW_window_get_text(w)
call DW_window_set_text w, 'World'
say 'set_text:' DW_window_get_text(w)
/* a text longer than the interpreter's result buffer */
long = copies('abcdefghij', 40)
call DW_window_set_text w, long
say 'long text:' (DW_window_get_text(w) == long)
call DW_window_set_data w, 'long', long
say 'long data:' (DW_window_get_data(w, 'long') == long)
call DW_window_set_text w, 'World'
untitled = DW_window_new(!VANTEL.!DW_DESKTOP, , 0)
say 'untitled:' '"'DW_window_get_text(untitled)'"'

/* a child found by its id */
box = DW_box_new(!VANTEL.!DW_VERT)
call DW_box_pack_start w, box, 0, 0, 1, 1, 0
b = DW_button_new('Press', 42)
call DW_box_pack_start box, b, 80, 30, 0, 0, 0
say 'from_id:' (DW_window_from_id(w, 42) = b) DW_window_from_id(w, 43)
say 'button text:' DW_window_get_text(b)

/* show, stacking, focus: the toolkit's status or the empty string */
say 'show:' DW_window_show(w) DW_window_raise(w) DW_window_lower(w)
say 'void:' '"'DW_window_redraw(w) || DW_window_set_focus(b) || DW_window_default(w, b),
          || DW_window_click_default(w, b)'"'
say 'capture:' '"'DW_window_capture(b) || DW_window_release() || DW_window_release('x', 2)'"'
say 'style:' '"'DW_window_set_style(w, 0, 0) || DW_window_set_gravity(w, 0, 0),
          || DW_window_set_pointer(w, !VANTEL.!DW_POINTER_CLOCK) || DW_window_set_icon(w, 0)'"'
say 'color:' DW_window_set_color(b, !VANTEL.!DW_CLR_RED, !VANTEL.!DW_CLR_WHITE),
             DW_window_set_color(b, 255, 0) DW_window_set_border(b, 2)
say 'tooltip:' '"'DW_window_set_tooltip(b, 'Tip') || DW_window_set_tooltip(b),
          || DW_window_set_tooltip(b, '')'"'

/* named data: text values, one per name */
say 'data unset:' '"'DW_window_get_data(w, 'colour')'"'
call DW_window_set_data w, 'colour', 'blue'
call DW_window_set_data w, 'size', 'large'
call DW_window_set_data b, 'colour', 'red'
say 'data:' DW_window_get_data(w, 'colour') DW_window_get_data(w, 'size') DW_window_get_data(b, 'colour')
call DW_window_set_data w, 'colour', 'green'
say 'data again:' DW_window_get_data(w, 'colour')
call DW_window_set_data w, , 'nameless'
call DW_window_set_data w, 'empty', ''
say 'data empty:' DW_window_get_data(w, '') '"'DW_window_get_data(w, 'empty')'"'

/* hide and minimise */
say 'hide:' DW_window_hide(w) DW_window_show(w) DW_window_minimize(w)

/* the second top-level window takes the button */
w2 = DW_window_new(!VANTEL.!DW_DESKTOP, 'Other', flags)
box2 = DW_box_new(!VANTEL.!DW_VERT)
call DW_box_pack_start w2, box2, 0, 0, 1, 1, 0
say 'reparent:' '"'DW_window_reparent(box, w2)'"' DW_window_from_id(w, 42) (DW_window_from_id(w2, 42) = b)

/* destroyed and invented handles: failure values, no effect */
say 'destroy:' DW_window_destroy(w) DW_window_destroy(w)
list = w 999999 4294967295 0
do i = 1 to words(list)
    h = word(list, i)
    say 'stale' i':' DW_window_show(h) '"'DW_window_get_text(h)'"' DW_window_get_pos_size(h),
        DW_window_get_preferred_size(h) '"'DW_window_get_font(h)'"' DW_window_set_font(h, '10.Sans'),
        DW_window_set_color(h, 1, 2) DW_window_from_id(h, 42) '"'DW_window_get_data(h, 'colour')'"',
        '"'DW_window_set_data(h, 'colour', 'x') || DW_window_set_text(h, 'x') || DW_window_set_pos(h, 1, 2)'"'
end
say 'mdi:' (DW_mdi_new(7) > 1)
exit 0
/*== expect
stdout:
new: 1 Hello
set_text: World
long text: 1
long data: 1
untitled: ""
from_id: 1 0
button text: Press
show: 0 0 0
void: ""
capture: ""
style: ""
color: 0 0 0
tooltip: ""
data unset: ""
data: blue large red
data again: green
data empty: nameless ""
hide: 0 0 0
reparent: "" 0 1
destroy: 0 1
stale 1: 1 "" 0 0 0 0 0 0 "" 1 1 0 "" ""
stale 2: 1 "" 0 0 0 0 0 0 "" 1 1 0 "" ""
stale 3: 1 "" 0 0 0 0 0 0 "" 1 1 0 "" ""
stale 4: 1 "" 0 0 0 0 0 0 "" 1 1 0 "" ""
mdi: 1
==*/
