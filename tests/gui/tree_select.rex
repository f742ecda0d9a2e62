/* Tree rows chosen by the user.  A real click selects a row and the arrow
   keys walk on, so the rows show up in their order; each selection delivers
   the tree, the item, its title, its item data and the extra argument.  A
   right click raises the context event (and selects the row under it).
   The program's own select, change, collapse, delete and clear raise no
   event but show in what the user selects next. */
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'Tree', 0)
call DW_window_set_pos_size w, 0, 0, 300, 400
t = DW_tree_new(7)
call DW_box_pack_start w, t, 0, 0, 1, 1, 0
a = DW_tree_insert(t, 'Alpha');                        nm.a = 'a'
b = DW_tree_insert(t, 'Beta', 0, 0, 'beta data');      nm.b = 'b'
a2 = DW_tree_insert(t, 'Alpha two', , a);              nm.a2 = 'a2'
a1 = DW_tree_insert_after(t, 0, 'Alpha one', 0, a, 'α ☃');  nm.a1 = 'a1'
a3 = DW_tree_insert_after(t, a2, 'Älpha three');       nm.a3 = 'a3'
deep = DW_tree_insert(t, 'Deep', 0, a2, '');           nm.deep = 'deep'
mid = DW_tree_insert_after(t, a, 'Between');           nm.mid = 'mid'
call DW_signal_connect t, !VANTEL.!DW_ITEM_SELECT_EVENT, 'onselect', 'extra'
call DW_signal_connect t, !VANTEL.!DW_ITEM_CONTEXT_EVENT, 'oncontext'
call DW_tree_item_expand t, deep          /* opens Alpha and Alpha two on the way */
call DW_window_show w
call DW_main_sleep 300
call mapped 'Tree'

got = 0                                 /* events delivered so far */
say '-- click the first row, then Down six times'
call click 1, 10, 1
do 6; call key 'Down', 1; end
say '-- Down on the last row'
call key 'Down', 0

say '-- program: select Alpha two, change Beta (nothing raised); then Down, Down'
call DW_tree_item_select t, a2
call DW_tree_item_change t, b, 'Beta → changed', 0
call DW_main_sleep 100
do 2; call key 'Down', 1; end

say '-- right clicks: on the first row, then below the rows'
call click 3, 10, 2
call click 3, 380, 1

say '-- program: collapse Alpha; click the first row, Down'
call DW_tree_item_collapse t, a
call click 1, 10, 0
call key 'Down', 1

say '-- program: delete Alpha (and its rows); Down, Up, Up'
call DW_tree_item_delete t, a
call key 'Down', 1
call key 'Up', 1
call key 'Up', 0

say '-- program: clear; click where the rows were'
call DW_tree_clear t
call click 1, 10, 0
x = DW_tree_insert(t, 'Again', 0, 0, 'again');         nm.x = 'x'
call DW_main_sleep 500                  /* not a double click with the one before */
call click 1, 10, 1
exit 0

/* click button, y[, n] and key name[, n]: the user's action, then events
   are handled until the n events it raises have come (none: for a short
   while, in which any that it raised would come too) */
click:
    cy = arg(2)
    '"$VINPUT" move 80' cy 'click' arg(1)
    call delivered arg(3)
    return

key:
    '"$VINPUT" key' arg(1)
    call delivered arg(2)
    return

delivered:
    if arg(1) > 0 then call waitfor 'got >=' got + arg(1)
    else call settle 0.3
    return

onselect:
    parse arg win, item, title, data, extra
    got = got + 1
    say 'select' word('tree other', (win \= t) + 1) nm.item '"'title'"' '"'data'"' extra arg()
    return 0

oncontext:
    parse arg win, title, x, y, data
    got = got + 1
    say 'context' word('tree other', (win \= t) + 1) '"'title'"' (x = 80) (y = cy) '"'data'"' arg()
    return 0
/*== expect
include: events
stdout:
-- click the first row, then Down six times
select tree a "Alpha" "" extra 5
select tree a1 "Alpha one" "α ☃" extra 5
select tree a2 "Alpha two" "" extra 5
select tree deep "Deep" "" extra 5
select tree a3 "Älpha three" "" extra 5
select tree mid "Between" "" extra 5
select tree b "Beta" "beta data" extra 5
-- Down on the last row
-- program: select Alpha two, change Beta (nothing raised); then Down, Down
select tree deep "Deep" "" extra 5
select tree a3 "Älpha three" "" extra 5
-- right clicks: on the first row, then below the rows
context tree "Alpha" 1 1 "" 5
select tree a "Alpha" "" extra 5
context tree "" 1 1 "" 5
-- program: collapse Alpha; click the first row, Down
select tree mid "Between" "" extra 5
-- program: delete Alpha (and its rows); Down, Up, Up
select tree b "Beta → changed" "beta data" extra 5
select tree mid "Between" "" extra 5
-- program: clear; click where the rows were
select tree x "Again" "again" extra 5
==*/
