/* Numbers beyond what GTK takes: pack sizes, pads and borders are held to
   a range GTK and X take (no critical, criticals are fatal here, and no
   warning), list positions do not overflow, and font sizes outside 1 to
   1000 are refused (status 1, the font stays as it was). */
call DW_init
/* each window holds one huge number (or one chain of them) */
a = holder('pad')
call DW_box_pack_start box.a, DW_button_new('pad', 1), 10, 10, 0, 0, 40000
b = holder('size')
call DW_box_pack_end box.b, DW_button_new('size', 2), 2147483647, 2147483647, 1, 1, 2147483647
c = holder('borders')
call DW_box_pack_at_index box.c, DW_text_new('index', 3), 0, 100000, 100000, 0, 0, 99999
say 'border:' DW_window_set_border(box.c, 2147483647) DW_window_set_border(c, 70000)
g = DW_groupbox_new(!VANTEL.!DW_HORZ, 'group')
call DW_box_pack_start box.a, g, -5, -5, 1, 1, -7
call DW_window_set_size b, 4294967295, 4294967295
call DW_main_sleep 200

w = holder('lists')
box = box.w
l = DW_listbox_new(4, 0)
call DW_box_pack_start box, l, 100, 100, 1, 1, 0
call DW_listbox_append l, 'first'
call DW_listbox_insert l, 'at max', 2147483647
/* the converter keeps the low 32 bits: 2147483648 reads as the lowest int */
call DW_listbox_insert l, 'at 2147483648', 2147483648
call DW_listbox_insert l, 'at 1', 1
do i = 0 to DW_listbox_count(l) - 1
    say 'row' i':' DW_listbox_get_text(l, i)
end

t = DW_text_new('font', 5)
call DW_box_pack_start box, t, 100, 20, 1, 0, 0
say 'font 12:' DW_window_set_font(t, '12.Sans') DW_window_get_font(t)
fonts = '2147483647.Sans|4194304.Sans|1001.Sans|0.Sans|Sans 99999|Sans 0.5'
do while fonts \= ''
    parse var fonts f '|' fonts
    say 'font' f':' DW_window_set_font(t, f) DW_window_get_font(t)
end
say 'font 1000:' DW_window_set_font(t, '1000.Sans') DW_window_get_font(t)
say 'font Sans 8:' DW_window_set_font(t, 'Sans 8') DW_window_get_font(t)
call DW_main_sleep 100
exit 0

holder: procedure expose !VANTEL. box.
    w = DW_window_new(!VANTEL.!DW_DESKTOP, arg(1), !VANTEL.!DW_FCF_SIZEBORDER)
    call DW_window_set_pos_size w, 10, 10, 300, 200
    box.w = DW_box_new(!VANTEL.!DW_VERT)
    call DW_box_pack_start w, box.w, 0, 0, 1, 1, 0
    call DW_window_show w
    return w
/*== expect
stdout:
border: 0 0
row 0: at 1
row 1: first
row 2: at max
row 3: at 2147483648
font 12: 0 12.Sans
font 2147483647.Sans: 1 12.Sans
font 4194304.Sans: 1 12.Sans
font 1001.Sans: 1 12.Sans
font 0.Sans: 1 12.Sans
font Sans 99999: 1 12.Sans
font Sans 0.5: 1 12.Sans
font 1000: 0 1000.Sans
font Sans 8: 0 8.Sans
==*/
