/* The line a program asks to see comes to the top of the MLE, as the
   screen shows it: asked for before the window is shown, right after a
   large import (the view has not measured the new lines yet), inside
   freeze and thaw, and with word wrap.  The line asked for is a row of
   full blocks, every other line a short text, so the top of the MLE is
   dark only when that line is there. */
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'mle_scroll', 0)
call DW_window_set_pos_size w, 0, 0, 320, 200
m = DW_mle_new(1)
call DW_box_pack_start w, m, 0, 0, 1, 1, 0
block = copies('█', 60)

/* a table: how, lines before, the line to see */
steps = 'before the window is shown|1000 700',
     || '|after a large import|3000 2500',
     || '|inside freeze and thaw|3000 1800',
     || '|with word wrap|3000 2900'
do while steps \= ''
    parse var steps how '|' lines line '|' steps
    call DW_mle_delete m
    text = ''
    do i = 0 to lines - 1
        if i = line then text = text || block || '0a'x
        else text = text || 'line' i || '0a'x
    end
    if how = 'inside freeze and thaw' then call DW_mle_freeze m
    if how = 'with word wrap' then call DW_mle_set_word_wrap m, !VANTEL.!DW_WORD_WRAP
    call DW_mle_import m, text, 0
    call DW_mle_set_visible m, line
    if how = 'inside freeze and thaw' then call DW_mle_thaw m
    if how = 'before the window is shown' then do
        call DW_window_show w
        call waitfor 'onscreen()'
    end
    say how':' topdark()
end
exit 0

/* 1 when the MLE's top rows turn dark within 5 seconds (the events go on) */
topdark:
    call time 'R'
    do until time('E') > 5
        parse value DW_window_get_pos_size(m) with mx my mw mh
        address system '"$VINPUT" geometry "^mle_scroll$"' with output stem geo.
        parse var geo.1 wx wy .
        if datatype(wx, 'W') & mw > 40 then do
            call snap wx + mx + 8, wy + my + 4, mw - 40, 14
            dark = countstr('x', translate(snap_data, copies('x', 96) || copies(' ', 160), xrange('00'x, 'ff'x)))
            if dark > length(snap_data) / 3 then return 1
        end
        call DW_main_iteration
    end
    return 0

onscreen: procedure
    trace o
    '"$VINPUT" shown "^mle_scroll$"'
    return rc = 0
/*== expect
include: pixels events
stdout:
before the window is shown: 1
after a large import: 1
inside freeze and thaw: 1
with word wrap: 1
==*/
