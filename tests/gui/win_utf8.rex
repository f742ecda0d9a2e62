/* Texts that are no valid UTF-8 (a stray byte, a sequence cut off at the
   end of the text) reach GTK repaired, through every function that takes a
   text: no GTK critical (criticals are fatal here), the valid part kept. */
call DW_init
bad = 'A' || 'FF'x || 'B'          /* a byte that starts nothing */
cut = 'C' || 'C3'x                 /* a two-byte sequence, cut at the end */
cut3 = 'D' || 'E2 98'x             /* a three-byte sequence, cut at the end */
texts = 'bad cut cut3'
w = DW_window_new(!VANTEL.!DW_DESKTOP, bad, 0)
call DW_window_set_pos_size w, 10, 10, 300, 300
box = DW_box_new(!VANTEL.!DW_VERT)
call DW_box_pack_start w, box, 0, 0, 1, 1, 0
g = DW_groupbox_new(!VANTEL.!DW_VERT, cut)
call DW_box_pack_start box, g, 100, 40, 1, 0, 0
mle = DW_mle_new(1)
call DW_box_pack_start box, mle, 100, 60, 1, 0, 0
e = DW_entryfield_new('', 2)
b = DW_button_new('', 3)
t = DW_text_new('', 4)
c = DW_checkbox_new('', 5)
do i = 1 to words(e b t c)
    call DW_box_pack_start box, word(e b t c, i), 100, 20, 1, 0, 0
end
nb = DW_notebook_new(6, 1)
call DW_box_pack_start box, nb, 100, 60, 1, 0, 0
page = DW_notebook_page_new(nb, 0, 1)
call DW_window_show w
call DW_main_sleep 200
say 'title:' c2x(DW_window_get_text(w)) 'group:' c2x(DW_window_get_text(g))
do i = 1 to words(texts)
    v = value(word(texts, i))
    do j = 1 to words(w g mle e b t c)
        call DW_window_set_text word(w g mle e b t c, j), v
        call DW_window_set_tooltip word(w g mle e b t c, j), v
    end
    call DW_notebook_page_set_text nb, page, v
    call DW_notebook_page_set_status_text nb, page, v
    call DW_window_set_font t, '10.' || v
    call DW_main_sleep 50
    say word(texts, i)':' c2x(DW_window_get_text(w)) c2x(DW_window_get_text(mle)) c2x(DW_window_get_text(e)),
        c2x(DW_window_get_text(b)) c2x(DW_window_get_text(t)) c2x(DW_window_get_text(c))
end
/* menus: a bar with an item and a pop-up with one */
bar = DW_menubar_new(w)
menu = DW_menu_new(0)
say 'item:' (DW_menu_append_item(menu, cut3, 0, 0, 1, 0, 0) > 0)
say 'bar item:' (DW_menu_append_item(bar, bad, 0, 0, 1, 0, menu) > 0)
call DW_main_sleep 100
/* a message box with a bad title and message, answered from outside */
call answer '^Bad', 'Return'
say 'message box:' DW_messagebox('Bad' || 'FF'x, !VANTEL.!DW_MB_OK, 'x' || cut)
exit 0
/*== expect
include: xinput events
stdout:
title: 41EFBFBD42 group: 43EFBFBD
bad: 41EFBFBD42 41EFBFBD42 41EFBFBD42 41EFBFBD42 41EFBFBD42 41EFBFBD42
cut: 43EFBFBD 43EFBFBD 43EFBFBD 43EFBFBD 43EFBFBD 43EFBFBD
cut3: 44EFBFBDEFBFBD 44EFBFBDEFBFBD 44EFBFBDEFBFBD 44EFBFBDEFBFBD 44EFBFBDEFBFBD 44EFBFBDEFBFBD
item: 1
bar item: 1
message box: 0
==*/
