/* Group boxes (title, bold and italic font styles), scroll boxes and split
   bars (percentage set and read back). */
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'Groups', 0)
call DW_window_set_pos_size w, 0, 0, 500, 400
outer = DW_box_new(!VANTEL.!DW_VERT)
call DW_box_pack_start w, outer, 0, 0, 1, 1, 0

/* the font styles add " Bold" and " Italic" to the group box's font name */
plain = DW_groupbox_new(!VANTEL.!DW_VERT, 'Plain')
base = DW_window_get_font(plain)
say 'title:' DW_window_get_text(plain) (base \= '')
styles = '0 1 2 3 '''''
do i = 1 to words(styles)
    interpret 's =' word(styles, i)
    g = DW_groupbox_new(!VANTEL.!DW_HORZ, 'Style' s, s)
    call DW_box_pack_start outer, g, 0, 0, 1, 1, 0
    font = DW_window_get_font(g)
    if font = base then font = 'base'
    else if abbrev(font, base' ') then font = 'base +' substr(font, length(base) + 2)
    say 'style "'s'":' font
end
say 'no title:' (DW_groupbox_new(!VANTEL.!DW_VERT, , 0) > 0) '"'DW_window_get_text(DW_groupbox_new(1, ''))'"'
say 'bad style 4:' try("DW_groupbox_new(1, 'x', 4)")
say 'bad style -1:' try("DW_groupbox_new(1, 'x', -1)")
say 'bad style x:' try("DW_groupbox_new(1, 'x', 'x')")
say 'bad orientation:' try("DW_groupbox_new('v', 'x', 1)")

/* a scroll box holds more than it shows */
sb = DW_scrollbox_new(!VANTEL.!DW_VERT)
call DW_box_pack_start outer, sb, 0, 100, 1, 0, 0
do i = 1 to 20
    call DW_box_pack_start sb, DW_button_new('Row' i, i), 100, 30, 1, 0, 0
end
say 'scrollbox:' (sb > 0) try("DW_scrollbox_new()")

/* split bar: the percentage crosses as a single-precision float */
left = DW_box_new(!VANTEL.!DW_VERT)
right = DW_box_new(!VANTEL.!DW_VERT)
call DW_box_pack_start left, DW_text_new('left', 0), -1, -1, 1, 1, 0
call DW_box_pack_start right, DW_text_new('right', 0), -1, -1, 1, 1, 0
split = DW_splitbar_new(!VANTEL.!DW_HORZ, left, right, 77)
call DW_box_pack_start outer, split, 0, 0, 1, 1, 0
say 'split set:' '"'DW_splitbar_set(split, 33.3)'"' DW_splitbar_get(split)
call DW_window_show w
call DW_main_sleep 400
say 'split shown:' DW_splitbar_get(split)
call DW_splitbar_set split, 50
call DW_main_sleep 200
say 'split 50:' DW_splitbar_get(split)
/* the first pane has about half the width of the split bar */
lw = word(DW_window_get_pos_size(left), 3); sw = word(DW_window_get_pos_size(split), 3)
say 'half:' (abs(lw / sw - 0.5) < 0.05)
call DW_splitbar_set split, '2.5e1x'
say 'split 25:' DW_splitbar_get(split)
say 'bad percent:' try("DW_splitbar_set(split, 'half')") try("DW_splitbar_set(split, '')")
say 'not a split bar:' DW_splitbar_get(left) DW_splitbar_get(999999) '"'DW_splitbar_set(left, 10)'"'
say 'vertical:' (DW_splitbar_new(!VANTEL.!DW_VERT, DW_box_new(0), DW_box_new(0), 0) > 0)
say 'bad split:' try("DW_splitbar_new(0, left, right)") try("DW_splitbar_new(0, left, right, -3)")
exit 0
/*== expect
include: try
stdout:
title: Plain 1
style "0": base
style "1": base + Bold
style "2": base + Italic
style "3": base + Bold Italic
style "": base
no title: 1 ""
bad style 4: error 40
bad style -1: error 40
bad style x: error 40
bad orientation: error 40
scrollbox: 1 error 40
split set: "" 33.299999
split shown: 33.299999
split 50: 50.000000
half: 1
split 25: 25.000000
bad percent: error 40 error 40
not a split bar: 0.000000 0.000000 ""
vertical: 1
bad split: error 40 error 40
stderr:
>>>> Calling DW_GROUPBOX_NEW(*ERROR* Invalid value for argument 3.) from thread 0
>>>> Calling DW_GROUPBOX_NEW(*ERROR* Invalid value for argument 3.) from thread 0
>>>> Calling DW_GROUPBOX_NEW(*ERROR* Invalid "int" value of "x" in call to "DW_GROUPBOX_NEW".
) from thread 0
>>>> Calling DW_GROUPBOX_NEW(*ERROR* Invalid value for argument 3.) from thread 0
>>>> Calling DW_GROUPBOX_NEW(*ERROR* Invalid "int" value of "v" in call to "DW_GROUPBOX_NEW".
) from thread 0
>>>> Calling DW_GROUPBOX_NEW(*ERROR* Invalid number for argument 1.) from thread 0
>>>> Calling DW_SCROLLBOX_NEW(*ERROR* Not enough parameters in call to "DW_SCROLLBOX_NEW". Minimum 1
) from thread 0
>>>> Calling DW_SPLITBAR_SET(*ERROR* Invalid "double" value of "half" in call to "DW_SPLITBAR_SET".
) from thread 0
>>>> Calling DW_SPLITBAR_SET(*ERROR* Invalid number for argument 2.) from thread 0
>>>> Calling DW_SPLITBAR_SET(*ERROR* Invalid "double" value of "" in call to "DW_SPLITBAR_SET".
) from thread 0
>>>> Calling DW_SPLITBAR_SET(*ERROR* Invalid number for argument 2.) from thread 0
>>>> Calling DW_SPLITBAR_NEW(*ERROR* Not enough parameters in call to "DW_SPLITBAR_NEW". Minimum 4
) from thread 0
>>>> Calling DW_SPLITBAR_NEW(*ERROR* Invalid "unsigned long" value of "-3" in call to "DW_SPLITBAR_NEW".
) from thread 0
>>>> Calling DW_SPLITBAR_NEW(*ERROR* Invalid number for argument 4.) from thread 0
==*/
