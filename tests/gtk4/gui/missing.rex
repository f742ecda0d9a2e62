/* A function the GTK 4 backend does not have yet says so once, on
   standard error, and gives its failure value: never a success. */
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'missing', 0)
say 'handle:' DW_tree_new(0) DW_tree_new(0)
say 'item:' DW_tree_insert(w, 'a') DW_tree_insert(w, 'b')
say 'parent:' DW_tree_get_parent(w, 0) DW_tree_get_parent(w, 0)
exit 0
/*== expect
stdout:
handle: 0 0
item: 0 0
parent: 0 0
stderr:
vantel: dw_tree_new is not available on the GTK 4 backend yet
vantel: dw_tree_insert is not available on the GTK 4 backend yet
vantel: dw_tree_get_parent is not available on the GTK 4 backend yet
==*/
