/* 10,000 tree items into a shown tree: flat, then 100 parents of 99
   children each.  Prints "<what> <milliseconds>". */
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'Tree benchmark', 0)
call DW_window_set_pos_size w, 0, 0, 400, 500
t = DW_tree_new(1)
call DW_box_pack_start w, t, 0, 0, 1, 1, 0
call DW_window_show w
call DW_main_sleep 300

call time 'R'
do i = 1 to 10000
    call DW_tree_insert t, 'Item' i, 0, 0, i
end
ins = time('E')
call DW_main_sleep 100
say 'vantel tree_flat_10000' format(ins * 1000, , 1)

call time 'R'
call DW_tree_clear t
say 'vantel tree_clear_10000' format(time('E') * 1000, , 1)
call DW_main_sleep 100

call time 'R'
do p = 0 to 99
    top = DW_tree_insert(t, 'Parent' p)
    do c = 0 to 98
        call DW_tree_insert t, 'Child' p'.'c, 0, top, c
    end
end
say 'vantel tree_nested_100x100' format(time('E') * 1000, , 1)
exit 0
