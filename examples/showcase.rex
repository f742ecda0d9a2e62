/*
 * showcase.rex - a tour of Vantel: a window laid out with boxes, a group
 * box and a split bar, a button whose clicks are counted, and a timer that
 * updates the title every second.  Close the window (or press Quit) to end.
 *
 *     ./build/vantel examples/showcase.rex
 *
 * The constants of the package are elements of the stem !VANTEL., for
 * example !VANTEL.!DW_DESKTOP.  Event procedures see the program's state
 * through the stem app., which every procedure exposes.
 */
app. = ''
app.clicks = 0
app.seconds = 0

/* ---------------------------------------------------------------- */
/* 1. Start the toolkit                                              */
/* ---------------------------------------------------------------- */
if DW_init() \= 0 then do
    say 'showcase: no display to open a window on (is DISPLAY set?)'
    exit 1
end

/* ---------------------------------------------------------------- */
/* 2. The main window and its outer box                              */
/* ---------------------------------------------------------------- */
/* the frame flags are separate bits, so adding them combines them */
flags = !VANTEL.!DW_FCF_TITLEBAR + !VANTEL.!DW_FCF_SYSMENU + !VANTEL.!DW_FCF_SIZEBORDER,
      + !VANTEL.!DW_FCF_MINMAX + !VANTEL.!DW_FCF_TASKLIST
app.title = 'Vantel showcase'
app.window = DW_window_new(!VANTEL.!DW_DESKTOP, app.title, flags)

outer = DW_box_new(!VANTEL.!DW_VERT)
call DW_box_pack_start app.window, outer, 0, 0, !VANTEL.!DW_EXPAND_HORZ, !VANTEL.!DW_EXPAND_VERT, 4

/* ---------------------------------------------------------------- */
/* 3. Left pane: a group box with the click counter                  */
/* ---------------------------------------------------------------- */
left = DW_groupbox_new(!VANTEL.!DW_VERT, 'Counter', !VANTEL.!DW_FONT_BOLD)
app.count_text = DW_text_new('No clicks yet', 0)
call DW_box_pack_start left, app.count_text, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_SIZE_AUTO,,
                       !VANTEL.!DW_EXPAND_HORZ, !VANTEL.!DW_DONT_EXPAND_VERT, 4
app.button = DW_button_new('Click me', 100)
call DW_box_pack_start left, app.button, !VANTEL.!DW_SIZE_AUTO, 40,,
                       !VANTEL.!DW_EXPAND_HORZ, !VANTEL.!DW_DONT_EXPAND_VERT, 4

/* ---------------------------------------------------------------- */
/* 4. Right pane: a group box with a few lines of text               */
/* ---------------------------------------------------------------- */
right = DW_groupbox_new(!VANTEL.!DW_VERT, 'About')
lines = 'Boxes stack their items across or down.',
        '|Group boxes add a frame and a title.',
        '|Drag the split bar to resize the panes.',
        '|The title counts the seconds.'
do while lines \= ''
    parse var lines line '|' lines
    call DW_box_pack_start right, DW_text_new(line, 0), !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_SIZE_AUTO,,
                           !VANTEL.!DW_EXPAND_HORZ, !VANTEL.!DW_DONT_EXPAND_VERT, 2
end

/* ---------------------------------------------------------------- */
/* 5. The split bar holding both panes                               */
/* ---------------------------------------------------------------- */
split = DW_splitbar_new(!VANTEL.!DW_HORZ, left, right, 0)
call DW_box_pack_start outer, split, 0, 0, !VANTEL.!DW_EXPAND_HORZ, !VANTEL.!DW_EXPAND_VERT, 0
call DW_splitbar_set split, 40

/* ---------------------------------------------------------------- */
/* 6. Bottom row: a Quit button at the right                         */
/* ---------------------------------------------------------------- */
bottom = DW_box_new(!VANTEL.!DW_HORZ)
call DW_box_pack_end outer, bottom, 0, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_EXPAND_HORZ, !VANTEL.!DW_DONT_EXPAND_VERT, 0
quit = DW_button_new('Quit', 101)
call DW_box_pack_end bottom, quit, 90, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_DONT_EXPAND_HORZ, !VANTEL.!DW_DONT_EXPAND_VERT, 4

/* ---------------------------------------------------------------- */
/* 7. Events and the timer                                           */
/* ---------------------------------------------------------------- */
call DW_signal_connect app.button, !VANTEL.!DW_CLICKED_EVENT, 'Clicked'
call DW_signal_connect quit, !VANTEL.!DW_CLICKED_EVENT, 'Finish'
call DW_signal_connect app.window, !VANTEL.!DW_DELETE_EVENT, 'Finish'
timer = DW_timer_connect(1000, 'Tick')

/* ---------------------------------------------------------------- */
/* 8. Show the window and run until it is closed                     */
/* ---------------------------------------------------------------- */
call DW_window_set_pos_size app.window, 100, 100, 560, 300
call DW_window_show app.window
call DW_main

call DW_timer_disconnect timer
say 'Window' app.geometry 'closed after' app.seconds 'seconds and' app.clicks 'clicks.'
call DW_window_destroy app.window
exit 0

/* ---------------------------------------------------------------- */
/* Event procedures                                                  */
/* ---------------------------------------------------------------- */

/* the button was clicked: count it in the text */
Clicked: procedure expose app.
    app.clicks = app.clicks + 1
    call DW_window_set_text app.count_text, 'Clicked' app.clicks 'time'word('s', 1 + (app.clicks = 1))
    return 0

/* every second: show the running time in the title; 1 keeps the timer */
Tick: procedure expose app.
    app.seconds = app.seconds + 1
    call DW_window_set_text app.window, app.title '-' app.seconds 's'
    return 1

/* the window is being closed (or Quit was pressed): leave the main loop;
   1 keeps the window until the program destroys it */
Finish: procedure expose app.
    app.geometry = DW_window_get_pos_size(app.window)
    call DW_main_quit
    return 1
