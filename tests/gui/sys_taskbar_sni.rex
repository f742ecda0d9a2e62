/* The taskbar icon as a StatusNotifierItem, on a session bus of the case's
   own with a watcher and host of the tests (snihost), driven by the host's
   calls alone (no input of a display system): the item registers with the
   icon's pixels (ARGB, the transparent corner too) and the bubble text as
   its tooltip; the host's Activate, ContextMenu and SecondaryActivate call
   the procedure with the carrier, the host's position, the buttons 1, 2 and
   3 and the extra arguments (an omitted one empty); the host about to show
   the item's menu calls it with button 2, and the menu it pops up then is
   the one the host gets (labels, a check item, a separator, a disabled
   item, a submenu; the items' handles are their ids, by which the host
   also reads their properties), whose items' clicks
   reach their procedures (a check item toggles) while ids that are no item
   of it do nothing, one by one and in groups (a group's clicks past 256
   refused); an item made while no watcher is there registers with
   the watcher that starts later;
   DW_taskbar_delete and destroying the carrier take the item off the bus. */
address system 'mktemp -d' with output stem tmp.
dir = tmp.1
call DW_init

w = DW_window_new(!VANTEL.!DW_DESKTOP, 'Tray', 0)
box = DW_box_new(!VANTEL.!DW_VERT)
call DW_box_pack_start w, box, 0, 0, 1, 1, 0
call DW_window_set_pos_size w, 0, 0, 200, 100
call DW_window_show w

clicks = 0
menuclicks = 0
quietmenu = 0
wantmenu = 0
/* a 24 by 24 blue square whose top left pixel is transparent */
xpm = '/* XPM */ static char *i[] = { "24 24 2 1", "  c None", "b c #3060C0",',
      '" 'copies('b', 23)'",' copies('"'copies('b', 24)'", ', 22) '"'copies('b', 24)'" };'
icon = DW_icon_load_from_data(xpm)
say 'watcher:' snistart(dir)
carrier = DW_taskbar_insert(box, icon, 'Vantel bubble', 'Clicked', 'one', , 'three')
say 'carrier:' (carrier > 0)
say 'registered:' waitfor("snicount('item') = 1")
say snilines('item')

say '-- the host clicks'
call press 'activate 100 200'
call press 'context 300 400'
call press 'secondary 5 6'

say '-- the host shows the menu'
wantmenu = 1
call showmenu 'menu'
wantmenu = 0
call menuclick '_Open'
call menuclick 'Check'
call menuclick 'Deep'
call showmenu 'layout'
/* a disabled item, a separator, the submenu's item, ids of nothing */
call snicall 1, 'click Off'
call snicall 1, 'event' hsep
call snicall 1, 'event' hmore
call snicall 1, 'event 7'
call snicall 1, 'event -1'
call snicall 1, 'event 2147483647'
call settle
say 'menu clicks:' menuclicks
/* the same by the group calls: the menu asked for again, two clicks at once */
wantmenu = 1
want = menuclicks + 2
t = snicall(1, 'group Check _Open')
wantmenu = 0
call waitfor 'menuclicks = want'
say strip(translate(t, ' ', '0a'x))
/* the host reads items' properties by id */
t = snicall(1, 'props Check')
say translate(strip(t, 'T', '0a'x), '|', '0a'x)
/* a group of 1000 clicks: the first 256 are taken, the others refused */
quietmenu = 1
t = snicall(1, 'flood _Open 1000')
say 'flood:' word(t, 1) word(t, 2) 'clicks:' menuclicks - want
quietmenu = 0
/* no new menu popped up: the host is told to fetch the one it has again */
call press 'menu'
parse value filetext(sni.out) with first '0a'x second '0a'x
say first '/' second

say '-- the watcher comes later'
call snistop
call DW_taskbar_delete carrier, icon
late = DW_taskbar_insert(box, 0, 'late')
say 'watcher:' snistart(dir)
say 'registered:' waitfor("snicount('item') = 1")
say snilines('item')

say '-- delete, destroy'
other = DW_taskbar_insert(box, icon, 'other')
say 'two:' waitfor("snicount('registered') = 2")
call DW_taskbar_delete late, 0
say 'deleted:' waitfor("snicount('unregistered') = 1")
call DW_window_destroy w
say 'destroyed:' waitfor("snicount('unregistered') = 2")
call snistop
'rm -rf' dir
exit 0

/* the icon's procedure: what it was called with; on button 2, while the
   case wants it, a menu popped up at the position */
Clicked:
    say 'clicked' (arg(1) = carrier) arg() '['arg(2) arg(3)'] button' arg(4) '['arg(5)'|'arg(6)'|'arg(7)']'
    clicks = clicks + 1
    if arg(4) = 2 & wantmenu then do
        menu = DW_menu_new(0)
        hopen = DW_menu_append_item(menu, '~Open', 101, 0, 1, 0, 0)
        hcheck = DW_menu_append_item(menu, 'Check', 102, 0, 1, 1, 0)
        hsep = DW_menu_append_item(menu, '', 0, 0, 1, 0, 0)
        hoff = DW_menu_append_item(menu, 'Off', 103, !VANTEL.!DW_MENU_DISABLED, 1, 0, 0)
        sub = DW_menu_new(0)
        hdeep = DW_menu_append_item(sub, 'Deep', 104, 0, 1, 0, 0)
        hmore = DW_menu_append_item(menu, 'More', 105, 0, 1, 0, sub)
        do i = 1 to 6
            item = word('open check sep off deep more', i)
            call DW_signal_connect value('h'item), !VANTEL.!DW_CLICKED_EVENT, 'MenuClicked', item
        end
        call DW_menu_popup menu, w, arg(2), arg(3)
    end
    return 0

MenuClicked:
    if \quietmenu then say 'menu item' arg(2) (arg(1) = value('h'arg(2)))
    menuclicks = menuclicks + 1
    return 0

/* press what: a host call on the item, once the procedure has been called */
press:
    want = clicks + 1
    call snicall 1, arg(1)
    call waitfor 'clicks = want'
    return

/* menuclick label: the host clicks the menu's item with that label */
menuclick:
    want = menuclicks + 1
    call snicall 1, 'click' arg(1)
    call waitfor 'menuclicks = want'
    return

/* showmenu how: the host's call ("menu" or "layout") and the menu it got,
   the items' ids given as the names of their handles */
showmenu:
    t = snicall(1, arg(1))
    do while t \= ''
        parse var t line '0a'x t
        if datatype(word(line, 1), 'W') & words(line) > 2 then do
            it = word(line, 1)
            n = '?'
            do i = 1 to 6
                k = word('open check sep off deep more', i)
                if value('h'k) = it then n = k
            end
            line = n subword(line, 2)
        end
        say line
    end
    return

/*== expect
include: sni files events
bus: private
stdout:
watcher: 1
carrier: 1
registered: 1
item ITEM tip=Vantel bubble icon=24*24 corner=00000000 centre=FF3060C0 menu=/MenuBar title=vantel

-- the host clicks
clicked 1 7 [100 200] button 1 [one||three]
clicked 1 7 [300 400] button 2 [one||three]
clicked 1 7 [5 6] button 3 [one||three]
-- the host shows the menu
clicked 1 7 [0 0] button 2 [one||three]
update 1
revision 2
open 1 standard _Open enabled=1 toggle= state=0 children=
check 1 standard Check enabled=1 toggle=checkmark state=0 children=
sep 1 separator  enabled=1 toggle= state=0 children=
off 1 standard Off enabled=0 toggle= state=0 children=
more 1 standard More enabled=1 toggle= state=0 children=submenu
deep 2 standard Deep enabled=1 toggle= state=0 children=
done
menu item open 1
menu item check 1
menu item deep 1
revision 2
open 1 standard _Open enabled=1 toggle= state=0 children=
check 1 standard Check enabled=1 toggle=checkmark state=1 children=
sep 1 separator  enabled=1 toggle= state=0 children=
off 1 standard Off enabled=0 toggle= state=0 children=
more 1 standard More enabled=1 toggle= state=0 children=submenu
deep 2 standard Deep enabled=1 toggle= state=0 children=
done
menu clicks: 3
clicked 1 7 [0 0] button 2 [one||three]
menu item check 1
menu item open 1
update [0] errors [2147483646] done
group 1 {'label': <'Check'>, 'enabled': <true>}|property (<'Check'>,)|missing refused|done
flood: errors 744 clicks: 256
clicked 1 7 [0 0] button 2 [one||three]
update 1 / revision 3
-- the watcher comes later
watcher: 1
registered: 1
item ITEM tip=late icon=0*0 corner=00000000 centre=00000000 menu=/MenuBar title=vantel

-- delete, destroy
two: 1
deleted: 1
destroyed: 1
==*/
