/* An SVG bitmap on a high-density screen (GDK_SCALE=2): the drawing is
   drawn anew at two device pixels a pixel, so its one-pixel red stripe is
   two device columns of solid red between white ones (a 16-pixel picture
   stretched would smear it over four), and the control keeps the drawing's
   own size in logical pixels.  A bitmap button made from the same drawing
   shows it as sharp. */
call DW_init
svg = '<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16">',
      '<rect width="16" height="16" fill="#ffffff"/><rect x="8" width="1" height="16" fill="#ff0000"/>',
      '<rect x="14" y="14" width="2" height="2" fill="#00ff00"/></svg>'
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'bmp_scale', 0)
box = DW_box_new(!VANTEL.!DW_VERT)
call DW_box_pack_start w, box, 0, 0, 1, 1, 0
bmp = DW_bitmap_new(1)
call DW_window_set_bitmap_from_data bmp, 0, svg
call DW_box_pack_start box, bmp, -1, -1, 0, 0, 0
button = DW_bitmapbutton_new_from_data('Stripe', 2, svg)
call DW_window_set_style button, !VANTEL.!DW_BS_NOBORDER, !VANTEL.!DW_BS_NOBORDER
w2 = DW_window_new(!VANTEL.!DW_DESKTOP, 'bmp_scale button', 0)
call DW_box_pack_start w2, button, -1, -1, 0, 0, 0
call DW_window_set_pos_size w2, 0, 100, 60, 40
call DW_window_show w2
call DW_window_set_pos_size w, 0, 0, 40, 40
call DW_window_show w
call settle
parse value DW_window_get_pos_size(bmp) with bx by bw bh
say 'bitmap size:' DW_window_get_preferred_size(bmp)
/* the picture's place in device pixels: logical position times two */
say 'drawn:' snapwhen(2 * bx, 2 * by, 32, 32, 29, 29, '00FF00')
say 'stripe, device columns 15 to 18:' pixel(15, 10) pixel(16, 10) pixel(17, 10) pixel(18, 10)
/* the button's picture: the drawing's green corner marks where it ends */
parse value DW_window_get_pos_size(button) with tx ty tw th
call snap 2 * tx, 200 + 2 * ty, 2 * tw, 2 * th
found = 0
do y = 0 to 2 * th - 1 while \found
    do x = 1 to 2 * tw - 3 while \found
        if pixel(x, y) = 'FF0000' & pixel(x + 1, y) = 'FF0000' & pixel(x - 1, y) = 'FFFFFF' &,
           pixel(x + 2, y) = 'FFFFFF' then found = 1
    end
end
say 'button stripe two solid device columns:' found
call unsnap
exit 0
/*== expect
wayland: skip GDK_SCALE is an X11 setting: on Wayland the scale is the output's
include: pixels events
env: GDK_SCALE=2
stdout:
bitmap size: 16 16
drawn: 1
stripe, device columns 15 to 18: FFFFFF FF0000 FF0000 FFFFFF
button stripe two solid device columns: 1
==*/
