/* Stock regina without DW_LoadFuncs (HAVE_REXXCALLBACK stays 0), on a
   session bus of the case's own with snihost as the watcher and host: the
   taskbar icon registers as a StatusNotifierItem from libvantel.so, and
   the host's Activate and ContextMenu are queued and handed back by
   DW_main_iteration as text: the procedure, the carrier, the host's
   position, the button and the extra arguments, quoted. */
names = 'DW_init DW_window_new DW_box_new DW_box_pack_start DW_window_set_pos_size DW_window_show',
        'DW_taskbar_insert DW_taskbar_delete DW_main_iteration'
do i = 1 to words(names)
    if RxFuncAdd(word(names, i), 'vantel', word(names, i)) <> 0 then say 'not added:' word(names, i)
end
address system 'mktemp -d' with output stem tmp.
dir = tmp.1
say 'init:' DW_init() 'callback:' !VANTEL.!HAVE_REXXCALLBACK
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'Tray', 0)
box = DW_box_new(!VANTEL.!DW_VERT)
call DW_box_pack_start w, box, 0, 0, 1, 1, 0
call DW_window_show w
say 'watcher:' snistart(dir)
carrier = DW_taskbar_insert(box, 0, 'bubble', 'Clicked', 'one', , "it's")
say 'registered:' waitfor("snicount('item') = 1")
do k = 1 to 2
    parse value 'activate 7 8|context 9 10' with how.1 '|' how.2
    address system snihostcmd() '</dev/null >/dev/null 2>&1 &'
    event = ''
    call time 'R'
    do while event = '' & time('E') < 20
        event = DW_main_iteration()
    end
    say 'event:' changestr(carrier, event, 'CARRIER')
end
call DW_taskbar_delete carrier, 0
say 'unregistered:' waitfor("snicount('unregistered') = 1")
call snistop
'rm -rf' dir
exit 0

/* the host's call k, run in the background */
snihostcmd:
    return sni.host 'call' dir'/call'k '1' how.k

Clicked:
    say 'procedure called'
    return 0
/*== expect
runner: regina
include: sni files events
bus: private
stdout:
init: 0 callback: 0
watcher: 1
registered: 1
event: Clicked CARRIER,7,8,1,'one','',"it's"
event: Clicked CARRIER,9,10,2,'one','',"it's"
unregistered: 1
==*/
