/* Icons in a container's cells on the screen: an icon column and a
   filesystem view's file column show each row's icon, an icon higher than
   a cell is shown at the cell's height (16 pixels), a row without an icon
   shows none, and a changed file icon replaces the old one. */
call DW_init
red = DW_icon_load_from_data(bmp(16, 16, 255, 0, 0))
tall = DW_icon_load_from_data(bmp(32, 32, 0, 0, 255))
green = DW_icon_load_from_data(bmp(16, 16, 0, 255, 0))
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'cnt_icons', !VANTEL.!DW_FCF_TITLEBAR + !VANTEL.!DW_FCF_SIZEBORDER)
box = DW_box_new(!VANTEL.!DW_VERT)
call DW_box_pack_start w, box, 0, 0, 1, 1, 0
c = DW_container_new(1, 0)
call DW_box_pack_start box, c, 300, 120, 1, 0, 0
f.0 = 2; f.1 = !VANTEL.!DW_CFA_BITMAPORICON; f.2 = !VANTEL.!DW_CFA_STRING
t.0 = 2; t.1 = 'Icon'; t.2 = 'Text'
call DW_container_setup c, 'f.', 't.'
b = DW_container_alloc(c, 3)
call DW_container_set_item c, b, 0, 0, red
call DW_container_set_item c, b, 0, 1, tall
call DW_container_set_item c, b, 0, 2, 0
do i = 0 to 2
    call DW_container_set_item c, b, 1, i, word('red tall none', i + 1)
    call DW_container_set_row_title b, i, 'row' i
end
call DW_container_insert c, b, 3
call DW_container_set_column_width c, 0, 60
fs = DW_container_new(2, 0)
call DW_box_pack_start box, fs, 300, 120, 1, 0, 0
ff.0 = 1; ff.1 = !VANTEL.!DW_CFA_ULONG; ft.0 = 1; ft.1 = 'Size'
call DW_filesystem_setup fs, 'ff.', 'ft.'
fb = DW_container_alloc(fs, 2)
do i = 0 to 1
    call DW_filesystem_set_file fs, fb, i, 'file' i, red
    call DW_filesystem_set_item fs, fb, 0, i, i
    call DW_container_set_row_title fb, i, 'file' i
end
call DW_container_insert fs, fb, 2
call DW_container_set_column_width fs, 0, 100
call DW_window_set_pos_size w, 0, 0, 300, 240
call DW_window_show w

say 'icon column:' waitfor('shows(c, 0, 60, "FF0000") = 16 * 16'),
    'tall at 16:' waitfor('shows(c, 0, 60, "0000FF") >= 8 * 16') (shows(c, 0, 60, '0000FF') <= 16 * 16)
say 'file column:' waitfor('shows(fs, 0, 100, "FF0000") = 2 * 16 * 16')
call DW_filesystem_change_file fs, 1, 'file 1', green
say 'changed:' waitfor('shows(fs, 0, 100, "00FF00") = 16 * 16') (shows(fs, 0, 100, 'FF0000') = 16 * 16)
exit 0

/*== expect
include: events images containers
stdout:
icon column: 1 tall at 16: 1 1
file column: 1
changed: 1 1
==*/
