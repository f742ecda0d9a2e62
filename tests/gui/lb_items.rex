/* List box items without user input: stem and single appends, inserts by
   1-based position, deletes, texts, counts and programmatic selection; then
   out-of-range indexes, empty and huge texts, handles that are no list box,
   and the refused calls with their reports. */
/* before DW_init nothing exists and nothing happens */
say 'before init:' '['DW_listbox_new(1, 0)']' DW_listbox_count(256) DW_listbox_selected(256) '"'DW_listbox_get_text(256, 0)'"' '"'DW_listbox_append(256, 'x')'"'
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'lb_items', !VANTEL.!DW_FCF_TITLEBAR + !VANTEL.!DW_FCF_SIZEBORDER)
lb = DW_listbox_new(7, !VANTEL.!DW_LB_MULTIPLE_SELECTION)
call DW_box_pack_start w, lb, 200, 200, 1, 1, 0
call DW_window_show w
items.0 = 3
items.1 = 'one'
items.2 = 'two'
items.3 = 'three'
say 'stem append:' '"'DW_listbox_list_append(lb, 'items.')'"' DW_listbox_count(lb)
call DW_listbox_append lb, 'four'
call DW_listbox_insert lb, 'first', 1
call DW_listbox_insert lb, 'third', 3
call DW_listbox_insert lb, 'last', 0
call DW_listbox_insert lb, 'way past', 99
say 'items:' texts(lb)
call DW_listbox_delete lb, 0
call DW_listbox_delete lb, 6
call DW_listbox_set_text lb, 1, 'TWO'
say 'items:' texts(lb)
empty.0 = 0
say 'empty stem:' '"'DW_listbox_list_append(lb, 'empty.')'"' DW_listbox_count(lb)
say 'none selected:' DW_listbox_selected(lb) DW_listbox_selected_multi(lb, !VANTEL.!DW_LB_NONE)
call DW_listbox_select lb, 4, !VANTEL.!DW_LB_SELECTED
call DW_listbox_select lb, 1, !VANTEL.!DW_LB_SELECTED
call DW_listbox_select lb, 2, !VANTEL.!DW_LB_SELECTED
call DW_listbox_select lb, 2, !VANTEL.!DW_LB_UNSELECTED
say 'selected:' DW_listbox_selected(lb) '/' walk(lb)
say 'delete shifts the selection:' (DW_listbox_delete(lb, 0) = '') walk(lb)
/* indexes out of range do nothing */
n = DW_listbox_count(lb)
call DW_listbox_delete lb, -1
call DW_listbox_delete lb, n
call DW_listbox_select lb, -3, 1
call DW_listbox_select lb, n, 1
call DW_listbox_set_top lb, -1
call DW_listbox_set_top lb, 1000000
call DW_listbox_set_text lb, n, 'nowhere'
say 'out of range:' DW_listbox_count(lb) '"'DW_listbox_get_text(lb, n)'"' '"'DW_listbox_get_text(lb, 4000000000)'"' walk(lb)
call DW_listbox_set_top lb, n - 1
/* empty and huge texts; at most 255 bytes come back, never half a character */
call DW_listbox_append lb, ''
call DW_listbox_append lb, copies('x', 100000)
call DW_listbox_append lb, copies('x', 254) || 'C3A9'x
say 'empty:' '"'DW_listbox_get_text(lb, n)'"'
say 'huge:' length(DW_listbox_get_text(lb, n + 1))
say 'cut:' length(DW_listbox_get_text(lb, n + 2))
/* bytes that are not UTF-8 are shown repaired and come back as they went in */
call DW_listbox_append lb, 'caf'||'E9'x
call DW_listbox_set_top lb, n + 3
call settle
say 'latin-1:' c2x(DW_listbox_get_text(lb, n + 3))
big.0 = 50000
do i = 1 to 50000
    big.i = 'row' i
end
call DW_listbox_clear lb
call DW_listbox_list_append lb, 'big.'
call DW_listbox_select lb, 49999, 1
say 'big:' DW_listbox_count(lb) DW_listbox_get_text(lb, 49999) DW_listbox_selected(lb)
call settle
/* a second big batch onto a shown, scrolled list keeps the selection */
call DW_listbox_select lb, 7, 1
call DW_listbox_set_top lb, 40000
call settle
call DW_listbox_list_append lb, 'big.'
call DW_listbox_append lb, 'one more'
call settle
say 'bigger:' DW_listbox_count(lb) DW_listbox_get_text(lb, 100000) walk(lb)
call DW_listbox_clear lb
say 'cleared:' DW_listbox_count(lb) DW_listbox_selected(lb) '"'DW_listbox_get_text(lb, 0)'"'
/* handles that are no list box: no effect, the failure values */
b = DW_button_new('b', 0)
others = 0 12345 b w
do k = 1 to words(others)
    h = word(others, k)
    call DW_listbox_append h, 'x'
    call DW_listbox_list_append h, 'items.'
    call DW_listbox_insert h, 'x', 1
    call DW_listbox_delete h, 0
    call DW_listbox_clear h
    call DW_listbox_set_text h, 0, 'x'
    call DW_listbox_select h, 0, 1
    call DW_listbox_set_top h, 0
    say 'not a list box:' DW_listbox_count(h) DW_listbox_selected(h) DW_listbox_selected_multi(h, -1) '"'DW_listbox_get_text(h, 0)'"'
end
/* the list box calls on a combo box reach its list */
cb = DW_combobox_new('', 3)
call DW_box_pack_start w, cb, 100, 30, 1, 0, 0
call DW_listbox_list_append cb, 'items.'
call DW_listbox_insert cb, 'zero', 1
call DW_listbox_append cb, 'four'
call DW_listbox_set_text cb, 2, 'TWO'
call DW_listbox_delete cb, 3
call DW_listbox_select cb, 1, 1
say 'combo:' texts(cb) '/' DW_listbox_count(cb) DW_listbox_selected(cb) walk(cb) DW_listbox_selected_multi(cb, 1)
call DW_listbox_clear cb
say 'combo cleared:' DW_listbox_count(cb) '"'DW_listbox_get_text(cb, 0)'"'
call DW_window_destroy w
say 'destroyed:' DW_listbox_count(lb) '"'DW_listbox_append(lb, 'x')'"'
/* refused calls */
calls = 'DW_listbox_new(1)',
      '|DW_listbox_append(lb)',
      '|DW_listbox_list_append(lb, "items")',
      '|DW_listbox_list_append(lb, "")',
      '|DW_listbox_get_text(lb, -1)',
      '|DW_listbox_set_text(lb, "x", "t")',
      '|DW_listbox_insert(lb, "t", "1.5")',
      '|DW_listbox_select(lb, 0)',
      '|DW_listbox_selected_multi("x", -1)'
call tryeach calls
exit 0
/*== expect
include: try events listbox
stdout:
before init: [0] 0 -1 "" ""
stem append: "" 3
items: first one third two three four last way past
items: one TWO two three four last
empty stem: "" 6
none selected: -1 -1
selected: 1 / [1 4]
delete shifts the selection: 1 [0 3]
out of range: 5 "" "" [0 3]
empty: ""
huge: 255
cut: 254
latin-1: 636166E9
big: 50000 row 50000 49999
bigger: 100001 one more [7 49999]
cleared: 0 -1 ""
not a list box: 0 -1 -1 ""
not a list box: 0 -1 -1 ""
not a list box: 0 -1 -1 ""
not a list box: 0 -1 -1 ""
combo: zero one TWO four / 4 1 [1] -1
combo cleared: 0 ""
destroyed: 0 ""
DW_listbox_new(1) -> error 40
DW_listbox_append(lb) -> error 40
DW_listbox_list_append(lb, "items") -> error 40
DW_listbox_list_append(lb, "") -> error 40
DW_listbox_get_text(lb, -1) -> error 40
DW_listbox_set_text(lb, "x", "t") -> error 40
DW_listbox_insert(lb, "t", "1.5") -> error 40
DW_listbox_select(lb, 0) -> error 40
DW_listbox_selected_multi("x", -1) -> error 40
stderr:
>>>> Calling DW_LISTBOX_NEW(*ERROR* Not enough parameters in call to "DW_LISTBOX_NEW". Minimum 2
) from thread 0
>>>> Calling DW_LISTBOX_APPEND(*ERROR* Not enough parameters in call to "DW_LISTBOX_APPEND". Minimum 2
) from thread 0
>>>> Calling DW_LISTBOX_LIST_APPEND(*ERROR* Invalid stem value of "items" in call to "DW_LISTBOX_LIST_APPEND".
) from thread 0
>>>> Calling DW_LISTBOX_LIST_APPEND(*ERROR* Unable to convert Text stem: "items".) from thread 0
>>>> Calling DW_LISTBOX_LIST_APPEND(*ERROR* Invalid stem value of "" in call to "DW_LISTBOX_LIST_APPEND".
) from thread 0
>>>> Calling DW_LISTBOX_LIST_APPEND(*ERROR* Unable to convert Text stem: "".) from thread 0
>>>> Calling DW_LISTBOX_GET_TEXT(*ERROR* Invalid "unsigned int" value of "-1" in call to "DW_LISTBOX_GET_TEXT".
) from thread 0
>>>> Calling DW_LISTBOX_GET_TEXT(*ERROR* Invalid number for argument 2.) from thread 0
>>>> Calling DW_LISTBOX_SET_TEXT(*ERROR* Invalid "unsigned int" value of "x" in call to "DW_LISTBOX_SET_TEXT".
) from thread 0
>>>> Calling DW_LISTBOX_SET_TEXT(*ERROR* Invalid number for argument 2.) from thread 0
>>>> Calling DW_LISTBOX_INSERT(*ERROR* Invalid "int" value of "1.5" in call to "DW_LISTBOX_INSERT".
) from thread 0
>>>> Calling DW_LISTBOX_INSERT(*ERROR* Invalid number for argument 3.) from thread 0
>>>> Calling DW_LISTBOX_SELECT(*ERROR* Not enough parameters in call to "DW_LISTBOX_SELECT". Minimum 3
) from thread 0
>>>> Calling DW_LISTBOX_SELECTED_MULTI(*ERROR* Invalid "unsigned long" value of "x" in call to "DW_LISTBOX_SELECTED_MULTI".
) from thread 0
>>>> Calling DW_LISTBOX_SELECTED_MULTI(*ERROR* Invalid number for argument 1.) from thread 0
==*/
