/* Real clicks and keys on list boxes: selecting a row delivers item-select
   with its index; a multiple selection built with ctrl-clicks is walked from
   DW_LB_NONE; the program's own selections raise no item-select. */
call DW_init
settle_time = 0.15      /* short settles after each click and key */
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'lb_select', !VANTEL.!DW_FCF_TITLEBAR + !VANTEL.!DW_FCF_SIZEBORDER)
box = DW_box_new(!VANTEL.!DW_HORZ)
call DW_box_pack_start w, box, 0, 0, 1, 1, 0
single = DW_listbox_new(1, !VANTEL.!DW_LB_SINGLE_SELECTION)
multi = DW_listbox_new(2, !VANTEL.!DW_LB_MULTIPLE_SELECTION)
call DW_box_pack_start box, single, 200, 200, 1, 1, 0
call DW_box_pack_start box, multi, 200, 200, 1, 1, 0
items.0 = 6
do i = 1 to 6
    items.i = 'Row' i
end
call DW_listbox_list_append single, 'items.'
call DW_listbox_list_append multi, 'items.'
call DW_window_set_pos_size w, 0, 0, 400, 200
call DW_window_show w
call DW_signal_connect single, !VANTEL.!DW_LIST_SELECT_EVENT, 'onselect', 'single'
call DW_signal_connect multi, !VANTEL.!DW_LIST_SELECT_EVENT, 'onselect', 'multi'
events = ''
call mapped 'lb_select'
call settle
parse value DW_window_get_pos_size(single) with sx sy sw sh
parse value DW_window_get_pos_size(multi) with mx my mw mh
/* rows are the same height in both lists: clicks on the single list find
   the first pixel line of row 1 (x alternates, so that no two clicks make a
   double click) */
lo = sy + 2
hi = sy + 60
do k = 1 while hi - lo > 1
    mid = (lo + hi) % 2
    call click sx + 40 + 100 * (k // 2), mid
    if DW_listbox_selected(single) >= 1 then hi = mid
    else lo = mid
end
rowh = hi - sy - 1
events = ''
call click sx + 50, row(sy, 2)
say 'click row 2:' events '/ selected' DW_listbox_selected(single)
events = ''
call key 'Down'
say 'Down:' events '/ selected' DW_listbox_selected(single)
events = ''
call click mx + 50, row(my, 1)
call click mx + 50, row(my, 3), 'ctrl'
call click mx + 50, row(my, 4), 'ctrl'
say 'ctrl-clicks:' events '/ walk' walk(multi) '/ single list still' DW_listbox_selected(single)
events = ''
call click mx + 50, row(my, 3), 'ctrl'
say 'ctrl-click again:' events '/ walk' walk(multi)
events = ''
call DW_listbox_select multi, 0, !VANTEL.!DW_LB_SELECTED
call DW_listbox_select single, 5, !VANTEL.!DW_LB_SELECTED
call DW_listbox_delete multi, 2
call settle
say 'by the program:' '['events']' '/ walk' walk(multi) '/ selected' DW_listbox_selected(single)
/* after a big batch and DW_listbox_set_top the top row is that index */
more.0 = 3000
do i = 1 to 3000
    more.i = 'More' i
end
call DW_listbox_list_append single, 'more.'
call DW_listbox_set_top single, 2500
call settle
events = ''
call click sx + 50, row(sy, 0)
say 'top row after set_top:' events DW_listbox_get_text(single, DW_listbox_selected(single))
events = ''
/* destroying lists with selected rows raises nothing */
say 'destroy:' DW_window_destroy(w) '['events']' DW_listbox_selected(single)
exit 0

onselect:
    events = strip(events arg(3)':'arg(2))
    return 0

/* y of the middle of row r of a list whose top is at y0 */
row: return arg(1) + 1 + rowh * arg(2) + rowh % 2
/*== expect
include: xinput events listbox
stdout:
click row 2: single:2 / selected 2
Down: single:3 / selected 3
ctrl-clicks: multi:1 multi:3 multi:4 / walk [1 3 4] / single list still 3
ctrl-click again: multi:3 / walk [1 4]
by the program: [] / walk [0 1 3] / selected 5
top row after set_top: single:2500 More 2495
destroy: 0 [] -1
==*/
