/* Looking at containers.  Internal routines, appended to a case by the
   test harness (expect key "include: containers"); walk reads the case's
   variable c (the container) and uses the stem walk. */

/* walk(flags): the titles of the container c's rows that match, in
   brackets; "..." after the first 19 when there are more */
walk:
    walk.s = ''
    walk.t = DW_container_query_start(c, arg(1))
    do walk.n = 1 while walk.t \= '' & walk.n < 20
        walk.s = walk.s walk.t
        walk.t = DW_container_query_next(c, arg(1))
    end
    if walk.t \= '' then walk.s = walk.s '...'
    return '['strip(walk.s)']'

/* shows(control, dx, width, colour): pixels of that colour in the strip
   of the control from dx on, width wide (include images too) */
shows: procedure
    parse arg sc, sdx, swidth, scolour
    parse value DW_window_get_pos_size(sc) with sx sy . sh
    return onscreen(sx + sdx, sy, swidth, sh, scolour)
