/* "~" marks the mnemonic in the captions of push buttons, check boxes and
   radio buttons as it does in menu items: Alt and the letter click the
   control, the "~" is not shown, a literal underscore stays one, and
   DW_window_get_text gives the caption back as the program wrote it. */
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'ctl_mnemonic', 0)
call DW_window_set_pos_size w, 0, 0, 300, 200
box = DW_box_new(!VANTEL.!DW_VERT)
call DW_box_pack_start w, box, 0, 0, 1, 1, 0
add = DW_button_new('~Add', 1)
chk = DW_checkbox_new('Chec~k me', 2)
rad = DW_radiobutton_new('~Radio', 3)
snake = DW_button_new('snake_case', 4)
list = add chk rad snake
do i = 1 to words(list)
    call DW_box_pack_start box, word(list, i), 200, 30, 1, 0, 0
    call DW_signal_connect word(list, i), !VANTEL.!DW_CLICKED_EVENT, 'clicked', word('add chk rad snake', i)
end
bar = DW_menubar_new(w)
file = DW_menu_new(0)
call DW_menu_append_item file, '~Quit', 0, 0, 1, 0, 0
fileitem = DW_menu_append_item(bar, '~File', 0, 0, 1, 0, file)
call DW_window_show w
call settle
'xdotool windowfocus --sync $(xdotool search --name ^ctl_mnemonic$)'
call settle
clicks = ''
call key 'alt+a'
call key 'alt+k'
call key 'alt+r'
call key 'alt+s'                  /* no mnemonic: "snake_case" shows its underscore */
say 'clicks:' clicks
say 'checked:' DW_checkbox_get(chk) DW_radiobutton_get(rad)
do i = 1 to words(list)
    say 'text' i':' DW_window_get_text(word(list, i))
end
say 'menu text:' DW_window_get_text(fileitem)
call DW_window_set_text add, '~Go on'
call DW_window_set_text fileitem, '~Data_file'
say 'set:' DW_window_get_text(add) '/' DW_window_get_text(fileitem)
exit 0

clicked:
    clicks = strip(clicks arg(2))
    return 0
/*== expect
include: xinput events
stdout:
clicks: add chk rad
checked: 1 1
text 1: ~Add
text 2: Chec~k me
text 3: ~Radio
text 4: snake_case
menu text: ~File
set: ~Go on / ~Data_file
==*/
