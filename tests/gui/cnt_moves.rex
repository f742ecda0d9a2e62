/* Rows that move under the user's hand: after the program deletes rows at
   the top and in the middle, a double click delivers the title of the row
   now shown there and a click selects that row; the program's cursor is
   where Enter then opens; a row changed by the program keeps its place and
   its selection; after a large insert the rows at the top are still the
   same ones. */
call DW_init
settle_time = 0.15
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'cnt_moves', !VANTEL.!DW_FCF_TITLEBAR + !VANTEL.!DW_FCF_SIZEBORDER)
c = DW_container_new(1, !VANTEL.!DW_MULTIPLE_SELECTION)
call DW_box_pack_start w, c, 300, 300, 1, 1, 0
f.0 = 2; f.1 = !VANTEL.!DW_CFA_STRING; f.2 = !VANTEL.!DW_CFA_ULONG
t.0 = 2; t.1 = 'Name'; t.2 = 'Size'
call DW_container_setup c, 'f.', 't.'
call fill 0, 10
call DW_container_set_column_width c, 0, 150
call DW_window_set_pos_size w, 0, 0, 300, 300
call DW_window_show w
call DW_signal_connect c, !VANTEL.!DW_ITEM_ENTER_EVENT, 'onenter'
events = ''
call settle
parse value DW_window_get_pos_size(c) with mx my mw mh
first1 = edge('row 1')
first2 = edge('row 2')
rowh = first2 - first1

call DW_container_cursor c, 'row 3'
call key 'Return'
say 'Enter after the cursor:' waitfor('events \= ""') events '/ cursor' walk(!VANTEL.!DW_CRA_CURSORED)
events = ''

call DW_container_delete_row c, 'row 1'
call DW_container_delete c, 1
call settle 0.5               /* the view laid out anew, however slow the machine */
say 'left:' walk(!VANTEL.!DW_CRA_ALL)
call DW_main_sleep 500        /* not a double click with the clicks before */
'"$VINPUT" move' mx + 60 row(0) 'click 1 2'
say 'double click on the first row:' waitfor('events \= ""') events
events = ''
call DW_main_sleep 500
'"$VINPUT" move' mx + 60 row(2) 'click 1 2'
say 'double click on the third row:' waitfor('events \= ""') events
events = ''
call DW_main_sleep 500
call click mx + 60, row(1)
say 'selected:' walk(!VANTEL.!DW_CRA_SELECTED) '/ cursor' walk(!VANTEL.!DW_CRA_CURSORED)

call DW_container_change_item c, 1, 1, 99
call settle
say 'changed:' walk(!VANTEL.!DW_CRA_SELECTED)

call fill 10, 5000
call DW_container_scroll c, !VANTEL.!DW_SCROLL_BOTTOM, 0
call settle
call DW_container_scroll c, !VANTEL.!DW_SCROLL_TOP, 0
call settle
call DW_main_sleep 500
'"$VINPUT" move' mx + 60 row(1) 'click 1 2'
say 'after 5000 more:' waitfor('events \= ""') events walk(!VANTEL.!DW_CRA_SELECTED)
exit 0

onenter:
    events = strip(events '"'arg(2)'"')
    return 0

/* fill first, n: rows "row first" .. "row first+n-1" */
fill:
    parse arg ffirst, fn
    fb = DW_container_alloc(c, fn)
    do fi = 0 to fn - 1
        call DW_container_set_item c, fb, 0, fi, 'Row' ffirst + fi
        call DW_container_set_item c, fb, 1, fi, ffirst + fi
        call DW_container_set_row_title fb, fi, 'row' ffirst + fi
    end
    call DW_container_insert c, fb, fn
    return

click:
    '"$VINPUT" move' trunc(arg(1)) trunc(arg(2)) 'click 1'
    call settle
    return

/* y of the middle of the row at position r */
row:
    return first1 + rowh * (arg(1) - 1) + rowh % 2

/* edge(title): the first y at which a click makes the row with this title
   the cursor row */
edge:
    lo = my + 2
    hi = my + 120
    do k = 1 while hi - lo > 1
        mid = (lo + hi) % 2
        call click mx + 40 + 100 * (k // 2), mid
        cur = walk(!VANTEL.!DW_CRA_CURSORED)
        if cur >= '['arg(1)']' & cur \= '[]' then hi = mid
        else lo = mid
    end
    return hi

key:
    '"$VINPUT" key' arg(1)
    call settle
    return
/*== expect
include: events containers
stdout:
Enter after the cursor: 1 "row 3" / cursor [row 3]
left: [row 2 row 3 row 4 row 5 row 6 row 7 row 8 row 9]
double click on the first row: 1 "row 2"
double click on the third row: 1 "row 4"
selected: [row 3] / cursor [row 3]
changed: [row 3]
after 5000 more: 1 "row 3" [row 3]
==*/
