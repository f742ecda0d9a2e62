/* Notebook pages driven by the program: page ids (never given twice, not
   even by another notebook or after a page is destroyed), pages at the
   front and at the back, the current page, packing a box into a page, tab
   and status texts, destroying pages, handles of the wrong kind, and the
   argument checks. */
say 'before init:' DW_notebook_new(0, 1) DW_notebook_page_new(256, 0, 0) DW_notebook_page_get(256),
    '"'DW_notebook_page_set(256, 1) || DW_notebook_pack(256, 1, 257)'"'
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'Notebook', 0)
call DW_window_set_pos_size w, 0, 0, 400, 300
nb = DW_notebook_new(1, !VANTEL.!DW_TAB_TO_TOP)
call DW_box_pack_start w, nb, 0, 0, 1, 1, 0
say 'no page yet:' DW_notebook_page_get(nb)

/* the first page becomes the current one; a page at the front does not */
p1 = DW_notebook_page_new(nb, 0, !VANTEL.!DW_PAGE_TO_BACK)
p2 = DW_notebook_page_new(nb, 0, '')
p3 = DW_notebook_page_new(nb, 0, !VANTEL.!DW_PAGE_TO_FRONT)
say 'ids:' (p1 > 0) (p2 > p1) (p3 > p2)
say 'current:' (DW_notebook_page_get(nb) = p1)
call DW_notebook_page_set nb, p3
say 'set:' (DW_notebook_page_get(nb) = p3)

/* tab texts (an empty one too) and status texts */
say 'texts:' '"'DW_notebook_page_set_text(nb, p1, 'First') || DW_notebook_page_set_text(nb, p2, ''),
    || DW_notebook_page_set_text(nb, p3, 'Third') || DW_notebook_page_set_status_text(nb, p1, 'Page 1 of 3'),
    || DW_notebook_page_set_status_text(nb, p1, '')'"'

/* a box on each page; packing again replaces the page's box */
do i = 1 to 3
    box.i = DW_box_new(!VANTEL.!DW_VERT)
    call DW_box_pack_start box.i, DW_button_new('Button' i, 10 + i), 100, 30, 0, 0, 0
end
say 'pack:' '"'DW_notebook_pack(nb, p1, box.1) || DW_notebook_pack(nb, p3, box.3)'"'
call DW_window_show w
call DW_main_sleep 200
say 'found:' (DW_window_from_id(box.1, 11) > 0) (DW_window_from_id(box.3, 13) > 0)
call DW_notebook_pack nb, p2, box.2

/* another notebook takes new ids */
nb2 = DW_notebook_new(2, !VANTEL.!DW_TAB_TO_BOTTOM)
q1 = DW_notebook_page_new(nb2, 0, 0)
say 'other notebook:' (q1 > p3) (DW_notebook_page_get(nb2) = q1)

/* destroying the current page shows another one and takes its box along */
call DW_notebook_page_set nb, p2
say 'destroy:' '"'DW_notebook_page_destroy(nb, p2)'"' (DW_notebook_page_get(nb) <> p2),
    (DW_window_from_id(box.2, 12) = 0)
call DW_notebook_page_set nb, p2
say 'gone:' (DW_notebook_page_get(nb) <> p2) '"'DW_notebook_page_set_text(nb, p2, 'x'),
    || DW_notebook_pack(nb, p2, box.1) || DW_notebook_page_destroy(nb, p2)'"'
p4 = DW_notebook_page_new(nb, 0, 0)
say 'new id:' (p4 > q1)
call DW_notebook_page_destroy nb, p1
call DW_notebook_page_destroy nb, p3
call DW_notebook_page_destroy nb, p4
say 'all destroyed:' DW_notebook_page_get(nb)

/* handles of the wrong kind, unknown page ids: no effect, failure values */
say 'wrong kind:' DW_notebook_page_new(w, 0, 0) DW_notebook_page_get(w) DW_notebook_page_get(999999),
    DW_notebook_page_new(4294967295, 0, 1)
p5 = DW_notebook_page_new(nb, 0, 0)
say 'bad pack:' '"'DW_notebook_pack(nb, p5, w) || DW_notebook_pack(nb, p5, nb) || DW_notebook_pack(nb, p5, 999999),
    || DW_notebook_pack(nb, 0, box.3) || DW_notebook_pack(w, p5, box.3) || DW_notebook_page_set(nb, 4294967295),
    || DW_notebook_page_destroy(nb, 0) || DW_notebook_page_set_status_text(w, p5, 'x')'"'
say 'still there:' (DW_notebook_page_get(nb) = p5)

/* the argument checks */
say 'signed id:' try('DW_notebook_page_set(nb, "+1.5")') try('DW_notebook_page_destroy(nb, "-1")'),
    try('DW_notebook_page_set_text(nb, "-1", "x")')
say 'counts:' try('DW_notebook_page_new(nb, 0)') try('DW_notebook_page_get()')
say 'bad tab position:' try('DW_notebook_new(0, "top")')
call DW_window_destroy w
say 'destroyed window:' DW_notebook_page_get(nb) DW_notebook_page_new(nb, 0, 0)
exit 0
/*== expect
include: try
stdout:
before init: 0 0 0 ""
no page yet: 0
ids: 1 1 1
current: 1
set: 1
texts: ""
pack: ""
found: 1 1
other notebook: 1 1
destroy: "" 1 1
gone: 1 ""
new id: 1
all destroyed: 0
wrong kind: 0 0 0 0
bad pack: ""
still there: 1
signed id: error 40 error 40 error 40
counts: error 40 error 40
bad tab position: error 40
destroyed window: 0 0
stderr:
>>>> Calling DW_NOTEBOOK_PAGE_SET(*ERROR* Invalid "unsigned int" value of "+1.5" in call to "DW_NOTEBOOK_PAGE_SET".
) from thread 0
>>>> Calling DW_NOTEBOOK_PAGE_SET(*ERROR* Invalid number for argument 2.) from thread 0
>>>> Calling DW_NOTEBOOK_PAGE_DESTROY(*ERROR* Invalid "unsigned int" value of "-1" in call to "DW_NOTEBOOK_PAGE_DESTROY".
) from thread 0
>>>> Calling DW_NOTEBOOK_PAGE_DESTROY(*ERROR* Invalid number for argument 2.) from thread 0
>>>> Calling DW_NOTEBOOK_PAGE_SET_TEXT(*ERROR* Invalid "unsigned long" value of "-1" in call to "DW_NOTEBOOK_PAGE_SET_TEXT".
) from thread 0
>>>> Calling DW_NOTEBOOK_PAGE_SET_TEXT(*ERROR* Invalid number for argument 2.) from thread 0
>>>> Calling DW_NOTEBOOK_PAGE_NEW(*ERROR* Not enough parameters in call to "DW_NOTEBOOK_PAGE_NEW". Minimum 3
) from thread 0
>>>> Calling DW_NOTEBOOK_PAGE_GET(*ERROR* Not enough parameters in call to "DW_NOTEBOOK_PAGE_GET". Minimum 1
) from thread 0
>>>> Calling DW_NOTEBOOK_NEW(*ERROR* Invalid "int" value of "top" in call to "DW_NOTEBOOK_NEW".
) from thread 0
>>>> Calling DW_NOTEBOOK_NEW(*ERROR* Invalid number for argument 2.) from thread 0
==*/
