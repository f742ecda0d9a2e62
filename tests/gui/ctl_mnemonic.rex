/* "~" marks the mnemonic in the captions of push buttons, check boxes and
   radio buttons as it does in menu items: Alt and the letter click the
   control, the "~" is not shown, a literal underscore stays one, and
   DW_window_get_text gives the caption back as the program wrote it.
   A caption changed by DW_window_set_text moves the mnemonic with it: the
   new letter works for the very next key press, the old one no longer
   does, on controls and menu items alike. */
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
quit = DW_menu_append_item(file, '~Quit', 0, 0, 1, 0, 0)
call DW_signal_connect quit, !VANTEL.!DW_CLICKED_EVENT, 'clicked', 'quit'
fileitem = DW_menu_append_item(bar, '~File', 0, 0, 1, 0, file)
call DW_window_show w
call mapped 'ctl_mnemonic'
'"$VINPUT" focus ^ctl_mnemonic$'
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

/* a new caption, then at once Alt and its letter, then Alt and the old one */
new.1 = add 'g a ~Go on'
new.2 = chk 'c k Ti~ck'
new.3 = rad 'o r Ch~oose'
do i = 1 to 3
    parse var new.i ctl letter old caption
    call DW_window_set_text ctl, caption
    clicks = ''
    call key 'alt+'letter
    now = clicks
    clicks = ''
    call key 'alt+'old
    say 'set' i':' DW_window_get_text(ctl) '- new letter ['now'], old letter ['clicks']'
end

/* a control packed into the shown window: its letter works at once too */
late = DW_button_new('~Late', 5)
call DW_signal_connect late, !VANTEL.!DW_CLICKED_EVENT, 'clicked', 'late'
call DW_box_pack_start box, late, 200, 30, 1, 0, 0
clicks = ''
call key 'alt+l'
say 'packed:' clicks

/* the menu bar item and an item of its menu: Alt and the new letter open
   the menu, the item's new letter chooses it, the old letters do nothing */
call DW_window_set_text fileitem, '~Data_file'
call DW_window_set_text quit, 'E~xit'
say 'set:' DW_window_get_text(fileitem) '/' DW_window_get_text(quit)
clicks = ''
call key 'alt+d'
call key 'q'
call key 'x'
say 'menu new letters ['clicks']'
clicks = ''
call key 'alt+f'
call key 'x'
call key 'Escape'
say 'menu old letter ['clicks']'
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
set 1: ~Go on - new letter [add], old letter []
set 2: Ti~ck - new letter [chk], old letter []
set 3: Ch~oose - new letter [rad], old letter []
packed: late
set: ~Data_file / E~xit
menu new letters [quit]
menu old letter []
==*/
