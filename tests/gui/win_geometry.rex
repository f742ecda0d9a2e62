/* Position and size of a top-level window, set before and after it is
   shown, as the toolkit reports them and as the X server sees them. */
call DW_init
flags = !VANTEL.!DW_FCF_TITLEBAR + !VANTEL.!DW_FCF_SIZEBORDER
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'Geometry case', flags)
box = DW_box_new(!VANTEL.!DW_VERT)
call DW_box_pack_start w, box, 0, 0, 1, 1, 0
call DW_box_pack_start box, DW_text_new('Some text', 0), -1, -1, 1, 0, 0

call DW_window_set_pos_size w, 50, 60, 300, 200
say 'before show:' DW_window_get_pos_size(w)
call DW_window_show w
call DW_main_sleep 300
say 'after show:' DW_window_get_pos_size(w) '/ X:' xgeometry()

call DW_window_set_size w, 320, 240
call DW_main_sleep 300
say 'set_size:' DW_window_get_pos_size(w) '/ X:' xgeometry()

call DW_window_set_pos w, 130, 140
call DW_main_sleep 300
say 'set_pos:' DW_window_get_pos_size(w) '/ X:' xgeometry()

/* omitted coordinates are 0; negative ones are accepted */
call DW_window_set_pos w, , ''
call DW_main_sleep 300
say 'omitted:' DW_window_get_pos_size(w)
call DW_window_set_pos w, -10, -20
call DW_main_sleep 300
say 'negative:' DW_window_get_pos_size(w)

call DW_window_set_pos_size w, 200, 210, 400, 300
call DW_main_sleep 300
say 'pos_size:' DW_window_get_pos_size(w) '/ X:' xgeometry()

/* a hidden window keeps its geometry, and can be moved while hidden */
call DW_window_hide w
call DW_window_set_pos_size w, 20, 30, 250, 150
say 'hidden:' DW_window_get_pos_size(w)
call DW_window_show w
call DW_main_sleep 300
say 'shown again:' DW_window_get_pos_size(w) '/ X:' xgeometry()

/* a window never shown reports what it was given */
n = DW_window_new(!VANTEL.!DW_DESKTOP, 'Never shown', flags)
call DW_window_set_pos_size n, 5, 6, 70, 80
say 'never shown:' DW_window_get_pos_size(n)

/* the preferred size of a control is its natural size: two positive numbers */
parse value DW_window_get_preferred_size(DW_button_new('A longer caption', 0)) with pw ph rest
say 'preferred:' (pw > 0) (ph > 0) '"'rest'"'
exit 0

/* x y width height of the window titled 'Geometry case', as the X server has it */
xgeometry: procedure
    address system "xdotool search --name '^Geometry case$' getwindowgeometry --shell" with output stem out.
    g. = ''
    do i = 1 to out.0
        parse var out.i key '=' value
        g.key = value
    end
    return g.X g.Y g.WIDTH g.HEIGHT
/*== expect
stdout:
before show: 50 60 300 200
after show: 50 60 300 200 / X: 50 60 300 200
set_size: 50 60 320 240 / X: 50 60 320 240
set_pos: 130 140 320 240 / X: 130 140 320 240
omitted: 0 0 320 240
negative: -10 -20 320 240
pos_size: 200 210 400 300 / X: 200 210 400 300
hidden: 20 30 250 150
shown again: 20 30 250 150 / X: 20 30 250 150
never shown: 5 6 70 80
preferred: 1 1 ""
==*/
