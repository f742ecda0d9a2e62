/* A shown list box: 100,000 items from a stem, then 100,000 single
   appends, each until drawn and settled.  Prints "stem <s>" and "single <s>". */
parse arg n
if n = '' then n = 100000
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'lb bench', !VANTEL.!DW_FCF_TITLEBAR + !VANTEL.!DW_FCF_SIZEBORDER)
lb = DW_listbox_new(1, !VANTEL.!DW_LB_SINGLE_SELECTION)
call DW_box_pack_start w, lb, 300, 400, 1, 1, 0
call DW_window_set_pos_size w, 0, 0, 300, 400
call DW_window_show w
call settle
items.0 = n
do i = 1 to n
    items.i = 'Item' i
end
call time 'R'
call DW_listbox_list_append lb, 'items.'
say 'stem' format(settle(), , 3)
call DW_listbox_clear lb
call settle
call time 'R'
do i = 1 to n
    call DW_listbox_append lb, 'Item' i
end
say 'single' format(settle(), , 3)
call DW_listbox_count lb
exit 0

/* Runs the loop until two iterations in a row find nothing to do (each
   then waits its 10 ms, longer than a frame of the frame clock can still be
   pending); returns the elapsed time up to the start of those idle waits. */
settle:
    idle = 0
    do forever
        before = time('E')
        call DW_main_iteration
        if time('E') - before < 0.009 then idle = 0
        else do
            idle = idle + 1
            if idle = 1 then settled = before
            if idle = 2 then return settled
        end
    end
