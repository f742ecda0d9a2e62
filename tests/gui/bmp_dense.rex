/* Image files and image data on a high-density screen (GDK_SCALE=2): a
   16 or 32 pixel picture meets two device pixels a pixel without being
   smeared: an image file "name.png" shows its sibling "name@2x.png" when
   there is one (drawn one image pixel a device pixel), and an image with
   no such form is enlarged pixel for pixel, so a one-pixel stripe is two
   device columns of solid colour between white ones (stretched, it would
   be blended into its neighbours).  Each control keeps the picture's own
   size in logical pixels.  Icons are loaded the same way. */
call DW_init
dir = value('CASE_DIR', , 'ENVIRONMENT')'/images/'
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'bmp_dense', 0)
box = DW_box_new(!VANTEL.!DW_HORZ)
call DW_box_pack_start w, box, 0, 0, 1, 1, 0
stripe = charin(dir'stripe16.png', 1, 1000)
call stream dir'stripe16.png', 'c', 'close'
names = 'stripe16 stripe32 mark16 data'
do i = 1 to words(names)
    if word(names, i) = 'data' then
        bmp.i = DW_bitmap_new_from_data(i, stripe)
    else
        bmp.i = DW_bitmap_new_from_file(i, dir || word(names, i)'.png')
    call DW_box_pack_start box, bmp.i, -1, -1, 0, 0, 0
end
call DW_window_set_pos_size w, 0, 0, 80, 32
call DW_window_show w
call settle
do i = 1 to words(names)
    parse value DW_window_get_pos_size(bmp.i) with x.i .
    say word(names, i) 'size:' DW_window_get_preferred_size(bmp.i)
end
/* device pixels of the window; row 32 crosses every picture */
say 'drawn:' snapwhen(0, 0, 160, 64, 2 * x.3, 32, '00FF00')
say 'stripe16, device columns 15 to 18:' row(2 * x.1 + 15, 4)
say 'stripe32, device columns 31 to 34:' row(2 * x.2 + 31, 4)
say 'mark16 from its @2x sibling, device columns 15 to 17:' row(2 * x.3 + 15, 3)
say 'stripe16 from data, device columns 15 to 18:' row(2 * x.4 + 15, 4)
call unsnap
/* icons from the same files and data */
say 'icons:' (DW_icon_load_from_file(dir'stripe16.png') > 0) (DW_icon_load_from_file(dir'mark16') > 0),
    (DW_icon_load_from_data(stripe) > 0) DW_icon_load_from_file(dir'mark16@3x.png')
exit 0

/* row(x, n): the colours of n device pixels of row 32 from x on */
row:
    out = ''
    do c = arg(1) to arg(1) + arg(2) - 1
        out = out pixel(c, 32)
    end
    return strip(out)
/*== expect
wayland: skip GDK_SCALE is an X11 setting: on Wayland the scale is the output's
include: pixels events
env: GDK_SCALE=2
stdout:
stripe16 size: 16 16
stripe32 size: 32 32
mark16 size: 16 16
data size: 16 16
drawn: 1
stripe16, device columns 15 to 18: FFFFFF FF0000 FF0000 FFFFFF
stripe32, device columns 31 to 34: FFFFFF 0000FF 0000FF FFFFFF
mark16 from its @2x sibling, device columns 15 to 17: 00FF00 0000FF 00FF00
stripe16 from data, device columns 15 to 18: FFFFFF FF0000 FF0000 FFFFFF
icons: 1 1 1 0
==*/
