/* Text extents: two numbers; they grow with the text and with the font (the
   render area's own font, the font of the window a pixmap was made for,
   the default font for pixmaps made for no window and for areas without a
   font of their own); bad targets give 0 0.  Text is drawn in that font. */
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'Text', 0)
box = DW_box_new(!VANTEL.!DW_VERT)
call DW_box_pack_start w, box, 0, 0, 1, 1, 0
r = DW_render_new(4)
plain = DW_render_new(5)
call DW_box_pack_start box, r, 200, 50, 1, 0, 0
call DW_box_pack_start box, plain, 200, 50, 1, 0, 0
call DW_window_set_pos_size w, 0, 0, 200, 100
call DW_window_show w
call settle

e = DW_font_text_extents_get(r, 0, 'Hi')
parse var e w1 h1
say 'form:' (e == w1 h1) datatype(w1, 'W') datatype(h1, 'W') (w1 > 0) (h1 > 0)
parse value DW_font_text_extents_get(r, 0, 'Hi there, world') with w2 h2
say 'longer text:' (w2 > w1) (h2 = h1) 'empty:' word(DW_font_text_extents_get(r, 0, ''), 1)
call DW_window_set_font r, '24.Sans'
parse value DW_font_text_extents_get(r, 0, 'Hi') with w3 h3
say 'bigger font:' (w3 > w1) (h3 > h1)
p = DW_pixmap_new(r, 100, 50, 0)
say 'pixmap made for the area:' (DW_font_text_extents_get(0, p, 'Hi') = w3 h3)
q = DW_pixmap_new(0, 100, 50, 0)
parse value DW_font_text_extents_get(0, q, 'Hi') with w4 h4
call DW_font_set_default '30.Sans'
parse value DW_font_text_extents_get(0, q, 'Hi') with w5 h5
say 'default font:' (w5 > w4) (h5 > h4)
parse value DW_font_text_extents_get(plain, 0, 'Hi') with w6 h6
say 'area without a font:' (w6 > w4) (h6 > h4) 'own font kept:' (DW_font_text_extents_get(r, 0, 'Hi') = w3 h3)
call DW_font_set_default '8.Sans'
parse value DW_font_text_extents_get(plain, 0, 'Hi') with w7 h7
say 'smaller default:' (w7 < w6) (h7 < h6)
say 'bad targets:' DW_font_text_extents_get(0, 0, 'Hi') '/' DW_font_text_extents_get(w, 0, 'Hi'),
    '/' DW_font_text_extents_get(r, 99999, 'Hi')

/* black text on white in each area: the 24-point text reaches far lower */
do i = 1 to 2
    area = word(r plain, i)
    call DW_color_foreground_set !VANTEL.!DW_CLR_WHITE
    call DW_draw_rect area, 0, 1, 0, 0, 200, 50
    call DW_color_foreground_set !VANTEL.!DW_CLR_BLACK
    call DW_draw_text area, 0, 0, 0, 'Hi'
end
call DW_color_foreground_set !VANTEL.!DW_CLR_RED
call DW_draw_point plain, 0, 199, 49
say 'on screen:' snapwhen(0, 0, 200, 100, 199, 99, 'FF0000')
say 'lowest ink:' (lowest(0) > h7) (lowest(0) <= h3) (lowest(50) - 50 <= h7)
call unsnap
exit 0

/* the lowest row from top (an area's top) with a dark pixel in the text */
lowest:
    low = -1
    do y = arg(1) to arg(1) + 49
        do x = 0 to 40
            if x2d(left(pixel(x, y), 2)) < 96 then low = y
        end
    end
    return low
/*== expect
include: pixels events
stdout:
form: 1 1 1 1 1
longer text: 1 1 empty: 0
bigger font: 1 1
pixmap made for the area: 1
default font: 1 1
area without a font: 1 1 own font kept: 1
smaller default: 1 1
bad targets: 0 0 / 0 0 / 0 0
on screen: 1
lowest ink: 1 1 1
==*/
