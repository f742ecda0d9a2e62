/* Every kind of item the designer offers, in one window */
/*@designer design
1 window 0 name=main title="Every family" width=640 height=480 flags="TITLEBAR SYSMENU SIZEBORDER MINMAX TASKLIST" tooltip="" on.DELETE=Main_Close
2 menubar 1 name=menubar1
3 menuitem 2 name=item1 text="~File" id=0 checkable=0
4 menuitem 3 name=item2 text="~Quit" id=101 checkable=0 on.CLICKED=Item2_Clicked
5 menuitem 3 name=item3 text="~Wrap" id=102 checkable=1
6 timer 1 name=timer1 interval=500 on.TICK=Timer1_Tick
7 vbox 1 name=box1 width=-1 height=-1 hexpand=1 vexpand=1 pad=2 packend=0
8 hbox 7 name=box2 width=-1 height=-1 hexpand=1 vexpand=0 pad=2 packend=0
9 groupbox 8 name=group1 orient=vertical title=Buttons width=-1 height=-1 hexpand=1 vexpand=1 pad=2 packend=0
10 button 9 name=button1 text="~Press" id=1 colour="" font="" tooltip="" width=-1 height=-1 hexpand=1 vexpand=0 pad=2 packend=0 on.CLICKED=Button1_Clicked
11 checkbox 9 name=check1 text=Check id=2 checked=1 tooltip="" width=-1 height=-1 hexpand=1 vexpand=0 pad=2 packend=0
12 radiobutton 9 name=radio1 text=One id=3 checked=1 tooltip="" width=-1 height=-1 hexpand=1 vexpand=0 pad=2 packend=0
13 radiobutton 9 name=radio2 text=Two id=4 checked=0 tooltip="" width=-1 height=-1 hexpand=1 vexpand=0 pad=2 packend=0
14 groupbox 8 name=group2 orient=vertical title=Values width=-1 height=-1 hexpand=1 vexpand=1 pad=2 packend=0
15 entryfield 14 name=entry1 text=typed id=5 password=0 limit=20 font="" tooltip="" width=-1 height=-1 hexpand=1 vexpand=0 pad=2 packend=0
16 entryfield 14 name=entry2 text="" id=6 password=1 limit=0 font="" tooltip="" width=-1 height=-1 hexpand=1 vexpand=0 pad=2 packend=0
17 spinbutton 14 name=spin1 text=5 id=7 lower=0 upper=10 tooltip="" width=-1 height=-1 hexpand=1 vexpand=0 pad=2 packend=0 on.VALUE_CHANGED=Spin1_Changed
18 slider 14 name=slider1 orient=horizontal increments=11 position=3 id=8 tooltip="" width=-1 height=-1 hexpand=1 vexpand=0 pad=2 packend=0
19 percent 14 name=percent1 position=40 id=9 tooltip="" width=-1 height=-1 hexpand=1 vexpand=0 pad=2 packend=0
20 calendar 8 name=calendar1 id=10 tooltip="" width=-1 height=-1 hexpand=1 vexpand=0 pad=2 packend=0
21 notebook 7 name=notebook1 tabs=top width=-1 height=-1 hexpand=1 vexpand=1 pad=2 packend=0
22 page 21 name=page1 title=Lists
23 splitbar 22 name=split1 orient=horizontal percent=40 width=-1 height=-1 hexpand=1 vexpand=1 pad=2 packend=0
24 listbox 23 name=list1 id=11 multiple=0 items="alpha|beta|gamma" font="" tooltip="" width=-1 height=-1 hexpand=1 vexpand=1 pad=2 packend=0 on.LIST_SELECT=List1_Selected
25 combobox 23 name=combo1 text=one id=12 items="one|two" tooltip="" width=-1 height=-1 hexpand=1 vexpand=0 pad=2 packend=0
26 page 21 name=page2 title=Trees
27 tree 26 name=tree1 id=13 items="root|other" tooltip="" width=-1 height=-1 hexpand=1 vexpand=1 pad=2 packend=0
28 container 26 name=table1 id=14 multiple=1 columns="Name|Size" tooltip="" width=-1 height=-1 hexpand=1 vexpand=1 pad=2 packend=0
29 filesystem 26 name=files1 id=15 multiple=0 columns="Name|Size" tooltip="" width=-1 height=-1 hexpand=1 vexpand=1 pad=2 packend=0
30 page 21 name=page3 title=Text
31 scrollbox 30 name=scroll1 orient=vertical width=-1 height=-1 hexpand=1 vexpand=1 pad=2 packend=0
32 text 31 name=label1 text="A text" id=16 colour="9 16" font="" tooltip="" width=-1 height=-1 hexpand=1 vexpand=0 pad=2 packend=0
33 status 31 name=status1 text=Status id=17 colour="" font="" tooltip="" width=-1 height=-1 hexpand=1 vexpand=0 pad=2 packend=0
34 mle 30 name=edit1 id=18 text="Lines of text" wrap=1 font="" tooltip="" width=-1 height=-1 hexpand=1 vexpand=1 pad=2 packend=0
35 page 21 name=page4 title=Other
36 render 35 name=area1 id=19 tooltip="" width=100 height=60 hexpand=1 vexpand=1 pad=2 packend=0 on.EXPOSE=Area1_Draw
37 bitmap 35 name=bitmap1 id=20 file="" tooltip="" width=-1 height=-1 hexpand=1 vexpand=0 pad=2 packend=0
38 html 35 name=html1 id=21 url="" width=-1 height=-1 hexpand=1 vexpand=1 pad=2 packend=0
@*/
/*@designer main@*/
ui. = ''
if DW_init() \= 0 then do
    say 'no display to open a window on'
    exit 1
end
call Build_main
call DW_window_show ui.main
call DW_main
exit 0
/*@designer end@*/
/*@designer build@*/
/* makes the window and its controls: ui.NAME holds the handle of each */
Build_main: procedure expose ui. !VANTEL.
    ui.main = DW_window_new(!VANTEL.!DW_DESKTOP, 'Every family', !VANTEL.!DW_FCF_TITLEBAR + !VANTEL.!DW_FCF_SYSMENU + !VANTEL.!DW_FCF_SIZEBORDER + !VANTEL.!DW_FCF_MINMAX + !VANTEL.!DW_FCF_TASKLIST)
    ui.menubar1 = DW_menubar_new(ui.main)
    ui.item1_menu = DW_menu_new(0)
    ui.item2 = DW_menu_append_item(ui.item1_menu, '~Quit', 101, 0, 1, 0, 0)
    call DW_signal_connect ui.item2, !VANTEL.!DW_CLICKED_EVENT, 'Item2_Clicked'
    ui.item3 = DW_menu_append_item(ui.item1_menu, '~Wrap', 102, 0, 1, 1, 0)
    ui.item1 = DW_menu_append_item(ui.menubar1, '~File', 0, 0, 1, 0, ui.item1_menu)
    ui.timer1 = DW_timer_connect(500, 'Timer1_Tick')
    ui.box1 = DW_box_new(!VANTEL.!DW_VERT)
    ui.box2 = DW_box_new(!VANTEL.!DW_HORZ)
    ui.group1 = DW_groupbox_new(!VANTEL.!DW_VERT, 'Buttons')
    ui.button1 = DW_button_new('~Press', 1)
    call DW_box_pack_start ui.group1, ui.button1, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_EXPAND_HORZ, !VANTEL.!DW_DONT_EXPAND_VERT, 2
    call DW_signal_connect ui.button1, !VANTEL.!DW_CLICKED_EVENT, 'Button1_Clicked'
    ui.check1 = DW_checkbox_new('Check', 2)
    call DW_checkbox_set ui.check1, 1
    call DW_box_pack_start ui.group1, ui.check1, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_EXPAND_HORZ, !VANTEL.!DW_DONT_EXPAND_VERT, 2
    ui.radio1 = DW_radiobutton_new('One', 3)
    call DW_checkbox_set ui.radio1, 1
    call DW_box_pack_start ui.group1, ui.radio1, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_EXPAND_HORZ, !VANTEL.!DW_DONT_EXPAND_VERT, 2
    ui.radio2 = DW_radiobutton_new('Two', 4)
    call DW_box_pack_start ui.group1, ui.radio2, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_EXPAND_HORZ, !VANTEL.!DW_DONT_EXPAND_VERT, 2
    call DW_box_pack_start ui.box2, ui.group1, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_EXPAND_HORZ, !VANTEL.!DW_EXPAND_VERT, 2
    ui.group2 = DW_groupbox_new(!VANTEL.!DW_VERT, 'Values')
    ui.entry1 = DW_entryfield_new('typed', 5)
    call DW_entryfield_set_limit ui.entry1, 20
    call DW_box_pack_start ui.group2, ui.entry1, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_EXPAND_HORZ, !VANTEL.!DW_DONT_EXPAND_VERT, 2
    ui.entry2 = DW_entryfield_password_new('', 6)
    call DW_box_pack_start ui.group2, ui.entry2, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_EXPAND_HORZ, !VANTEL.!DW_DONT_EXPAND_VERT, 2
    ui.spin1 = DW_spinbutton_new('5', 7)
    call DW_spinbutton_set_limits ui.spin1, 10, 0
    call DW_box_pack_start ui.group2, ui.spin1, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_EXPAND_HORZ, !VANTEL.!DW_DONT_EXPAND_VERT, 2
    call DW_signal_connect ui.spin1, !VANTEL.!DW_VALUE_CHANGED_EVENT, 'Spin1_Changed'
    ui.slider1 = DW_slider_new(!VANTEL.!DW_HORZ, 11, 8)
    call DW_slider_set_pos ui.slider1, 3
    call DW_box_pack_start ui.group2, ui.slider1, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_EXPAND_HORZ, !VANTEL.!DW_DONT_EXPAND_VERT, 2
    ui.percent1 = DW_percent_new(9)
    call DW_percent_set_pos ui.percent1, 40
    call DW_box_pack_start ui.group2, ui.percent1, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_EXPAND_HORZ, !VANTEL.!DW_DONT_EXPAND_VERT, 2
    call DW_box_pack_start ui.box2, ui.group2, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_EXPAND_HORZ, !VANTEL.!DW_EXPAND_VERT, 2
    ui.calendar1 = DW_calendar_new(10)
    call DW_box_pack_start ui.box2, ui.calendar1, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_EXPAND_HORZ, !VANTEL.!DW_DONT_EXPAND_VERT, 2
    call DW_box_pack_start ui.box1, ui.box2, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_EXPAND_HORZ, !VANTEL.!DW_DONT_EXPAND_VERT, 2
    ui.notebook1 = DW_notebook_new(0, !VANTEL.!DW_TAB_TO_TOP)
    ui.page1_page = DW_notebook_page_new(ui.notebook1, 0, !VANTEL.!DW_PAGE_TO_BACK)
    call DW_notebook_page_set_text ui.notebook1, ui.page1_page, 'Lists'
    ui.page1 = DW_box_new(!VANTEL.!DW_VERT)
    call DW_notebook_pack ui.notebook1, ui.page1_page, ui.page1
    ui.list1 = DW_listbox_new(11, 0)
    call DW_listbox_append ui.list1, 'alpha'
    call DW_listbox_append ui.list1, 'beta'
    call DW_listbox_append ui.list1, 'gamma'
    call DW_signal_connect ui.list1, !VANTEL.!DW_LIST_SELECT_EVENT, 'List1_Selected'
    ui.combo1 = DW_combobox_new('one', 12)
    call DW_listbox_append ui.combo1, 'one'
    call DW_listbox_append ui.combo1, 'two'
    ui.split1 = DW_splitbar_new(!VANTEL.!DW_HORZ, ui.list1, ui.combo1, 0)
    call DW_splitbar_set ui.split1, 40
    call DW_box_pack_start ui.page1, ui.split1, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_EXPAND_HORZ, !VANTEL.!DW_EXPAND_VERT, 2
    ui.page2_page = DW_notebook_page_new(ui.notebook1, 0, !VANTEL.!DW_PAGE_TO_BACK)
    call DW_notebook_page_set_text ui.notebook1, ui.page2_page, 'Trees'
    ui.page2 = DW_box_new(!VANTEL.!DW_VERT)
    call DW_notebook_pack ui.notebook1, ui.page2_page, ui.page2
    ui.tree1 = DW_tree_new(13)
    call DW_tree_insert ui.tree1, 'root'
    call DW_tree_insert ui.tree1, 'other'
    call DW_box_pack_start ui.page2, ui.tree1, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_EXPAND_HORZ, !VANTEL.!DW_EXPAND_VERT, 2
    ui.table1 = DW_container_new(14, 1)
    flags.1 = !VANTEL.!DW_CFA_STRING; titles.1 = 'Name'
    flags.2 = !VANTEL.!DW_CFA_STRING; titles.2 = 'Size'
    flags.0 = 2; titles.0 = 2
    call DW_container_setup ui.table1, 'flags.', 'titles.'
    call DW_box_pack_start ui.page2, ui.table1, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_EXPAND_HORZ, !VANTEL.!DW_EXPAND_VERT, 2
    ui.files1 = DW_container_new(15, 0)
    flags.1 = !VANTEL.!DW_CFA_STRING; titles.1 = 'Size'
    flags.0 = 1; titles.0 = 1
    call DW_filesystem_setup ui.files1, 'flags.', 'titles.'
    call DW_box_pack_start ui.page2, ui.files1, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_EXPAND_HORZ, !VANTEL.!DW_EXPAND_VERT, 2
    ui.page3_page = DW_notebook_page_new(ui.notebook1, 0, !VANTEL.!DW_PAGE_TO_BACK)
    call DW_notebook_page_set_text ui.notebook1, ui.page3_page, 'Text'
    ui.page3 = DW_box_new(!VANTEL.!DW_VERT)
    call DW_notebook_pack ui.notebook1, ui.page3_page, ui.page3
    ui.scroll1 = DW_scrollbox_new(!VANTEL.!DW_VERT)
    ui.label1 = DW_text_new('A text', 16)
    call DW_window_set_color ui.label1, 9, 16
    call DW_box_pack_start ui.scroll1, ui.label1, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_EXPAND_HORZ, !VANTEL.!DW_DONT_EXPAND_VERT, 2
    ui.status1 = DW_status_text_new('Status', 17)
    call DW_box_pack_start ui.scroll1, ui.status1, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_EXPAND_HORZ, !VANTEL.!DW_DONT_EXPAND_VERT, 2
    call DW_box_pack_start ui.page3, ui.scroll1, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_EXPAND_HORZ, !VANTEL.!DW_EXPAND_VERT, 2
    ui.edit1 = DW_mle_new(18)
    call DW_mle_import ui.edit1, 'Lines of text', 0
    call DW_mle_set_word_wrap ui.edit1, 1
    call DW_box_pack_start ui.page3, ui.edit1, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_EXPAND_HORZ, !VANTEL.!DW_EXPAND_VERT, 2
    ui.page4_page = DW_notebook_page_new(ui.notebook1, 0, !VANTEL.!DW_PAGE_TO_BACK)
    call DW_notebook_page_set_text ui.notebook1, ui.page4_page, 'Other'
    ui.page4 = DW_box_new(!VANTEL.!DW_VERT)
    call DW_notebook_pack ui.notebook1, ui.page4_page, ui.page4
    ui.area1 = DW_render_new(19)
    call DW_box_pack_start ui.page4, ui.area1, 100, 60, !VANTEL.!DW_EXPAND_HORZ, !VANTEL.!DW_EXPAND_VERT, 2
    call DW_signal_connect ui.area1, !VANTEL.!DW_EXPOSE_EVENT, 'Area1_Draw'
    ui.bitmap1 = DW_bitmap_new(20)
    call DW_box_pack_start ui.page4, ui.bitmap1, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_EXPAND_HORZ, !VANTEL.!DW_DONT_EXPAND_VERT, 2
    ui.html1 = DW_html_new(21)
    call DW_box_pack_start ui.page4, ui.html1, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_EXPAND_HORZ, !VANTEL.!DW_EXPAND_VERT, 2
    call DW_box_pack_start ui.box1, ui.notebook1, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_EXPAND_HORZ, !VANTEL.!DW_EXPAND_VERT, 2
    call DW_box_pack_start ui.main, ui.box1, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_EXPAND_HORZ, !VANTEL.!DW_EXPAND_VERT, 2
    call DW_window_set_size ui.main, 640, 480
    call DW_signal_connect ui.main, !VANTEL.!DW_DELETE_EVENT, 'Main_Close'
    return
/*@designer end@*/

/*@designer event Main_Close@*/
Main_Close: procedure expose ui. !VANTEL.
    parse arg window
    call DW_main_quit
    return 0
/*@designer end@*/

/*@designer event Item2_Clicked@*/
Item2_Clicked: procedure expose ui. !VANTEL.
    parse arg window
    call DW_main_quit
    return 0
/*@designer end@*/

/*@designer event Timer1_Tick@*/
Timer1_Tick: procedure expose ui. !VANTEL.
    call DW_percent_set_pos ui.percent1, Helper()
    return 1
/*@designer end@*/

/*@designer event Button1_Clicked@*/
Button1_Clicked: procedure expose ui. !VANTEL.
    parse arg window
    return 0
/*@designer end@*/

/*@designer event Spin1_Changed@*/
Spin1_Changed: procedure expose ui. !VANTEL.
    parse arg window, value
    return 0
/*@designer end@*/

/*@designer event List1_Selected@*/
List1_Selected: procedure expose ui. !VANTEL.
    parse arg window, index
    return 0
/*@designer end@*/

/*@designer event Area1_Draw@*/
Area1_Draw: procedure expose ui. !VANTEL.
    parse arg window, x, y, width, height
    return 0
/*@designer end@*/

/* written by hand, outside the designer's regions: kept as it stands */
Helper: procedure
    return 50
