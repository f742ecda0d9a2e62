/* Stock regina without DW_LoadFuncs (HAVE_REXXCALLBACK stays 0), on a
   session bus of the case's own with snihost as the watcher and host: the
   taskbar icon registers as a StatusNotifierItem from libvantel.so, and
   the host's Activate and ContextMenu are queued and handed back by
   DW_main_iteration as text: the procedure, the carrier, the host's
   position, the button and the extra arguments, quoted.  The host about to
   show the menu waits while the program takes the queued right click and
   pops up its menu, and then gets that menu; a click on its item comes
   back queued too. */
names = 'DW_init DW_window_new DW_box_new DW_box_pack_start DW_window_set_pos_size DW_window_show',
        'DW_taskbar_insert DW_taskbar_delete DW_main_iteration DW_menu_new DW_menu_append_item',
        'DW_menu_popup DW_signal_connect'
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
    address system snihostcmd(k) '</dev/null >/dev/null 2>&1 &'
    say 'event:' changestr(carrier, nextevent(), 'CARRIER')
end
/* the host asks for the menu; the program pops it up from the queued press */
how.3 = 'menu'
address system snihostcmd(3) '</dev/null >/dev/null 2>&1 &'
say 'event:' changestr(carrier, nextevent(), 'CARRIER')
menu = DW_menu_new(0)
open = DW_menu_append_item(menu, '~Open', 101, 0, 1, 0, 0)
call DW_signal_connect open, !VANTEL.!DW_CLICKED_EVENT, 'Chosen', 'open'
call DW_menu_popup menu, w, 0, 0
call time 'R'
do while pos('done', filetext(dir'/call3')) = 0 & time('E') < 20
    event = DW_main_iteration()
    if event \= '' then say 'unexpected:' event
end
t = filetext(dir'/call3')
say 'host:' translate(strip(changestr(open, t, 'OPEN'), 'T', '0a'x), '|', '0a'x)
how.4 = 'click _Open'
address system snihostcmd(4) '</dev/null >/dev/null 2>&1 &'
say 'event:' changestr(open, nextevent(), 'OPEN')
call DW_taskbar_delete carrier, 0
say 'unregistered:' waitfor("snicount('unregistered') = 1")
call snistop
'rm -rf' dir
exit 0

/* snihostcmd(k): the host's call k, to be run in the background */
snihostcmd:
    return sni.host 'call' dir'/call'arg(1) '1' value('how.'arg(1))

/* nextevent(): the next event DW_main_iteration hands over */
nextevent:
    event = ''
    call time 'R'
    do while event = '' & time('E') < 20
        event = DW_main_iteration()
    end
    return event

Clicked:
Chosen:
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
event: Clicked CARRIER,0,0,2,'one','',"it's"
host: update 1|revision 2|OPEN 1 standard _Open enabled=1 toggle= state=0 children=|done
event: Chosen OPEN,'open'
unregistered: 1
==*/
