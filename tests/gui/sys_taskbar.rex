/* The taskbar icon docks into a real system tray (trayhost, a minimal
   XEmbed tray of the tests that owns _NET_SYSTEM_TRAY_S0), also one that
   starts after the icon was made; a real click on
   the docked icon calls the procedure with the carrier, the position on
   the icon, the button and the extra arguments (an omitted one empty);
   without a procedure (two arguments, or an empty fourth) nothing is
   connected; DW_taskbar_delete takes the icon out of the tray.  A handle
   that is no box (unknown, an icon, a pixmap, a menu, a button) gives 0:
   no carrier is made and nothing docks. */
address system 'mktemp -d' with output stem tmp.
dir = tmp.1
call DW_init

w = DW_window_new(!VANTEL.!DW_DESKTOP, 'Tray', 0)
box = DW_box_new(!VANTEL.!DW_VERT)
call DW_box_pack_start w, box, 0, 0, 1, 1, 0
call DW_window_set_pos_size w, 0, 0, 200, 100
call DW_window_show w

clicks = 0
/* an icon from XPM data: a 24 by 24 blue square */
xpm = '/* XPM */ static char *i[] = { "24 24 1 1", "b c #3060C0",' copies('"'copies('b', 24)'", ', 23) '"'copies('b', 24)'" };'
icon = DW_icon_load_from_data(xpm)
say 'icon:' (icon > 0)
carrier = DW_taskbar_insert(box, icon, 'Vantel bubble', 'Clicked', 'one', , 'three')
say 'carrier:' (carrier > 0)
/* the tray starts after the icon was made (as when a panel restarts) */
say 'tray up:' traystart(dir)
say 'docked:' waitfor('docked() = 1')
/* the icon's own image is what the tray shows */
call waitfor 'centre() = "3060C0"'
say 'shows the icon:' centre()
call clickicon 1, 1
call clickicon 1, 3
say 'clicks:' clicks

/* no procedure: docked, but a click calls nothing */
plain = DW_taskbar_insert(box, 0)
nameless = DW_taskbar_insert(box, 0, 'bubble', '', 'extra')
say 'three docked:' waitfor('docked() = 3')
call clickicon 2, 1
call clickicon 3, 1
call settle
say 'clicks:' clicks

say '-- delete'
call DW_taskbar_delete carrier, icon
say 'undocked:' waitfor("pos('undocked', filetext(tray.log)) > 0")
say 'left:' docked()
call DW_taskbar_delete plain, 0
call DW_taskbar_delete nameless, 0
say 'none left:' waitfor('docked() = 0')

say '-- not a box'
pixmap = DW_pixmap_new(box, 4, 4, 24)
menu = DW_menu_new(0)
button = DW_button_new('b', 0)
before = DW_box_new(0)
refused = ''
others = 77777 icon pixmap menu button
do i = 1 to words(others)
    refused = refused DW_taskbar_insert(word(others, i), icon, 'bubble', 'Clicked')
end
after = DW_box_new(0)
say 'refused:' strip(refused)
say 'no carrier made:' (after = before + 1)
good = DW_taskbar_insert(box, icon)
say 'one docked:' waitfor('docked() = 1')
call settle
say 'still one:' docked()
call DW_taskbar_delete good, icon
say 'none again:' waitfor('docked() = 0')
call tryeach "DW_taskbar_insert('x', 0)|DW_taskbar_insert(box, -1)|DW_taskbar_insert(box)"
call DW_window_destroy w
call traystop
'rm -rf' dir
exit 0

/* the click procedure: what it was called with */
Clicked:
    say 'clicked' (arg(1) = carrier) arg() '['arg(2) arg(3)'] button' arg(4) '['arg(5)'|'arg(6)'|'arg(7)']'
    clicks = clicks + 1
    return 0

/* clickicon n, button: a real click on the nth docked icon (X button 3,
   the right one, arrives as 2); waits for the click to arrive when a
   procedure takes it */
clickicon:
    want = clicks + 1
    call trayclick arg(1), arg(2)
    if arg(1) = 1 then call waitfor 'clicks = want'
    return

/* centre(): the colour in the middle of the first docked icon, as the X
   server has it (RRGGBB) */
centre: procedure expose tray.
    parse value dockline(1) with . . x y width height
    at = '1x1+' || (x + width % 2) || '+' || (y + height % 2)
    address system 'import -window root -crop' at '-depth 8 txt:- | tail -n 1',
        with output stem px.
    parse var px.1 '#' rgb .
    return left(rgb, 6)

/*== expect
include: events files try tray
wayland: skip the icon docks into an XEmbed tray, an X11 protocol (trayhost)
stdout:
icon: 1
carrier: 1
tray up: 1
docked: 1
shows the icon: 3060C0
clicked 1 7 [12 12] button 1 [one||three]
clicked 1 7 [12 12] button 2 [one||three]
clicks: 2
three docked: 1
clicks: 2
-- delete
undocked: 1
left: 2
none left: 1
-- not a box
refused: 0 0 0 0 0
no carrier made: 1
one docked: 1
still one: 1
none again: 1
DW_taskbar_insert('x', 0) -> error 40
DW_taskbar_insert(box, -1) -> error 40
DW_taskbar_insert(box) -> error 40
stderr:
>>>> Calling DW_TASKBAR_INSERT(*ERROR* Invalid "unsigned long" value of "x" in call to "DW_TASKBAR_INSERT".
) from thread 0
>>>> Calling DW_TASKBAR_INSERT(*ERROR* Invalid number for argument 1.) from thread 0
>>>> Calling DW_TASKBAR_INSERT(*ERROR* Invalid "unsigned long" value of "-1" in call to "DW_TASKBAR_INSERT".
) from thread 0
>>>> Calling DW_TASKBAR_INSERT(*ERROR* Invalid number for argument 2.) from thread 0
>>>> Calling DW_TASKBAR_INSERT(*ERROR* Not enough parameters in call to "DW_TASKBAR_INSERT". Minimum 2
) from thread 0
==*/
