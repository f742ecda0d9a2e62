/* Menus under real X input: a click on a menu bar item opens its pull-down
   menu and a click on an item there delivers "clicked" with the item's
   handle, and so does the keyboard through the "~" mnemonics; disabled
   items deliver nothing until enabled again; a deleted item is gone (found
   by its id through the menu bar); items that only open a submenu,
   separators and state changes made by the program deliver nothing; a
   pop-up menu at a screen position, and a context menu popped up from a
   right click, work once and are gone after they close. */
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'Menus', 0)
call DW_window_set_pos_size w, 0, 0, 400, 300
call DW_box_pack_start w, DW_box_new(!VANTEL.!DW_VERT), 0, 0, 1, 1, 0
bar = DW_menubar_new(w)
say 'same bar:' (DW_menubar_new(w) = bar)

/* File: Open (101), Check (102, checkable), a separator, Quit (103) */
file = DW_menu_new(0)
open = DW_menu_append_item(file, '~Open', 101, 0, !VANTEL.!DW_MENU_END, !VANTEL.!DW_MENU_NOT_CHECKABLE, 0)
check = DW_menu_append_item(file, 'Check', 102, !VANTEL.!DW_MENU_CHECKED, !VANTEL.!DW_MENU_END,,
                            !VANTEL.!DW_MENU_CHECKABLE, !VANTEL.!DW_MENU_NOMENU)
sep = DW_menu_append_item(file, !VANTEL.!DW_MENU_SEPARATOR, 0, 0, 1, 0, 0)
quit = DW_menu_append_item(file, 'Quit', 103, 0, 1, 0, 0)
top = DW_menu_append_item(bar, '~File', !VANTEL.!DW_MENU_POPUP, 0, 1, 0, file)
/* Edit: More, which opens a submenu holding Deep (301) */
edit = DW_menu_new(0)
more = DW_menu_new(0)
deep = DW_menu_append_item(more, 'Deep', 301, 0, 1, 0, 0)
sub = DW_menu_append_item(edit, 'More', !VANTEL.!DW_MENU_POPUP, 0, 1, 0, more)
call DW_menu_append_item bar, '~Edit', !VANTEL.!DW_MENU_POPUP, 0, 1, 0, edit
name. = '?'
name.open = 'Open'; name.check = 'Check'; name.sep = 'Separator'; name.quit = 'Quit'; name.top = 'File'
name.deep = 'Deep'; name.sub = 'More'
do i = 1 to 7
    item = word(open check sep quit top deep sub, i)
    call DW_signal_connect item, !VANTEL.!DW_CLICKED_EVENT, 'Clicked', name.item
end
call DW_window_show w
call DW_main_sleep 300

say '-- open, check'
call choose 38
call choose 62
say '-- the program changes the check mark'
call DW_menu_item_set_state bar, 102, !VANTEL.!DW_MENU_UNCHECKED
call DW_menu_item_set_state file, 102, !VANTEL.!DW_MENU_CHECKED
call DW_main_sleep 100
say '-- the separator'
call choose 75
call key 'Escape'
say '-- disabled'
call DW_menu_item_set_state bar, 101, !VANTEL.!DW_MENU_DISABLED
call choose 38
call key 'Escape'
say '-- enabled'
call DW_menu_item_set_state bar, 101, !VANTEL.!DW_MENU_ENABLED
call choose 38
say '-- by keyboard: Alt+F, then O'
address system '"$VINPUT" move 200 150'
call key 'alt+f'
call key 'o'
say '-- a submenu, found by its id through the menu bar'
call deeper
call DW_menu_item_set_state bar, 301, !VANTEL.!DW_MENU_DISABLED
call deeper
call key 'Escape'
call key 'Escape'
say '-- Open deleted'
call DW_menu_delete_item bar, 101
call choose 38

/* a pop-up menu: used once, then destroyed; the program's copy of the
   handle is left as it was */
say '-- pop-up'
pop = DW_menu_new(0)
p1 = DW_menu_append_item(pop, 'Popped', 201, 0, 1, 0, 0)
call DW_signal_connect p1, !VANTEL.!DW_CLICKED_EVENT, 'Clicked', 'Popped'
saved = pop
say 'popup:' '"'DW_menu_popup(pop, w, 200, 200)'"' (pop = saved)
call DW_main_sleep 300
call click 220, 212
say 'gone:' DW_menu_append_item(pop, 'x', 0, 0, 1, 0, 0)
pop2 = DW_menu_new(0)
call DW_menu_append_item pop2, 'Never', 0, 0, 1, 0, 0
call DW_menu_popup pop2, w, 200, 200
call DW_main_sleep 300
call key 'Escape'
say 'closed:' DW_menu_append_item(pop2, 'x', 0, 0, 1, 0, 0)

/* a context menu popped up from a right click on the window */
say '-- context menu'
call DW_signal_connect w, !VANTEL.!DW_BUTTON_PRESS_EVENT, 'Pressed'
address system '"$VINPUT" move 250 150 click 3'
call DW_main_sleep 300
call click 270, 162
call DW_window_destroy w
exit 0

Pressed: procedure expose p1 !VANTEL.
    parse arg win, x, y, button
    if button \= 2 then return 0
    ctx = DW_menu_new(0)
    p1 = DW_menu_append_item(ctx, 'Context', 301, 0, 1, 0, 0)
    call DW_signal_connect p1, !VANTEL.!DW_CLICKED_EVENT, 'Clicked', 'Context'
    call DW_menu_popup ctx, win, x, y
    return 1

Clicked: procedure expose open check sep quit top deep sub p1
    parse arg item, what
    say 'clicked' what (wordpos(item, open check sep quit top deep sub p1) > 0)
    return 0

/* Edit, More, Deep */
deeper:
    call click 58, 10
    call drawn 50, 28, 60, 20
    call click 80, 38
    call drawn 185, 28, 40, 20
    call click 205, 38
    return

/* open File and click the item at height y of its pull-down menu (once a
   menu closed before has left the screen) */
choose:
    call plain 5, 28, 60, 40
    call click 15, 10
    call drawn 5, 28, 60, 40
    call click 30, arg(1)
    return

/*== expect
include: xinput events
stdout:
same bar: 1
-- open, check
clicked Open 1
clicked Check 1
-- the program changes the check mark
-- the separator
-- disabled
-- enabled
clicked Open 1
-- by keyboard: Alt+F, then O
clicked Open 1
-- a submenu, found by its id through the menu bar
clicked Deep 1
-- Open deleted
clicked Check 1
-- pop-up
popup: "" 1
clicked Popped 1
gone: 0
closed: 0
-- context menu
clicked Context 1
==*/
