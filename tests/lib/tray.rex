/* A system tray for taskbar cases: trayhost (tests/helpers/trayhost.c, next
   to xsend), whose log says what docked where.  Internal routines, appended
   to a case by the test harness (expect key "include: tray files events"). */

/* traystart dir: starts the tray with its log in that folder; 1 once it
   owns the tray selection (sets tray.log and tray.pid) */
traystart:
    tray.log = arg(1)'/tray.log'
    tray.xsend = value('XSEND', , 'ENVIRONMENT')
    address system left(tray.xsend, lastpos('/', tray.xsend))'trayhost' tray.log '</dev/null >/dev/null 2>&1 &'
    tray.up = waitfor("wordpos('ready', filetext(tray.log)) > 0")
    parse value filetext(tray.log) with 'pid' tray.pid .
    return tray.up

/* traystop: ends the tray */
traystop:
    address system 'kill' tray.pid
    return

/* docked(): the number of icons docked now */
docked: procedure expose tray.
    t = filetext(tray.log)
    return countstr('0a'x'docked 0x', '0a'x || t) - countstr('undocked 0x', t)

/* dockline(n): the nth "docked" line: "docked WINDOW X Y WIDTH HEIGHT" */
dockline: procedure expose tray.
    t = '0a'x || filetext(tray.log)
    do arg(1)
        parse var t '0a'x'docked 0x' line '0a'x +0 t
    end
    return 'docked 0x'line

/* trayclick n, button: a real click in the middle of the nth docked icon */
trayclick: procedure expose tray.
    parse value dockline(arg(1)) with . . x y width height
    address system '"$VINPUT" move' x + width % 2 y + height % 2 'click' arg(2)
    return
