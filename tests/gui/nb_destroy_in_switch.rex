/* A notebook's switch-page procedure that destroys the page it switched
   to, run under valgrind (or AddressSanitizer): no read of freed memory
   (the page goes once the event is over), and the pages it destroys one
   after the other all go.  Tree rows and list rows deleted from their own
   select events too. */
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
call lineout prog, "seen.tree = 0; seen.list = 0; seen.page = 0"
call lineout prog, "call clicked 40, 10, 'tree'"
call lineout prog, "call clicked 170, 10, 'list'"
call lineout prog, "call DW_notebook_page_set n, page.2"
call lineout prog, "call waitfor 'seen.page = 3 & DW_notebook_page_get(n) = 0', 'the pages destroyed'"
call lineout prog, "say 'left: pages' DW_notebook_page_get(n) 'rows' DW_listbox_count(l)"
call lineout prog, "exit"
/* under valgrind the program is slow and its speed varies: it waits on
   what it expects, up to 60 seconds, and says what it missed */
call lineout prog, "waitfor: call time 'R'; do while time('E') < 60; interpret 'ok =' arg(1); if ok then return; call DW_main_iteration; end"
call lineout prog, "    say 'no' arg(2) 'in 60 s'; return"
/* a click before the window is drawn has no effect: clicked again until
   the event comes (a click after the event has no row left to select) */
call lineout prog, "clicked: parse upper arg cx, cy, what; call time 'R'"
call lineout prog, "    do while time('E') < 60 & seen.what = 0"
call lineout prog, "        '"$VINPUT" move' cx cy 'click 1'"
call lineout prog, "        do i = 1 to 100 while seen.what = 0; call DW_main_iteration; end"
call lineout prog, "    end"
call lineout prog, "    if seen.what = 0 then say 'no' what 'event in 60 s'; return"
call lineout prog, "ontree: seen.tree = seen.tree + 1; say 'tree'; call DW_tree_item_delete t, arg(2); call DW_tree_clear t; return 0"
call lineout prog, "onlist: seen.list = seen.list + 1; say 'list' arg(2); call DW_listbox_delete l, arg(2); call DW_listbox_clear l; return 0"
call lineout prog, "onpage: seen.page = seen.page + 1; say 'page' arg(2); call DW_notebook_page_destroy n, arg(2); return 0"
call lineout prog
/* the memory check: valgrind, or in a build with AddressSanitizer (which
   valgrind cannot run) the build's own */
checker = ''
if value('SANITIZER', , 'ENVIRONMENT') \= 'asan' then do
    supp = value('CASE_DIR', , 'ENVIRONMENT')'/../helpers/valgrind.supp'
    checker = 'valgrind -q --error-exitcode=99 --suppressions='supp
end
address system checker '"$VANTEL"' prog '2>' tmp.1'/errors'
say 'memory check status' rc
do while lines(tmp.1'/errors') > 0
    line = linein(tmp.1'/errors')
    if pos('Invalid', line) > 0 | pos('ERROR: AddressSanitizer', line) > 0 then say line
end
address system 'rm -r' tmp.1
exit 0
/*== expect
timeout: 240
stdout:
tree
list 0
page 2
page 3
page 1
left: pages 0 rows 0
memory check status 0
==*/
