/* Every kind of event whose procedure destroys the very object the event
   is on: the procedure runs once, the handle is gone when it returns, and
   GTK neither reads freed memory nor complains (the case runs with
   criticals fatal). */
call DW_init
doomed. = 0

/* The cases: name | event | the control (none: the window itself) |
   how the event comes (a REXX statement; "focus" first gives the control
   the keyboard focus).  Each object sits in a window of its own at 50,40
   of 200x100 (on Wayland where the compositor puts it: ox, oy); rows and
   the column header are at its top. */
cases = ,
  'configure|DW_CONFIGURE_EVENT||nop#' ||, /* the first configure, as it is shown */
  'expose|DW_EXPOSE_EVENT||nop#' ||, /* destroyed while GTK draws it */
  'press|DW_BUTTON_PRESS_EVENT||call click ox + 50, oy + 30#' ||,
  'release|DW_BUTTON_RELEASE_EVENT||call click ox + 50, oy + 30#' ||,
  'motion|DW_MOTION_NOTIFY_EVENT||"""$VINPUT"" move" ox + 40 oy + 20 "move" ox + 50 oy + 30#' ||,
  'delete|DW_DELETE_EVENT||"""$VINPUT"" close ^delete$"#' ||,
  'key|DW_KEY_PRESS_EVENT|DW_entryfield_new("", 1)|focus; call key "a"#' ||,
  'focus|DW_SET_FOCUS_EVENT|DW_entryfield_new("", 1)|focus#' ||,
  'button|DW_CLICKED_EVENT|DW_button_new("Press", 1)|call click ox + 50, oy + 30#' ||,
  'checkbox|DW_CLICKED_EVENT|DW_checkbox_new("Check", 1)|call click ox + 50, oy + 30#' ||,
  'slider|DW_VALUE_CHANGED_EVENT|DW_slider_new(!VANTEL.!DW_HORZ, 10, 1)|focus; call key "Right"#' ||,
  'spin|DW_VALUE_CHANGED_EVENT|DW_spinbutton_new("1", 1)|focus; call key "Up"#' ||,
  'scrollbar|DW_VALUE_CHANGED_EVENT|DW_scrollbar_new(!VANTEL.!DW_HORZ, 1)|call click ox + 190, oy + 50#' ||,
  'listbox|DW_LIST_SELECT_EVENT|filled("listbox", DW_listbox_new(1, 0))|call click ox + 50, oy + 9#' ||,
  'tree|DW_ITEM_SELECT_EVENT|filled("tree", DW_tree_new(1))|call click ox + 50, oy + 9#' ||,
  'notebook|DW_SWITCH_PAGE_EVENT|filled("notebook", DW_notebook_new(1, 1))|call DW_notebook_page_set c, page.c#' ||,
  'column|DW_COLUMN_CLICK_EVENT|filled("container", DW_container_new(1, 0))|call click ox + 30, oy + 10#' ||,
  'context|DW_ITEM_CONTEXT_EVENT|filled("container", DW_container_new(1, 0))|"""$VINPUT"" move" ox + 30 oy + 40 "click 3"#' ||,
  'enter|DW_ITEM_ENTER_EVENT|filled("container", DW_container_new(1, 0))|"""$VINPUT"" move" ox + 30 oy + 40 "click 1 2"#'
do while cases \= ''
    parse var cases name '|' event '|' create '|' how '#' cases
    w = DW_window_new(!VANTEL.!DW_DESKTOP, name, 0)
    call DW_window_set_pos_size w, 50, 40, 200, 100
    c = w
    if create \= '' then do
        interpret 'c =' create
        call DW_box_pack_start w, c, 200, 100, 1, 1, 0
    end
    /* events that showing the window raises are connected before it shows */
    early = wordpos(event, 'DW_CONFIGURE_EVENT DW_EXPOSE_EVENT DW_SET_FOCUS_EVENT') > 0
    if early then call DW_signal_connect c, value('!VANTEL.!'event), 'Doom', name
    call DW_window_show w
    call settle
    if pos(' ox ', how) > 0 then do   /* where it is, for the clicks */
        address system '"$VINPUT" geometry "^'name'$"' with output stem at.
        parse var at.1 ox oy .
    end
    if \early then call DW_signal_connect c, value('!VANTEL.!'event), 'Doom', name
    if left(how, 5) = 'focus' then do
        call DW_window_set_focus c
        call settle
        parse var how . ';' how
    end
    interpret how
    call check name, c
    if c \= w then call DW_window_destroy w
end

/* a menu item chosen from the keyboard destroys its own menu bar */
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'menu', 0)
call DW_window_set_pos_size w, 50, 40, 200, 100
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

/* filled(kind, control): the control with two rows (list box, tree,
   container) or two pages (notebook: page.c is the second) */
filled: procedure expose !VANTEL. page.
    parse arg kind, c
    select
        when kind = 'listbox' then do
            call DW_listbox_append c, 'first'
            call DW_listbox_append c, 'second'
        end
        when kind = 'tree' then do
            call DW_tree_insert c, 'first'
            call DW_tree_insert c, 'second'
        end
        when kind = 'notebook' then do
            call DW_notebook_page_new c, 0, 0
            page.c = DW_notebook_page_new(c, 0, 0)
        end
        otherwise   /* a container of one column */
            f.0 = 1; f.1 = !VANTEL.!DW_CFA_STRING; t.0 = 1; t.1 = 'Name'
            call DW_container_setup c, 'f.', 't.'
            rows = DW_container_alloc(c, 2)
            do r = 0 to 1
                call DW_container_set_item c, rows, 0, r, word('first second', r + 1)
                call DW_container_set_row_title rows, r, word('first second', r + 1)
            end
            call DW_container_insert c, rows, 2
    end
    return c

/* check name, handle: the procedure ran once, the handle is gone */
check: procedure expose doomed.
    parse arg name, h
    call waitfor 'doomed.name > 0'
    call settle 0.2
    say left(name, 24) 'ran:' doomed.name 'destroy:' doomed.name.destroyed 'gone:' DW_window_destroy(h)
    return

/* the event procedures run in the scope of the routine that waits, so
   check exposes doomed. */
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
press                    ran: 1 destroy: 0 gone: 1
release                  ran: 1 destroy: 0 gone: 1
motion                   ran: 1 destroy: 0 gone: 1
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
column                   ran: 1 destroy: 0 gone: 1
context                  ran: 1 destroy: 0 gone: 1
enter                    ran: 1 destroy: 0 gone: 1
menu                     ran: 1 destroy: 0 gone: 1
==*/
