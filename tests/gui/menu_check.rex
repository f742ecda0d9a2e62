/* Check marks, seen on the screen: the mark given at creation, cleared and
   set again by the program (by id, through the menu bar), toggled by a real
   click (which delivers "clicked"), and left alone by state bits that do
   not touch it.  The mark is read as the brightness of its box in a
   screenshot of the open menu: the tick darkens it. */
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'Check marks', 0)
call DW_window_set_pos_size w, 0, 0, 400, 300
call DW_box_pack_start w, DW_box_new(!VANTEL.!DW_VERT), 0, 0, 1, 1, 0
bar = DW_menubar_new(w)
view = DW_menu_new(0)
call DW_menu_append_item view, 'Plain', 401, 0, 1, 0, 0
grid = DW_menu_append_item(view, 'Grid', 402, !VANTEL.!DW_MENU_CHECKED, 1, !VANTEL.!DW_MENU_CHECKABLE, 0)
call DW_menu_append_item bar, '~View', !VANTEL.!DW_MENU_POPUP, 0, 1, 0, view
call DW_signal_connect grid, !VANTEL.!DW_CLICKED_EVENT, 'Clicked'
call DW_window_show w
call DW_main_sleep 300

say 'created checked:' mark()
call DW_menu_item_set_state bar, 402, !VANTEL.!DW_MENU_UNCHECKED
say 'unchecked:' mark()
call DW_menu_item_set_state view, 402, !VANTEL.!DW_MENU_CHECKED
say 'checked:' mark()
call DW_menu_item_set_state view, 402, !VANTEL.!DW_MENU_ENABLED
say 'enabled only:' mark()
call DW_menu_item_set_state view, 402, !VANTEL.!DW_MENU_DISABLED + !VANTEL.!DW_MENU_UNCHECKED
call DW_menu_item_set_state view, 402, !VANTEL.!DW_MENU_ENABLED
say 'disabled and unchecked, enabled again:' mark()
say 'click:'
call openview
call click 30, 62
say 'after click:' mark()
call openview
call click 30, 62
say 'after second click:' mark()
call DW_window_destroy w
exit 0

Clicked: procedure expose grid
    say '  clicked' (arg(1) = grid)
    return 0

/* openview: opens the View menu and waits until it is drawn (its texts
   show: the area is plain before) */
openview:
    call click 15, 10
    call drawn 5, 28, 60, 40
    return

/* 1 when the tick shows in the box of the second item of the View menu */
mark: procedure
    call openview
    address system '"$VINPUT" shot 10 58 8 8 png:- | convert png:- -colorspace gray -format "%[fx:mean]" info:',
        with output stem out.
    call key 'Escape'
    call plain 5, 28, 60, 40
    return out.1 < 0.9

/*== expect
include: xinput events
stdout:
created checked: 1
unchecked: 0
checked: 1
enabled only: 1
disabled and unchecked, enabled again: 0
click:
  clicked 1
after click: 1
  clicked 1
after second click: 0
==*/
