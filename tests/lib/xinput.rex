/* Real input through vinput ($VINPUT, tests/vinput.py: X11 or Wayland),
   each followed by settle (include "events" too).  Internal routines,
   appended to a case by the test harness (expect key "include: xinput
   events"). */

/* click x, y[, 'ctrl']: moves the pointer to the screen position (whole
   pixels) and clicks the left button, with ctrl held if asked; settles */
click:
    if arg(3) = 'ctrl' then '"$VINPUT" move' trunc(arg(1)) trunc(arg(2)) 'keydown ctrl click 1 keyup ctrl'
    else '"$VINPUT" move' trunc(arg(1)) trunc(arg(2)) 'click 1'
    call settle
    return

/* clickin title, x, y: a left click at x, y inside the window of that
   title (on Wayland, where windows may overlap, raised first); settles */
clickin:
    '"$VINPUT" move-in "^'arg(1)'$"' trunc(arg(2)) trunc(arg(3)) 'click 1'
    call settle
    return

/* drawn x, y, width, height: handles events until the screen's area is no
   longer plain (a menu that pops up there has drawn its texts), at most 5
   seconds; 1 when it is drawn.  plain x, y, width, height: the same until
   the area is plain again (a menu that closed is gone from the screen) */
drawn:
    return area_plain(0, arg(1), arg(2), arg(3), arg(4)) = 0

plain:
    return area_plain(1, arg(1), arg(2), arg(3), arg(4))

area_plain:
    parse arg area.want, area.x, area.y, area.w, area.h
    call time 'R'
    do forever
        address system '"$VINPUT" shot' area.x area.y area.w area.h 'png:- | convert png:- -colorspace gray',
            '-format "%[fx:standard_deviation]" info:' with output stem area_sd.
        area.plain = \datatype(area_sd.1, 'N')
        if \area.plain then area.plain = area_sd.1 <= 0.05
        if area.plain = area.want | time('E') > 5 then return area.plain
        call DW_main_iteration
    end

/* key name: presses and releases the key (an X keysym name, "ctrl+a" for
   a combination); settles */
key:
    '"$VINPUT" key' arg(1)
    call settle
    return

/* answer pattern, key[, file]: presses the key once on the window whose
   title matches the pattern (a regular expression), from a process in the
   background, so that a modal box the case then waits in gets real input.
   The key goes in once the window is shown and has the input focus; the
   window's title is appended to the file if one is named.  Nothing is
   pressed twice: a second key could reach the next box.  The helper says
   on standard error when no such window shows within 20 seconds, or when it
   is still there 20 seconds after the key. */
answer:
    parse arg answer.pattern, answer.key, answer.file
    answer.note = ''
    if answer.file \= '' then answer.note = '"$VINPUT" title "'answer.pattern'" >>"'answer.file'";'
    '(if ! "$VINPUT" wait "'answer.pattern'" 2>/dev/null; then',
    'echo "answer: no window' answer.pattern 'shown in 20 s" >&2; exit; fi;',
    answer.note,
    '"$VINPUT" focus "'answer.pattern'" key' answer.key';',
    '"$VINPUT" gone "'answer.pattern'" 2>/dev/null ||',
    'echo "answer: window' answer.pattern 'still there 20 s after' answer.key'" >&2) &'
    return
