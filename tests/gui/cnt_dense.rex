/* Icons in container cells and tree rows on a high-density screen
   (GDK_SCALE=2): a 16 pixel icon stays 16 logical pixels high and shows
   its dense image, so a one-pixel red stripe is two device columns of
   solid colour between white ones (stretched, it would be blended into
   its neighbours). */
call DW_init
dir = value('CASE_DIR', , 'ENVIRONMENT')'/images/'
icon = DW_icon_load_from_file(dir'stripe16.png')
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'cnt_dense', 0)
box = DW_box_new(!VANTEL.!DW_HORZ)
call DW_box_pack_start w, box, 0, 0, 1, 1, 0
c = DW_container_new(1, 0)
call DW_box_pack_start box, c, 100, 80, 1, 1, 0
f.0 = 1; f.1 = !VANTEL.!DW_CFA_BITMAPORICON; t.0 = 1; t.1 = 'Icon'
call DW_container_setup c, 'f.', 't.'
b = DW_container_alloc(c, 1)
call DW_container_set_item c, b, 0, 0, icon
call DW_container_insert c, b, 1
t = DW_tree_new(2)
call DW_box_pack_start box, t, 100, 80, 1, 1, 0
call DW_tree_insert t, 'item', icon
call DW_window_set_pos_size w, 0, 0, 200, 80
call DW_window_show w
/* laid out: both views have their places */
call waitfor 'word(DW_window_get_pos_size(c), 3) > 2 & word(DW_window_get_pos_size(t), 3) > 2'
parse value DW_window_get_pos_size(c) with cx cy cw ch
parse value DW_window_get_pos_size(t) with tx ty tw th
say 'container:' waitfor('stripe(2 * cx, 2 * cy, 2 * cw, 2 * ch) \= ""'),
    stripe(2 * cx, 2 * cy, 2 * cw, 2 * ch)
say 'tree:' waitfor('stripe(2 * tx, 2 * ty, 2 * tw, 2 * th) \= ""'),
    stripe(2 * tx, 2 * ty, 2 * tw, 2 * th)
call unsnap
exit 0

/* stripe(x, y, width, height): snaps that device area and finds the first
   red pixel (a row's first, top row first); the colours of four device
   pixels of the row 8 device pixels below it, from one left of it on, and
   the stripe's height in device pixels; "" when there is no red */
stripe:
    parse arg sx, sy, sw, sh
    call snap sx, sy, sw, sh
    do py = 0 to sh - 1
        do px = 0 to sw - 1
            p = pixel(px, py)
            if left(p, 2) = 'FF' & x2d(substr(p, 3, 2)) < 224 then do
                out = ''
                do k = px - 1 to px + 2
                    out = out pixel(k, py + 8)
                end
                high = 0
                do while py + high < sh & left(pixel(px, py + high), 2) = 'FF' & ,
                        x2d(substr(pixel(px, py + high), 3, 2)) < 224
                    high = high + 1
                end
                return strip(out) 'high' high
            end
        end
    end
    return ''
/*== expect
wayland: skip GDK_SCALE is an X11 setting: on Wayland the scale is the output's
include: pixels events
env: GDK_SCALE=2
stdout:
container: 1 FFFFFF FF0000 FF0000 FFFFFF high 32
tree: 1 FFFFFF FF0000 FF0000 FFFFFF high 32
==*/
