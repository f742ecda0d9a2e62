/* Menu functions on handles of the wrong kind, stale and invented handles,
   submenu loops, separators and item ids, and the argument checks; menu
   handles given to window and box functions.  Nothing crashes, nothing
   writes a GTK warning. */
say 'before init:' DW_menu_new(0) DW_menubar_new(256) DW_menu_append_item(256, 'x', 0, 0, 1, 0, 0),
    '"'DW_menu_popup(256, 0, 1, 1) || DW_menu_destroy(256) || DW_menu_item_set_state(256, 1, 4)'"'
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'Menus', 0)
box = DW_box_new(!VANTEL.!DW_VERT)
call DW_box_pack_start w, box, 0, 0, 1, 1, 0
m = DW_menu_new(5)
bar = DW_menubar_new(w)
item = DW_menu_append_item(m, 'Item', 1, 0, 1, 0, 0)
say 'made:' (m > 0) (bar > 0) (item > 0)

/* only a top-level window gets a menu bar; only menus take items */
say 'wrong kind:' DW_menubar_new(m) DW_menubar_new(box) DW_menubar_new(item) DW_menubar_new(999999),
    DW_menu_append_item(w, 'x', 0, 0, 1, 0, 0) DW_menu_append_item(item, 'x', 0, 0, 1, 0, 0),
    DW_menu_append_item(4294967295, 'x', 0, 0, 1, 0, 0)
say 'void:' '"'DW_menu_item_set_state(w, 1, 4) || DW_menu_item_set_state(item, 1, 4),
    || DW_menu_delete_item(w, 1) || DW_menu_delete_item(m, 77) || DW_menu_popup(w, w, 10, 10),
    || DW_menu_popup(bar, w, 10, 10) || DW_menu_popup(item, w, 10, 10) || DW_menu_destroy(w),
    || DW_menu_destroy(item) || DW_menu_destroy(999999)'"'
say 'window kept:' DW_window_get_text(w)
/* menus, bars and items never move into a box */
call DW_window_reparent item, box
call DW_window_reparent m, box
call DW_window_reparent bar, box
say 'not reparented: ['DW_box_unpack_at_index(box, 0)']'

/* separators: the constant, an empty or an omitted title; the submenu
   marker -1 and the automatic id 0 as item ids; a submenu that is a window */
say 'separators:' (DW_menu_append_item(m, !VANTEL.!DW_MENU_SEPARATOR, 0, 0, 1, 0, 0) > 0),
    (DW_menu_append_item(m, , 0, 0, 1, 0, 0) > 0) (DW_menu_append_item(m, '', 0, 0, 0, 0, 0) > 0)
say 'ids:' (DW_menu_append_item(m, 'Sub', -1, 0, 1, 0, DW_menu_new(0)) > 0),
    (DW_menu_append_item(m, 'Auto', !VANTEL.!DW_MENU_AUTO, 0, 1, 1, 0) > 0),
    (DW_menu_append_item(m, 'Not a menu', 9, 0, 1, 0, w) > 0)

/* a menu cannot hang below itself, directly or through another menu */
a = DW_menu_new(0); b = DW_menu_new(0)
call DW_menu_append_item a, 'To B', 11, 0, 1, 0, b
call DW_menu_append_item b, 'To A', 12, 0, 1, 0, a
call DW_menu_append_item a, 'To A', 13, 0, 1, 0, a
/* one menu hangs from one item only */
call DW_menu_append_item bar, 'B again', 14, 0, 1, 0, b
say 'loops:' '"'DW_menu_item_set_state(a, 99, 4) || DW_menu_delete_item(b, 99)'"'
/* a submenu destroyed while it hangs from its item; then the item itself */
call DW_menu_destroy b
say 'submenu destroyed:' '"'DW_menu_item_set_state(a, 11, 2) || DW_menu_delete_item(a, 11)'"',
    DW_menu_append_item(b, 'x', 0, 0, 1, 0, 0) (DW_menu_append_item(a, 'To A', 15, 0, 1, 0, a) > 0)

/* destroying a menu leaves the program's variable as it was */
saved = m
say 'destroy:' '"'DW_menu_destroy(m)'"' (m = saved) DW_menu_append_item(m, 'x', 0, 0, 1, 0, 0),
    '"'DW_menu_destroy(m) || DW_menu_item_set_state(m, 1, 4)'"'
say 'stale item:' DW_menu_append_item(item, 'x', 0, 0, 1, 0, 0)

/* menu handles in other families' functions */
m2 = DW_menu_new(0)
i2 = DW_menu_append_item(m2, 'Two', 2, 0, 1, 0, 0)
nb = DW_notebook_new(0, 1)
call DW_box_pack_start box, nb, 0, 0, 1, 1, 0
page = DW_notebook_page_new(nb, 0, 0)
call DW_notebook_pack nb, page, m2
call DW_notebook_pack nb, page, i2
call DW_notebook_pack nb, page, bar
call DW_box_pack_start box, m2, 0, 0, 1, 1, 0
call DW_box_pack_start box, i2, 0, 0, 1, 1, 0
call DW_window_show w
call DW_main_sleep 200
say 'still usable:' (DW_menu_append_item(m2, 'Three', 3, 0, 1, 0, 0) > 0)

/* the argument checks */
say 'six:' try('DW_menu_append_item(m2, "x", 0, 0, 1, 0)')
/* one range of ids for every function that takes one: -2147483648 to
   4294967295, a negative id naming the same item as its unsigned twin */
say 'id -1:' (DW_menu_append_item(m2, 'x', -1, 0, 1, 0, 0) > 0) try('DW_menu_item_set_state(m2, -1, 4)'),
    try('DW_menu_delete_item(m2, -1)')
neg = DW_menu_append_item(m2, 'Neg', -5, 0, 1, 0, 0)
twin = DW_menu_append_item(m2, 'Twin', 4294967290, 0, 1, 0, 0)
low = DW_menu_append_item(m2, 'Low', '-2147483648', 0, 1, 0, 0)
say 'negative id:' DW_window_get_text(neg) try('DW_menu_item_set_state(m2, -5, 2)'),
    try('DW_menu_delete_item(m2, -5)') '['DW_window_get_text(neg)']'
say 'unsigned twin:' DW_window_get_text(twin) DW_window_get_text(low) try('DW_menu_delete_item(m2, -6)'),
    try('DW_menu_delete_item(m2, 2147483648)') '['DW_window_get_text(twin) DW_window_get_text(low)']'
say 'ids outside:' try('DW_menu_new(4294967296)') try('DW_menu_append_item(m2, "x", "-2147483649", 0, 1, 0, 0)'),
    try('DW_menu_item_set_state(m2, 4294967296, 4)') try('DW_menu_delete_item(m2, "1E10")'),
    (DW_menu_new(-1) > 0) (DW_menu_new(4294967295) > 0)
say 'bad state:' try('DW_menu_item_set_state(m2, 2, "on")') '"'DW_menu_item_set_state(m2, 2, -1)'"'
say 'bad position:' try('DW_menu_popup(m2, w, 1.5, 2)')
say 'bad id:' try('DW_menu_new("x")') try('DW_menu_append_item(m2, "x", "1x", 0, 1, 0, 0)')
call DW_window_destroy w
say 'bar gone:' DW_menu_append_item(bar, 'x', 0, 0, 1, 0, 0)
exit 0
/*== expect
include: try
stdout:
before init: 0 0 0 ""
made: 1 1 1
wrong kind: 0 0 0 0 0 0 0
void: ""
window kept: Menus
not reparented: []
separators: 1 1 1
ids: 1 1 1
loops: ""
submenu destroyed: "" 0 1
destroy: "" 1 0 ""
stale item: 0
still usable: 1
six: error 40
id -1: 1 "" ""
negative id: Neg "" "" []
unsigned twin: Twin Low "" "" [ ]
ids outside: error 40 error 40 error 40 error 40 1 1
bad state: error 40 ""
bad position: error 40
bad id: error 40 error 40
bar gone: 0
stderr:
>>>> Calling DW_MENU_APPEND_ITEM(*ERROR* Not enough parameters in call to "DW_MENU_APPEND_ITEM". Minimum 7
) from thread 0
>>>> Calling DW_MENU_NEW(*ERROR* Value "4294967296" is outside -2147483648 to 4294967295 in call to "DW_MENU_NEW".
) from thread 0
>>>> Calling DW_MENU_NEW(*ERROR* Invalid number for argument 1.) from thread 0
>>>> Calling DW_MENU_APPEND_ITEM(*ERROR* Value "-2147483649" is outside -2147483648 to 4294967295 in call to "DW_MENU_APPEND_ITEM".
) from thread 0
>>>> Calling DW_MENU_APPEND_ITEM(*ERROR* Invalid number for argument 3.) from thread 0
>>>> Calling DW_MENU_ITEM_SET_STATE(*ERROR* Value "4294967296" is outside -2147483648 to 4294967295 in call to "DW_MENU_ITEM_SET_STATE".
) from thread 0
>>>> Calling DW_MENU_ITEM_SET_STATE(*ERROR* Invalid number for argument 2.) from thread 0
>>>> Calling DW_MENU_DELETE_ITEM(*ERROR* Value "1E10" is outside -2147483648 to 4294967295 in call to "DW_MENU_DELETE_ITEM".
) from thread 0
>>>> Calling DW_MENU_DELETE_ITEM(*ERROR* Invalid number for argument 2.) from thread 0
>>>> Calling DW_MENU_ITEM_SET_STATE(*ERROR* Invalid "int" value of "on" in call to "DW_MENU_ITEM_SET_STATE".
) from thread 0
>>>> Calling DW_MENU_ITEM_SET_STATE(*ERROR* Invalid number for argument 3.) from thread 0
>>>> Calling DW_MENU_POPUP(*ERROR* Invalid "int" value of "1.5" in call to "DW_MENU_POPUP".
) from thread 0
>>>> Calling DW_MENU_POPUP(*ERROR* Invalid number for argument 3.) from thread 0
>>>> Calling DW_MENU_NEW(*ERROR* Invalid "long" value of "x" in call to "DW_MENU_NEW".
) from thread 0
>>>> Calling DW_MENU_NEW(*ERROR* Invalid number for argument 1.) from thread 0
>>>> Calling DW_MENU_APPEND_ITEM(*ERROR* Invalid "long" value of "1x" in call to "DW_MENU_APPEND_ITEM".
) from thread 0
>>>> Calling DW_MENU_APPEND_ITEM(*ERROR* Invalid number for argument 3.) from thread 0
==*/
