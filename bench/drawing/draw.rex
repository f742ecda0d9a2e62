/* Drawing figures: N lines into a 400 x 300 pixmap, M filled 20 x 20
   rectangles onto a shown render area of that size until drawn and idle,
   then the pixmap copied onto the area until drawn and idle (the settle
   routine below: the rule of bench/settle.h, as draw_cairo.c and
   draw_tk.tcl wait).  The coordinates come from the
   loop counter by the same formulas as in draw_cairo.c and draw_tk.tcl.
   Prints "lines <s>", "rects <s>", "bitblt <s>" and the cost of the loops
   alone ("loop_lines <s>", "loop_rects <s>").  A third argument "calls"
   leaves the loops alone out, "loops" the loops with the calls (for
   instruction counts of either). */
parse arg n m mode
if n = '' then n = 100000
if m = '' then m = 10000
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'draw bench', 0)
r = DW_render_new(1)
call DW_box_pack_start w, r, 400, 300, 1, 1, 0
call DW_window_set_pos_size w, 0, 0, 400, 300
call DW_signal_connect r, !VANTEL.!DW_EXPOSE_EVENT, 'PAINTED'
call DW_window_show w
call settle begin(1)
p = DW_pixmap_new(r, 400, 300, 0)

call time 'R'
do i = 0 to n - 1 while mode \= 'calls'
    x1 = i // 400; y1 = i * 7 // 300; x2 = i * 13 // 400; y2 = i * 17 // 300
end
say 'loop_lines' format(time('E'), , 4)
call DW_color_foreground_set DW_rgb(0, 0, 255)
call time 'R'
do i = 0 to n - 1 while mode \= 'loops'
    x1 = i // 400; y1 = i * 7 // 300; x2 = i * 13 // 400; y2 = i * 17 // 300
    call DW_draw_line 0, p, x1, y1, x2, y2
end
say 'lines' format(time('E'), , 4)

call time 'R'
do i = 0 to m - 1 while mode \= 'calls'
    x = i * 7 // 380; y = i * 11 // 280
end
say 'loop_rects' format(time('E'), , 4)
call DW_color_foreground_set DW_rgb(255, 0, 0)
call time 'R'
t0 = begin(m > 0 & mode \= 'loops')
do i = 0 to m - 1 while mode \= 'loops'
    x = i * 7 // 380; y = i * 11 // 280
    call DW_draw_rect r, 0, 1, x, y, 20, 20
end
say 'rects' format(settle(t0), , 4)

call time 'R'
t0 = begin(1)
call DW_pixmap_bitblt r, 0, 0, 0, 400, 300, 0, p, 0, 0
say 'bitblt' format(settle(t0), , 4)
exit 0

PAINTED:
    painted = 1
    return 0

/* begin(drawing): the start of some work; a paint is awaited when the work
   draws (otherwise there is nothing to paint, as in draw_cairo.c). */
begin:
    painted = \arg(1)
    return time('E')

/* Runs the loop until drawn and idle (bench/settle.rex, which notes the
   area's paint itself while it runs the loop); returns the seconds from t0
   to the end of the last busy slice. */
settle:
    parse arg t0
    return time('E') + 'bench/settle.rex'(painted) - t0
