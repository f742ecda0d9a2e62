/* Switching notebook pages: a real click on a tab delivers "switch-page"
   with the page id (and the extra argument), and the new page is already
   the current one inside the callback; a click on the current tab delivers
   nothing; switching by the program and destroying the current page
   deliver the page that is shown next.  Tabs at the bottom work alike. */
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'Tabs', 0)
call DW_window_set_pos_size w, 0, 0, 400, 300
nb = DW_notebook_new(1, !VANTEL.!DW_TAB_TO_TOP)
call DW_box_pack_start w, nb, 0, 0, 1, 1, 0
p1 = DW_notebook_page_new(nb, 0, !VANTEL.!DW_PAGE_TO_BACK)
p2 = DW_notebook_page_new(nb, 0, !VANTEL.!DW_PAGE_TO_BACK)
p3 = DW_notebook_page_new(nb, 0, !VANTEL.!DW_PAGE_TO_FRONT)
name. = '?'
name.p1 = 'One'; name.p2 = 'Two'; name.p3 = 'Three'
do i = 1 to 3
    page = value('p'i)
    call DW_notebook_page_set_text nb, page, name.page
    call DW_notebook_page_set_status_text nb, page, 'Page' i
    box = DW_box_new(!VANTEL.!DW_VERT)
    call DW_box_pack_start box, DW_text_new('This is page' name.page, 0), 200, 30, 0, 0, 0
    call DW_notebook_pack nb, page, box
end

/* the second window: tabs at the bottom */
w2 = DW_window_new(!VANTEL.!DW_DESKTOP, 'Bottom tabs', 0)
call DW_window_set_pos_size w2, 0, 400, 400, 200
nb2 = DW_notebook_new(2, !VANTEL.!DW_TAB_TO_BOTTOM)
call DW_box_pack_start w2, nb2, 0, 0, 1, 1, 0
q1 = DW_notebook_page_new(nb2, 0, 0)
q2 = DW_notebook_page_new(nb2, 0, 0)
name.q1 = 'Left'; name.q2 = 'Right'
call DW_notebook_page_set_text nb2, q1, 'One'
call DW_notebook_page_set_text nb2, q2, 'Two'

call DW_signal_connect nb, !VANTEL.!DW_SWITCH_PAGE_EVENT, 'Switched', 'top'
call DW_signal_connect nb2, !VANTEL.!DW_SWITCH_PAGE_EVENT, 'Switched', 'bottom'
call DW_window_show w
call DW_window_show w2
call DW_main_sleep 300

/* tab order: Three (at the front), One, Two */
say '-- clicks'
call clickin 'Tabs', 166, 18
call clickin 'Tabs', 39, 18
call clickin 'Tabs', 39, 18
say '-- by the program'
call DW_notebook_page_set nb, p1
call DW_main_sleep 100
say '-- current page destroyed'
call DW_notebook_page_destroy nb, p1
call DW_main_sleep 100
say '-- tabs at the bottom'
call clickin 'Bottom tabs', 100, 182
call clickin 'Bottom tabs', 33, 182
call DW_window_destroy w
call DW_window_destroy w2
exit 0

Switched: procedure expose name. nb nb2
    parse arg book, page, where
    say 'switch' where name.page (DW_notebook_page_get(book) = page) (book = nb | book = nb2)
    return 0

/*== expect
include: xinput events
stdout:
-- clicks
switch top Two 1 1
switch top Three 1 1
-- by the program
switch top One 1 1
-- current page destroyed
switch top Two 1 1
-- tabs at the bottom
switch bottom Right 1 1
switch bottom Left 1 1
==*/
