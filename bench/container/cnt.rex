/* 10,000 rows of four typed columns (text, number, date, time) into a shown
   container: one block, four cells and a title a row, one insert; timed
   until drawn and idle (bench/settle.rex: the rule of bench/settle.h, as
   cnt_gtk.c and cnt_tk.tcl wait; no paint is awaited for no rows).  Prints
   "fill <seconds>", then "calls <seconds>" for the calls alone.  Mode
   "stems": the program builds a stem for each column and one of the
   titles, and fills the block with four DW_container_set_column calls and
   one DW_container_set_row_titles (the building of the stems is timed). */
parse arg n mode
if n = '' then n = 10000
call time 'R'   /* the clock the routines below read (each call inherits it) */
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'container bench', !VANTEL.!DW_FCF_TITLEBAR + !VANTEL.!DW_FCF_SIZEBORDER)
c = DW_container_new(1, !VANTEL.!DW_SINGLE_SELECTION)
call DW_box_pack_start w, c, 500, 400, 1, 1, 0
f.0 = 4; t.0 = 4
f.1 = !VANTEL.!DW_CFA_STRING; t.1 = 'Name'
f.2 = !VANTEL.!DW_CFA_ULONG;  t.2 = 'Size'
f.3 = !VANTEL.!DW_CFA_DATE;   t.3 = 'Date'
f.4 = !VANTEL.!DW_CFA_TIME;   t.4 = 'Time'
call DW_container_setup c, 'f.', 't.'
call DW_window_set_pos_size w, 0, 0, 500, 400
call DW_signal_connect c, !VANTEL.!DW_EXPOSE_EVENT, 'PAINTED'
call DW_window_show w
call settle begin(1)
/* past GTK's start-up animation, as every side (bench/settle.h) */
call DW_main_sleep 500
call settle begin(0)
start = begin(n > 0)
b = DW_container_alloc(c, n)
if mode = 'stems' then do
    do i = 1 to n
        k = i - 1
        name.i = 'Item' k
        size.i = k * 7
        date.i = '202401'right(k // 28 + 1, 2, 0)
        time.i = right(k // 24, 2, 0)':'right(k // 60, 2, 0)':'right(k // 59, 2, 0)
    end
    name.0 = n; size.0 = n; date.0 = n; time.0 = n
    call DW_container_set_column c, b, 0, 0, 'name.'
    call DW_container_set_column c, b, 1, 0, 'size.'
    call DW_container_set_column c, b, 2, 0, 'date.'
    call DW_container_set_column c, b, 3, 0, 'time.'
    call DW_container_set_row_titles c, b, 0, 'name.'
end
else do i = 0 to n - 1
    name = 'Item' i
    call DW_container_set_item c, b, 0, i, name
    call DW_container_set_item c, b, 1, i, i * 7
    call DW_container_set_item c, b, 2, i, '202401'right(i // 28 + 1, 2, 0)
    call DW_container_set_item c, b, 3, i, right(i // 24, 2, 0)':'right(i // 60, 2, 0)':'right(i // 59, 2, 0)
    call DW_container_set_row_title b, i, name
end
call DW_container_insert c, b, n
calls = time('E') - start
say 'fill' format(settle(start), , 3)
say 'calls' format(calls, , 3)
exit 0

PAINTED:
    painted = 1
    return 0

/* begin(rows): the start of some work; a paint is awaited when the work
   shows rows (no rows: nothing new to paint, as in cnt_gtk.c). */
begin:
    painted = \arg(1)
    return time('E')

/* Runs the loop until drawn and idle (bench/settle.rex, which notes the
   view's paint itself while it runs the loop); returns the seconds from t0
   to the end of the last busy slice. */
settle:
    parse arg t0
    return time('E') + 'bench/settle.rex'(painted) - t0
