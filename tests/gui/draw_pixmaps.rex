/* Pixmaps from image files and from the same bytes held in REXX strings
   (PNG, ICO, XPM, BMP, JPEG), copied onto a white render area: alpha is
   kept (half-transparent pixels blend, transparent ones leave the white).
   A transparent colour leaves its pixels out of a copy.  Pixmap handles:
   sizes asked of the toolkit, destroyed and wrong-kind handles give 0 and
   draw nothing, handles are never reused.  The images are 8 x 4: columns 0
   to 3 opaque red, 4 and 5 blue at half alpha, 6 and 7 transparent (green
   where there is no alpha). */
call DW_init
parse value area('Pixmaps', 200, 100) with w r
call DW_window_show w
call DW_color_foreground_set !VANTEL.!DW_CLR_WHITE
call DW_draw_rect r, 0, 1, 0, 0, 200, 100
dir = value('CASE_DIR', , 'ENVIRONMENT')'/images/'

/* one column of the test picture per file: from the file at y 10, from
   its bytes at y 30 */
files = 'alpha.png alpha alpha.ico alpha.xpm plain.bmp plain.jpg'
handles = ''
do i = 1 to words(files)
    name = word(files, i)
    f = DW_pixmap_new_from_file(r, dir || name)
    file = dir || name
    if name = 'alpha' then file = file'.png'
    bytes = charin(file, 1, stream(file, 'c', 'query size'))
    call stream file, 'c', 'close'
    d = DW_pixmap_new_from_data(r, bytes)
    say name 'handles:' datatype(f, 'W') datatype(d, 'W') (f > 0) (d > 0),
        'sizes:' DW_pixmap_width(f) DW_pixmap_height(f) DW_pixmap_width(d) DW_pixmap_height(d)
    call DW_pixmap_bitblt r, 0, 20 * i, 10, 8, 4, 0, f, 0, 0
    call DW_pixmap_bitblt r, 0, 20 * i, 30, 8, 4, 0, d, 0, 0
    handles = handles f d
end
say 'bad images:' DW_pixmap_new_from_file(r, dir'none.png') DW_pixmap_new_from_file(r, ''),
    DW_pixmap_new_from_data(r, 'not an image') DW_pixmap_new_from_data(r, copies('00'x, 100))

/* the transparent colour: pink around a blue square, over yellow */
call DW_color_foreground_set !VANTEL.!DW_CLR_YELLOW
call DW_draw_rect r, 0, 1, 10, 60, 100, 20
k = DW_pixmap_new(r, 20, 10, 0)
call DW_color_foreground_set !VANTEL.!DW_CLR_PINK
call DW_draw_rect 0, k, 1, 0, 0, 20, 10
call DW_color_foreground_set !VANTEL.!DW_CLR_BLUE
call DW_draw_rect 0, k, 1, 5, 2, 5, 5
call DW_pixmap_set_transparent_color k, !VANTEL.!DW_CLR_PINK
call DW_pixmap_bitblt r, 0, 12, 62, 20, 10, 0, k, 0, 0
call DW_pixmap_set_transparent_color k, DW_rgb(0, 0, 255)
call DW_pixmap_bitblt r, 0, 42, 62, 20, 10, 0, k, 0, 0
call DW_pixmap_set_transparent_color k, !VANTEL.!DW_CLR_DEFAULT
call DW_pixmap_bitblt r, 0, 72, 62, 20, 10, 0, k, 0, 0

/* destroyed, invented and wrong-kind pixmaps */
gone = DW_pixmap_new(r, 10, 10, 0)
call DW_pixmap_destroy gone
call DW_pixmap_destroy gone
say 'destroyed:' DW_pixmap_width(gone) DW_pixmap_height(gone) 'invented:' DW_pixmap_width(99999),
    DW_pixmap_height(4294967295) 'render area:' DW_pixmap_width(r) 'none:' DW_pixmap_width(0)
call DW_color_foreground_set !VANTEL.!DW_CLR_BLACK
call DW_draw_rect r, gone, 1, 150, 60, 20, 20
call DW_draw_rect r, r, 1, 150, 60, 20, 20
call DW_draw_rect w, 0, 1, 150, 60, 20, 20
call DW_pixmap_bitblt r, 0, 150, 60, 20, 20, 0, gone, 0, 0
call DW_pixmap_bitblt r, gone, 150, 60, 20, 20, r, 0, 0, 0
again = DW_pixmap_new(r, 10, 10, 0)
say 'not reused:' (wordpos(again, handles gone k) = 0) (again > gone)
say 'sizes refused:' DW_pixmap_new(r, 0, 10, 0) DW_pixmap_new(r, 10, 0, 0) DW_pixmap_new(r, 40000, 10, 0),
    DW_pixmap_new(99999, 10, 10, 0) 'window 0:' (DW_pixmap_new(0, 10, 10, 0) > 0)

call DW_color_foreground_set !VANTEL.!DW_CLR_PINK
call DW_draw_point r, 0, 199, 99
say 'on screen:' snapwhen(0, 0, 200, 100, 199, 99, 'FF00FF')
/* per file: red, blended blue, transparent column, from the file and from the data */
do i = 1 to words(files)
    line = ''
    do y = 10 to 30 by 20
        line = line pixel(20 * i + 1, y + 1) pixel(20 * i + 4, y + 1) pixel(20 * i + 6, y + 1)
    end
    say word(files, i)':' looks(line)
end
say 'transparent pink:' pixel(13, 63) pixel(18, 65) pixel(23, 66)
say 'transparent blue:' pixel(43, 63) pixel(48, 65) pixel(53, 66)
say 'none:' pixel(73, 63) pixel(78, 65) pixel(83, 66)
say 'nothing drawn:' pixel(150, 60) pixel(169, 79)
call unsnap
exit 0

/* the colours of a line in words: red, blend (half blue on white), blue,
   white, green; what is none of them as it is */
looks: procedure expose snap_data snap_w
    parse arg line
    out = ''
    do i = 1 to words(line)
        c = word(line, i)
        select
            when near(c, 'FF0000', 40) then out = out 'red'
            when near(c, '7F7FFF', 3) then out = out 'blend'
            when near(c, '0000FF', 40) then out = out 'blue'
            when c = 'FFFFFF' then out = out 'white'
            when near(c, '00FF00', 40) then out = out 'green'
            otherwise out = out c
        end
    end
    return strip(out)
/*== expect
include: pixels events
stdout:
alpha.png handles: 1 1 1 1 sizes: 8 4 8 4
alpha handles: 1 1 1 1 sizes: 8 4 8 4
alpha.ico handles: 1 1 1 1 sizes: 8 4 8 4
alpha.xpm handles: 1 1 1 1 sizes: 8 4 8 4
plain.bmp handles: 1 1 1 1 sizes: 8 4 8 4
plain.jpg handles: 1 1 1 1 sizes: 8 4 8 4
bad images: 0 0 0 0
destroyed: 0 0 invented: 0 0 render area: 0 none: 0
not reused: 1 1
sizes refused: 0 0 0 0 window 0: 1
on screen: 1
alpha.png: red blend white red blend white
alpha: red blend white red blend white
alpha.ico: red blend white red blend white
alpha.xpm: red blue white red blue white
plain.bmp: red blue green red blue green
plain.jpg: red blue green red blue green
transparent pink: FFFF00 0000FF FFFF00
transparent blue: FF00FF FFFF00 FF00FF
none: FF00FF 0000FF FF00FF
nothing drawn: FFFFFF FFFFFF
==*/
