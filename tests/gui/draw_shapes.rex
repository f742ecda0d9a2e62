/* Points, lines, outlined and filled rectangles, polygons and text drawn
   into a pixmap in palette, direct, default and transparent colours, copied
   onto a shown render area and read back from a screenshot; then copies
   with offsets and sizes the other way (render area to pixmap) and within
   one pixmap. */
call DW_init
parse value area('Shapes', 200, 100) with w r
call DW_window_show w
p = DW_pixmap_new(r, 200, 100, 24)
say 'pixmap:' (p > 0) DW_pixmap_width(p) DW_pixmap_height(p)

call DW_color_foreground_set !VANTEL.!DW_CLR_WHITE
call DW_draw_rect 0, p, !VANTEL.!DW_DRAW_FILL, 0, 0, 200, 100
call DW_color_foreground_set !VANTEL.!DW_CLR_RED
call DW_draw_point 0, p, 5, 5
call DW_color_foreground_set DW_rgb(0, 0, 255)
call DW_draw_line 0, p, 0, 20, 199, 20
call DW_draw_line 0, p, 3, 60, 3, 69
call DW_color_foreground_set !VANTEL.!DW_CLR_GREEN
call DW_draw_rect 0, p, !VANTEL.!DW_DONT_FILL, 10, 30, 20, 10
call DW_color_foreground_set DW_rgb(10, 20, 30)
call DW_draw_rect 0, p, !VANTEL.!DW_FILL, 40, 30, 20, 10
/* a filled triangle and an outlined square */
call DW_color_foreground_set !VANTEL.!DW_CLR_YELLOW
x.0 = 3; x.1 = 70; x.2 = 110; x.3 = 90
y.0 = 3; y.1 = 30; y.2 = 30; y.3 = 50
call DW_draw_polygon 0, p, !VANTEL.!DW_DRAW_FILL + !VANTEL.!DW_DRAW_NOAA, 'x.', 'y.'
call DW_color_foreground_set !VANTEL.!DW_CLR_DARKRED
x.0 = 4; x.1 = 120; x.2 = 139; x.3 = 139; x.4 = 120
y.0 = 4; y.1 = 30; y.2 = 30; y.3 = 49; y.4 = 49
call DW_draw_polygon 0, p, 0, 'x.', 'y.'
/* no points: nothing */
x.0 = 0; y.0 = 0
call DW_draw_polygon 0, p, 1, 'x.', 'y.'
/* text in the default colour (black) on a cyan background */
call DW_color_foreground_set !VANTEL.!DW_CLR_DEFAULT
call DW_color_background_set !VANTEL.!DW_CLR_CYAN
call DW_draw_text 0, p, 150, 60, 'Hi'
parse value DW_font_text_extents_get(0, p, 'Hi') with tw th
call DW_color_background_set !VANTEL.!DW_CLR_DEFAULT
call DW_draw_rect 0, p, 1, 60, 80, 10, 10
/* the transparent colour draws nothing */
call DW_color_foreground_set !VANTEL.!DW_CLR_TRANSPARENT
call DW_draw_rect 0, p, 1, 0, 80, 50, 20
call DW_draw_line 0, p, 0, 90, 50, 90
/* the marker, drawn last */
call DW_color_foreground_set !VANTEL.!DW_CLR_PINK
call DW_draw_point 0, p, 199, 99

call DW_pixmap_bitblt r, 0, 0, 0, 200, 100, 0, p, 0, 0
say 'on screen:' snapwhen(0, 0, 200, 100, 199, 99, 'FF00FF')
checks = '5 5 FF0000 point|6 5 FFFFFF point beside|0 20 0000FF line start|199 20 0000FF line end',
    || '|100 20 0000FF line middle|100 19 FFFFFF above the line|100 21 FFFFFF below the line',
    || '|3 60 0000FF vertical line ends|3 69 0000FF vertical line end|3 70 FFFFFF past its end',
    || '|10 30 00FF00 outline corner|29 39 00FF00 outline far corner|20 35 FFFFFF outline inside',
    || '|30 30 FFFFFF past the outline|40 30 0A141E filled corner|59 39 0A141E filled far corner',
    || '|50 35 0A141E filled middle|60 35 FFFFFF past the fill|90 37 FFFF00 triangle',
    || '|72 48 FFFFFF beside the triangle|120 30 BB0000 square corner|139 49 BB0000 square far corner',
    || '|130 49 BB0000 square side|130 40 FFFFFF square inside|150 60 00FFFF text background',
    || '|65 85 000000 default colour|10 85 FFFFFF transparent rectangle|25 90 FFFFFF transparent line'
call checkpixels checks
/* the text: dark pixels inside its box, its background ends with the box */
dark = 0
do y = 60 to 59 + th
    do x = 150 to 149 + tw
        if x2d(left(pixel(x, y), 2)) < 96 then dark = dark + 1
    end
end
say 'text:' (tw > 0) (th > 0) (dark > 5) pixel(150 + tw, 60) pixel(150, 60 + th)

/* the other way: a part of the render area into a second pixmap at an
   offset, and that onto the render area elsewhere */
q = DW_pixmap_new(r, 40, 20, 0)
call DW_pixmap_bitblt 0, q, 5, 5, 22, 12, r, 0, 9, 29
call DW_pixmap_bitblt r, 0, 150, 10, 40, 20, 0, q, 0, 0
/* within one pixmap, overlapping: the filled rectangle moved 5 to the right */
call DW_pixmap_bitblt 0, p, 45, 30, 20, 10, 0, p, 40, 30
call DW_pixmap_bitblt r, 0, 40, 30, 30, 10, 0, p, 40, 30
call DW_color_foreground_set !VANTEL.!DW_CLR_BLUE
call DW_draw_point r, 0, 199, 98
say 'copies on screen:' snapwhen(0, 0, 200, 100, 199, 98, '0000FF')
checks = '156 16 00FF00 copied corner|175 25 00FF00 copied far corner|165 20 FFFFFF copied inside',
    || '|155 16 FFFFFF left of the copy|176 25 FFFFFF beyond the source part',
    || '|64 35 0A141E moved fill|44 35 0A141E left of the moved fill|40 35 0A141E fill start kept'
call checkpixels checks
say 'transparent before the copy:' pixel(150, 10)

/* the foreground stays the colour drawn in after a copy, text on a
   background and drawing elsewhere in another colour: dark green, a copied
   blue square, dark green, text on cyan, dark green; copied onto the area */
m = DW_pixmap_new(r, 10, 10, 0)
s = DW_pixmap_new(r, 60, 10, 0)
call DW_color_foreground_set !VANTEL.!DW_CLR_BLUE
call DW_draw_rect 0, m, 1, 0, 0, 10, 10
call DW_color_foreground_set DW_rgb(0, 128, 0)
call DW_draw_rect 0, s, 1, 0, 0, 10, 10
call DW_pixmap_bitblt 0, s, 10, 0, 10, 10, 0, m, 0, 0
call DW_draw_rect 0, s, 1, 20, 0, 10, 10
call DW_color_background_set !VANTEL.!DW_CLR_CYAN
call DW_draw_text 0, s, 30, 0, 'i'
call DW_color_background_set !VANTEL.!DW_CLR_DEFAULT
call DW_draw_rect r, 0, 1, 100, 70, 10, 10
call DW_color_foreground_set !VANTEL.!DW_CLR_YELLOW
call DW_draw_rect 0, m, 1, 0, 0, 10, 10
call DW_color_foreground_set DW_rgb(0, 128, 0)
call DW_draw_rect 0, s, 1, 50, 0, 10, 10
call DW_pixmap_bitblt r, 0, 100, 85, 60, 10, 0, s, 0, 0
call DW_color_foreground_set !VANTEL.!DW_CLR_PINK
call DW_draw_point r, 0, 199, 97
say 'foreground kept on screen:' snapwhen(0, 0, 200, 100, 199, 97, 'FF00FF')
checks = '105 90 008000 first rectangle|115 90 0000FF copied square|125 90 008000 after the copy',
    || '|155 90 008000 after text and other drawing|105 75 008000 on the area'
call checkpixels checks
call unsnap
exit 0
/*== expect
include: pixels events
stdout:
pixmap: 1 200 100
on screen: 1
text: 1 1 1 FFFFFF FFFFFF
copies on screen: 1
transparent before the copy: FFFFFF
foreground kept on screen: 1
==*/
