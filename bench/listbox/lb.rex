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
call 'bench/settle.rex'
items.0 = n
do i = 1 to n
    items.i = 'Item' i
end
call time 'R'
call DW_listbox_list_append lb, 'items.'
say 'stem' format(time('E') + 'bench/settle.rex'(), , 3)
call DW_listbox_clear lb
call 'bench/settle.rex'
call time 'R'
do i = 1 to n
    call DW_listbox_append lb, 'Item' i
end
say 'single' format(time('E') + 'bench/settle.rex'(), , 3)
call DW_listbox_count lb
exit 0
