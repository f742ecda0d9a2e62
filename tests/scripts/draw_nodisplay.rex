/* Without a display the drawing functions fail safely: no render area, no
   pixmap, sizes and extents 0, the choosers answer at once (cancelled:
   the colour passed in, no font), drawing does nothing. */
say 'init:' DW_init()
say 'render:' DW_render_new(1)
say 'pixmaps:' DW_pixmap_new(0, 10, 10, 0) DW_pixmap_new_from_file(0, 'x.png'),
    DW_pixmap_new_from_data(0, 'data') DW_pixmap_width(256) DW_pixmap_height(256)
say 'drawing:' '['DW_draw_point(256, 0, 1, 1) || DW_draw_line(256, 0, 1, 1, 2, 2),
    || DW_draw_rect(0, 256, 1, 1, 1, 2, 2) || DW_draw_text(256, 0, 1, 1, 'x'),
    || DW_pixmap_bitblt(256, 0, 0, 0, 1, 1, 0, 257, 0, 0) || DW_pixmap_destroy(256),
    || DW_pixmap_set_transparent_color(256, 1) || DW_color_foreground_set(1),
    || DW_color_background_set(2) || DW_font_set_default('9.Sans')']'
say 'extents:' DW_font_text_extents_get(256, 0, 'x') 'depth:' DW_color_depth_get()
say 'choosers:' DW_color_choose(9) '"'DW_font_choose('12.Sans')'"'
exit 0
/*== expect
env: DISPLAY=
stdout:
init: 3
render: 0
pixmaps: 0 0 0 0 0
drawing: []
extents: 0 0 depth: 0
choosers: 9 ""
==*/
