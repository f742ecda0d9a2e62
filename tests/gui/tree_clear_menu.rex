/* The program's own changes to a tree raise no select events, also when
   they run from a menu item chosen with the keyboard (GTK then counts the
   key press as the reason for the selection moving): clearing a tree
   whose row the user selected, deleting the selected row, collapsing the
   row above it. */
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'tree_clear_menu', 0)
call DW_window_set_pos_size w, 0, 0, 300, 300
t = DW_tree_new(7)
call DW_box_pack_start w, t, 0, 0, 1, 1, 0
bar = DW_menubar_new(w)
edit = DW_menu_new(0)
actions = 'delete collapse clear'
do i = 1 to words(actions)
    item.i = DW_menu_append_item(edit, word(actions, i), 0, 0, 1, 0, 0)
    call DW_signal_connect item.i, !VANTEL.!DW_CLICKED_EVENT, 'act', word(actions, i)
end
call DW_menu_append_item bar, '~Edit', 0, 0, 1, 0, edit
selects = 0
call DW_signal_connect t, !VANTEL.!DW_ITEM_SELECT_EVENT, 'onselect'
call fill
call DW_window_show w
call DW_main_sleep 300
call mapped 'tree_clear_menu'
do i = 1 to words(actions)
    /* the user selects the second row, then chooses the action */
    before = selects
    call click 40, 30
    call key 'F10'
    call key 'Down'
    do i - 1; call key 'Down'; end
    done = ''
    call key 'Return'
    call waitfor "done <> ''"
    call settle
    say done': select events' selects - before '(the click''s)'
end
exit 0

fill:
    a = DW_tree_insert(t, 'Alpha')
    b = DW_tree_insert(t, 'Beta')
    b1 = DW_tree_insert(t, 'Beta one', 0, b)
    call DW_tree_insert t, 'Gamma'
    return

act:
    select
        when arg(2) = 'delete' then call DW_tree_item_delete t, b
        when arg(2) = 'collapse' then do
            call DW_tree_item_expand t, b
            call DW_tree_item_select t, b1
            call DW_tree_item_collapse t, b
        end
        otherwise call DW_tree_clear t
    end
    done = arg(2)
    call DW_tree_clear t     /* the next round starts from the same rows */
    call fill
    return 0

onselect:
    selects = selects + 1
    return 0
/*== expect
include: xinput events
stdout:
delete: select events 1 (the click's)
collapse: select events 1 (the click's)
clear: select events 1 (the click's)
==*/
