/* Containers filled a column at a time from stems: a window whose block is
   filled by DW_container_set_column and DW_container_set_row_titles shows
   exactly what the same window filled cell by cell shows (all five types,
   on the screen); the rows set, from a start row, for a stem longer than
   the block (the elements beyond it are not read), an empty stem, start
   rows outside the block and blocks that are stale or another container's;
   a filesystem view's columns; and the refusals, each with the report of
   the one-cell call. */
call DW_init
red = DW_icon_load_from_data(bmp(16, 16, 255, 0, 0))
name.0 = 6; size.0 = 6; date.0 = 6; time.0 = 6; icon.0 = 6
do i = 1 to 6
    name.i = word('Alpha Beta Gamma Älpha☃ Delta Epsilon', i)
    size.i = (i - 1) * 1000 + i
    date.i = word('20240131 19991231 2024ab31 20000229 20101010 19700101', i)
    time.i = word('09.05.07 23:59:59 00h00m00 1x2y3z45 12:00:00 01:02:03', i)
    icon.i = word(red '0' red '0 0' red, i)
end

ref = shown('cells')
call DW_window_destroy win
call shown 'stems'
say 'stems show the same cells:' waitfor('snapped() == ref')
call DW_window_destroy win

/* the rows set */
c = DW_container_new(1, 0)
f.0 = 2; f.1 = !VANTEL.!DW_CFA_STRING; f.2 = !VANTEL.!DW_CFA_ULONG
t.0 = 2; t.1 = 'Name'; t.2 = 'Size'
call DW_container_setup c, 'f.', 't.'
b = DW_container_alloc(c, 4)
long.0 = 9; long.1 = 'one'; long.2 = 'two'; long.3 = 'three'   /* long.4 on: not set */
none.0 = 0
say 'from row 1, longer than the block:' DW_container_set_row_titles(c, b, 1, 'long.') DW_container_set_column(c, b, 0, 1, 'long.')
call DW_container_set_row_title b, 0, 'zero'
say 'empty stem:' DW_container_set_row_titles(c, b, 0, 'none.') DW_container_set_column(c, b, 1, 0, 'none.')
say 'outside the block:' DW_container_set_row_titles(c, b, 4, 'long.') DW_container_set_row_titles(c, b, -1, 'long.'),
    DW_container_set_column(c, b, 0, 4, 'long.') DW_container_set_column(c, b, 1, 1000001, 'none.')
other = DW_container_new(2, 0)
call DW_container_setup other, 'f.', 't.'
ob = DW_container_alloc(other, 4)
say "another's block:" DW_container_set_row_titles(c, ob, 0, 'long.') DW_container_set_column(other, b, 0, 0, 'long.')
call DW_container_insert c, b, 4
say 'titles:' walk(0)
say 'stale block:' DW_container_set_row_titles(c, b, 0, 'long.') DW_container_set_column(c, b, 0, 0, 'long.') walk(0)

/* a filesystem view counts its columns after the file column */
fs = DW_container_new(3, 0)
ff.0 = 2; ff.1 = !VANTEL.!DW_CFA_ULONG; ff.2 = !VANTEL.!DW_CFA_BITMAPORICON
ft.0 = 2; ft.1 = 'Size'; ft.2 = 'Icon'
call DW_filesystem_setup fs, 'ff.', 'ft.'
fb = DW_container_alloc(fs, 3)
say 'filesystem:' DW_filesystem_set_column(fs, fb, 0, 0, 'size.') DW_filesystem_set_column(fs, fb, 1, 0, 'icon.'),
    DW_container_set_column(fs, fb, 0, 0, 'name.') DW_container_set_row_titles(fs, fb, 0, 'name.')

/* refused calls: each message below, in this order */
cf.0 = 4; cf.1 = !VANTEL.!DW_CFA_DATE; cf.2 = !VANTEL.!DW_CFA_TIME; cf.3 = !VANTEL.!DW_CFA_ULONG
cf.4 = !VANTEL.!DW_CFA_BITMAPORICON
ct.0 = 4; ct.1 = 'Date'; ct.2 = 'Time'; ct.3 = 'Size'; ct.4 = 'Icon'
call DW_container_setup c, 'cf.', 'ct.'
b = DW_container_alloc(c, 3)
bad.0 = 2; bad.1 = '20240101'; bad.2 = '2024-01-01'
badtime.0 = 1; badtime.1 = '9:05:07'
neg.0 = 2; neg.1 = 5; neg.2 = '-1'
word.0 = 1; word.1 = 'x'
gap.0 = 3; gap.1 = 1; gap.3 = 3           /* gap.2 is not set */
count.0 = 'many'; count.1 = 1
fs2 = DW_container_alloc(fs, 1)
calls = 'DW_container_set_column(c, b, 0, 0, "bad.")',
      '|DW_container_set_column(c, b, 1, 0, "badtime.")',
      '|DW_container_set_column(c, b, 2, 0, "neg.")',
      '|DW_container_set_column(c, b, 3, 0, "word.")',
      '|DW_filesystem_set_column(fs, fs2, 1, 0, "word.")',
      '|DW_container_set_column(c, b, 4, 0, "none.")',
      '|DW_filesystem_set_column(fs, fs2, 2, 0, "none.")',
      '|DW_container_set_column(c, b, 2, 0, "gap.")',
      '|DW_container_set_row_titles(c, b, 0, "gap")',
      '|DW_container_set_row_titles(c, b, 0, "count.")',
      '|DW_container_set_column(c, b, 2, "x", "neg.")',
      '|DW_container_set_column(c, b, 2, 0)',
      '|DW_container_set_row_titles(c, b, 0)'
call tryeach calls
say 'before the refused value:' DW_container_set_column(c, b, 2, 2, 'neg.')
exit 0

/* shown(how): a window of one container with five typed columns, its block
   filled from the stems above cell by cell (how "cells") or a column at a
   time, shown; waits until it is drawn and stays the same, and returns the
   container's picture (sets win, cnt) */
shown:
    win = DW_window_new(!VANTEL.!DW_DESKTOP, 'cnt_columns' arg(1), 0)
    cnt = DW_container_new(1, 0)
    call DW_box_pack_start win, cnt, 420, 200, 1, 1, 0
    sf.0 = 5; st.0 = 5
    sf.1 = !VANTEL.!DW_CFA_BITMAPORICON; st.1 = 'Icon'
    sf.2 = !VANTEL.!DW_CFA_STRING;       st.2 = 'Name'
    sf.3 = !VANTEL.!DW_CFA_ULONG;        st.3 = 'Size'
    sf.4 = !VANTEL.!DW_CFA_DATE;         st.4 = 'Date'
    sf.5 = !VANTEL.!DW_CFA_TIME;         st.5 = 'Time'
    call DW_container_setup cnt, 'sf.', 'st.'
    blk = DW_container_alloc(cnt, 6)
    if arg(1) = 'cells' then do i = 1 to 6
        call DW_container_set_item cnt, blk, 0, i - 1, icon.i
        call DW_container_set_item cnt, blk, 1, i - 1, name.i
        call DW_container_set_item cnt, blk, 2, i - 1, size.i
        call DW_container_set_item cnt, blk, 3, i - 1, date.i
        call DW_container_set_item cnt, blk, 4, i - 1, time.i
        call DW_container_set_row_title blk, i - 1, name.i
    end
    else do
        do k = 0 to 4
            call DW_container_set_column cnt, blk, k, 0, word('icon. name. size. date. time.', k + 1)
        end
        call DW_container_set_row_titles cnt, blk, 0, 'name.'
    end
    call DW_container_insert cnt, blk, 6
    call DW_container_set_column_width cnt, 1, 100
    call DW_window_set_pos_size win, 0, 0, 420, 200
    call DW_window_show win
    if arg(1) \= 'cells' then return ''
    last = ''
    call waitfor 'shows(cnt, 0, 60, "FF0000") > 0'
    call waitfor 'steady()'
    return last

/* snapped(): the picture of the container on the screen now */
snapped:
    parse value DW_window_get_pos_size(cnt) with sx sy sw sh
    call snap sx, sy, sw, sh
    return snap_data

/* steady(): the picture is the one of the last call (sets last) */
steady:
    now = snapped()
    if now == last then return 1
    last = now
    return 0

/*== expect
include: try events images pixels containers
stdout:
stems show the same cells: 1
from row 1, longer than the block: 3 3
empty stem: 0 0
outside the block: 0 0 0 0
another's block: 0 0
titles: [zero one two three]
stale block: 0 0 [zero one two three]
filesystem: 3 3 3 3
DW_container_set_column(c, b, 0, 0, "bad.") -> error 40
DW_container_set_column(c, b, 1, 0, "badtime.") -> error 40
DW_container_set_column(c, b, 2, 0, "neg.") -> error 40
DW_container_set_column(c, b, 3, 0, "word.") -> error 40
DW_filesystem_set_column(fs, fs2, 1, 0, "word.") -> error 40
DW_container_set_column(c, b, 4, 0, "none.") -> error 40
DW_filesystem_set_column(fs, fs2, 2, 0, "none.") -> error 40
DW_container_set_column(c, b, 2, 0, "gap.") -> error 40
DW_container_set_row_titles(c, b, 0, "gap") -> error 40
DW_container_set_row_titles(c, b, 0, "count.") -> error 40
DW_container_set_column(c, b, 2, "x", "neg.") -> error 40
DW_container_set_column(c, b, 2, 0) -> error 40
DW_container_set_row_titles(c, b, 0) -> error 40
before the refused value: 1
stderr:
>>>> Calling DW_CONTAINER_SET_COLUMN(*ERROR* Invalid date length; must be 8.) from thread 0
>>>> Calling DW_CONTAINER_SET_COLUMN(*ERROR* Invalid time length; must be 8.) from thread 0
>>>> Calling DW_CONTAINER_SET_COLUMN(*ERROR* Invalid "unsigned long" value of "-1" in call to "DW_CONTAINER_SET_COLUMN".
) from thread 0
>>>> Calling DW_CONTAINER_SET_COLUMN(*ERROR* Invalid number for argument 5.) from thread 0
>>>> Calling DW_CONTAINER_SET_COLUMN(*ERROR* Invalid "unsigned long" value of "x" in call to "DW_CONTAINER_SET_COLUMN".
) from thread 0
>>>> Calling DW_CONTAINER_SET_COLUMN(*ERROR* Invalid number for argument 5.) from thread 0
>>>> Calling DW_FILESYSTEM_SET_COLUMN(*ERROR* Invalid "unsigned long" value of "x" in call to "DW_FILESYSTEM_SET_COLUMN".
) from thread 0
>>>> Calling DW_FILESYSTEM_SET_COLUMN(*ERROR* Invalid number for type DW_CFA_BITMAPORICON in argument 5.) from thread 0
>>>> Calling DW_CONTAINER_SET_COLUMN(*ERROR* Unable to determine column type for column 4.) from thread 0
>>>> Calling DW_FILESYSTEM_SET_COLUMN(*ERROR* Unable to determine column type for column 2.) from thread 0
>>>> Calling DW_CONTAINER_SET_COLUMN(*ERROR* Unable to convert Values stem: "gap.".) from thread 0
>>>> Calling DW_CONTAINER_SET_ROW_TITLES(*ERROR* Invalid stem value of "gap" in call to "DW_CONTAINER_SET_ROW_TITLES".
) from thread 0
>>>> Calling DW_CONTAINER_SET_ROW_TITLES(*ERROR* Unable to convert Values stem: "gap".) from thread 0
>>>> Calling DW_CONTAINER_SET_ROW_TITLES(*ERROR* Invalid "int" value of "many" in call to "DW_CONTAINER_SET_ROW_TITLES".
) from thread 0
>>>> Calling DW_CONTAINER_SET_ROW_TITLES(*ERROR* Unable to convert Values stem: "count.".) from thread 0
>>>> Calling DW_CONTAINER_SET_COLUMN(*ERROR* Invalid "int" value of "x" in call to "DW_CONTAINER_SET_COLUMN".
) from thread 0
>>>> Calling DW_CONTAINER_SET_COLUMN(*ERROR* Invalid number for argument 4.) from thread 0
>>>> Calling DW_CONTAINER_SET_COLUMN(*ERROR* Not enough parameters in call to "DW_CONTAINER_SET_COLUMN". Minimum 5
) from thread 0
>>>> Calling DW_CONTAINER_SET_ROW_TITLES(*ERROR* Not enough parameters in call to "DW_CONTAINER_SET_ROW_TITLES". Minimum 4
) from thread 0
==*/
