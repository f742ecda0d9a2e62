/* Every kind of event whose procedure destroys the very object the event
   is on: the procedure runs once, the handle is gone when it returns, and
   GTK neither reads freed memory nor complains (the case runs with
   criticals fatal).  Each object sits in a window of its own at the same
   place, so real input lands on it. */
call DW_init
doomed. = 0

/* a window shown for the first time: its first configure */
w = place('configure', '')
call connect_doom w, 'DW_CONFIGURE_EVENT', 'configure'
call DW_window_show w
call check 'configure', w

/* a window's expose: destroyed while GTK draws it */
w = place('expose', '')
call connect_doom w, 'DW_EXPOSE_EVENT', 'expose'
call DW_window_show w
call check 'expose', w

/* mouse on an empty window: press, release, motion */
list = 'DW_BUTTON_PRESS_EVENT DW_BUTTON_RELEASE_EVENT DW_MOTION_NOTIFY_EVENT'
do i = 1 to words(list)
    w = place(word(list, i), '')
    call connect_doom w, word(list, i), word(list, i)
    call DW_window_show w
    call settle
    'xdotool mousemove 90 60 mousemove 100 70 click 1'
    call check word(list, i), w
end

/* the window manager's close: the delete procedure destroys the window */
w = place('delete_me', '')
call connect_doom w, 'DW_DELETE_EVENT', 'delete'
call DW_window_show w
call settle
'"$XSEND" close $(xdotool search --name ^delete_me$)'
call check 'delete', w

/* key press and focus on an entry field */
e = place('key', 'DW_entryfield_new("", 1)')
call connect_doom e, 'DW_KEY_PRESS_EVENT', 'key'
call show_and_focus e
call key 'a'
call check 'key', e
e = place('focus', 'DW_entryfield_new("", 1)')
call connect_doom e, 'DW_SET_FOCUS_EVENT', 'focus'
call show_and_focus e
call check 'focus', e

/* clicks on a push button and a check box */
b = place('button', 'DW_button_new("Press", 1)')
call connect_doom b, 'DW_CLICKED_EVENT', 'button'
call DW_window_show outer.b
call settle
call click 100, 70
call check 'button', b
b = place('checkbox', 'DW_checkbox_new("Check", 1)')
call connect_doom b, 'DW_CLICKED_EVENT', 'checkbox'
call DW_window_show outer.b
call settle
call click 100, 70
call check 'checkbox', b

/* value changes from real keys: slider, spin button, scroll bar */
s = place('slider', 'DW_slider_new(!VANTEL.!DW_HORZ, 10, 1)')
call connect_doom s, 'DW_VALUE_CHANGED_EVENT', 'slider'
call show_and_focus s
call key 'Right'
call check 'slider', s
s = place('spin', 'DW_spinbutton_new("1", 1)')
call connect_doom s, 'DW_VALUE_CHANGED_EVENT', 'spin'
call show_and_focus s
call key 'Up'
call check 'spin', s
s = place('scrollbar', 'DW_scrollbar_new(!VANTEL.!DW_HORZ, 1)')
call connect_doom s, 'DW_VALUE_CHANGED_EVENT', 'scrollbar'
call DW_window_show outer.s
call settle
call click 240, 90
call check 'scrollbar', s

/* a list box row and a tree row chosen with the mouse */
l = place('listbox', 'DW_listbox_new(1, 0)')
call DW_listbox_append l, 'first'
call DW_listbox_append l, 'second'
call connect_doom l, 'DW_LIST_SELECT_EVENT', 'listbox'
call DW_window_show outer.l
call settle
call click 100, 49
call check 'listbox', l
t = place('tree', 'DW_tree_new(1)')
call DW_tree_insert t, 'first'
call DW_tree_insert t, 'second'
call connect_doom t, 'DW_ITEM_SELECT_EVENT', 'tree'
call DW_window_show outer.t
call settle
call click 100, 49
call check 'tree', t

/* a notebook whose page is set by the program */
n = place('notebook', 'DW_notebook_new(1, 1)')
p1 = DW_notebook_page_new(n, 0, 0)
p2 = DW_notebook_page_new(n, 0, 0)
call DW_window_show outer.n
call settle
call connect_doom n, 'DW_SWITCH_PAGE_EVENT', 'notebook'
call DW_notebook_page_set n, p2
call check 'notebook', n

/* containers: a click on a column header, a right click and a double
   click on a row */
list = 'DW_COLUMN_CLICK_EVENT:click_header DW_ITEM_CONTEXT_EVENT:click_right DW_ITEM_ENTER_EVENT:click_twice'
do i = 1 to words(list)
    parse value word(list, i) with event ':' how
    c = place(event, 'DW_container_new(1, 0)')
    f.0 = 1; f.1 = !VANTEL.!DW_CFA_STRING; t.0 = 1; t.1 = 'Name'
    call DW_container_setup c, 'f.', 't.'
    rows = DW_container_alloc(c, 2)
    call DW_container_set_item c, rows, 0, 0, 'first'
    call DW_container_set_item c, rows, 0, 1, 'second'
    call DW_container_set_row_title rows, 0, 'first'
    call DW_container_set_row_title rows, 1, 'second'
    call DW_container_insert c, rows, 2
    call connect_doom c, event, event
    call DW_window_show outer.c
    call settle
    select
        when how = 'click_header' then call click 80, 50
        when how = 'click_right' then 'xdotool mousemove 80 80 click 3'
        otherwise 'xdotool mousemove 80 80 click --repeat 2 --delay 80 1'
    end
    call check event, c
end

/* a menu item chosen from the keyboard destroys its own menu bar */
w = place('menu', '')
bar = DW_menubar_new(w)
file = DW_menu_new(0)
item = DW_menu_append_item(file, '~Quit', 0, 0, 1, 0, 0)
call DW_menu_append_item bar, '~File', 0, 0, 1, 0, file
call DW_signal_connect item, !VANTEL.!DW_CLICKED_EVENT, 'DoomOther', 'menu', bar
call DW_window_show w
call settle
call key 'F10'
call key 'Down'
call key 'Return'
call check 'menu', bar
exit 0

/* place(title, create): a window at 50,40 of 200x100 holding the control
   that the expression creates (none for ''), which it returns; outer.c is
   the control's window */
place: procedure expose !VANTEL. outer. doomed.
    parse arg title, create
    w = DW_window_new(!VANTEL.!DW_DESKTOP, title, 0)
    call DW_window_set_pos_size w, 50, 40, 200, 100
    if create = '' then return w
    interpret 'c =' create
    call DW_box_pack_start w, c, 200, 100, 1, 1, 0
    outer.c = w
    return c

connect_doom: procedure expose !VANTEL. doomed.
    parse arg h, event, name
    call DW_signal_connect h, value('!VANTEL.!'event), 'Doom', name
    return

show_and_focus: procedure expose outer. doomed.
    c = arg(1)
    call DW_window_show outer.c
    call settle
    call DW_window_set_focus arg(1)
    call settle
    return

/* check name, handle: the procedure ran once, the handle is gone; the
   object's window (if any) goes too */
check: procedure expose doomed. outer.
    parse arg name, h
    call waitfor 'doomed.name > 0'
    call settle 0.2
    say left(name, 24) 'ran:' doomed.name 'destroy:' doomed.name.destroyed 'gone:' DW_window_destroy(h)
    if symbol('outer.h') = 'VAR' then call DW_window_destroy outer.h
    return

/* the event procedures run in the scope of the routine that waits, so
   every routine above exposes doomed. */
Doom:
    doomed_name = arg(arg())
    doomed.doomed_name = doomed.doomed_name + 1
    doomed.doomed_name.destroyed = DW_window_destroy(arg(1))
    return 0

DoomOther:
    doomed_name = arg(2)
    doomed.doomed_name = doomed.doomed_name + 1
    doomed.doomed_name.destroyed = DW_window_destroy(arg(3))
    return 0
/*== expect
include: xinput events
stdout:
configure                ran: 1 destroy: 0 gone: 1
expose                   ran: 1 destroy: 0 gone: 1
DW_BUTTON_PRESS_EVENT    ran: 1 destroy: 0 gone: 1
DW_BUTTON_RELEASE_EVENT  ran: 1 destroy: 0 gone: 1
DW_MOTION_NOTIFY_EVENT   ran: 1 destroy: 0 gone: 1
delete                   ran: 1 destroy: 0 gone: 1
key                      ran: 1 destroy: 0 gone: 1
focus                    ran: 1 destroy: 0 gone: 1
button                   ran: 1 destroy: 0 gone: 1
checkbox                 ran: 1 destroy: 0 gone: 1
slider                   ran: 1 destroy: 0 gone: 1
spin                     ran: 1 destroy: 0 gone: 1
scrollbar                ran: 1 destroy: 0 gone: 1
listbox                  ran: 1 destroy: 0 gone: 1
tree                     ran: 1 destroy: 0 gone: 1
notebook                 ran: 1 destroy: 0 gone: 1
DW_COLUMN_CLICK_EVENT    ran: 1 destroy: 0 gone: 1
DW_ITEM_CONTEXT_EVENT    ran: 1 destroy: 0 gone: 1
DW_ITEM_ENTER_EVENT      ran: 1 destroy: 0 gone: 1
menu                     ran: 1 destroy: 0 gone: 1
==*/
