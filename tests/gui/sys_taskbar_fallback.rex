/* The taskbar icon moves between a StatusNotifierWatcher and an XEmbed
   tray (trayhost) on X11, on a session bus of the case's own: while the
   watcher holds the item the tray gets no icon; when the watcher goes the
   icon docks into the tray, where a real click reaches the procedure; when
   a watcher comes back it takes the item again and the tray loses the
   icon; DW_taskbar_delete ends the item. */
address system 'mktemp -d' with output stem tmp.
dir = tmp.1
call DW_init

w = DW_window_new(!VANTEL.!DW_DESKTOP, 'Tray', 0)
box = DW_box_new(!VANTEL.!DW_VERT)
call DW_box_pack_start w, box, 0, 0, 1, 1, 0
call DW_window_set_pos_size w, 0, 0, 200, 100
call DW_window_show w

clicks = 0
say 'tray up:' traystart(dir)
say 'watcher:' snistart(dir)
carrier = DW_taskbar_insert(box, 0, 'bubble', 'Clicked', 'x')
say 'registered:' waitfor("snicount('item') = 1")
call settle
say 'docked with a watcher:' docked()

say '-- the watcher goes'
call snistop
say 'docked:' waitfor('docked() = 1')
call trayclick 1, 1
call waitfor 'clicks = 1'

say '-- a watcher comes'
say 'watcher:' snistart(dir)
say 'registered:' waitfor("snicount('item') = 1")
say 'undocked:' waitfor('docked() = 0')

call DW_taskbar_delete carrier, 0
say 'unregistered:' waitfor("snicount('unregistered') = 1")
call DW_window_destroy w
call snistop
call traystop
'rm -rf' dir
exit 0

Clicked:
    say 'clicked' (arg(1) = carrier) '['arg(2) arg(3)'] button' arg(4) arg(5)
    clicks = clicks + 1
    return 0

/*== expect
include: sni tray files events
bus: private
wayland: skip the fallback docks into an XEmbed tray, an X11 protocol (trayhost)
stdout:
tray up: 1
watcher: 1
registered: 1
docked with a watcher: 0
-- the watcher goes
docked: 1
clicked 1 [12 12] button 1 x
-- a watcher comes
watcher: 1
registered: 1
undocked: 1
unregistered: 1
==*/
