/* Images from files and from bytes held in REXX strings (NUL bytes
   included): icons in a tree and in a container, a window icon, bitmap
   controls and a bitmap button, all shown on screen; files that cannot be
   read and bytes that are no image give handle 0 without a message; empty
   image data is refused before anything is made. */
call DW_init
red = bmp(16, 16, 255, 0, 0)
blue = bmp(24, 24, 0, 0, 255)
say 'data:' length(red) (pos('00'x, red) > 0)
dir = value('TMPDIR', , 'ENVIRONMENT')
if dir = '' then dir = '/tmp'
dir = dir'/bmp_icons.'random(1, 99999)
address system 'mkdir -p "'dir'"'
call writefile dir'/red.bmp', red
call writefile dir'/blue.bmp', blue
call writefile dir'/junk.png', 'not a png'

fromfile = DW_icon_load_from_file(dir'/red.bmp')
fromdata = DW_icon_load_from_data(red)
say 'icons:' (fromfile > 0) (fromdata > 0) (fromdata \= fromfile),
    (DW_icon_load_from_file(dir'/red') \= 0),                     /* .bmp found by itself */
    DW_icon_load_from_file(dir'/missing.png') DW_icon_load_from_file(dir'/junk.png'),
    DW_icon_load_from_file(dir) DW_icon_load_from_file(''),
    DW_icon_load_from_data('not an image') DW_icon_load_from_data(left(red, 30))

w = DW_window_new(!VANTEL.!DW_DESKTOP, 'bmp_icons', !VANTEL.!DW_FCF_TITLEBAR)
call DW_window_set_icon w, fromdata
box = DW_box_new(!VANTEL.!DW_VERT)
call DW_box_pack_start w, box, 0, 0, 1, 1, 0
t = DW_tree_new(1)
call DW_box_pack_start box, t, 300, 60, 1, 0, 0
call DW_tree_insert t, 'from a file', fromfile
call DW_tree_insert t, 'from data', fromdata
c = DW_container_new(2, 0)
call DW_box_pack_start box, c, 300, 90, 1, 0, 0
f.0 = 2; f.1 = !VANTEL.!DW_CFA_BITMAPORICON; f.2 = !VANTEL.!DW_CFA_STRING
ti.0 = 2; ti.1 = 'Icon'; ti.2 = 'Text'
call DW_container_setup c, 'f.', 'ti.'
blk = DW_container_alloc(c, 2)
call DW_container_set_item c, blk, 0, 0, fromfile
call DW_container_set_item c, blk, 1, 0, 'file'
call DW_container_set_item c, blk, 0, 1, fromdata
call DW_container_set_item c, blk, 1, 1, 'data'
call DW_container_insert c, blk, 2
bar = DW_box_new(!VANTEL.!DW_HORZ)
call DW_box_pack_start box, bar, 0, 40, 1, 0, 0
b1 = DW_bitmap_new_from_file(3, dir'/blue.bmp')
b2 = DW_bitmap_new_from_data(4, blue)
b3 = DW_bitmap_new_from_file(5, '')                   /* no file: no image */
b4 = DW_bitmap_new(6)
call DW_window_set_bitmap b4, 0, dir'/blue'
btn = DW_bitmapbutton_new_from_file('tip', 7, dir'/junk.png')
call DW_window_set_bitmap_from_data btn, 0, red
do each = 1 to 5
    call DW_box_pack_start bar, word(b1 b2 b3 b4 btn, each), 40, 40, 0, 0, 0
end
say 'bitmaps:' (b1 > 0) (b2 > 0) (b3 > 0) (b4 > 0) q(DW_window_set_bitmap(b3, 0, dir'/junk.png'))
call DW_window_set_pos_size w, 0, 0, 300, 200
call DW_window_show w

/* what the screen shows: red icons in both tree rows and both container
   rows, blue in four bitmap places, red on the button */
say 'tree icons:' waitfor('shows(t, 0, 60, "FF0000") >= 2 * 16 * 16')
say 'container icons:' waitfor('shows(c, 0, 60, "FF0000") >= 2 * 16 * 16')
say 'bitmaps shown:' waitfor('shows(bar, 0, 160, "0000FF") >= 3 * 24 * 24') shows(bar, 80, 40, '0000FF')
say 'button shown:' waitfor('shows(bar, 160, 40, "FF0000") >= 16 * 16')
address system 'rm -rf "'dir'"'

calls = 'DW_icon_load_from_data("")',
      '|DW_icon_load_from_data()',
      '|DW_bitmap_new_from_data(9, "")',
      '|DW_window_set_bitmap_from_data(b1, 0, "")',
      '|DW_window_set_bitmap_from_data(b1, "x", red)',
      '|DW_bitmap_new_from_file("-1", "x")',
      '|DW_icon_load_from_file()',
      '|DW_window_set_bitmap(b1, 0)'
call tryeach calls
exit 0

/* shows(control, dx, width, colour): how many pixels of that colour the
   screen shows in the strip of the control from dx on, width wide, where
   the control is now (it is placed only once the window is laid out) */
shows: procedure
    parse arg sc, sdx, swidth, scolour
    parse value DW_window_get_pos_size(sc) with sx sy . sh
    return onscreen(sx + sdx, sy, swidth, sh, scolour)
/*== expect
include: try events images
stdout:
data: 822 1
icons: 1 1 1 1 0 0 0 0 0 0
bitmaps: 1 1 1 1 ""
tree icons: 1
container icons: 1
bitmaps shown: 1 0
button shown: 1
DW_icon_load_from_data("") -> error 40
DW_icon_load_from_data() -> error 40
DW_bitmap_new_from_data(9, "") -> error 40
DW_window_set_bitmap_from_data(b1, 0, "") -> error 40
DW_window_set_bitmap_from_data(b1, "x", red) -> error 40
DW_bitmap_new_from_file("-1", "x") -> error 40
DW_icon_load_from_file() -> error 40
DW_window_set_bitmap(b1, 0) -> error 40
stderr:
>>>> Calling DW_ICON_LOAD_FROM_DATA(*ERROR* Supplied image data is empty.) from thread 0
>>>> Calling DW_ICON_LOAD_FROM_DATA(*ERROR* Not enough parameters in call to "DW_ICON_LOAD_FROM_DATA". Minimum 1
) from thread 0
>>>> Calling DW_BITMAP_NEW_FROM_DATA(*ERROR* Supplied image data is empty.) from thread 0
>>>> Calling DW_WINDOW_SET_BITMAP_FROM_DATA(*ERROR* Supplied image data is empty.) from thread 0
>>>> Calling DW_WINDOW_SET_BITMAP_FROM_DATA(*ERROR* Invalid "unsigned long" value of "x" in call to "DW_WINDOW_SET_BITMAP_FROM_DATA".
) from thread 0
>>>> Calling DW_WINDOW_SET_BITMAP_FROM_DATA(*ERROR* Invalid number for argument 2.) from thread 0
>>>> Calling DW_BITMAP_NEW_FROM_FILE(*ERROR* Invalid "unsigned long" value of "-1" in call to "DW_BITMAP_NEW_FROM_FILE".
) from thread 0
>>>> Calling DW_BITMAP_NEW_FROM_FILE(*ERROR* Invalid number for argument 1.) from thread 0
>>>> Calling DW_ICON_LOAD_FROM_FILE(*ERROR* Not enough parameters in call to "DW_ICON_LOAD_FROM_FILE". Minimum 1
) from thread 0
>>>> Calling DW_WINDOW_SET_BITMAP(*ERROR* Not enough parameters in call to "DW_WINDOW_SET_BITMAP". Minimum 3
) from thread 0
==*/
