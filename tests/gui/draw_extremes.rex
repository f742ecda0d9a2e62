/* Every coordinate argument of the drawing calls at the ends of its range
   (-2147483648 and 2147483647): nothing overflows (the sanitizer build
   aborts on any overflow in the package), and what shows is what the
   arithmetic says: a line or a rectangle that runs from far off one side
   to far off the other covers the area edge to edge, one that lies wholly
   outside draws nothing, and a copy is clipped to its source and its
   target whatever its numbers. */
call DW_init
parse value area('Extremes', 100, 80) with w r
call DW_window_show w
lo = '-2147483648'
hi = '2147483647'
call DW_color_foreground_set !VANTEL.!DW_CLR_WHITE
call DW_draw_rect r, 0, 1, 0, 0, 100, 80
call DW_color_foreground_set !VANTEL.!DW_CLR_BLACK
/* edge to edge: row 5, column 10, rows 30-32, rows 40-43 */
call DW_draw_line r, 0, lo, 5, hi, 5
call DW_draw_line r, 0, 10, lo, 10, hi
call DW_draw_rect r, 0, 1, -10, 30, hi, 3
xs.0 = 4; xs.1 = lo; xs.2 = hi; xs.3 = hi; xs.4 = lo
ys.0 = 4; ys.1 = 40; ys.2 = 40; ys.3 = 44; ys.4 = 44
call DW_draw_polygon r, 0, 1, 'xs.', 'ys.'
/* wholly outside: nothing */
call DW_draw_point r, 0, lo, lo
call DW_draw_point r, 0, hi, hi
call DW_draw_line r, 0, lo, lo, lo, hi
call DW_draw_line r, 0, hi, lo, hi, hi
call DW_draw_rect r, 0, 1, hi, 0, hi, hi
call DW_draw_rect r, 0, 1, lo, 20, hi, 5
call DW_draw_rect r, 0, 0, lo, lo, hi, hi
call DW_draw_rect r, 0, 1, 0, hi, hi, hi
call DW_draw_text r, 0, hi, hi, 'far away'
call DW_draw_text r, 0, lo, lo, 'far away'
xs.1 = lo; xs.2 = lo; xs.3 = '-2147483647'; xs.4 = '-2147483647'
call DW_draw_polygon r, 0, 1, 'xs.', 'ys.'
call DW_draw_polygon r, 0, 0, 'xs.', 'ys.'
/* copies: a red 10 x 10 pixmap */
p = DW_pixmap_new(r, 10, 10, 0)
call DW_color_foreground_set !VANTEL.!DW_CLR_RED
call DW_draw_rect 0, p, 1, 0, 0, 10, 10
blits = '0 50 10 10 lo 0|0 50 10 10 hi 0|0 50 10 10 0 lo|hi 50 10 10 -5 0|lo 50 hi hi 0 0|' ||,
        '0 lo 10 10 0 0|0 hi 10 10 0 0|30 50 hi hi lo lo|0 50 lo lo 0 0'
do while blits \= ''
    parse var blits b.1 b.2 b.3 b.4 b.5 b.6 '|' blits
    do i = 1 to 6; if b.i = 'lo' | b.i = 'hi' then b.i = value(b.i); end
    call DW_pixmap_bitblt r, 0, b.1, b.2, b.3, b.4, 0, p, b.5, b.6
    /* within the area itself, through a copy */
    call DW_pixmap_bitblt r, 0, b.1, b.2, b.3, b.4, r, 0, b.5, b.6
end
/* clipped to the pixmap and to the area: red at 90-99, 50-59 */
call DW_pixmap_bitblt r, 0, 90, 50, hi, hi, 0, p, 0, 0
/* the pixmap's lower right quarter at 60-64, 50-54 */
call DW_pixmap_bitblt r, 0, 60, 50, hi, hi, 0, p, 5, 5
/* pixmap to pixmap: nothing, nothing, then all of the new (transparent)
   pixmap red */
q = DW_pixmap_new(r, 4, 4, 0)
call DW_pixmap_bitblt 0, q, lo, lo, hi, hi, 0, p, hi, hi
call DW_pixmap_bitblt 0, q, hi, hi, hi, hi, 0, p, lo, lo
call DW_pixmap_bitblt 0, q, -2, -2, hi, hi, 0, p, 0, 0
call DW_pixmap_bitblt r, 0, 70, 70, 4, 4, 0, q, 0, 0
/* a marker last: the picture is on the screen */
call DW_color_foreground_set !VANTEL.!DW_CLR_BLUE
call DW_draw_point r, 0, 99, 79
say 'shown:' snapwhen(0, 0, 100, 80, 99, 79, '0000FF')
call checkpixels '0 5 000000 row 5|50 5 000000 row 5|99 5 000000 row 5|' ||,
    '10 0 000000 column 10|10 79 000000 column 10|' ||,
    '0 31 000000 rows 30-32|99 32 000000 rows 30-32|' ||,
    '0 40 000000 rows 40-43|99 43 000000 rows 40-43|50 44 FFFFFF below the polygon|' ||,
    '0 0 FFFFFF top left|99 0 FFFFFF top right|50 22 FFFFFF rows 20-24|0 79 FFFFFF bottom left|' ||,
    '99 20 FFFFFF right edge|50 60 FFFFFF middle|' ||,
    '0 50 FFFFFF copy at 0 50|9 59 FFFFFF copy at 0 50|' ||,
    '30 50 FFFFFF copy at 30 50|' ||,
    '90 50 FF0000 clipped copy|99 59 FF0000 clipped copy|89 50 FFFFFF left of the clipped copy|' ||,
    '60 50 FF0000 quarter|64 54 FF0000 quarter|65 50 FFFFFF right of the quarter|60 55 FFFFFF below the quarter|' ||,
    '70 70 FF0000 pixmap to pixmap|73 73 FF0000 pixmap to pixmap|74 74 FFFFFF past the pixmap'
say 'checked'
call unsnap
exit 0
/*== expect
include: pixels events
stdout:
shown: 1
checked
==*/
