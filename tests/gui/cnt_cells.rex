/* Containers without the user: columns declared from stems with all five
   types, a block filled cell by cell and inserted, the cell values each
   type takes (dates and times by their exact lengths), row blocks that are
   stale, the query walk over every row, deletes by title and by count, a
   filesystem view's columns, and the refusals with their messages. */
say 'before init:' DW_container_new(1, 0) q(DW_container_alloc(0, 1)) q(DW_container_query_start(0, 0))
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'cnt_cells', 0)
c = DW_container_new(1, !VANTEL.!DW_MULTIPLE_SELECTION)
call DW_box_pack_start w, c, 400, 300, 1, 1, 0
say 'marked for titles:' q(DW_window_get_data(c, '_dw_textcomp'))   /* not text data */
f.0 = 5
f.1 = !VANTEL.!DW_CFA_STRING + !VANTEL.!DW_CFA_LEFT
f.2 = DW_or(!VANTEL.!DW_CFA_ULONG, !VANTEL.!DW_CFA_SEPARATOR)
f.3 = !VANTEL.!DW_CFA_DATE + !VANTEL.!DW_CFA_CENTER
f.4 = !VANTEL.!DW_CFA_TIME + !VANTEL.!DW_CFA_HORZSEPARATOR
f.5 = !VANTEL.!DW_CFA_BITMAPORICON
t.0 = 5; t.1 = 'Name'; t.2 = 'Size'; t.3 = 'Date'; t.4 = 'Time'; t.5 = 'Icon'
say 'setup:' DW_container_setup(c, 'f.', 't.')
call DW_window_show w
say 'empty:' q(DW_container_query_start(c, !VANTEL.!DW_CRA_ALL)) q(DW_container_query_start(c, !VANTEL.!DW_CRA_SELECTED))

b = DW_container_alloc(c, 4)
say 'block:' datatype(b, 'W') (b > 0) q(DW_container_alloc(c, 0)) q(DW_container_alloc(w, 2))
name.0 = 'Alpha'; name.1 = 'Beta'; name.2 = ''; name.3 = 'Älpha ☃'
date.0 = '20240131'; date.1 = '19991231'; date.2 = '2024ab31'; date.3 = ' 1 2 3 4'
time.0 = '09.05.07'; time.1 = '23:59:59'; time.2 = '00h00m00'; time.3 = '1x2y3z45'
do i = 0 to 3
    call DW_container_set_item c, b, 0, i, name.i
    call DW_container_set_item c, b, 1, i, i * 1000
    call DW_container_set_item c, b, 2, i, date.i
    call DW_container_set_item c, b, 3, i, time.i
    call DW_container_set_item c, b, 4, i, 0
    call DW_container_set_row_title b, i, 'row' i
end
say 'six arguments:' q(DW_container_set_item(c, b, 0, 0, 'x', 'unused'))
say 'string omitted:' q(DW_container_set_item(c, b, 0, 1, , 'sixth'))
call DW_container_insert c, b, 4
say 'walk:' walk(!VANTEL.!DW_CRA_ALL) '/ after the end' q(DW_container_query_next(c, 0))
say 'selected, cursored:' walk(!VANTEL.!DW_CRA_SELECTED) walk(!VANTEL.!DW_CRA_CURSORED)
/* a stale block changes nothing, and the call still succeeds */
say 'stale:' q(DW_container_set_item(c, b, 0, 0, 'gone')) q(DW_container_set_row_title(b, 0, 'gone')),
             q(DW_container_insert(c, b, 4)) walk(0)
say 'change:' q(DW_container_change_item(c, 2, 3, '20250101')) q(DW_container_change_item(c, 0, 3, 'x', 'unused'))

/* another block; rows found by title */
b2 = DW_container_alloc(c, 3)
say 'new block:' (b2 > b)
do i = 0 to 2
    call DW_container_set_row_title b2, i, word('dup keep dup', i + 1)
end
call DW_container_insert c, b2, 2         /* the first two rows of the block */
say 'two more:' walk(0)
call DW_container_cursor c, 'keep'
say 'cursor:' walk(!VANTEL.!DW_CRA_CURSORED)
call DW_container_delete_row c, 'dup'
call DW_container_delete_row c, 'nothing'
say 'delete_row:' walk(0)
call DW_container_delete c, 2
say 'delete 2:' walk(0)
call DW_container_set_stripe c, !VANTEL.!DW_CLR_WHITE, !VANTEL.!DW_CLR_PALEGRAY
call DW_container_set_column_width c, 0, 120
call DW_container_optimize c
call DW_container_scroll c, !VANTEL.!DW_SCROLL_BOTTOM, 0
call DW_container_scroll c, !VANTEL.!DW_SCROLL_UP, 2
call DW_container_clear c, !VANTEL.!DW_REDRAW
say 'clear:' walk(0)

/* three titles, five flags: three columns; a fourth argument is the separator column */
t.0 = 3
say 'three columns:' DW_container_setup(c, 'f.', 't.', 1) DW_container_setup(c, 'f.', 't.')
b3 = DW_container_alloc(c, 1)
call tryeach 'DW_container_set_item(c, b3, 2, 0, "20240131")|DW_container_set_item(c, b3, 3, 0, 5)'
none.0 = 0
say 'empty stems:' DW_container_setup(c, 'none.', 'none.') q(DW_container_alloc(c, 1))
t.0 = 5
call DW_container_setup c, 'f.', 't.'
b4 = DW_container_alloc(c, 1)
short.0 = 1; short.1 = !VANTEL.!DW_CFA_ULONG
call DW_container_setup c, 'short.', 't.'
say 'short flags:' DW_container_setup(c, 'short.', 't.') q(DW_container_set_item(c, b4, 0, 0, 1))
b4 = DW_container_alloc(c, 1)
call DW_container_setup c, 'f.', 't.'
b4 = DW_container_alloc(c, 1)

/* a filesystem view: the file column first, its own calls count after it */
fs = DW_container_new(3, 0)
call DW_box_pack_start w, fs, 200, 100, 1, 1, 0
ff.0 = 2; ff.1 = !VANTEL.!DW_CFA_ULONG; ff.2 = !VANTEL.!DW_CFA_BITMAPORICON
ft.0 = 2; ft.1 = 'Size'; ft.2 = 'Icon'
say 'filesystem:' DW_filesystem_setup(fs, 'ff.', 'ft.')
fb = DW_container_alloc(fs, 2)
say 'files:' q(DW_filesystem_set_file(fs, fb, 0, 'a.txt', 0)) q(DW_filesystem_set_item(fs, fb, 0, 0, 12)),
             q(DW_filesystem_set_item(fs, fb, 1, 0, 0)) q(DW_filesystem_set_file(fs, fb, 1, 'b.txt', 0))
call DW_container_set_row_title fb, 0, 'a.txt'
call DW_container_set_row_title fb, 1, 'b.txt'
call DW_container_insert fs, fb, 2
say 'changed:' q(DW_filesystem_change_file(fs, 1, 'c.txt', 0)) q(DW_filesystem_change_item(fs, 0, 1, 99)),
               q(DW_container_change_item(fs, 0, 0, 'd.txt'))
fileset = 'DW_filesystem_set_item(fs, fb, 1, 0, "x")|DW_filesystem_set_item(fs, fb, 0, 0, "x")',
        '|DW_filesystem_change_item(fs, 1, 0, "x")|DW_filesystem_set_item(fs, fb, 2, 0, "x")',
        '|DW_filesystem_set_file(fs, fb, 0, "x", "y")'
call tryeach fileset

/* refused calls: each message below, in this order */
bad.0 = 2; bad.1 = 1                      /* bad.2 is not set */
calls = 'DW_container_new(1)',
      '|DW_container_new("x", 0)',
      '|DW_container_setup(c, "f.")',
      '|DW_container_setup(c, "f", "t.")',
      '|DW_container_setup(c, "f.", "t")',
      '|DW_container_setup(c, "unset.", "t.")',
      '|DW_container_setup(c, "bad.", "t.")',
      '|DW_container_setup(c, "f.", "bad.")',
      '|DW_container_setup(c, "f.", "t.", "1x")',
      '|DW_filesystem_setup(c, "f.", "t.", 0)',
      '|DW_container_set_item(c, b4, 2, 0, "2024-01-31")',
      '|DW_container_set_item(c, b4, 2, 0, "2024013")',
      '|DW_container_set_item(c, b4, 2, 0)',
      '|DW_container_set_item(c, b4, 3, 0, "9:05:07")',
      '|DW_container_set_item(c, b4, 3, 0, "09:05:07 ")',
      '|DW_container_set_item(c, b4, 1, 0, "-1")',
      '|DW_container_set_item(c, b4, 4, 0, "x")',
      '|DW_container_set_item(c, b4, 5, 0, "x")',
      '|DW_container_set_item(c, b4, -1, 0, "x")',
      '|DW_container_set_item(c, "b", 0, 0, "x")',
      '|DW_container_set_item(c, b4, 0)',
      '|DW_container_change_item(c, 1, 0, "1.5")',
      '|DW_container_change_item(c, 9, 0, "x")',
      '|DW_container_change_item(c, 2, 0, "202401310")',
      '|DW_container_set_row_title(b4, 0)',
      '|DW_container_insert(c, b4)',
      '|DW_container_query_start(c, "-1")',
      '|DW_container_scroll(c, 1, "x")',
      '|DW_container_alloc(c, "1+")',
      '|DW_container_alloc(c, 1000001)',
      '|DW_container_alloc(c, 100000000)'
say 'a block at the limit:' (DW_container_alloc(c, 1000000) > 0)
call tryeach calls
exit 0

/*== expect
include: try containers
stdout:
before init: 0 "" ""
marked for titles: ""
setup: 0
empty: "" ""
block: 1 1 "" ""
six arguments: ""
string omitted: ""
walk: [row 0 row 1 row 2 row 3] / after the end ""
selected, cursored: [] []
stale: "" "" "" [row 0 row 1 row 2 row 3]
change: "" ""
new block: 1
two more: [row 0 row 1 row 2 row 3 dup keep]
cursor: [keep]
delete_row: [row 0 row 1 row 2 row 3 keep]
delete 2: [row 2 row 3 keep]
clear: []
three columns: 0 0
DW_container_set_item(c, b3, 2, 0, "20240131") -> ""
DW_container_set_item(c, b3, 3, 0, 5) -> error 40
empty stems: 0 ""
short flags: 0 ""
filesystem: 0
files: "" "" "" ""
changed: "" "" ""
DW_filesystem_set_item(fs, fb, 1, 0, "x") -> error 40
DW_filesystem_set_item(fs, fb, 0, 0, "x") -> error 40
DW_filesystem_change_item(fs, 1, 0, "x") -> error 40
DW_filesystem_set_item(fs, fb, 2, 0, "x") -> error 40
DW_filesystem_set_file(fs, fb, 0, "x", "y") -> error 40
a block at the limit: 1
DW_container_new(1) -> error 40
DW_container_new("x", 0) -> error 40
DW_container_setup(c, "f.") -> error 40
DW_container_setup(c, "f", "t.") -> error 40
DW_container_setup(c, "f.", "t") -> error 40
DW_container_setup(c, "unset.", "t.") -> error 40
DW_container_setup(c, "bad.", "t.") -> error 40
DW_container_setup(c, "f.", "bad.") -> error 40
DW_container_setup(c, "f.", "t.", "1x") -> error 40
DW_filesystem_setup(c, "f.", "t.", 0) -> error 40
DW_container_set_item(c, b4, 2, 0, "2024-01-31") -> error 40
DW_container_set_item(c, b4, 2, 0, "2024013") -> error 40
DW_container_set_item(c, b4, 2, 0) -> error 40
DW_container_set_item(c, b4, 3, 0, "9:05:07") -> error 40
DW_container_set_item(c, b4, 3, 0, "09:05:07 ") -> error 40
DW_container_set_item(c, b4, 1, 0, "-1") -> error 40
DW_container_set_item(c, b4, 4, 0, "x") -> error 40
DW_container_set_item(c, b4, 5, 0, "x") -> error 40
DW_container_set_item(c, b4, -1, 0, "x") -> error 40
DW_container_set_item(c, "b", 0, 0, "x") -> error 40
DW_container_set_item(c, b4, 0) -> error 40
DW_container_change_item(c, 1, 0, "1.5") -> error 40
DW_container_change_item(c, 9, 0, "x") -> error 40
DW_container_change_item(c, 2, 0, "202401310") -> error 40
DW_container_set_row_title(b4, 0) -> error 40
DW_container_insert(c, b4) -> error 40
DW_container_query_start(c, "-1") -> error 40
DW_container_scroll(c, 1, "x") -> error 40
DW_container_alloc(c, "1+") -> error 40
DW_container_alloc(c, 1000001) -> error 40
DW_container_alloc(c, 100000000) -> error 40
stderr:
>>>> Calling DW_CONTAINER_SET_ITEM(*ERROR* Unable to determine column type for column 3.) from thread 0
>>>> Calling DW_FILESYSTEM_SET_ITEM(*ERROR* Invalid "unsigned long" value of "x" in call to "DW_FILESYSTEM_SET_ITEM".
) from thread 0
>>>> Calling DW_FILESYSTEM_SET_ITEM(*ERROR* Invalid number for type DW_CFA_BITMAPORICON in argument 5.) from thread 0
>>>> Calling DW_FILESYSTEM_SET_ITEM(*ERROR* Invalid "unsigned long" value of "x" in call to "DW_FILESYSTEM_SET_ITEM".
) from thread 0
>>>> Calling DW_FILESYSTEM_SET_ITEM(*ERROR* Invalid number for argument 5.) from thread 0
>>>> Calling DW_FILESYSTEM_CHANGE_ITEM(*ERROR* Invalid "unsigned long" value of "x" in call to "DW_FILESYSTEM_CHANGE_ITEM".
) from thread 0
>>>> Calling DW_FILESYSTEM_CHANGE_ITEM(*ERROR* Invalid number for argument 4.) from thread 0
>>>> Calling DW_FILESYSTEM_SET_ITEM(*ERROR* Unable to determine column type for column 2.) from thread 0
>>>> Calling DW_FILESYSTEM_SET_FILE(*ERROR* Invalid "unsigned long" value of "y" in call to "DW_FILESYSTEM_SET_FILE".
) from thread 0
>>>> Calling DW_FILESYSTEM_SET_FILE(*ERROR* Invalid number for argument 5.) from thread 0
>>>> Calling DW_CONTAINER_NEW(*ERROR* Not enough parameters in call to "DW_CONTAINER_NEW". Minimum 2
) from thread 0
>>>> Calling DW_CONTAINER_NEW(*ERROR* Invalid "unsigned long" value of "x" in call to "DW_CONTAINER_NEW".
) from thread 0
>>>> Calling DW_CONTAINER_NEW(*ERROR* Invalid number for argument 1.) from thread 0
>>>> Calling DW_CONTAINER_SETUP(*ERROR* Not enough parameters in call to "DW_CONTAINER_SETUP". Minimum 3
) from thread 0
>>>> Calling DW_CONTAINER_SETUP(*ERROR* Unable to convert Flags stem: "f".) from thread 0
>>>> Calling DW_CONTAINER_SETUP(*ERROR* Invalid stem value of "t" in call to "DW_CONTAINER_SETUP".
) from thread 0
>>>> Calling DW_CONTAINER_SETUP(*ERROR* Unable to convert Titles stem: "t".) from thread 0
>>>> Calling DW_CONTAINER_SETUP(*ERROR* Unable to convert Flags stem: "unset.".) from thread 0
>>>> Calling DW_CONTAINER_SETUP(*ERROR* Unable to convert Flags stem: "bad.".) from thread 0
>>>> Calling DW_CONTAINER_SETUP(*ERROR* Unable to convert Titles stem: "bad.".) from thread 0
>>>> Calling DW_CONTAINER_SETUP(*ERROR* Invalid "int" value of "1x" in call to "DW_CONTAINER_SETUP".
) from thread 0
>>>> Calling DW_CONTAINER_SETUP(*ERROR* Invalid number for argument 4.) from thread 0
>>>> Calling DW_FILESYSTEM_SETUP(*ERROR* Too many parameters in call to "DW_FILESYSTEM_SETUP". Maximum 3
) from thread 0
>>>> Calling DW_CONTAINER_SET_ITEM(*ERROR* Invalid date length; must be 8.) from thread 0
>>>> Calling DW_CONTAINER_SET_ITEM(*ERROR* Invalid date length; must be 8.) from thread 0
>>>> Calling DW_CONTAINER_SET_ITEM(*ERROR* Not enough parameters in call to "DW_CONTAINER_SET_ITEM". Minimum 5
) from thread 0
>>>> Calling DW_CONTAINER_SET_ITEM(*ERROR* Invalid time length; must be 8.) from thread 0
>>>> Calling DW_CONTAINER_SET_ITEM(*ERROR* Invalid time length; must be 8.) from thread 0
>>>> Calling DW_CONTAINER_SET_ITEM(*ERROR* Invalid "unsigned long" value of "-1" in call to "DW_CONTAINER_SET_ITEM".
) from thread 0
>>>> Calling DW_CONTAINER_SET_ITEM(*ERROR* Invalid number for argument 5.) from thread 0
>>>> Calling DW_CONTAINER_SET_ITEM(*ERROR* Invalid "unsigned long" value of "x" in call to "DW_CONTAINER_SET_ITEM".
) from thread 0
>>>> Calling DW_CONTAINER_SET_ITEM(*ERROR* Invalid number for argument 5.) from thread 0
>>>> Calling DW_CONTAINER_SET_ITEM(*ERROR* Unable to determine column type for column 5.) from thread 0
>>>> Calling DW_CONTAINER_SET_ITEM(*ERROR* Unable to determine column type for column -1.) from thread 0
>>>> Calling DW_CONTAINER_SET_ITEM(*ERROR* Invalid "unsigned long" value of "b" in call to "DW_CONTAINER_SET_ITEM".
) from thread 0
>>>> Calling DW_CONTAINER_SET_ITEM(*ERROR* Invalid number for argument 2.) from thread 0
>>>> Calling DW_CONTAINER_SET_ITEM(*ERROR* Not enough parameters in call to "DW_CONTAINER_SET_ITEM". Minimum 5
) from thread 0
>>>> Calling DW_CONTAINER_CHANGE_ITEM(*ERROR* Invalid "unsigned long" value of "1.5" in call to "DW_CONTAINER_CHANGE_ITEM".
) from thread 0
>>>> Calling DW_CONTAINER_CHANGE_ITEM(*ERROR* Invalid number for argument 4.) from thread 0
>>>> Calling DW_CONTAINER_CHANGE_ITEM(*ERROR* Unable to determine column type for column 9.) from thread 0
>>>> Calling DW_CONTAINER_CHANGE_ITEM(*ERROR* Invalid date length; must be 8.) from thread 0
>>>> Calling DW_CONTAINER_SET_ROW_TITLE(*ERROR* Not enough parameters in call to "DW_CONTAINER_SET_ROW_TITLE". Minimum 3
) from thread 0
>>>> Calling DW_CONTAINER_INSERT(*ERROR* Not enough parameters in call to "DW_CONTAINER_INSERT". Minimum 3
) from thread 0
>>>> Calling DW_CONTAINER_QUERY_START(*ERROR* Invalid "unsigned long" value of "-1" in call to "DW_CONTAINER_QUERY_START".
) from thread 0
>>>> Calling DW_CONTAINER_QUERY_START(*ERROR* Invalid number for argument 2.) from thread 0
>>>> Calling DW_CONTAINER_SCROLL(*ERROR* Invalid "long" value of "x" in call to "DW_CONTAINER_SCROLL".
) from thread 0
>>>> Calling DW_CONTAINER_SCROLL(*ERROR* Invalid number for argument 3.) from thread 0
>>>> Calling DW_CONTAINER_ALLOC(*ERROR* Invalid "int" value of "1+" in call to "DW_CONTAINER_ALLOC".
) from thread 0
>>>> Calling DW_CONTAINER_ALLOC(*ERROR* Invalid number for argument 2.) from thread 0
>>>> Calling DW_CONTAINER_ALLOC(*ERROR* Too many rows for one block: 1000001 (at most 1000000).) from thread 0
>>>> Calling DW_CONTAINER_ALLOC(*ERROR* Too many rows for one block: 100000000 (at most 1000000).) from thread 0
==*/
