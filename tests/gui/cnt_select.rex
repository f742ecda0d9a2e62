/* Real clicks and keys on containers: plain, Shift and Ctrl clicks in a
   multiple-selection container build the selection that the query walks in
   row order; a double click and Enter deliver container-select with the
   row's title; a right click delivers container-context with the title,
   the pointer's screen position and the row's data (its title); a click
   on a column header delivers click-column with the column's number.  The
   program's own cursor and deletes raise nothing, and a single-selection
   container keeps one row. */
call DW_init
settle_time = 0.15
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'cnt_select', !VANTEL.!DW_FCF_TITLEBAR + !VANTEL.!DW_FCF_SIZEBORDER)
box = DW_box_new(!VANTEL.!DW_HORZ)
call DW_box_pack_start w, box, 0, 0, 1, 1, 0
multi = DW_container_new(1, !VANTEL.!DW_MULTIPLE_SELECTION)
single = DW_container_new(2, !VANTEL.!DW_SINGLE_SELECTION)
call DW_box_pack_start box, multi, 300, 300, 1, 1, 0
call DW_box_pack_start box, single, 300, 300, 1, 1, 0
f.0 = 2; f.1 = !VANTEL.!DW_CFA_STRING; f.2 = !VANTEL.!DW_CFA_ULONG
t.0 = 2; t.1 = 'Name'; t.2 = 'Size'
do each = 1 to 2
    cont = word(multi single, each)
    call DW_container_setup cont, 'f.', 't.'
    b = DW_container_alloc(cont, 6)
    do i = 0 to 5
        call DW_container_set_item cont, b, 0, i, 'Row' i
        call DW_container_set_item cont, b, 1, i, i * 10
        call DW_container_set_row_title b, i, 'row' i
    end
    call DW_container_insert cont, b, 6
    call DW_container_set_column_width cont, 0, 100
    call DW_container_set_column_width cont, 1, 80
end
call DW_window_set_pos_size w, 0, 0, 600, 300
call DW_window_show w
do each = 1 to 2
    cont = word(multi single, each)
    call DW_signal_connect cont, !VANTEL.!DW_ITEM_ENTER_EVENT, 'onenter', word('multi single', each)
    call DW_signal_connect cont, !VANTEL.!DW_ITEM_CONTEXT_EVENT, 'oncontext'
    call DW_signal_connect cont, !VANTEL.!DW_COLUMN_CLICK_EVENT, 'oncolumn'
end
events = ''
call mapped 'cnt_select'
call settle
parse value DW_window_get_pos_size(multi) with mx my mw mh
parse value DW_window_get_pos_size(single) with sx sy sw sh
/* the first pixel lines of rows 1 and 2, found by clicking (x alternates,
   so that no two clicks make a double click) */
first1 = edge('row 1')
first2 = edge('row 2')
rowh = first2 - first1
events = ''

call click mx + 50, row(0)
call click mx + 50, row(2), 'shift'
say 'shift-click:' walk(multi, !VANTEL.!DW_CRA_SELECTED) '/ cursor' walk(multi, !VANTEL.!DW_CRA_CURSORED)
call click mx + 50, row(4), 'ctrl'
call click mx + 150, row(1), 'ctrl'
say 'ctrl-clicks:' walk(multi, !VANTEL.!DW_CRA_SELECTED) '/ cursor' walk(multi, !VANTEL.!DW_CRA_CURSORED)
say 'all rows:' walk(multi, !VANTEL.!DW_CRA_ALL)
say 'no select events yet: ['events']'

call DW_main_sleep 500        /* not a triple click with the ctrl-click before */
'"$VINPUT" move' mx + 60 row(3) 'click 1 2'    /* a double click, however slow the machine */
say 'double click:' waitfor('events \= ""') events
events = ''
call key 'Down'
call key 'Return'
say 'Enter:' waitfor('events \= ""') events
events = ''

ptx = mx + 70; pty = row(2)
'"$VINPUT" move' ptx pty 'click 3'
say 'right click:' waitfor('events \= ""') events
events = ''
ptx = mx + 70; pty = my + mh - 10
'"$VINPUT" move' ptx pty 'click 3'
say 'right click below the rows:' waitfor('events \= ""') events
events = ''

/* the headers: column 0 is 100 pixels wide, column 1 80 */
'"$VINPUT" move' mx + 140 my + 8 'click 1'
say 'header 1:' waitfor('events \= ""') events
events = ''
call DW_main_sleep 500        /* not a double click with the one before */
'"$VINPUT" move' mx + 20 my + 8 'click 1'
say 'header 0:' waitfor('events \= ""') events
events = ''

/* the program's own changes raise nothing */
call DW_container_cursor multi, 'row 5'
call DW_container_delete_row multi, 'row 0'
call settle
say 'by the program: ['events'] / cursor' walk(multi, !VANTEL.!DW_CRA_CURSORED)

/* a single-selection container keeps one selected row */
call click sx + 50, row(1, sy)
call click sx + 50, row(3, sy), 'shift'
call click sx + 150, row(4, sy), 'ctrl'
say 'single:' walk(single, !VANTEL.!DW_CRA_SELECTED)
call DW_main_sleep 500        /* not a triple click with the one before */
'"$VINPUT" move' sx + 60 row(2, sy) 'click 1 2'
say 'single double click:' waitfor('events \= ""') events
exit 0

onenter:
    events = strip(events arg(3)':"'arg(2)'"' (arg(1) = word(multi single, (arg(3) = 'single') + 1)) arg())
    return 0

oncontext:
    parse arg cw, ctitle, cx, cy, cdata
    events = strip(events 'context "'ctitle'"' (cx = ptx) (cy = pty) '"'cdata'"' arg())
    return 0

oncolumn:
    events = strip(events 'column' arg(2) (arg(1) = multi) arg())
    return 0

/* click x, y[, 'ctrl' | 'shift']: the left button, with the key held;
   remembers the position (ptx, pty) and settles */
click:
    ptx = trunc(arg(1)); pty = trunc(arg(2))
    if arg(3) = '' then '"$VINPUT" move' ptx pty 'click 1'
    else '"$VINPUT" move' ptx pty 'keydown' arg(3) 'click 1 keyup' arg(3)
    call settle
    return

/* y of the middle of row r of the multiple container (or of the one whose
   top is at arg(2): both have the same header and rows) */
row:
    if arg(2) = '' then return first1 + rowh * (arg(1) - 1) + rowh % 2
    return arg(2) - my + first1 + rowh * (arg(1) - 1) + rowh % 2

/* edge(title): the first y at which a click on the multiple container
   makes the row with this title the cursor row */
edge:
    lo = my + 2
    hi = my + 120
    do k = 1 while hi - lo > 1
        mid = (lo + hi) % 2
        call click mx + 40 + 100 * (k // 2), mid
        cur = walk(multi, !VANTEL.!DW_CRA_CURSORED)
        if cur >= '['arg(1)']' & cur \= '[]' then hi = mid
        else lo = mid
    end
    return hi

/* walk(container, flags): the titles of the matching rows in brackets */
walk:
    walk.s = ''
    walk.t = DW_container_query_start(arg(1), arg(2))
    do walk.n = 1 while walk.t \= '' & walk.n < 20
        walk.s = walk.s walk.t
        walk.t = DW_container_query_next(arg(1), arg(2))
    end
    return '['strip(walk.s)']'

key:
    '"$VINPUT" key' arg(1)
    call settle
    return
/*== expect
include: events
stdout:
shift-click: [row 0 row 1 row 2] / cursor [row 2]
ctrl-clicks: [row 0 row 2 row 4] / cursor [row 1]
all rows: [row 0 row 1 row 2 row 3 row 4 row 5]
no select events yet: []
double click: 1 multi:"row 3" 1 3
Enter: 1 multi:"row 4" 1 3
right click: 1 context "row 2" 1 1 "row 2" 5
right click below the rows: 1 context "" 1 1 "" 5
header 1: 1 column 1 1 2
header 0: 1 column 0 1 2
by the program: [] / cursor [row 5]
single: [row 4]
single double click: 1 single:"row 2" 1 3
==*/
