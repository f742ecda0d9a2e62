/* Reading what is on the screen.  Internal routines, appended to a case by
   the test harness (expect key "include: pixels events"); they use the
   variables snap_* and the stem snaptmp. (stem tails would be read as the
   case's variables) */

/* area(title, width, height): a window at the top left corner of the
   screen that holds one render area of that size (not shown yet), as the
   two handles "window area"; screen and area coordinates are the same */
area:
    snap_win = DW_window_new(!VANTEL.!DW_DESKTOP, arg(1), 0)
    snap_area = DW_render_new(1)
    call DW_box_pack_start snap_win, snap_area, arg(2), arg(3), 1, 1, 0
    call DW_window_set_pos_size snap_win, 0, 0, arg(2), arg(3)
    return snap_win snap_area

/* snap x, y, width, height: a screenshot of that area of the screen
   (vinput's shot), read by pixel() */
snap:
    parse arg snap_x, snap_y, snap_w, snap_h
    if symbol('snap_file') \= 'VAR' then do
        address system 'mktemp' with output stem snaptmp.
        snap_file = snaptmp.1
    end
    address system '"$VINPUT" shot' snap_x snap_y snap_w snap_h 'rgb:'snap_file
    snap_data = charin(snap_file, 1, snap_w * snap_h * 3)
    call stream snap_file, 'c', 'close'
    return

/* pixel(x, y): the colour at x, y of the last snap (from its top left
   corner) as six hexadecimal digits RRGGBB */
pixel:
    return c2x(substr(snap_data, 1 + 3 * (arg(2) * snap_w + arg(1)), 3))

/* checkpixels list: says "<what> at x y is RRGGBB not RRGGBB" for each
   point of the list ("x y RRGGBB what|...") whose pixel in the last snap
   is not that colour */
checkpixels:
    parse arg snap_list
    do while snap_list \= ''
        parse var snap_list snap_cx snap_cy snap_want snap_what '|' snap_list
        if pixel(snap_cx, snap_cy) \= snap_want then
            say snap_what 'at' snap_cx snap_cy 'is' pixel(snap_cx, snap_cy) 'not' snap_want
    end
    return

/* snapwhen(x, y, width, height, px, py, colour): handles events and takes
   snaps of the area until the pixel at px, py is the colour: 1; 0 when it
   is not after 5 seconds.  A marker drawn last tells that the picture is
   on the screen. */
snapwhen:
    parse arg snap_ax, snap_ay, snap_aw, snap_ah, snap_px, snap_py, snap_want
    call time 'R'
    do forever
        call snap snap_ax, snap_ay, snap_aw, snap_ah
        if pixel(snap_px, snap_py) = snap_want then return 1
        if time('E') > 5 then return 0
        call DW_main_iteration
    end

/* near(colour, expected[, tolerance]): 1 when every channel of the colour
   (RRGGBB) is within the tolerance (default 8) of the expected one */
near:
    do snap_i = 1 to 5 by 2
        if abs(x2d(substr(arg(1), snap_i, 2)) - x2d(substr(arg(2), snap_i, 2))) > word(arg(3) 8, 1) then
            return 0
    end
    return 1

/* unsnap: removes the temporary file */
unsnap:
    if symbol('snap_file') = 'VAR' then address system 'rm -f' snap_file
    return
