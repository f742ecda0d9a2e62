/* Drawing on a high-density screen (GDK_SCALE=2: two device pixels for
   each pixel): a render area and a pixmap made for it keep their pictures
   at that scale, while sizes and coordinates stay logical.  A one-pixel
   line, drawn on the area and drawn in the pixmap and copied onto the area,
   is two device rows of solid colour with the white of the background
   right above and below it (a picture stretched from one device pixel a
   pixel would smear it over four rows); text is drawn with whole black
   device pixels in it; DW_pixmap_width and DW_pixmap_height are logical. */
call DW_init
parse value area('draw_scale', 200, 100) with w a
call DW_window_show w
call settle
call DW_color_foreground_set !VANTEL.!DW_CLR_WHITE
call DW_draw_rect a, 0, !VANTEL.!DW_DRAW_FILL, 0, 0, 200, 100
/* on the area: a red line at y 20 */
call DW_color_foreground_set DW_rgb(255, 0, 0)
call DW_draw_line a, 0, 10, 20, 90, 20
/* in a pixmap for the area: a blue line at y 5, copied to y 40 */
p = DW_pixmap_new(a, 100, 10, 24)
say 'pixmap size:' DW_pixmap_width(p) DW_pixmap_height(p)
call DW_color_foreground_set !VANTEL.!DW_CLR_WHITE
call DW_draw_rect 0, p, !VANTEL.!DW_DRAW_FILL, 0, 0, 100, 10
call DW_color_foreground_set DW_rgb(0, 0, 255)
call DW_draw_line 0, p, 0, 5, 99, 5
call DW_pixmap_bitblt a, 0, 10, 35, 100, 10, 0, p, 0, 0
/* text, then a green marker drawn last */
call DW_color_foreground_set DW_rgb(0, 0, 0)
call DW_color_background_set !VANTEL.!DW_CLR_DEFAULT
call DW_draw_text a, 0, 10, 60, 'Sharp text'
call DW_color_foreground_set DW_rgb(0, 255, 0)
call DW_draw_rect a, 0, !VANTEL.!DW_DRAW_FILL, 190, 90, 10, 10
/* the screen in device pixels: the area's 200 x 100 are 400 x 200 */
say 'drawn:' snapwhen(0, 0, 400, 200, 395, 195, '00FF00')
/* device rows around each line, in the middle of it (device column 100) */
lines = 'red 40 FF0000|blue 80 0000FF'
do while lines \= ''
    parse var lines what row colour '|' lines
    say what 'line, device rows' row - 1 'to' row + 2':' pixel(100, row - 1) pixel(100, row),
        pixel(100, row + 1) pixel(100, row + 2) '- solid:' (pixel(100, row) = colour & pixel(100, row + 1) = colour)
end
black = 0
do y = 118 to 150
    do x = 20 to 200
        if pixel(x, y) = '000000' then black = black + 1
    end
end
say 'text has solid black device pixels:' (black > 20)
call unsnap
exit 0
/*== expect
wayland: skip GDK_SCALE is an X11 setting: on Wayland the scale is the output's
include: pixels events
env: GDK_SCALE=2
stdout:
pixmap size: 100 10
drawn: 1
red line, device rows 39 to 42: FFFFFF FF0000 FF0000 FFFFFF - solid: 1
blue line, device rows 79 to 82: FFFFFF 0000FF 0000FF FFFFFF - solid: 1
text has solid black device pixels: 1
==*/
