/* DW_window_destroy: the toolkit's status, stale handles afterwards, and
   the listbox selector registry kept in step with destroyed selectors. */
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'Destroy', 0)
box = DW_box_new(!VANTEL.!DW_VERT)
call DW_box_pack_start w, box, 0, 0, 1, 1, 0
b1 = DW_button_new('One', 1); b2 = DW_button_new('Two', 2)
call DW_box_pack_start box, b1, 80, 30, 0, 0, 0
call DW_box_pack_start box, b2, 80, 30, 0, 0, 0
sel1 = DW_listbox_selector_new('Left', 'Right', 200, 100)
sel2 = DW_listbox_selector_new('Left', 'Right', 200, 100)
call DW_box_pack_start box, sel1, 200, 100, 1, 1, 0
call DW_box_pack_start box, sel2, 200, 100, 1, 1, 0
call DW_window_show w
call DW_main_sleep 200

/* a control: gone from its box, the rest stays */
say 'control:' DW_window_destroy(b1) '"'DW_window_get_text(b1)'"' DW_window_get_text(b2),
               DW_window_from_id(w, 1) (DW_window_from_id(w, 2) = b2)

/* a selector by its own handle: its record goes, the other one stays */
say 'selector:' DW_window_destroy(sel1) try('DW_listbox_selector_clear(sel1)'),
                try('DW_listbox_selector_clear(sel2)')
say 'again:' DW_window_destroy(sel1)

/* the top-level window: its children die with it; a selector inside keeps
   its record, whose calls now change nothing */
say 'window:' DW_window_destroy(w) '"'DW_window_get_text(b2)'"' DW_window_get_pos_size(box),
              try('DW_listbox_selector_clear(sel2)')
say 'stale:' DW_window_destroy(w) DW_window_destroy(b2) DW_window_show(w),
             '"'DW_box_pack_start(box, DW_button_new('x', 0), 1, 1, 0, 0, 0)'"'
say 'invented:' DW_window_destroy(0) DW_window_destroy(1) DW_window_destroy(123456789)

/* a new window gets a new handle, never an old one */
n = DW_window_new(!VANTEL.!DW_DESKTOP, 'New', 0)
say 'new handle:' (wordpos(n, w box b1 b2 sel1 sel2) = 0) DW_window_get_text(n)
exit 0
/*== expect
include: try
stdout:
control: 0 "" Two 0 1
selector: 0 error 40 ""
again: 1
window: 0 "" 0 0 0 0 ""
stale: 1 1 1 ""
invented: 1 1 1
new handle: 1 New
stderr:
>>>> Calling DW_LISTBOX_SELECTOR_CLEAR(*ERROR* Window handle passed is not a Listbox Selector.) from thread 0
==*/
