/* Image files made in REXX.  Internal routines, appended to a case by the
   test harness (expect key "include: images"). */

/* bmp(width, height, red, green, blue): the bytes of a 24-bit BMP file of
   one colour (its header holds NUL bytes) */
bmp: procedure
    parse arg bw, bh, br, bg, bb
    rowbytes = (bw * 3 + 3) % 4 * 4
    pixels = copies(copies(d2c(bb) || d2c(bg) || d2c(br), bw) || copies('00'x, rowbytes - bw * 3), bh)
    return 'BM' || le(54 + length(pixels), 4) || le(0, 4) || le(54, 4),
        || le(40, 4) || le(bw, 4) || le(bh, 4) || le(1, 2) || le(24, 2),
        || le(0, 4) || le(length(pixels), 4) || le(2835, 4) || le(2835, 4) || le(0, 4) || le(0, 4),
        || pixels

/* le(n, bytes): n as a little-endian binary number of that many bytes */
le: procedure
    return reverse(right(d2c(arg(1)), arg(2), '00'x))

/* writefile(name, bytes): writes the bytes as the whole file */
writefile: procedure
    parse arg wf.name, wf.bytes
    address system 'rm -f "'wf.name'"'
    call charout wf.name, wf.bytes
    call charout wf.name
    return

/* onscreen(x, y, w, h, rrggbb): how many pixels of that colour the screen
   shows in the rectangle (a screenshot through vinput) */
onscreen: procedure
    parse arg sx, sy, sw, sh, colour
    address system '"$VINPUT" shot' sx sy sw sh 'txt:-' with output stem shot.
    found = 0
    do i = 1 to shot.0
        if pos('#'translate(colour)' ', translate(shot.i)) > 0 then found = found + 1
    end
    return found
