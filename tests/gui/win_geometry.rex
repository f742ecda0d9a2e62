/* Position and size of a top-level window, set before and after it is
   shown, as the toolkit reports them and as the display sees them (the X
   server; on Wayland the compositor).  Wayland lets no program place its
   windows nor tell where they are: there a top-level's position is always
   0 0, and setting it changes nothing. */
wayland = value('VANTEL_TEST_DISPLAY', , 'ENVIRONMENT') = 'wayland'
call DW_init
flags = !VANTEL.!DW_FCF_TITLEBAR + !VANTEL.!DW_FCF_SIZEBORDER
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'Geometry case', flags)
box = DW_box_new(!VANTEL.!DW_VERT)
call DW_box_pack_start w, box, 0, 0, 1, 1, 0
call DW_box_pack_start box, DW_text_new('Some text', 0), -1, -1, 1, 0, 0

call DW_window_set_pos_size w, 50, 60, 300, 200
say 'before show:' DW_window_get_pos_size(w)
call DW_window_show w
call shown 'after show:', '50 60 300 200'

call DW_window_set_size w, 320, 240
call shown 'set_size:', '50 60 320 240'

call DW_window_set_pos w, 130, 140
call shown 'set_pos:', '130 140 320 240'

/* omitted coordinates are 0; negative ones are accepted */
call DW_window_set_pos w, , ''
call waitfor 'DW_window_get_pos_size(w) = "0 0 320 240"'
say 'omitted:' DW_window_get_pos_size(w)
call DW_window_set_pos w, -10, -20
call waitfor 'DW_window_get_pos_size(w) = at("-10 -20 320 240")'
say 'negative:' DW_window_get_pos_size(w)

call DW_window_set_pos_size w, 200, 210, 400, 300
call shown 'pos_size:', '200 210 400 300'

/* a hidden window keeps its geometry, and can be moved while hidden */
call DW_window_hide w
call DW_window_set_pos_size w, 20, 30, 250, 150
say 'hidden:' DW_window_get_pos_size(w)
call DW_window_show w
call shown 'shown again:', '20 30 250 150'

/* a window never shown reports what it was given */
n = DW_window_new(!VANTEL.!DW_DESKTOP, 'Never shown', flags)
call DW_window_set_pos_size n, 5, 6, 70, 80
say 'never shown:' DW_window_get_pos_size(n)

/* the preferred size of a control is its natural size: two positive numbers */
parse value DW_window_get_preferred_size(DW_button_new('A longer caption', 0)) with pw ph rest
say 'preferred:' (pw > 0) (ph > 0) '"'rest'"'
exit 0

/* shown title, geometry: handles events until the toolkit and the X server
   both have the window w at that geometry (at most 5 seconds: the X server
   and GTK take their time under load), then says the title and what each
   has */
shown:
    parse arg shown.title, shown.want
    shown.want = at(shown.want)
    call waitfor 'DW_window_get_pos_size(w) "/" xgeometry() = shown.want "/" shown.want'
    say shown.title DW_window_get_pos_size(w) '/ X:' xgeometry()
    return

/* x y width height of the shown window titled 'Geometry case', as the X
   server has it (from xsend, which writes its list in one piece: Regina
   copies overlapping memory when a command's output reaches a stem in
   pieces, as xdotool writes it) */
xgeometry: procedure expose wayland
    if wayland then do
        /* not waiting for it: on Wayland it shows only while the program
           handles events */
        address system '"$VINPUT" shown "^Geometry case$" && "$VINPUT" geometry "^Geometry case$"; true',
            with output stem out.
        if out.0 = 0 then return ''
        return out.1
    end
    address system '"$XSEND" list' with output stem out.
    do i = 1 to out.0
        parse var out.i . gx gy gw gh title
        if title == 'Geometry case' then return gx gy gw gh
    end
    return ''
/* at(x y width height): the geometry a top-level has there: on Wayland at
   0 0 */
at: procedure expose wayland
    if wayland then return '0 0' subword(arg(1), 3)
    return arg(1)
/*== expect
include: events
stdout:
[x11] before show: 50 60 300 200
[x11] after show: 50 60 300 200 / X: 50 60 300 200
[x11] set_size: 50 60 320 240 / X: 50 60 320 240
[x11] set_pos: 130 140 320 240 / X: 130 140 320 240
[x11] omitted: 0 0 320 240
[x11] negative: -10 -20 320 240
[x11] pos_size: 200 210 400 300 / X: 200 210 400 300
[x11] hidden: 20 30 250 150
[x11] shown again: 20 30 250 150 / X: 20 30 250 150
[x11] never shown: 5 6 70 80
[wayland] before show: 0 0 300 200
[wayland] after show: 0 0 300 200 / X: 0 0 300 200
[wayland] set_size: 0 0 320 240 / X: 0 0 320 240
[wayland] set_pos: 0 0 320 240 / X: 0 0 320 240
[wayland] omitted: 0 0 320 240
[wayland] negative: 0 0 320 240
[wayland] pos_size: 0 0 400 300 / X: 0 0 400 300
[wayland] hidden: 0 0 250 150
[wayland] shown again: 0 0 250 150 / X: 0 0 250 150
[wayland] never shown: 0 0 70 80
preferred: 1 1 ""
==*/
