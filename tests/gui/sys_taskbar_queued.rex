/* Stock regina without DW_LoadFuncs (HAVE_REXXCALLBACK stays 0): a real
   click on a docked taskbar icon is queued and DW_main_iteration hands it
   back as text: the procedure, the carrier, the position on the icon, the
   button and the extra arguments, quoted (an omitted one as ''). */
names = 'DW_init DW_window_new DW_box_new DW_box_pack_start DW_window_set_pos_size DW_window_show',
        'DW_taskbar_insert DW_main_iteration'
do i = 1 to words(names)
    if RxFuncAdd(word(names, i), 'vantel', word(names, i)) <> 0 then say 'not added:' word(names, i)
end
address system 'mktemp -d' with output stem tmp.
dir = tmp.1
say 'init:' DW_init() 'callback:' !VANTEL.!HAVE_REXXCALLBACK
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'Tray', 0)
box = DW_box_new(!VANTEL.!DW_VERT)
call DW_box_pack_start w, box, 0, 0, 1, 1, 0
call DW_window_set_pos_size w, 0, 0, 200, 100
call DW_window_show w
carrier = DW_taskbar_insert(box, 0, 'bubble', 'Clicked', 'one', , "it's")
say 'tray up:' traystart(dir)
say 'docked:' waitfor('docked() = 1')
call trayclick 1, 1
event = ''
call time 'R'
do while event = '' & time('E') < 5
    event = DW_main_iteration()
end
say 'event:' changestr(carrier, event, 'CARRIER')
say 'then: ['DW_main_iteration()']'
call traystop
'rm -rf' dir
exit 0

Clicked:
    say 'procedure called'
    return 0
/*== expect
runner: regina
wayland: skip the icon docks into an XEmbed tray, an X11 protocol (trayhost)
include: events files tray
stdout:
init: 0 callback: 0
tray up: 1
docked: 1
event: Clicked CARRIER,12,12,1,'one','',"it's"
then: []
==*/
