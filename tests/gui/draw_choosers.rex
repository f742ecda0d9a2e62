/* The colour and the font chooser, answered with real keys by a helper in
   the background: cancelling gives the colour that was passed in and no
   font, choosing gives a direct colour and a font name, a chooser started
   with nothing shows the system's choice.  Timers keep ticking while a
   chooser is up. */
call DW_init
ticks = 0
call DW_timer_connect 20, 'Tick'
start = DW_rgb(10, 20, 30)
call answer '^Choose a colour$', 'Escape'
c = DW_color_choose(start)
call answer '^Choose a colour$', 'Escape'
say 'colour cancelled:' (c = start) (DW_color_choose(9) = 9) ticks_seen()
call answer '^Choose a colour$', 'alt+s'
say 'colour kept:' (DW_color_choose(start) = start)
call answer '^Choose a colour$', 'alt+s'
say 'palette colour chosen as it is:' DW_color_choose(!VANTEL.!DW_CLR_RED) '= red' DW_rgb(255, 0, 0)
call answer '^Choose a colour$', 'Right Return Return'
c = DW_color_choose(start)
say 'another colour chosen:' direct(c) (c \= start)
call answer '^Choose a colour$', 'alt+s'
say 'from the default colour:' direct(DW_color_choose(!VANTEL.!DW_CLR_DEFAULT))

call answer '^Choose a font$', 'Escape'
say 'font cancelled:' '"'DW_font_choose('12.Sans')'"' ticks_seen()
call answer '^Choose a font$', 'alt+s'
say 'font kept:' '"'DW_font_choose('12.Sans')'"'
call answer '^Choose a font$', 'alt+s'
none = DW_font_choose()
call answer '^Choose a font$', 'alt+s'
say 'no font given:' (none = DW_font_choose('')) '"'none'"'
call answer '^Choose a font$', 'Tab Down Return'
say 'moved down the list:' '"'DW_font_choose('12.Sans')'"'
exit 0

Tick:
    ticks = ticks + 1
    return 1

/* 1 when the timer ticked since the last time asked */
ticks_seen:
    seen = ticks > 0
    ticks = 0
    return seen

direct: return arg(1) >= 4026531840 & arg(1) <= 4294967295

/*== expect
include: xinput events
timeout: 120
stdout:
colour cancelled: 1 1 1
colour kept: 1
palette colour chosen as it is: 4026532095 = red 4026532095
another colour chosen: 1 1
from the default colour: 1
font cancelled: "" 1
font kept: "12.Sans"
~no font given: 1 "\d+\.\S.*"
~moved down the list: "12\.Sans Bold"
==*/
