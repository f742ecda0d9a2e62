/* A list box's context event with real input: a right click on a row
   raises it with the row's text (as its title and its data) and a screen
   point inside the view, then selects the row as a click would (in a
   multiple-selection list the row alone, unless it is selected already);
   a right click below the rows raises it with no text; Shift+F10 and the
   Menu key raise it for the focused row (the right click moved the focus
   to its row: two Downs from the first row reach the third). */
call DW_init
settle_time = 0.15
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'lb_context', !VANTEL.!DW_FCF_TITLEBAR + !VANTEL.!DW_FCF_SIZEBORDER)
box = DW_box_new(!VANTEL.!DW_HORZ)
call DW_box_pack_start w, box, 0, 0, 1, 1, 0
names = 'SINGLE MULTI'
do i = 1 to 2
    name = word(names, i)
    l.name = DW_listbox_new(30 + i, i - 1)
    call DW_listbox_append l.name, 'First'
    call DW_listbox_append l.name, 'Second'
    call DW_listbox_append l.name, 'Third'
    call DW_box_pack_start box, l.name, 150, 200, 1, 1, 0
    call DW_signal_connect l.name, !VANTEL.!DW_ITEM_CONTEXT_EVENT, 'oncontext', name
    call DW_signal_connect l.name, !VANTEL.!DW_LIST_SELECT_EVENT, 'onselect', name
end
call DW_window_set_pos_size w, 0, 0, 320, 220
call DW_window_show w
call mapped 'lb_context'
'"$VINPUT" focus "^lb_context$"'
call settle

/* the right clicks: the list, the rows selected first, the height in the
   view, the rows selected after */
steps = 'SINGLE - 10|SINGLE - 180|MULTI 1,2 10|MULTI 0,1 10'
do while steps \= ''
    parse var steps name before y '|' steps
    if before \= '-' then do
        call DW_listbox_select l.name, word(translate(before, ' ', ','), 1), 1
        call DW_listbox_select l.name, word(translate(before, ' ', ','), 2), 1
    end
    parse value DW_window_get_pos_size(l.name) with lx ly . .
    events = 0
    '"$VINPUT" move-in "^lb_context$"' lx + 20 ly + y 'click 3'
    call waitfor 'events > 0'
    call settle
    say '  selected:' selected(l.name)
end

/* the keys: the focused row */
call DW_window_set_focus l.single
call key 'Down'
call key 'Down'
events = 0
call key 'shift+F10'
call waitfor 'events > 0'
events = 0
call key 'Menu'
call waitfor 'events > 0'
exit 0

selected: procedure
    rows = ''
    i = DW_listbox_selected_multi(arg(1), -1)
    do while i >= 0
        rows = rows i
        i = DW_listbox_selected_multi(arg(1), i)
    end
    return strip(rows)

onselect:
    say '  item-select' arg(3)':' arg(2)
    return 0

oncontext: procedure expose w events
    parse arg win, title, x, y, data
    parse value DW_window_get_pos_size(win) with vx vy vw vh
    parse value DW_window_get_pos_size(w) with wx wy . .
    x = x - wx; y = y - wy
    inside = x >= vx & x < vx + vw & y >= vy & y < vy + vh
    say 'context' arg(6)': ['title'] ['data'] point in the view:' inside
    events = events + 1
    return 0
/*== expect
include: xinput events
stdout:
context SINGLE: [First] [First] point in the view: 1
  item-select SINGLE: 0
  selected: 0
context SINGLE: [] [] point in the view: 1
  selected: 0
context MULTI: [First] [First] point in the view: 1
  item-select MULTI: 0
  selected: 0
context MULTI: [First] [First] point in the view: 1
  selected: 0 1
  item-select SINGLE: 1
  item-select SINGLE: 2
context SINGLE: [Third] [Third] point in the view: 1
context SINGLE: [Third] [Third] point in the view: 1
==*/
