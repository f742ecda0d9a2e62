/* Tree items without the user: item data (absent, empty, set twice),
   parents, where insert-after puts an item, handles that die with their rows
   (the rows below included) and are never reused, bad trees and items, and
   refused arguments. */
say 'before init:' DW_tree_new(1) DW_tree_insert(256, 'x') '"'DW_tree_item_get_data(256, 257)'"'
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'Tree items', 0)
t = DW_tree_new(7)
u = DW_tree_new(8)
call DW_box_pack_start w, t, 100, 100, 1, 1, 0
call DW_box_pack_start w, u, 100, 100, 1, 1, 0
call DW_window_show w
a = DW_tree_insert(t, 'A')
b = DW_tree_insert(t, 'B', 0, a, 'bee')
c = DW_tree_insert(t, 'C', 0, b)
e = DW_tree_insert(t, 'E', 0, 0, '')
n = DW_tree_insert(t, '', , , )
say 'data:' q(DW_tree_item_get_data(t, a)) q(DW_tree_item_get_data(t, b)) q(DW_tree_item_get_data(t, e)),
            q(DW_tree_item_get_data(t, n))
call DW_tree_item_set_data t, a, 'first'
say 'set:' q(DW_tree_item_set_data(t, a, 'sëcond ☃')) q(DW_tree_item_get_data(t, a))
call DW_tree_item_set_data t, e, ''
say 'set omitted:' q(DW_tree_item_get_data(t, e))
say 'parents:' (DW_tree_get_parent(t, b) = a) (DW_tree_get_parent(t, c) = b) DW_tree_get_parent(t, a)

/* insert after: the item decides the parent; another parent is refused */
d = DW_tree_insert_after(t, b, 'D')
say 'after b:' (DW_tree_get_parent(t, d) = a)
say 'after b, parent e:' DW_tree_insert_after(t, b, 'X', 0, e)
f = DW_tree_insert_after(t, 0, 'F', 0, c, 'eff')
say 'first under c:' (DW_tree_get_parent(t, f) = c) q(DW_tree_item_get_data(t, f))

/* another tree's items are not this tree's */
say 'other tree:' DW_tree_insert(u, 'Y', 0, a) q(DW_tree_item_get_data(u, b)) DW_tree_get_parent(u, b)

/* deleting b takes c and f along; a and d stay */
call DW_tree_item_delete t, b
say 'deleted:' q(DW_tree_item_get_data(t, b)) DW_tree_get_parent(t, c) q(DW_tree_item_get_data(t, f)),
               DW_tree_insert(t, 'Z', 0, c) DW_tree_insert_after(t, f, 'Z')
say 'kept:' (DW_tree_get_parent(t, d) = a) q(DW_tree_item_get_data(t, a))
call DW_tree_item_delete t, b
g = DW_tree_insert(t, 'G')
say 'new handle:' (g > f)

/* clearing kills every item */
call DW_tree_clear t
say 'cleared:' q(DW_tree_item_get_data(t, a)) DW_tree_get_parent(t, d) q(DW_tree_item_get_data(t, e))
h = DW_tree_insert(t, 'H', 0, 0, 'aitch')
say 'after clear:' (h > g) q(DW_tree_item_get_data(t, h))

/* bad trees and items: no effect, the failure value */
say 'bad:' DW_tree_insert(99999, 'x') DW_tree_insert(h, 'x') DW_tree_insert_after(w, 0, 'x'),
           DW_tree_insert(t, 'x', 0, 99999) DW_tree_insert_after(t, 99999, 'x'),
           q(DW_tree_item_get_data(0, 0)) DW_tree_get_parent(12345, h) DW_tree_get_parent(t, t)
call DW_tree_item_change 0, h, 'x', 0
call DW_tree_item_change t, h, 'x', 424242
call DW_tree_item_expand t, 0
call DW_tree_item_collapse t, 99999
call DW_tree_item_select t, w
call DW_tree_item_delete w, h
call DW_tree_clear h
call DW_tree_item_set_data t, 77, 'x'
say 'still:' q(DW_tree_item_get_data(t, h))

/* a destroyed tree takes its items along */
y = DW_tree_insert(u, 'Y')
call DW_window_destroy u
say 'destroyed:' q(DW_tree_item_get_data(u, y)) DW_tree_insert(u, 'x') DW_tree_get_parent(u, y)

/* ten items in slots 60 and 40 pixels high, laid out and drawn: their
   scroll bars get at least their minimum height (a GTK critical ends the
   case) */
s = DW_window_new(!VANTEL.!DW_DESKTOP, 'Small trees', 0)
sbox = DW_box_new(!VANTEL.!DW_VERT)
call DW_box_pack_start s, sbox, 0, 0, 1, 1, 0
do slot = 60 to 40 by -20
    small = DW_tree_new(9)
    do i = 1 to 10
        call DW_tree_insert small, 'Item' i
    end
    call DW_box_pack_start sbox, small, 200, slot, 1, 0, 0
end
call DW_window_show s
say 'small trees:' waitfor('word(DW_window_get_pos_size(small), 4) > 0')
call DW_window_destroy s

/* refused arguments */
calls = 'DW_tree_new()',
      '|DW_tree_insert(t)',
      '|DW_tree_insert(t, "x", 0, 0, "d", 6)',
      '|DW_tree_insert(t, "x", "-1")',
      '|DW_tree_insert(t, "x", 0, "+5.5")',
      '|DW_tree_insert_after(t, 0)',
      '|DW_tree_insert_after(t, 0, "x", "a")',
      '|DW_tree_insert_after(t, 0, "x", 0, "-2")',
      '|DW_tree_insert_after(t, "1.01", "x")',
      '|DW_tree_item_change(t, h, "x")',
      '|DW_tree_item_get_data(t, "h")',
      '|DW_tree_get_parent(t, h, 1)'
call tryeach calls
exit 0
/*== expect
include: try events
stdout:
before init: 0 0 ""
data: "" "bee" "" ""
set: "" "sëcond ☃"
set omitted: ""
parents: 1 1 0
after b: 1
after b, parent e: 0
first under c: 1 "eff"
other tree: 0 "" 0
deleted: "" 0 "" 0 0
kept: 1 "sëcond ☃"
new handle: 1
cleared: "" 0 ""
after clear: 1 "aitch"
bad: 0 0 0 0 0 "" 0 0
still: "aitch"
destroyed: "" 0 0
small trees: 1
DW_tree_new() -> error 40
DW_tree_insert(t) -> error 40
DW_tree_insert(t, "x", 0, 0, "d", 6) -> error 40
DW_tree_insert(t, "x", "-1") -> error 40
DW_tree_insert(t, "x", 0, "+5.5") -> error 40
DW_tree_insert_after(t, 0) -> error 40
DW_tree_insert_after(t, 0, "x", "a") -> error 40
DW_tree_insert_after(t, 0, "x", 0, "-2") -> error 40
DW_tree_insert_after(t, "1.01", "x") -> error 40
DW_tree_item_change(t, h, "x") -> error 40
DW_tree_item_get_data(t, "h") -> error 40
DW_tree_get_parent(t, h, 1) -> error 40
stderr:
>>>> Calling DW_TREE_NEW(*ERROR* Not enough parameters in call to "DW_TREE_NEW". Minimum 1
) from thread 0
>>>> Calling DW_TREE_INSERT(*ERROR* Not enough parameters in call to "DW_TREE_INSERT". Minimum 2
) from thread 0
>>>> Calling DW_TREE_INSERT(*ERROR* Too many parameters in call to "DW_TREE_INSERT". Maximum 5
) from thread 0
>>>> Calling DW_TREE_INSERT(*ERROR* Invalid "unsigned long" value of "-1" in call to "DW_TREE_INSERT".
) from thread 0
>>>> Calling DW_TREE_INSERT(*ERROR* Invalid number for argument 3.) from thread 0
>>>> Calling DW_TREE_INSERT(*ERROR* Invalid "unsigned long" value of "+5.5" in call to "DW_TREE_INSERT".
) from thread 0
>>>> Calling DW_TREE_INSERT(*ERROR* Invalid number for argument 4.) from thread 0
>>>> Calling DW_TREE_INSERT_AFTER(*ERROR* Not enough parameters in call to "DW_TREE_INSERT_AFTER". Minimum 3
) from thread 0
>>>> Calling DW_TREE_INSERT_AFTER(*ERROR* Invalid "unsigned long" value of "a" in call to "DW_TREE_INSERT_AFTER".
) from thread 0
>>>> Calling DW_TREE_INSERT_AFTER(*ERROR* Invalid number for argument 4.) from thread 0
>>>> Calling DW_TREE_INSERT_AFTER(*ERROR* Invalid "unsigned long" value of "-2" in call to "DW_TREE_INSERT_AFTER".
) from thread 0
>>>> Calling DW_TREE_INSERT_AFTER(*ERROR* Invalid number for argument 5.) from thread 0
>>>> Calling DW_TREE_INSERT_AFTER(*ERROR* Invalid "unsigned long" value of "1.01" in call to "DW_TREE_INSERT_AFTER".
) from thread 0
>>>> Calling DW_TREE_INSERT_AFTER(*ERROR* Invalid number for argument 2.) from thread 0
>>>> Calling DW_TREE_ITEM_CHANGE(*ERROR* Not enough parameters in call to "DW_TREE_ITEM_CHANGE". Minimum 4
) from thread 0
>>>> Calling DW_TREE_ITEM_GET_DATA(*ERROR* Invalid "unsigned long" value of "h" in call to "DW_TREE_ITEM_GET_DATA".
) from thread 0
>>>> Calling DW_TREE_ITEM_GET_DATA(*ERROR* Invalid number for argument 2.) from thread 0
>>>> Calling DW_TREE_GET_PARENT(*ERROR* Too many parameters in call to "DW_TREE_GET_PARENT". Maximum 2
) from thread 0
==*/
