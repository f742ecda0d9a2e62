/* The listbox selector with real clicks on its rows and buttons: items go
   left or right by their indicators, the buttons rewrite the program's
   indicator stem and redraw both lists in stem order; a disabled selector
   ignores its buttons; a cleared one has nothing to move.  Run by vantel
   and by stock regina loading the package. */
call RxFuncAdd 'DW_LoadFuncs', 'vantel', 'DW_LoadFuncs'
call DW_LoadFuncs
call DW_init
settle_time = 0.2       /* settles after each click and before each look */
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'sel_moves', !VANTEL.!DW_FCF_TITLEBAR + !VANTEL.!DW_FCF_SIZEBORDER)
sel = DW_listbox_selector_new('Chosen', 'Available', 150, 200)
call DW_box_pack_start w, sel, 0, 0, 1, 1, 0
call DW_window_set_pos_size w, 0, 0, 400, 300
call DW_window_show w
v.0 = 3; v.1 = 'A'; v.2 = 'B'; v.3 = 'C'
s.0 = 3; s.1 = 1;   s.2 = 0;   s.3 = 2
say 'setup:' '"'DW_listbox_selector_setup(sel, 'v.', 's.')'"'
left = DW_window_from_id(sel, 101)
right = DW_window_from_id(sel, 102)
call settle
call show 'A B C with 1 0 2'
/* where things are: rows are at the top of each list, the buttons in the
   middle column between three equal stretches */
parse value DW_window_get_pos_size(sel) with x0 y0 sw sh
parse value DW_window_get_pos_size(left) with lx ly .
parse value DW_window_get_pos_size(right) with rx ry .
stretch = (sh - 148) / 3
bx = x0 + sw % 2
by.1 = y0 + 24 + stretch + 15
by.2 = by.1 + 32
by.3 = by.2 + 30 + stretch
by.4 = by.3 + 32
call click lx + 30, ly + 12
call press 2
call show 'A moved right'
call press 3
call show 'all left'
call press 4
call show 'all right'
call click rx + 30, ry + 12 + 23
call click rx + 30, ry + 12 + 46, 'ctrl'
call press 1
call show 'B and C moved left'
call DW_window_disable sel
call press 3
call show 'disabled, all left'
call DW_window_enable sel
call press 3
call show 'enabled, all left'
say 'clear:' '"'DW_listbox_selector_clear(sel)'"'
call press 4
call show 'cleared, all right'
/* set-up again with other stems */
names.0 = 2; names.1 = 'x'; names.2 = 'y'
flags.0 = 2; flags.1 = 0;   flags.2 = 5
call DW_listbox_selector_setup sel, 'names.', 'flags.'
call press 4
say 'other stems:' flags.1 flags.2 '/ old stem' s.1 s.2 s.3 '/ lists' items(left) '|' items(right)
exit 0

press:
    k = arg(1)
    call click bx, by.k
    return
/*== expect
include: xinput events listbox
runner: both
stdout:
setup: ""
A B C with 1 0 2: 1 0 2 / left [A C] / right [B]
A moved right: 0 0 2 / left [C] / right [A B]
all left: 1 1 1 / left [A B C] / right []
all right: 0 0 0 / left [] / right [A B C]
B and C moved left: 0 1 1 / left [B C] / right [A]
disabled, all left: 0 1 1 / left [B C] / right [A]
enabled, all left: 1 1 1 / left [A B C] / right []
clear: ""
cleared, all right: 1 1 1 / left [] / right []
other stems: 0 0 / old stem 1 1 1 / lists [] | [x y]
==*/
