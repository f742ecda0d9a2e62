/*
 * showcase.rex - a tour of Vantel.  One window with a menu bar and a
 * notebook, one page per family of controls:
 *
 *   Boxes    boxes, a group box and a split bar, a button whose clicks
 *            are counted
 *   Buttons  check box, radio buttons, entry field, spin button, slider
 *            and percent bar; every change is reported in the status line;
 *            "Work in the background" counts primes on a thread of its own,
 *            which moves the percent bar while the window stays responsive
 *   Lists    a list box filled from a stem, and the listbox selector with
 *            a button that prints the selector's indicator stem
 *   Tree     a tree whose items carry data
 *   Text     a multi-line edit with search and size
 *   Files    the current directory in a filesystem view (icons, sizes,
 *            dates and times) under a bitmap; Enter or a double click on a
 *            row, a right click and a click on a column title are reported
 *   Drawing  a render area with a live chart drawn from a timer into a
 *            pixmap and copied onto the area; a click marks the spot under
 *            the pointer; the colour and font choosers restyle the chart
 *   Help     a help page in an HTML view
 *
 * File > Open file... picks a file with the file chooser and shows it on
 * the Text page; Edit > Copy puts the text of that page on the clipboard.
 * A timer updates the title every second.  The menu bar switches pages,
 * toggles the seconds in the title and ends the program; so do closing the
 * window and the Quit button.
 *
 *     ./build/vantel examples/showcase.rex
 *
 * The constants of the package are elements of the stem !VANTEL., for
 * example !VANTEL.!DW_DESKTOP.  Event procedures see the program's state
 * through the stem app., which every procedure exposes (the selector's
 * stems, names. and shown., are exposed too: the selector writes them).
 * Stem tails are variables too: app.find would mean app.<value of find>,
 * so the program keeps its plain variables apart from its tails.
 */
app. = ''
app.clicks = 0
app.seconds = 0
app.ticking = 1

/* ---------------------------------------------------------------- */
/* 1. Start the toolkit                                              */
/* ---------------------------------------------------------------- */
if DW_init() \= 0 then do
    say 'showcase: no display to open a window on (is DISPLAY set?)'
    exit 1
end
/* short names for the packing constants used everywhere below */
auto = !VANTEL.!DW_SIZE_AUTO
grow = !VANTEL.!DW_EXPAND_HORZ
keep = !VANTEL.!DW_DONT_EXPAND_HORZ

/* ---------------------------------------------------------------- */
/* 2. The main window, its outer box and the notebook                */
/* ---------------------------------------------------------------- */
/* the frame flags are separate bits, so adding them combines them */
flags = !VANTEL.!DW_FCF_TITLEBAR + !VANTEL.!DW_FCF_SYSMENU + !VANTEL.!DW_FCF_SIZEBORDER,
      + !VANTEL.!DW_FCF_MINMAX + !VANTEL.!DW_FCF_TASKLIST
app.title = 'Vantel showcase'
app.window = DW_window_new(!VANTEL.!DW_DESKTOP, app.title, flags)

outer = DW_box_new(!VANTEL.!DW_VERT)
call DW_box_pack_start app.window, outer, 0, 0, grow, !VANTEL.!DW_EXPAND_VERT, 0

/* the tabs sit at the bottom, above the status line */
app.notebook = DW_notebook_new(1, !VANTEL.!DW_TAB_TO_BOTTOM)
call DW_window_set_accessible_name app.notebook, 'Pages'
call DW_box_pack_start outer, app.notebook, 0, 0, grow, !VANTEL.!DW_EXPAND_VERT, 0
/* every page gets an id from the notebook, a tab text and one box */
pages = 'Boxes Buttons Lists Tree Text Files Drawing Help'
/* (page.BOXES is page.Boxes in the program text: symbols are upper case) */
do i = 1 to words(pages)
    name = word(pages, i)
    key = translate(name)
    app.page.i = DW_notebook_page_new(app.notebook, 0, !VANTEL.!DW_PAGE_TO_BACK)
    call DW_notebook_page_set_text app.notebook, app.page.i, name
    call DW_notebook_page_set_status_text app.notebook, app.page.i, 'Page' i 'of' words(pages)
    page.key = DW_box_new(!VANTEL.!DW_VERT)
    call DW_notebook_pack app.notebook, app.page.i, page.key
end

/* ---------------------------------------------------------------- */
/* 3. Page "Boxes": a split bar between two group boxes              */
/* ---------------------------------------------------------------- */
left = DW_groupbox_new(!VANTEL.!DW_VERT, 'Counter', !VANTEL.!DW_FONT_BOLD)
app.button = DW_button_new('Click me', 100)
call DW_box_pack_start left, app.button, auto, auto, grow, !VANTEL.!DW_EXPAND_VERT, 4
app.count_text = DW_text_new('No clicks yet', 0)
call DW_box_pack_start left, app.count_text, auto, auto, grow, !VANTEL.!DW_DONT_EXPAND_VERT, 4

right = DW_groupbox_new(!VANTEL.!DW_VERT, 'About')
lines = 'Boxes stack their items across or down.',
        '|Group boxes add a frame and a title.',
        '|The split bar between the panes can be dragged.',
        '|The title counts the seconds.'
do while lines \= ''
    parse var lines line '|' lines
    call DW_box_pack_start right, DW_text_new(line, 0), auto, auto, grow, !VANTEL.!DW_DONT_EXPAND_VERT, 2
end

split = DW_splitbar_new(!VANTEL.!DW_HORZ, left, right, 0)
call DW_window_set_accessible_name split, 'Split between Counter and About'
call DW_box_pack_start page.Boxes, split, 0, 0, grow, !VANTEL.!DW_EXPAND_VERT, 0
call DW_splitbar_set split, 40

/* ---------------------------------------------------------------- */
/* 4. Page "Buttons": the value controls                             */
/* ---------------------------------------------------------------- */
row = DW_box_new(!VANTEL.!DW_HORZ)
call DW_box_pack_start page.Buttons, row, 0, auto, grow, !VANTEL.!DW_DONT_EXPAND_VERT, 4
app.check = DW_checkbox_new('Check box', 201)
call DW_box_pack_start row, app.check, auto, auto, keep, !VANTEL.!DW_DONT_EXPAND_VERT, 4
/* radio buttons packed one after another into a box form one group */
app.radio.0 = 3
do i = 1 to app.radio.0
    app.radio.i = DW_radiobutton_new('Radio' i, 210 + i)
    call DW_box_pack_start row, app.radio.i, auto, auto, keep, !VANTEL.!DW_DONT_EXPAND_VERT, 4
end
call DW_radiobutton_set app.radio.1, 1

row = DW_box_new(!VANTEL.!DW_HORZ)
call DW_box_pack_start page.Buttons, row, 0, auto, grow, !VANTEL.!DW_DONT_EXPAND_VERT, 4
/* a text label linked to its control names it for a screen reader, and
   its mnemonic ("~", Alt+N here) moves the focus to the control */
namelabel = DW_text_new('~Name:', 0)
call DW_box_pack_start row, namelabel, auto, auto, keep, !VANTEL.!DW_DONT_EXPAND_VERT, 4
app.entry = DW_entryfield_new('Type here', 202)
call DW_text_set_label_for namelabel, app.entry
call DW_entryfield_set_limit app.entry, 40
call DW_box_pack_start row, app.entry, 160, auto, grow, !VANTEL.!DW_DONT_EXPAND_VERT, 4
app.spin = DW_spinbutton_new('5', 203)
call DW_spinbutton_set_limits app.spin, 10, 0
call DW_spinbutton_set_pos app.spin, 5
call DW_box_pack_start row, app.spin, 70, auto, keep, !VANTEL.!DW_DONT_EXPAND_VERT, 4
/* controls without a label of their own get a name */
call DW_window_set_accessible_name app.spin, 'Count'
/* a thread does the counting; it tells the window through the toolkit */
app.work = DW_button_new('Work in the background', 206)
call DW_box_pack_start row, app.work, auto, auto, keep, !VANTEL.!DW_DONT_EXPAND_VERT, 4

app.slider = DW_slider_new(!VANTEL.!DW_HORZ, 101, 204)
call DW_box_pack_start page.Buttons, app.slider, 0, auto, grow, !VANTEL.!DW_DONT_EXPAND_VERT, 4
call DW_window_set_accessible_name app.slider, 'Level'
app.percent = DW_percent_new(205)
call DW_window_set_accessible_name app.percent, 'Progress of the background work'
call DW_box_pack_start page.Buttons, app.percent, 0, auto, grow, !VANTEL.!DW_DONT_EXPAND_VERT, 4

/* ---------------------------------------------------------------- */
/* 5. Page "Lists": a list box and the listbox selector              */
/* ---------------------------------------------------------------- */
row = DW_box_new(!VANTEL.!DW_HORZ)
call DW_box_pack_start page.Lists, row, 0, 0, grow, !VANTEL.!DW_EXPAND_VERT, 0
/* the list box takes all of a stem's items in one call */
months.0 = 12
do i = 1 to 12
    months.i = date('M', 2024 || right(i, 2, '0') || '01', 'S')
end
column = DW_box_new(!VANTEL.!DW_VERT)
call DW_box_pack_start row, column, 0, 0, keep, !VANTEL.!DW_EXPAND_VERT, 0
app.list = DW_listbox_new(301, !VANTEL.!DW_LB_SINGLE_SELECTION)
call DW_listbox_list_append app.list, 'months.'
call DW_window_set_accessible_name app.list, 'Months'
call DW_box_pack_start column, app.list, 150, 0, keep, !VANTEL.!DW_EXPAND_VERT, 4
printbutton = DW_button_new('Print the choice', 302)
call DW_box_pack_start column, printbutton, 150, auto, keep, !VANTEL.!DW_DONT_EXPAND_VERT, 4

/* the selector shows the items whose indicator is 1 on the left and
   those whose indicator is 0 on the right; its arrows rewrite shown. */
names.0 = 6
shown.0 = 6
fruit = 'Apple Banana Cherry Date Elderberry Fig'
do i = 1 to 6
    names.i = word(fruit, i)
    shown.i = i // 2
end
app.selector = DW_listbox_selector_new('Chosen', 'Available', 120, 100)
call DW_box_pack_start row, app.selector, 0, 0, grow, !VANTEL.!DW_EXPAND_VERT, 4
call DW_listbox_selector_setup app.selector, 'names.', 'shown.'

/* ---------------------------------------------------------------- */
/* 6. Page "Tree": items with data                                   */
/* ---------------------------------------------------------------- */
app.tree = DW_tree_new(401)
call DW_window_set_accessible_name app.tree, 'Functions by family'
call DW_box_pack_start page.Tree, app.tree, 0, 0, grow, !VANTEL.!DW_EXPAND_VERT, 4
families = 'Windows:window new show hide destroy|Boxes:box new pack_start pack_end unpack',
           '|Lists:listbox new append list_append select|Menus:menu new append_item popup'
do while families \= ''
    parse var families family ':' calls '|' families
    node = DW_tree_insert(app.tree, family, 0, 0, 'family' family)
    do i = 2 to words(calls)
        call DW_tree_insert app.tree, 'DW_'word(calls, 1)'_'word(calls, i), 0, node, 'a function of' family
    end
    call DW_tree_item_expand app.tree, node
end

/* ---------------------------------------------------------------- */
/* 7. Page "Text": a multi-line edit                                 */
/* ---------------------------------------------------------------- */
app.mle = DW_mle_new(501)
/* Tab types a tab in the edit; Ctrl+Tab leaves it (Shift+Ctrl+Tab back) */
call DW_window_set_accessible_name app.mle, 'Text'
call DW_window_set_accessible_description app.mle, 'Ctrl+Tab leaves the edit'
call DW_mle_set_word_wrap app.mle, 1
call DW_box_pack_start page.Text, app.mle, 0, 0, grow, !VANTEL.!DW_EXPAND_VERT, 4
intro = 'This is a multi-line edit.' || '0a'x || 'Type into it, then ask for its size or',
       'search it for the word in the field below.' || '0a'x
call DW_mle_import app.mle, intro, 0
row = DW_box_new(!VANTEL.!DW_HORZ)
call DW_box_pack_start page.Text, row, 0, auto, grow, !VANTEL.!DW_DONT_EXPAND_VERT, 0
findlabel = DW_text_new('F~ind:', 0)
call DW_box_pack_start row, findlabel, auto, auto, keep, !VANTEL.!DW_DONT_EXPAND_VERT, 4
app.find = DW_entryfield_new('search', 502)
call DW_text_set_label_for findlabel, app.find
call DW_box_pack_start row, app.find, 120, auto, grow, !VANTEL.!DW_DONT_EXPAND_VERT, 4
findbutton = DW_button_new('Find', 503)
call DW_box_pack_start row, findbutton, auto, auto, keep, !VANTEL.!DW_DONT_EXPAND_VERT, 4
sizebutton = DW_button_new('Size', 504)
call DW_box_pack_start row, sizebutton, auto, auto, keep, !VANTEL.!DW_DONT_EXPAND_VERT, 4

/* ---------------------------------------------------------------- */
/* 8. Page "Files": a filesystem view of the current directory       */
/* ---------------------------------------------------------------- */
/* images from bytes held in strings: a bitmap and two icons (XPM) */
row = DW_box_new(!VANTEL.!DW_HORZ)
call DW_box_pack_start page.Files, row, 0, auto, grow, !VANTEL.!DW_DONT_EXPAND_VERT, 2
logo = DW_bitmap_new_from_data(601, Xpm(32, 'V'))
call DW_box_pack_start row, logo, 32, 32, keep, !VANTEL.!DW_DONT_EXPAND_VERT, 2
call DW_window_set_accessible_name logo, 'Vantel logo'
here = DW_text_new('Files in' directory(), 602)
call DW_box_pack_start row, here, 0, auto, grow, !VANTEL.!DW_DONT_EXPAND_VERT, 2
app.folder_icon = DW_icon_load_from_data(Xpm(16, 'folder'))
app.file_icon = DW_icon_load_from_data(Xpm(16, 'file'))
app.files = DW_container_new(603, !VANTEL.!DW_MULTIPLE_SELECTION)
call DW_box_pack_start page.Files, app.files, 0, 0, grow, !VANTEL.!DW_EXPAND_VERT, 2
call DW_text_set_label_for here, app.files
/* the first column (icon and name) comes by itself; these follow it */
flags.0 = 3; titles.0 = 3
flags.1 = !VANTEL.!DW_CFA_ULONG + !VANTEL.!DW_CFA_SEPARATOR;  titles.1 = 'Size'
flags.2 = !VANTEL.!DW_CFA_DATE + !VANTEL.!DW_CFA_SEPARATOR;   titles.2 = 'Date'
flags.3 = !VANTEL.!DW_CFA_TIME;                               titles.3 = 'Time'
call DW_filesystem_setup app.files, 'flags.', 'titles.'
call FillFiles
call DW_container_set_stripe app.files, !VANTEL.!DW_CLR_DEFAULT, !VANTEL.!DW_CLR_PALEGRAY

/* ---------------------------------------------------------------- */
/* 9. Page "Drawing": a live chart and marks where the user clicks   */
/* ---------------------------------------------------------------- */
/* The chart is drawn into a pixmap (an off-screen picture) on every
   tick of its timer and copied onto the render area in one go, so it
   never flickers.  A render area keeps what was drawn on it, and it asks
   the program to draw (the expose event) when it needs more, for example
   after it grew. */
app.chart = DW_render_new(701)
call DW_window_set_accessible_name app.chart, 'Load chart'
call DW_window_set_accessible_description app.chart, 'Space or Enter marks the newest point'
call DW_box_pack_start page.Drawing, app.chart, 0, 0, grow, !VANTEL.!DW_EXPAND_VERT, 4
app.picture = 0
app.line_colour = DW_rgb(0, 0, 255)   /* a direct colour, as the chooser gives back */
app.samples = 60
do i = 1 to app.samples
    app.sample.i = 50
end
app.marks = 0
row = DW_box_new(!VANTEL.!DW_HORZ)
call DW_box_pack_start page.Drawing, row, 0, auto, grow, !VANTEL.!DW_DONT_EXPAND_VERT, 0
colourbutton = DW_button_new('Line colour...', 702)
call DW_box_pack_start row, colourbutton, auto, auto, keep, !VANTEL.!DW_DONT_EXPAND_VERT, 4
fontbutton = DW_button_new('Font...', 703)
call DW_box_pack_start row, fontbutton, auto, auto, keep, !VANTEL.!DW_DONT_EXPAND_VERT, 4
call DW_box_pack_start row, DW_text_new('Click the chart to mark a spot.', 0), auto, auto, grow,,
                       !VANTEL.!DW_DONT_EXPAND_VERT, 4

/* ---------------------------------------------------------------- */
/* 10. Page "Help": a help page in an HTML view                      */
/* ---------------------------------------------------------------- */
/* the view shows HTML held in a REXX string; a build without WebKit
   has no view (DW_html_new gives 0), so the page says so in plain text */
app.help = DW_html_new(801)
if app.help \= 0 then do
    call DW_box_pack_start page.Help, app.help, 0, 0, grow, !VANTEL.!DW_EXPAND_VERT, 4
    call DW_html_raw app.help, HelpPage()
end
else call DW_box_pack_start page.Help, DW_text_new('This build has no HTML view.', 0), auto, auto,,
                            grow, !VANTEL.!DW_DONT_EXPAND_VERT, 4

/* ---------------------------------------------------------------- */
/* 11. Bottom row: a status line and a Quit button                   */
/* ---------------------------------------------------------------- */
bottom = DW_box_new(!VANTEL.!DW_HORZ)
call DW_box_pack_end outer, bottom, 0, auto, grow, !VANTEL.!DW_DONT_EXPAND_VERT, 0
app.status = DW_status_text_new('Ready', 0)
call DW_box_pack_start bottom, app.status, 0, auto, grow, !VANTEL.!DW_DONT_EXPAND_VERT, 2
quit = DW_button_new('Quit', 101)
call DW_box_pack_end bottom, quit, 90, auto, keep, !VANTEL.!DW_DONT_EXPAND_VERT, 2

/* ---------------------------------------------------------------- */
/* 12. The menu bar                                                  */
/* ---------------------------------------------------------------- */
/* "~" marks the letter that opens a menu with Alt; an item with the id
   DW_MENU_POPUP opens the menu given as its last argument */
bar = DW_menubar_new(app.window)
file = DW_menu_new(0)
item = DW_menu_append_item(file, '~Open file...', 1002, 0, !VANTEL.!DW_MENU_END, 0, 0)
call DW_signal_connect item, !VANTEL.!DW_CLICKED_EVENT, 'OpenFile'
item = DW_menu_append_item(file, '~Quit', 1001, 0, !VANTEL.!DW_MENU_END, !VANTEL.!DW_MENU_NOT_CHECKABLE,,
                           !VANTEL.!DW_MENU_NOMENU)
call DW_signal_connect item, !VANTEL.!DW_CLICKED_EVENT, 'Finish'
call DW_menu_append_item bar, '~File', !VANTEL.!DW_MENU_POPUP, 0, !VANTEL.!DW_MENU_END, 0, file

edit = DW_menu_new(0)
item = DW_menu_append_item(edit, '~Copy', 1051, 0, !VANTEL.!DW_MENU_END, 0, 0)
call DW_signal_connect item, !VANTEL.!DW_CLICKED_EVENT, 'CopyText'
call DW_menu_append_item bar, '~Edit', !VANTEL.!DW_MENU_POPUP, 0, !VANTEL.!DW_MENU_END, 0, edit

view = DW_menu_new(0)
/* every item has a mnemonic: the page names with one letter marked each */
app.page_items = '~Boxes B~uttons ~Lists ~Tree Te~xt F~iles ~Drawing ~Help'
do i = 1 to words(pages)
    item = DW_menu_append_item(view, word(app.page_items, i), 1100 + i, 0, !VANTEL.!DW_MENU_END, 0, 0)
    call DW_signal_connect item, !VANTEL.!DW_CLICKED_EVENT, 'ShowPage', i
end
call DW_menu_append_item view, !VANTEL.!DW_MENU_SEPARATOR, 0, 0, !VANTEL.!DW_MENU_END, 0, 0
/* a checkable item, checked from the start; the click toggles its mark */
app.clock_item = DW_menu_append_item(view, 'Count the ~seconds', 1199, !VANTEL.!DW_MENU_CHECKED,,
                                     !VANTEL.!DW_MENU_END, !VANTEL.!DW_MENU_CHECKABLE, 0)
call DW_signal_connect app.clock_item, !VANTEL.!DW_CLICKED_EVENT, 'ToggleClock', view
call DW_menu_append_item bar, '~View', !VANTEL.!DW_MENU_POPUP, 0, !VANTEL.!DW_MENU_END, 0, view

help = DW_menu_new(0)
item = DW_menu_append_item(help, '~Help page', 1202, 0, !VANTEL.!DW_MENU_END, 0, 0)
call DW_signal_connect item, !VANTEL.!DW_CLICKED_EVENT, 'ShowHelp', words(pages)
item = DW_menu_append_item(help, '~About', 1201, 0, !VANTEL.!DW_MENU_END, 0, 0)
call DW_signal_connect item, !VANTEL.!DW_CLICKED_EVENT, 'About'
call DW_menu_append_item bar, '~Help', !VANTEL.!DW_MENU_POPUP, 0, !VANTEL.!DW_MENU_END, 0, help

/* ---------------------------------------------------------------- */
/* 13. Events and the timers                                         */
/* ---------------------------------------------------------------- */
call DW_signal_connect app.button, !VANTEL.!DW_CLICKED_EVENT, 'Clicked'
call DW_signal_connect quit, !VANTEL.!DW_CLICKED_EVENT, 'Finish'
call DW_signal_connect app.window, !VANTEL.!DW_DELETE_EVENT, 'Finish'
call DW_signal_connect app.notebook, !VANTEL.!DW_SWITCH_PAGE_EVENT, 'PageShown'
call DW_signal_connect app.check, !VANTEL.!DW_CLICKED_EVENT, 'Toggled', 'Check box'
do i = 1 to app.radio.0
    call DW_signal_connect app.radio.i, !VANTEL.!DW_CLICKED_EVENT, 'Toggled', 'Radio' i
end
call DW_signal_connect app.spin, !VANTEL.!DW_VALUE_CHANGED_EVENT, 'ValueChanged', 'Spin button'
call DW_signal_connect app.slider, !VANTEL.!DW_VALUE_CHANGED_EVENT, 'ValueChanged', 'Slider'
call DW_signal_connect app.list, !VANTEL.!DW_LIST_SELECT_EVENT, 'ListSelected'
call DW_signal_connect printbutton, !VANTEL.!DW_CLICKED_EVENT, 'PrintChosen'
call DW_signal_connect app.tree, !VANTEL.!DW_ITEM_SELECT_EVENT, 'TreeSelected'
call DW_signal_connect findbutton, !VANTEL.!DW_CLICKED_EVENT, 'Find'
call DW_signal_connect sizebutton, !VANTEL.!DW_CLICKED_EVENT, 'MleSize'
call DW_signal_connect app.files, !VANTEL.!DW_ITEM_ENTER_EVENT, 'FileOpened'
call DW_signal_connect app.files, !VANTEL.!DW_ITEM_CONTEXT_EVENT, 'FileMenu'
call DW_signal_connect app.files, !VANTEL.!DW_COLUMN_CLICK_EVENT, 'FileColumn'
call DW_signal_connect app.work, !VANTEL.!DW_CLICKED_EVENT, 'StartWork'
timer = DW_timer_connect(1000, 'Tick')
call DW_signal_connect app.chart, !VANTEL.!DW_CONFIGURE_EVENT, 'ChartResized'
call DW_signal_connect app.chart, !VANTEL.!DW_EXPOSE_EVENT, 'ChartExposed'
call DW_signal_connect app.chart, !VANTEL.!DW_BUTTON_PRESS_EVENT, 'ChartClicked'
call DW_signal_connect app.chart, !VANTEL.!DW_KEY_PRESS_EVENT, 'ChartKey'
call DW_signal_connect colourbutton, !VANTEL.!DW_CLICKED_EVENT, 'ChooseColour'
call DW_signal_connect fontbutton, !VANTEL.!DW_CLICKED_EVENT, 'ChooseFont'
charttimer = DW_timer_connect(200, 'ChartTick')

/* ---------------------------------------------------------------- */
/* 14. Show the window and run until it is closed                    */
/* ---------------------------------------------------------------- */
call DW_window_set_pos_size app.window, 100, 100, 560, 300
call DW_window_show app.window
call DW_main

call DW_timer_disconnect timer
call DW_timer_disconnect charttimer
say 'Window' app.geometry 'closed after' app.seconds 'seconds and' app.clicks 'clicks.'
call DW_window_destroy app.window
exit 0

/* ---------------------------------------------------------------- */
/* Event procedures                                                  */
/* ---------------------------------------------------------------- */

/* the button was clicked: count it in the text */
Clicked: procedure expose app.
    app.clicks = app.clicks + 1
    call DW_window_set_text app.count_text, 'Clicked' app.clicks 'time'word('s', 1 + (app.clicks = 1))
    return 0

/* "Work in the background": one thread at a time counts primes.  The
   thread has variables of its own: what it needs comes as arguments, and
   what it has to say goes through the toolkit (percent bar, text, window
   data).  The window stays responsive meanwhile. */
StartWork: procedure expose app.
    if DW_window_get_data(app.work, 'busy') = 1 then return 0
    call DW_window_set_data app.work, 'busy', 1
    call DW_thread_new 'CountPrimes', 200000, app.percent, app.status, app.work
    return 0

/* runs on its own thread: trial division, progress in whole percents */
CountPrimes: procedure
    parse arg limit, percent, status, button
    found = 0
    shown = -1
    do n = 2 to limit - 1
        prime = 1
        do d = 2 while d * d <= n
            if n // d = 0 then do; prime = 0; leave; end
        end
        found = found + prime
        now = n * 100 % limit
        if now \= shown then do
            shown = now
            call DW_percent_set_pos percent, now
            call DW_window_set_text status, 'Counting:' found 'primes so far'
        end
    end
    call DW_percent_set_pos percent, 100
    call DW_window_set_text status, found 'primes below' limit
    say 'Counted' found 'primes below' limit
    call DW_window_set_data button, 'busy', 0
    return

/* every second: show the running time in the title; 1 keeps the timer */
Tick: procedure expose app.
    app.seconds = app.seconds + 1
    if app.ticking then call DW_window_set_text app.window, app.title '-' app.seconds 's'
    return 1

/* the window is being closed (or Quit was chosen): leave the main loop;
   1 keeps the window until the program destroys it */
Finish: procedure expose app.
    app.geometry = DW_window_get_pos_size(app.window)
    call DW_main_quit
    return 1

/* a line in the status text at the bottom */
Status: procedure expose app.
    call DW_window_set_text app.status, arg(1)
    return

/* the notebook shows another page: the page id comes with the event */
PageShown: procedure expose app.
    parse arg notebook, pageid
    do i = 1 while app.page.i \= ''
        if app.page.i = pageid then call Status 'Page' i 'shown'
    end
    return 0

/* View menu: a page by its number */
ShowPage: procedure expose app.
    parse arg item, number
    call DW_notebook_page_set app.notebook, app.page.number
    return 0

/* View menu: the check mark follows the click; the program keeps count */
ToggleClock: procedure expose app. !VANTEL.
    parse arg item, menu
    app.ticking = \app.ticking
    if app.ticking then state = !VANTEL.!DW_MENU_CHECKED
    else state = !VANTEL.!DW_MENU_UNCHECKED
    call DW_menu_item_set_state menu, 1199, state
    call Status 'Seconds in the title:' word('off on', app.ticking + 1)
    return 0

About: procedure expose app.
    call Status 'Vantel: REXX programs with windows.'
    return 0

/* check box and radio buttons: read the state back */
Toggled: procedure expose app.
    parse arg control, what
    call Status what 'is' word('off on', DW_checkbox_get(control) + 1)
    return 0

ValueChanged: procedure expose app.
    parse arg control, value, what
    call Status what 'at' value
    if what = 'Slider' then call DW_percent_set_pos app.percent, value
    return 0

/* the list box reports the index of the row (counted from 0) */
ListSelected: procedure expose app.
    parse arg list, index
    call Status 'Row' index 'is' DW_listbox_get_text(list, index)
    return 0

/* the selector keeps the indicator stem up to date */
PrintChosen: procedure expose app. names. shown.
    chosen = ''
    do i = 1 to shown.0
        say 'shown.'i '=' shown.i '('names.i')'
        if shown.i then chosen = chosen names.i
    end
    call Status 'Chosen:' strip(chosen)
    return 0

/* a tree item: its handle, its title and its data */
TreeSelected: procedure expose app.
    parse arg tree, item, title, data
    call Status title '-' data
    return 0

Find: procedure expose app.
    word = DW_window_get_text(app.find)
    at = DW_mle_search(app.mle, word, 0, 0)
    if at > 0 then do
        call DW_mle_set_cursor app.mle, at
        call Status '"'word'" found; it ends at position' at
    end
    else call Status '"'word'" not found'
    return 0

MleSize: procedure expose app.
    parse value DW_mle_get_size(app.mle) with bytes lines
    call Status 'The text has' bytes 'bytes in' lines 'lines'
    return 0

/* the rows of the file list: one block for the whole directory, each row
   titled with its file name (rows are found by their titles) */
FillFiles: procedure expose app. !VANTEL.
    /* GNU find: type, size, date YYYYMMDD, time HH:MM:SS(.fraction), name */
    address system "find . -mindepth 1 -maxdepth 1 -printf '%y %s %TY%Tm%Td %TT %f\n' | sort -k5",
        with output stem found.
    call DW_container_clear app.files, !VANTEL.!DW_DONT_REDRAW
    if found.0 = 0 then return
    block = DW_container_alloc(app.files, found.0)
    do i = 1 to found.0
        parse var found.i type size date time name
        row = i - 1
        if type = 'd' then icon = app.folder_icon
        else icon = app.file_icon
        call DW_filesystem_set_file app.files, block, row, name, icon
        call DW_filesystem_set_item app.files, block, 0, row, size
        call DW_filesystem_set_item app.files, block, 1, row, date
        call DW_filesystem_set_item app.files, block, 2, row, left(time, 8)
        call DW_container_set_row_title block, row, name
    end
    call DW_container_insert app.files, block, found.0
    call DW_container_optimize app.files
    return

/* a double click or Enter on a row: its title */
FileOpened: procedure expose app.
    parse arg files, title
    call Status 'Opened' title
    return 0

/* a right click: the row's title, where the pointer is, the row's data;
   the selected rows are walked with the query functions */
FileMenu: procedure expose app. !VANTEL.
    parse arg files, title, x, y
    chosen = ''
    name = DW_container_query_start(files, !VANTEL.!DW_CRA_SELECTED)
    do while name \= ''
        chosen = chosen name
        name = DW_container_query_next(files, !VANTEL.!DW_CRA_SELECTED)
    end
    call Status 'Right click on "'title'" at' x','y'; selected:' strip(chosen)
    return 0

FileColumn: procedure expose app.
    parse arg files, column
    call Status 'Column' column 'clicked'
    return 0

/* Xpm(size, what): the text of an XPM image of that size: a V, a folder
   or a sheet of paper */
Xpm: procedure
    parse arg n, what
    colours = '"  c None", ". c #303030", "X c #F0C040", "o c #FFFFFF", "v c #3060C0",'
    rows = ''
    do y = 0 to n - 1
        line = ''
        do x = 0 to n - 1
            select
                when what = 'V' then do
                    mid = n / 2; slope = (n - 1 - y) / 2
                    d = abs(x + 0.5 - mid)
                    if d >= slope - n / 10 & d <= slope + n / 12 then ch = 'v'
                    else ch = ' '
                end
                when what = 'folder' then do
                    if y < 2 | y > n - 3 | (y < 4 & x > n / 2) then ch = ' '
                    else if y = 2 | y = n - 3 | x = 0 | x = n - 1 | y = 4 then ch = '.'
                    else ch = 'X'
                end
                otherwise do
                    if x < 2 | x > n - 3 then ch = ' '
                    else if y = 0 | y = n - 1 | x = 2 | x = n - 3 then ch = '.'
                    else if y // 3 = 0 & x > 3 & x < n - 4 then ch = '.'
                    else ch = 'o'
                end
            end
            line = line || ch
        end
        rows = rows '"'line'"' || word(', ', (y = n - 1) + 1)
    end
    return '/* XPM */ static char *image[] = { "'n n '5 1",' colours rows '};'

/* ---- the chart ---- */

/* the area has a new size: a new pixmap of that size */
ChartResized: procedure expose app. !VANTEL.
    parse arg area, width, height
    if app.picture \= 0 then call DW_pixmap_destroy app.picture
    app.picture = DW_pixmap_new(area, width, height, 0)
    call ChartDraw
    return 0

/* the area needs (part of) its picture: copy it from the pixmap */
ChartExposed: procedure expose app.
    parse arg area, x, y, width, height
    if app.picture \= 0 then call DW_pixmap_bitblt area, 0, x, y, width, height, 0, app.picture, x, y
    return 0

/* every 200 ms: one more sample (a random walk), the chart drawn again */
ChartTick: procedure expose app. !VANTEL.
    do i = 1 to app.samples - 1
        next = i + 1
        app.sample.i = app.sample.next
    end
    last = app.samples
    app.sample.last = max(5, min(95, app.sample.last + random(0, 16) - 8))
    call ChartDraw
    return 1

/* a click: a mark at the pointer, kept for the next drawings */
ChartClicked: procedure expose app. !VANTEL.
    parse arg area, x, y, button
    app.marks = app.marks + 1
    n = app.marks
    app.mark.n = x y
    call ChartDraw
    call Status 'Marked' x',' y 'with button' button
    return 0

/* the chart's keyboard path: Space or Enter marks the middle of the area,
   as a click there would; other keys go on (Tab leaves) */
ChartKey: procedure expose app. !VANTEL.
    parse arg area, char, vk, state
    /* the character comes as its code in hexadecimal, in double quotes */
    if wordpos(char, '"20" "D"') = 0 & vk \= !VANTEL.!DW_VK_SPACE & vk \= !VANTEL.!DW_VK_RETURN then return 0
    parse value DW_window_get_pos_size(area) with . . width height
    app.marks = app.marks + 1
    n = app.marks
    app.mark.n = width % 2 height % 2
    call ChartDraw
    call Status 'Marked' width % 2',' height % 2 'with the keyboard'
    return 1

/* the whole chart into the pixmap, then onto the area */
ChartDraw: procedure expose app. !VANTEL.
    p = app.picture
    if p = 0 then return
    width = DW_pixmap_width(p)
    height = DW_pixmap_height(p)
    call DW_color_foreground_set !VANTEL.!DW_CLR_WHITE
    call DW_draw_rect 0, p, !VANTEL.!DW_DRAW_FILL, 0, 0, width, height
    call DW_color_foreground_set !VANTEL.!DW_CLR_PALEGRAY
    do g = 1 to 3
        call DW_draw_line 0, p, 0, height * g % 4, width, height * g % 4
    end
    /* the samples as a line, 0 at the bottom and 100 at the top */
    call DW_color_foreground_set app.line_colour
    step = width / (app.samples - 1)
    do i = 2 to app.samples
        j = i - 1
        call DW_draw_line 0, p, trunc((j - 1) * step), trunc(height - app.sample.j * height / 100),,
                          trunc(j * step), trunc(height - app.sample.i * height / 100)
    end
    /* the marks: small red diamonds */
    call DW_color_foreground_set !VANTEL.!DW_CLR_RED
    do m = 1 to app.marks
        parse var app.mark.m mx my
        x.0 = 4; x.1 = mx; x.2 = mx + 5; x.3 = mx; x.4 = mx - 5
        y.0 = 4; y.1 = my - 5; y.2 = my; y.3 = my + 5; y.4 = my
        call DW_draw_polygon 0, p, !VANTEL.!DW_DRAW_FILL, 'x.', 'y.'
    end
    /* the latest value, right-aligned in the area's font */
    last = app.samples
    label = 'Load' app.sample.last '%'
    parse value DW_font_text_extents_get(0, p, label) with tw th
    call DW_color_foreground_set !VANTEL.!DW_CLR_BLACK
    call DW_draw_text 0, p, width - tw - 6, 4, label
    call DW_pixmap_bitblt app.chart, 0, 0, 0, width, height, 0, p, 0, 0
    return

/* the colour chooser: cancelling keeps the colour that was passed in.
   While a chooser is up, events keep coming (the chart's timer ticks), and
   their procedures run inside this one: they see what it exposes, so it
   exposes the constants that they use too. */
ChooseColour: procedure expose app. !VANTEL.
    chosen = DW_color_choose(app.line_colour)
    if chosen = app.line_colour then do
        call Status 'Line colour kept'
        return 0
    end
    app.line_colour = chosen
    call Status 'Line colour' DW_red_value(app.line_colour) DW_green_value(app.line_colour),
                DW_blue_value(app.line_colour)
    return 0

/* the font chooser: "" when cancelled; the chart's pixmap is made for the
   area, so its text takes the area's font */
ChooseFont: procedure expose app. !VANTEL.
    font = DW_font_choose(DW_window_get_font(app.chart))
    if font \= '' then do
        call DW_window_set_font app.chart, font
        call Status 'Chart font' font
    end
    return 0

/* File > Open file...: the file chooser; the file's text goes to the Text
   page (a cancelled chooser gives "") */
OpenFile: procedure expose app. !VANTEL.
    file = DW_file_browse('Open a file', DW_user_dir(), '', !VANTEL.!DW_FILE_OPEN)
    if file = '' then do
        call Status 'No file chosen'
        return 0
    end
    text = charin(file, 1, min(chars(file), 100000))
    call stream file, 'c', 'close'
    call DW_mle_delete app.mle
    call DW_mle_import app.mle, text, 0
    call DW_notebook_page_set app.notebook, app.page.5   /* the Text page */
    call Status 'Opened' file '('length(text) 'bytes)'
    say 'Opened' file
    return 0

/* Edit > Copy: the edit's whole text onto the clipboard, where other
   programs can paste it */
CopyText: procedure expose app.
    text = DW_mle_export(app.mle)
    call DW_clipboard_set_text text
    call Status 'Copied' length(text) 'bytes to the clipboard'
    say 'Copied' length(text) 'bytes'
    return 0

/* Help > Help page: the page, with the title the view reports */
ShowHelp: procedure expose app.
    parse arg item, number
    call DW_notebook_page_set app.notebook, app.page.number
    if app.help = 0 then return 0
    call Status 'Help:' DW_window_get_text(app.help)
    say 'Help:' DW_window_get_text(app.help)
    return 0

/* the text of the help page */
HelpPage: procedure
    return '<html><head><title>Vantel help</title></head><body>',
        '<h1>Vantel showcase</h1>',
        '<p>Each page of the notebook shows one family of controls:</p>',
        '<ul><li><b>Boxes</b>: packing, group boxes, a split bar</li>',
        '<li><b>Buttons</b>: check and radio buttons, entry, spin button, slider</li>',
        '<li><b>Lists</b>: a list box and the listbox selector</li>',
        '<li><b>Tree</b>: items that carry data</li>',
        '<li><b>Text</b>: a multi-line edit; <i>Edit &gt; Copy</i> puts its text on the clipboard</li>',
        '<li><b>Files</b>: the current directory in a filesystem view</li>',
        '<li><b>Drawing</b>: a live chart on a render area; click it to mark a spot</li></ul>',
        '<p><i>File &gt; Open file...</i> shows a file of your choice on the Text page.</p>',
        '</body></html>'
