/* A notebook's switch-page procedure that destroys the page it switched
   to, run under valgrind: no read of freed memory (the page goes once the
   event is over), and the pages it destroys one after the other all go.
   Tree rows and list rows deleted from their own select events too. */
address system 'mktemp -d' with output stem tmp.
prog = tmp.1'/inner.rex'
call lineout prog, "call DW_init"
call lineout prog, "w = DW_window_new(!VANTEL.!DW_DESKTOP, 'inner', 0)"
call lineout prog, "call DW_window_set_pos_size w, 0, 0, 400, 300"
call lineout prog, "box = DW_box_new(!VANTEL.!DW_HORZ)"
call lineout prog, "call DW_box_pack_start w, box, 0, 0, 1, 1, 0"
call lineout prog, "t = DW_tree_new(1); l = DW_listbox_new(2, 0); n = DW_notebook_new(3, 1)"
call lineout prog, "do i = 1 to 3; call DW_box_pack_start box, word(t l n, i), 130, 300, 1, 1, 0; end"
call lineout prog, "do i = 1 to 3; call DW_tree_insert t, 'item' i; call DW_listbox_append l, 'row' i; page.i = DW_notebook_page_new(n, 0, 0); end"
call lineout prog, "call DW_signal_connect t, !VANTEL.!DW_ITEM_SELECT_EVENT, 'ontree'"
call lineout prog, "call DW_signal_connect l, !VANTEL.!DW_LIST_SELECT_EVENT, 'onlist'"
call lineout prog, "call DW_signal_connect n, !VANTEL.!DW_SWITCH_PAGE_EVENT, 'onpage'"
call lineout prog, "call DW_window_show w"
call lineout prog, "call DW_main_sleep 400"
call lineout prog, "'xdotool mousemove 40 10 click 1'"
call lineout prog, "call DW_main_sleep 300"
call lineout prog, "'xdotool mousemove 170 10 click 1'"
call lineout prog, "call DW_main_sleep 300"
call lineout prog, "call DW_notebook_page_set n, page.2"
call lineout prog, "call DW_main_sleep 300"
call lineout prog, "say 'left: pages' DW_notebook_page_get(n) 'rows' DW_listbox_count(l)"
call lineout prog, "exit"
call lineout prog, "ontree: say 'tree'; call DW_tree_item_delete t, arg(2); call DW_tree_clear t; return 0"
call lineout prog, "onlist: say 'list' arg(2); call DW_listbox_delete l, arg(2); call DW_listbox_clear l; return 0"
call lineout prog, "onpage: say 'page' arg(2); call DW_notebook_page_destroy n, arg(2); return 0"
call lineout prog
supp = value('CASE_DIR', , 'ENVIRONMENT')'/../helpers/valgrind.supp'
address system 'valgrind -q --error-exitcode=99 --suppressions='supp '"$VANTEL"' prog '2>' tmp.1'/errors'
say 'valgrind status' rc
do while lines(tmp.1'/errors') > 0
    line = linein(tmp.1'/errors')
    if pos('Invalid', line) > 0 then say line
end
address system 'rm -r' tmp.1
exit 0
/*== expect
stdout:
tree
list 0
page 2
page 3
page 1
left: pages 0 rows 0
valgrind status 0
==*/
