/* The current colours are each thread's own: a thread that sets red and
   a red-on-green text background draws in them, while the main program,
   which set blue and no background before the thread started and sets
   nothing after it, still draws blue with no background.  Also a thread's
   colours start as the defaults (black, no background). */
call DW_init
parse value area('draw_threads', 60, 20) with w a
call DW_window_show w
call settle
call DW_color_foreground_set !VANTEL.!DW_CLR_WHITE
call DW_draw_rect a, 0, !VANTEL.!DW_DRAW_FILL, 0, 0, 60, 20
call DW_color_foreground_set DW_rgb(0, 0, 255)
call DW_color_background_set !VANTEL.!DW_CLR_DEFAULT
ev = DW_event_new()
call DW_thread_new 'painter', ev, a
say 'painted:' DW_event_wait(ev, 4294967295)
/* the main program's own: blue, no background behind text */
call DW_draw_rect a, 0, !VANTEL.!DW_DRAW_FILL, 20, 0, 20, 20
call DW_draw_text a, 0, 42, 2, 'x'
say 'drawn:' snapwhen(0, 0, 60, 20, 30, 10, '0000FF')
say 'thread, main, thread''s default:' pixel(10, 10) pixel(30, 10) pixel(50, 18)
/* no background behind the main program's text: white around the glyph */
say 'no background behind main''s text:' pixel(42, 2)
call unsnap
exit 0

painter: procedure
    parse arg ev, a
    call DW_color_foreground_set DW_rgb(255, 0, 0)
    call DW_color_background_set DW_rgb(0, 255, 0)
    call DW_draw_rect a, 0, 1, 0, 0, 20, 20      /* filled */
    /* a second thread's colours start as the defaults */
    ev2 = DW_event_new()
    call DW_thread_new 'fresh', ev2, a
    call DW_event_wait ev2, 4294967295
    call DW_event_post ev
    return

fresh: procedure
    parse arg ev, a
    call DW_draw_rect a, 0, 1, 40, 16, 20, 4
    call DW_event_post ev
    return
/*== expect
include: pixels events
stdout:
painted: 0
drawn: 1
thread, main, thread's default: FF0000 0000FF 000000
no background behind main's text: FFFFFF
==*/
