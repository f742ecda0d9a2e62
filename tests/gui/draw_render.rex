/* A render area keeps what is drawn on it: before it is shown (within the
   size it was packed with), inside its expose procedure, from a timer and
   from a real click outside any expose; all of it is still there after the
   window was hidden and shown again and after another window covered it.
   The expose procedure gets the area and the exposed rectangle.  A click
   gives the area the keyboard; a background colour shows where nothing
   was drawn. */
call DW_init
parse value area('Render', 200, 100) with w r
exposes = 0; badexpose = ''
call DW_signal_connect r, !VANTEL.!DW_EXPOSE_EVENT, 'Exposed', 'extra'
call DW_signal_connect r, !VANTEL.!DW_BUTTON_PRESS_EVENT, 'Pressed'
call DW_signal_connect r, !VANTEL.!DW_KEY_PRESS_EVENT, 'Typed'
keys = ''
call DW_color_foreground_set DW_rgb(0, 128, 0)
call DW_draw_rect r, 0, 1, 190, 90, 10, 10
call DW_window_show w
say 'exposed:' waitfor('exposes > 0')
ticks = 0
call DW_timer_connect 20, 'Tick'
say 'ticks:' waitfor('ticks = 5')
presses = 0
call click 150, 70
say 'pressed:' waitfor('presses = 1') clicked
call key 'x'
say 'typed:' waitfor('keys \= ''''') keys
call DW_color_foreground_set !VANTEL.!DW_CLR_PINK
call DW_draw_point r, 0, 199, 50
say 'drawn:' snapwhen(0, 0, 200, 100, 199, 50, 'FF00FF') picture()

call DW_window_hide w
call settle
seen = exposes
call DW_window_show w
say 'shown again:' waitfor('exposes > seen') snapwhen(0, 0, 200, 100, 199, 50, 'FF00FF') picture()

cover = DW_window_new(!VANTEL.!DW_DESKTOP, 'Cover', 0)
call DW_window_set_pos_size cover, 0, 0, 120, 60
call DW_window_show cover
call settle
call DW_window_destroy cover
say 'uncovered:' snapwhen(0, 0, 200, 100, 25, 25, '0000FF') picture()
say 'expose arguments:' '"'badexpose'"'
call DW_window_set_color r, !VANTEL.!DW_CLR_DEFAULT, !VANTEL.!DW_CLR_YELLOW
say 'background:' snapwhen(0, 0, 200, 100, 100, 60, 'FFFF00') pixel(25, 25) pixel(0, 0)

/* an area drawn on before it is sized or packed keeps what is drawn after
   it was given a size, out to that size */
call DW_window_destroy w
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'Sized', 0)
r = DW_render_new(2)
call DW_color_foreground_set !VANTEL.!DW_CLR_BLUE
call DW_draw_point r, 0, 0, 0
call DW_window_set_size r, 120, 80
call DW_draw_rect r, 0, 1, 100, 60, 20, 20
call DW_box_pack_start w, r, 0, 0, 1, 1, 0
call DW_window_set_pos_size w, 0, 0, 120, 80
call DW_window_show w
say 'sized before packing:' snapwhen(0, 0, 120, 80, 119, 79, '0000FF') pixel(100, 60) pixel(0, 0)
call unsnap
exit 0

/* every expose paints a red bar at the top */
Exposed:
    exposes = exposes + 1
    if arg() \= 6 | arg(1) \= r | arg(6) \= 'extra' then badexpose = badexpose 'args'
    do i = 2 to 5
        if \datatype(arg(i), 'W') then badexpose = badexpose 'arg' i
    end
    if arg(4) <= 0 | arg(5) <= 0 then badexpose = badexpose 'size'
    call DW_color_foreground_set !VANTEL.!DW_CLR_RED
    call DW_draw_rect r, 0, 1, 0, 0, 200, 5
    return 0

/* five ticks, each a blue square */
Tick:
    ticks = ticks + 1
    call DW_color_foreground_set !VANTEL.!DW_CLR_BLUE
    call DW_draw_rect r, 0, 1, 20 * ticks, 20, 10, 10
    return ticks < 5

/* a green square around the pointer */
Pressed:
    presses = presses + 1
    clicked = arg(2) arg(3) arg(4)
    call DW_color_foreground_set !VANTEL.!DW_CLR_GREEN
    call DW_draw_rect r, 0, 1, arg(2) - 2, arg(3) - 2, 5, 5
    return 0

Typed:
    keys = strip(keys arg(2))
    return 0

/* what is where it should be, as the words ok or the pixels that are not */
picture:
    bad = ''
    /* BG: the background of the window, as at a point nothing draws on */
    checks = '0 0 FF0000|199 4 FF0000|100 5 BG|195 95 008000|150 70 00FF00|148 68 00FF00|147 70 BG'
    do i = 1 to 5
        checks = checks || '|' || (20 * i + 5) '25 0000FF'
    end
    do while checks \= ''
        parse var checks x y colour '|' checks
        if colour = 'BG' then colour = pixel(100, 60)
        if pixel(x, y) \= colour then bad = bad x','y'='pixel(x, y)
    end
    if pixel(100, 60) = '000000' then bad = bad 'no window'
    if bad = '' then return 'ok'
    return strip(bad)
/*== expect
include: xinput events pixels
stdout:
exposed: 1
ticks: 1
pressed: 1 150 70 1
typed: 1 "78"
drawn: 1 ok
shown again: 1 1 ok
uncovered: 1 ok
expose arguments: ""
background: 1 0000FF FF0000
sized before packing: 1 0000FF 0000FF
==*/
