/* Real key presses on a focused window: the letter A arrives as the four
   characters "41", a key without a character (F1) as the empty string with
   its virtual key; the extra argument follows. */
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'ev_key', !VANTEL.!DW_FCF_TITLEBAR + !VANTEL.!DW_FCF_SIZEBORDER)
call DW_window_set_pos_size w, 0, 0, 200, 100
call DW_window_show w
call DW_signal_connect w, !VANTEL.!DW_KEY_PRESS_EVENT, 'onkey', 'extra'
keys.0 = 0
call settle
'"$VINPUT" focus ^ev_key$'
call settle
'"$VINPUT" key A F1'
say 'waited:' waitfor('keys.0 >= 2')
do i = 1 to keys.0
    say keys.i
end
exit 0

onkey:
    /* the modifier keys themselves also come as key presses */
    if arg(2) = '' & arg(3) <> !VANTEL.!DW_VK_F1 then return 0
    n = keys.0 + 1
    keys.n = 'key:' (arg(1) = w) length(arg(2)) '['arg(2)']' (arg(3) = !VANTEL.!DW_VK_F1),
             (arg(4) % !VANTEL.!DW_KC_SHIFT // 2) arg(5) arg()
    keys.0 = n
    return 0
/*== expect
include: events
stdout:
waited: 1
key: 1 4 ["41"] 0 1 extra 5
key: 1 0 [] 1 0 extra 5
==*/
