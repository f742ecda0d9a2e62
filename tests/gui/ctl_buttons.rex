/* Push buttons, check boxes and radio buttons under real mouse clicks, and
   bitmap buttons from image files and from image data holding NUL bytes. */
call DW_init
/* one window per control, the control filling it, so a click at the
   window's middle lands on the control */
btn = place('Press me', 'DW_button_new', 20, 20)
chk = place('Check me', 'DW_checkbox_new', 20, 120)
call DW_signal_connect btn, !VANTEL.!DW_CLICKED_EVENT, 'clicked', 'button'
call DW_signal_connect chk, !VANTEL.!DW_CLICKED_EVENT, 'clicked', 'checkbox'

/* three radio buttons packed one after another into one box form a group */
rw = DW_window_new(!VANTEL.!DW_DESKTOP, 'Radios', 0)
call DW_window_set_pos_size rw, 300, 20, 200, 90
rbox = DW_box_new(!VANTEL.!DW_VERT)
call DW_box_pack_start rw, rbox, 0, 0, 1, 1, 0
do i = 1 to 3
    radio.i = DW_radiobutton_new('Radio' i, 100 + i)
    call DW_box_pack_start rbox, radio.i, 200, 30, 1, 0, 0
    call DW_signal_connect radio.i, !VANTEL.!DW_CLICKED_EVENT, 'clicked', 'radio' i
end
call DW_window_show rw
call DW_main_sleep 500

say 'initial:' DW_checkbox_get(chk) radios()
call click 'Press me', 100, 50
call click 'Check me', 100, 50
say 'check after click:' DW_checkbox_get(chk)
call click 'Check me', 100, 50
say 'check after second click:' DW_checkbox_get(chk)
/* the program's own changes raise no "clicked" */
say 'set:' '"'DW_checkbox_set(chk, !VANTEL.!DW_CHECKED)'"' DW_checkbox_get(chk)
call DW_checkbox_set chk, !VANTEL.!DW_UNCHECKED
say 'unset:' DW_checkbox_get(chk)
call DW_main_sleep 100

/* radios: clicking the third moves the choice; only the chosen one reports */
call click 'Radios', 100, 75
say 'radios after click 3:' radios()
call click 'Radios', 100, 45
say 'radios after click 2:' radios()
say 'radio set:' '"'DW_radiobutton_set(radio.1, 1)'"' radios()
call DW_main_sleep 100
say 'radio get via checkbox call:' DW_checkbox_get(radio.1) DW_radiobutton_get(chk)

/* bitmap buttons: a 32x32 PNG as data (it holds NUL bytes) and as a file */
png = x2c('89504E470D0A1A0A0000000D4948445200000020000000200806000000737A7AF4',
       || '0000000473424954080808087C0864880000002F494441545885EDCE310100200C',
       || 'C0B082F23907197B5203CD79352D7637E7000000000000000000000000000000551F',
       || '328701BF89E7F88B0000000049454E44AE426082')
say 'png holds NUL:' (pos('00'x, png) > 0) length(png)
imgdata = DW_bitmapbutton_new_from_data('Tip', 7, png)
/* cut at the first NUL the image is no image: the button shows only its frame */
cut = DW_bitmapbutton_new_from_data('Tip', 8, left(png, pos('00'x, png) - 1))
file = '/tmp/vantel_ctl_' || time('S') || random(1, 99999) || '.png'
call charout file, png
call stream file, 'C', 'CLOSE'
imgfile = DW_bitmapbutton_new_from_file('Tip', 9, file)
/* the file name may leave out the extension */
imgbare = DW_bitmapbutton_new_from_file('Tip', 10, left(file, length(file) - 4))
missing = DW_bitmapbutton_new_from_file('Tip', 11, '/nonexistent/none.png')
bw = DW_window_new(!VANTEL.!DW_DESKTOP, 'Bitmaps', 0)
bbox = DW_box_new(!VANTEL.!DW_HORZ)
call DW_box_pack_start bw, bbox, 0, 0, 1, 1, 0
list = imgdata cut imgfile imgbare missing
do i = 1 to words(list)
    call DW_box_pack_start bbox, word(list, i), -1, -1, 0, 0, 0
end
call DW_window_show bw
call DW_main_sleep 300
call stream file, 'C', 'CLOSE'
'rm -f' file
do i = 1 to words(list)
    parse value DW_window_get_preferred_size(word(list, i)) with width height.i
end
/* a button with its image is taller than the one without (the last) */
say 'bitmap buttons:' (imgdata > 0) (cut > 0) (imgfile > 0) (missing > 0)
say 'image shown (data, cut, file, bare):' (height.1 > height.5) (height.2 > height.5),
    (height.3 > height.5) (height.4 > height.5)
call DW_window_set_pos_size bw, 600, 20, 300, 60
call DW_main_sleep 300
call DW_signal_connect imgdata, !VANTEL.!DW_CLICKED_EVENT, 'clicked', 'bitmap'
parse value DW_window_get_pos_size(imgdata) with bx by bwid bhgt
call click 'Bitmaps', bx + bwid % 2, by + bhgt % 2
say 'empty data:' try("DW_bitmapbutton_new_from_data('x', 1, '')") try("DW_bitmapbutton_new_from_data('x', 1)")
say 'bad id:' try("DW_bitmapbutton_new_from_data('x', 'y', png)")
exit 0

place: procedure expose !VANTEL.
    parse arg caption, create, x, y
    w = DW_window_new(!VANTEL.!DW_DESKTOP, caption, 0)
    call DW_window_set_pos_size w, x, y, 200, 100
    interpret 'c =' create'(caption, 1)'
    call DW_box_pack_start w, c, 0, 0, 1, 1, 0
    call DW_window_show w
    return c

/* click title, x, y: a click at x, y inside the window of that title */
click: procedure
    parse arg title, x, y
    '"$VINPUT" move-in "^'title'$"' x y
    call DW_main_sleep 150
    '"$VINPUT" click 1'
    call DW_main_sleep 250
    return

radios: procedure expose radio.
    return DW_radiobutton_get(radio.1) DW_radiobutton_get(radio.2) DW_radiobutton_get(radio.3)

clicked:
    say '  clicked:' arg(2) (arg(1) > 0)
    return 0
/*== expect
include: try
stdout:
initial: 0 1 0 0
  clicked: button 1
  clicked: checkbox 1
check after click: 1
  clicked: checkbox 1
check after second click: 0
set: "" 1
unset: 0
  clicked: radio 3 1
radios after click 3: 0 0 1
  clicked: radio 2 1
radios after click 2: 0 1 0
radio set: "" 1 0 0
radio get via checkbox call: 1 0
png holds NUL: 1 120
bitmap buttons: 1 1 1 1
image shown (data, cut, file, bare): 1 0 1 1
  clicked: bitmap 1
empty data: error 40 error 40
bad id: error 40
stderr:
>>>> Calling DW_BITMAPBUTTON_NEW_FROM_DATA(*ERROR* Supplied image data is empty.) from thread 0
>>>> Calling DW_BITMAPBUTTON_NEW_FROM_DATA(*ERROR* Not enough parameters in call to "DW_BITMAPBUTTON_NEW_FROM_DATA". Minimum 3
) from thread 0
>>>> Calling DW_BITMAPBUTTON_NEW_FROM_DATA(*ERROR* Invalid "unsigned long" value of "y" in call to "DW_BITMAPBUTTON_NEW_FROM_DATA".
) from thread 0
>>>> Calling DW_BITMAPBUTTON_NEW_FROM_DATA(*ERROR* Invalid number for argument 2.) from thread 0
==*/
