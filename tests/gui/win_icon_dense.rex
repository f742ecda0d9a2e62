/* A window's icon on a high-density screen (GDK_SCALE=2): the window
   manager is given the icon's image and its dense form (its "@2x" sibling
   or the image enlarged pixel for pixel), and picks the size it draws. */
call DW_init
dir = value('CASE_DIR', , 'ENVIRONMENT')'/images/'
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'win_icon_dense', !VANTEL.!DW_FCF_TITLEBAR)
call DW_window_set_icon w, DW_icon_load_from_file(dir'stripe16.png')
call DW_window_set_pos_size w, 0, 0, 120, 60
call DW_window_show w
say 'sizes:' sizes('16x16 32x32')
/* a new icon replaces the list */
call DW_window_set_icon w, DW_icon_load_from_file(dir'stripe32.png')
say 'then:' sizes('32x32 64x64')
exit 0

/* sizes(want): the window's icon sizes, once they are the ones wanted (5
   seconds at most: then the last ones read) */
sizes:
    call time 'R'
    do forever
        address system '"$VINPUT" icon-sizes "^win_icon_dense$"' with output stem s.
        if s.1 = arg(1) | time('E') > 5 then return s.1
        call DW_main_iteration
    end
/*== expect
wayland: skip GDK_SCALE is an X11 setting, and windows have no icons on Wayland
env: GDK_SCALE=2
stdout:
sizes: 16x16 32x32
then: 32x32 64x64
==*/
