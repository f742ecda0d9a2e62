/* Entry fields (typing, limits, password), their focus and key events,
   combo boxes with the list box calls and a selection made with the keys,
   static and status texts. */
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'Entries', 0)
call DW_window_set_pos_size w, 0, 0, 400, 300
box = DW_box_new(!VANTEL.!DW_VERT)
call DW_box_pack_start w, box, 0, 0, 1, 1, 0
entry = DW_entryfield_new('start', 1)
limited = DW_entryfield_new('', 2)
secret = DW_entryfield_password_new('hidden', 3)
combo = DW_combobox_new('pick one', 4)
text = DW_text_new('Static text', 5)
status = DW_status_text_new('Status text', 6)
list = entry limited secret combo text status
do i = 1 to words(list)
    call DW_box_pack_start box, word(list, i), -1, -1, 1, 0, 0
end
call DW_window_show w
call DW_main_sleep 400
say 'texts:' DW_window_get_text(entry) '|' DW_window_get_text(secret) '|' DW_window_get_text(combo),
    '|' DW_window_get_text(text) '|' DW_window_get_text(status)

/* typing into the focused entry field; each key reaches the program first */
/* the first entry field has the focus when the window opens: move it away */
call DW_window_set_focus secret
call DW_main_sleep 100
call DW_signal_connect entry, !VANTEL.!DW_SET_FOCUS_EVENT, 'focused', 'entry'
call DW_signal_connect entry, !VANTEL.!DW_KEY_PRESS_EVENT, 'keyed', 'entry'
call DW_window_set_text entry, ''
call DW_window_set_focus entry
call DW_main_sleep 200
'"$VINPUT" type "hi"'
call DW_main_sleep 300
say 'typed:' DW_window_get_text(entry)

/* the limit keeps what the user types short */
say 'limit:' '"'DW_entryfield_set_limit(limited, 4)'"'
call DW_window_set_focus limited
call DW_main_sleep 200
'"$VINPUT" type "abcdefgh"'
call DW_main_sleep 300
say 'limited:' DW_window_get_text(limited)
call DW_entryfield_set_limit limited, 0
'"$VINPUT" type "XY"'
call DW_main_sleep 300
say 'no limit:' DW_window_get_text(limited)

/* combo box: the list box calls fill and read its drop-down list */
call DW_listbox_append combo, 'alpha'
call DW_listbox_append combo, 'beta'
call DW_listbox_insert combo, 'first', 1
call DW_listbox_append combo, 'gamma'
say 'combo count:' DW_listbox_count(combo) DW_listbox_get_text(combo, 0) DW_listbox_get_text(combo, 3)
call DW_listbox_select combo, 2, 1
say 'combo selected:' DW_listbox_selected(combo) DW_window_get_text(combo)
call DW_listbox_set_text combo, 1, 'ALPHA'
call DW_listbox_delete combo, 3
say 'combo changed:' DW_listbox_count(combo) DW_listbox_get_text(combo, 1)
/* the user opens the list with Alt+Down and takes the next item; on X11
   the list takes the focus and the entry gets it back when the list closes
   (a second set-focus), on Wayland the list is a popup of the window,
   which keeps the focus */
call DW_signal_connect combo, !VANTEL.!DW_LIST_SELECT_EVENT, 'selected', 'combo'
call DW_signal_connect combo, !VANTEL.!DW_SET_FOCUS_EVENT, 'focused', 'combo'
call DW_listbox_select combo, 0, 1
call DW_window_set_focus combo
call DW_main_sleep 200
'"$VINPUT" key alt+Down'
call DW_main_sleep 400
'"$VINPUT" key Down Return'
call DW_main_sleep 400
say 'combo after keys:' DW_listbox_selected(combo) DW_window_get_text(combo)
call DW_listbox_clear combo
say 'combo cleared:' DW_listbox_count(combo)

/* odd texts: empty, huge, with a NUL */
big = copies('x', 100000)
say 'odd texts:' (DW_entryfield_new('', 7) > 0) (DW_text_new(big, 8) > 0) (DW_status_text_new(, 9) > 0),
    (DW_entryfield_new(big, 10) > 0) (DW_combobox_new('a'||'00'x||'b', 11) > 0) (DW_button_new(big, 12) > 0)
exit 0

focused:
    say '  set-focus:' arg(2) (arg(1) > 0)
    return 0

keyed:
    say '  key:' arg(5) arg(2)
    return 0

selected:
    say '  item-select:' arg(3) arg(2)
    return 0
/*== expect
stdout:
texts: start | hidden | pick one | Static text | Status text
  set-focus: entry 1
  key: entry "68"
  key: entry "69"
typed: hi
limit: ""
limited: abcd
no limit: abcdXY
combo count: 4 first gamma
combo selected: 2 beta
combo changed: 3 ALPHA
  set-focus: combo 1
  item-select: combo 1
[x11]   set-focus: combo 1
combo after keys: 1 ALPHA
combo cleared: 0
odd texts: 1 1 1 1 1 1
==*/
