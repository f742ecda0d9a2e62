/* Radio buttons packed into one box form a group, as on GTK 3: the first
   one packed is chosen, a real click on another moves the choice and
   reports the click on the one chosen only; one packed into another box
   stands alone, chosen. */
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'radio', !VANTEL.!DW_FCF_TITLEBAR)
box = DW_box_new(!VANTEL.!DW_VERT)
call DW_box_pack_start w, box, 0, 0, 1, 1, 0
do i = 1 to 3
    r.i = DW_radiobutton_new('Radio' i, i)
    call DW_box_pack_start box, r.i, 200, 30, 1, 0, 0
    call DW_signal_connect r.i, !VANTEL.!DW_CLICKED_EVENT, 'clicked', i
end
other = DW_box_new(!VANTEL.!DW_HORZ)
call DW_box_pack_start box, other, 0, 0, 1, 0, 0
alone = DW_radiobutton_new('Alone', 4)
call DW_box_pack_start other, alone, 200, 30, 1, 0, 0
call DW_window_set_pos_size w, 0, 0, 200, 120
call DW_window_show w
clicks = ''
call settle
say 'initial:' states() DW_radiobutton_get(alone)
'"$VINPUT" wait "^radio$" move-in "^radio$" 100 45 click 1'
call waitfor 'clicks \= ""'
call settle
say 'after click on 2:' states() '/ clicked:' clicks
exit 0

states: return DW_radiobutton_get(r.1) DW_radiobutton_get(r.2) DW_radiobutton_get(r.3)

clicked:
    clicks = strip(clicks arg(2))
    return 0
/*== expect
include: events
stdout:
initial: 1 0 0 1
after click on 2: 0 1 0 / clicked: 2
==*/
