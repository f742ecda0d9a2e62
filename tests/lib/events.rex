/* Handling events while a case waits.  Internal routines, appended to a
   case by the test harness (expect key "include: events"). */

/* settle [seconds]: handles events for that long, so that windows map and
   draw; without an argument for settle_time seconds where the case has set
   that variable, else for 0.3 seconds (restarts the elapsed-time clock) */
settle:
    call time 'R'
    if arg(1) \= '' then settle.for = arg(1)
    else if symbol('settle_time') = 'VAR' then settle.for = settle_time
    else settle.for = 0.3
    do while time('E') < settle.for
        call DW_main_iteration
    end
    return

/* waitfor(expr): handles events until the expression (in the case's
   variables) is true: 1; 0 when it is still false after 20 seconds (a
   loaded machine can take that long), said on standard error too */
waitfor:
    parse arg waitexpr
    call time 'R'
    do while time('E') < 20
        interpret 'waitok =' waitexpr
        if waitok then return 1
        call DW_main_iteration
    end
    call lineout 'stderr', 'waitfor: still false after 20 s:' waitexpr
    return 0

/* mapped title: handles events until the display system shows the window
   of that title (an exact title; vinput), at most 20 seconds: a window
   maps once the program's main loop has drawn its first frame, which on
   Wayland and in a slow build comes well after DW_window_show, and a
   click before then reaches no window; 1 when it is shown (uses the stem
   mapped_rc.) */
mapped:
    call time 'R'
    do until time('E') > 20
        address system '"$VINPUT" shown "^'arg(1)'$"; echo $?' with output stem mapped_rc.
        if mapped_rc.1 = 0 then return 1
        call DW_main_iteration
    end
    call lineout 'stderr', 'mapped: no window' arg(1) 'shown in 20 s'
    return 0
