/* Typing into an MLE with real keys: "key_press_event" delivers each key on
   the MLE, "set-focus" arrives when the MLE gets the focus, the text goes in
   at the cursor that DW_mle_set_cursor placed (a character position), and a
   read-only MLE still reports keys but keeps its text. */
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'MLE input', 0)
call DW_window_set_pos_size w, 0, 0, 400, 300
e = DW_entryfield_new('', 1)
m = DW_mle_new(2)
call DW_box_pack_start w, e, 400, 30, 1, 0, 0
call DW_box_pack_start w, m, 0, 0, 1, 1, 0
call DW_signal_connect m, !VANTEL.!DW_KEY_PRESS_EVENT, 'onkey', 'k'
call DW_signal_connect m, !VANTEL.!DW_SET_FOCUS_EVENT, 'onfocus', 'f'
call DW_mle_import m, 'Grüße', 0
call DW_window_show w
call DW_main_sleep 300
call act 'move 200 15 click 1'     /* the entry field has the focus first */

say '-- the MLE gets the focus; the cursor after "Grü"'
call DW_mle_set_cursor m, 3
call DW_window_set_focus m
call DW_main_sleep 200
call act 'type ab'
say 'text:' DW_mle_export(m) DW_mle_get_size(m)

say '-- read-only: keys arrive, the text stays'
call DW_mle_set_editable m, !VANTEL.!DW_READONLY
call act 'type c'
say 'text:' DW_mle_export(m)

say '-- editable again: a new line at the end'
call DW_mle_set_editable m, !VANTEL.!DW_EDITABLE
call DW_mle_set_cursor m, 999
call act 'key Return'
call act 'type z'
say 'text:' c2x(DW_mle_export(m)) DW_mle_get_size(m)
exit 0

act:
    '"$VINPUT"' arg(1)
    call DW_main_sleep 150
    return

onkey:
    parse arg win, ch, vk, state, extra
    say 'key' (win = m) ch vk state extra arg()
    return 0

onfocus:
    say 'focus' (arg(1) = m) arg(2) arg()
    return 0
/*== expect
stdout:
-- the MLE gets the focus; the cursor after "Grü"
focus 1 f 2
key 1 "61" 0 0 k 5
key 1 "62" 0 0 k 5
text: Grüabße 9 1
-- read-only: keys arrive, the text stays
key 1 "63" 0 0 k 5
text: Grüabße
-- editable again: a new line at the end
key 1 "D" 8 0 k 5
key 1 "7A" 0 0 k 5
text: 4772C3BC6162C39F650A7A 11 2
==*/
