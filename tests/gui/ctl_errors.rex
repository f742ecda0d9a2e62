/* Argument errors, handles that are unknown, destroyed or of the wrong kind,
   calls before DW_init, and odd texts, for the buttons, entry fields and
   value controls. */

/* before DW_init nothing is made and nothing is read */
say 'before init:' DW_button_new('x', 1) DW_text_new('x', 1) DW_checkbox_get(256),
    DW_spinbutton_get_pos(256) DW_calendar_get_date(256) '"'DW_percent_set_pos(256, 5)'"'
call DW_init

/* argument counts: one too few and one too many, for every function */
rows = 'DW_bitmapbutton_new_from_file:3:3 DW_bitmapbutton_new_from_data:3:3 DW_button_new:2:2 DW_calendar_new:1:1',
    || ' DW_calendar_get_date:1:1 DW_calendar_set_date:2:2 DW_checkbox_new:2:2 DW_checkbox_get:1:1',
    || ' DW_checkbox_set:2:2 DW_combobox_new:2:2 DW_entryfield_new:2:2 DW_entryfield_password_new:2:2',
    || ' DW_entryfield_set_limit:2:2 DW_percent_new:1:1 DW_percent_set_pos:2:2 DW_radiobutton_new:2:2',
    || ' DW_radiobutton_get:1:1 DW_radiobutton_set:2:2 DW_scrollbar_new:2:2 DW_scrollbar_get_pos:1:1',
    || ' DW_scrollbar_set_pos:2:2 DW_scrollbar_set_range:3:3 DW_slider_new:3:3 DW_slider_get_pos:1:1',
    || ' DW_slider_set_pos:2:2 DW_spinbutton_new:2:2 DW_spinbutton_get_pos:1:1 DW_spinbutton_set_limits:3:3',
    || ' DW_spinbutton_set_pos:2:2 DW_status_text_new:2:2 DW_text_new:2:2'
do i = 1 to words(rows)
    parse value word(rows, i) with name ':' min ':' max
    few = try(name'('copies('1,', min - 1)')')
    many = try(name'('copies('1,', max)'1)')
    if few \= 'error 40' | many \= 'error 40' then say 'count' name':' few many
end
say 'counts checked:' words(rows)

/* refused numbers: the converter's message, then the argument's position */
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'Errors', 0)
box = DW_box_new(!VANTEL.!DW_VERT)
call DW_box_pack_start w, box, 0, 0, 1, 1, 0
chk = DW_checkbox_new('c', 1)
spin = DW_spinbutton_new('12abc', 2)
slider = DW_slider_new(0, 10, 3)
bar = DW_scrollbar_new(1, 4)
pc = DW_percent_new(5)
cal = DW_calendar_new(6)
btn = DW_button_new(, 7)
list = chk spin slider bar pc cal btn
do i = 1 to words(list)
    call DW_box_pack_start box, word(list, i), -1, -1, 1, 0, 0
end
call DW_window_show w
call DW_main_sleep 300
bad = 'DW_button_new(''x'', ''y'')|',
    || 'DW_checkbox_get(''h'')|',
    || 'DW_checkbox_set(chk, ''on'')|',
    || 'DW_radiobutton_set(chk, ''1 x'')|',
    || 'DW_entryfield_set_limit(chk, ''-1'')|',
    || 'DW_spinbutton_set_pos(spin, ''1.5'')|',
    || 'DW_spinbutton_set_limits(spin, 10, ''x'')|',
    || 'DW_slider_new(''v'', 10, 1)|',
    || 'DW_slider_set_pos(slider, ''+3.5'')|',
    || 'DW_scrollbar_set_range(bar, 10, ''-1'')|',
    || 'DW_percent_set_pos(pc, ''50%'')|',
    || 'DW_calendar_set_date(''x'', ''short'')|',
    || 'DW_percent_new(''#'')'
do while bad \= ''
    parse var bad call '|' bad
    say 'bad' call':' try(call)
end

/* what the creation calls take as given */
say 'omitted caption:' '"'DW_window_get_text(btn)'"' (btn > 0)
say 'spin text 12abc:' DW_spinbutton_get_pos(spin) 'abc:' DW_spinbutton_get_pos(DW_spinbutton_new('abc', 1)),
    '-0:' DW_spinbutton_get_pos(DW_spinbutton_new('-0', 1))
say 'empty numbers:' (DW_button_new('e', '') > 0) '"'DW_checkbox_set(chk, '')'"' DW_checkbox_get(chk),
    '"'DW_spinbutton_set_pos(spin, '')'"' DW_spinbutton_get_pos(spin)
say 'signed:' '"'DW_spinbutton_set_pos(spin, -5)'"' DW_spinbutton_get_pos(spin) '"'DW_percent_set_pos(pc, -1)'"'

/* wrong kind, destroyed, invented: failure values, no effect */
dead = DW_checkbox_new('gone', 8)
call DW_window_destroy dead
keep = DW_button_new('keep', 10)
handles = keep dead 0 1 99999999 4294967295 4294967296
do i = 1 to words(handles)
    h = word(handles, i)
    say 'handle' i':' DW_checkbox_get(h) DW_radiobutton_get(h) DW_spinbutton_get_pos(h),
        DW_slider_get_pos(h) DW_scrollbar_get_pos(h) DW_calendar_get_date(h),
        '"'DW_checkbox_set(h, 1) || DW_radiobutton_set(h, 1) || DW_spinbutton_set_pos(h, 3),
        || DW_spinbutton_set_limits(h, 5, 1) || DW_slider_set_pos(h, 3) || DW_scrollbar_set_pos(h, 3),
        || DW_scrollbar_set_range(h, 9, 2) || DW_percent_set_pos(h, 5) || DW_calendar_set_date(h, '20200101'),
        || DW_entryfield_set_limit(h, 2)'"'
end
say 'button untouched:' DW_window_get_text(keep)

/* huge and binary texts */
big = copies('abcdefghij', 100000)
t = DW_text_new(big, 9)
say 'huge text:' (t > 0) length(DW_window_get_text(t))
say 'huge others:' (DW_button_new(big, 1) > 0) (DW_status_text_new(big, 1) > 0) (DW_checkbox_new(big, 1) > 0),
    (DW_radiobutton_new(big, 1) > 0) (DW_combobox_new(big, 1) > 0) (DW_entryfield_password_new(big, 1) > 0)
say 'binary text:' (DW_text_new('a'||'00ff'x||'b', 1) > 0) (DW_button_new('ff'x, 1) > 0),
    (DW_bitmapbutton_new_from_data('x', 1, copies('00'x, 1000)) > 0) (DW_bitmapbutton_new_from_file('x', 1, '') > 0)
exit 0
/*== expect
include: try
stdout:
before init: 0 0 0 0 00000000 ""
counts checked: 31
bad DW_button_new('x', 'y'): error 40
bad DW_checkbox_get('h'): error 40
bad DW_checkbox_set(chk, 'on'): error 40
bad DW_radiobutton_set(chk, '1 x'): error 40
bad DW_entryfield_set_limit(chk, '-1'): error 40
bad DW_spinbutton_set_pos(spin, '1.5'): error 40
bad DW_spinbutton_set_limits(spin, 10, 'x'): error 40
bad DW_slider_new('v', 10, 1): error 40
bad DW_slider_set_pos(slider, '+3.5'): error 40
bad DW_scrollbar_set_range(bar, 10, '-1'): error 40
bad DW_percent_set_pos(pc, '50%'): error 40
bad DW_calendar_set_date('x', 'short'): error 40
bad DW_percent_new('#'): error 40
omitted caption: "" 1
spin text 12abc: 12 abc: 0 -0: 0
empty numbers: 1 "" 0 "" 0
signed: "" -5 ""
handle 1: 0 0 0 0 0 00000000 ""
handle 2: 0 0 0 0 0 00000000 ""
handle 3: 0 0 0 0 0 00000000 ""
handle 4: 0 0 0 0 0 00000000 ""
handle 5: 0 0 0 0 0 00000000 ""
handle 6: 0 0 0 0 0 00000000 ""
handle 7: 0 0 0 0 0 00000000 ""
button untouched: keep
huge text: 1 1000000
huge others: 1 1 1 1 1 1
binary text: 1 1 1 1
stderr:
>>>> Calling DW_BITMAPBUTTON_NEW_FROM_FILE(*ERROR* Not enough parameters in call to "DW_BITMAPBUTTON_NEW_FROM_FILE". Minimum 3
) from thread 0
>>>> Calling DW_BITMAPBUTTON_NEW_FROM_FILE(*ERROR* Too many parameters in call to "DW_BITMAPBUTTON_NEW_FROM_FILE". Maximum 3
) from thread 0
>>>> Calling DW_BITMAPBUTTON_NEW_FROM_DATA(*ERROR* Not enough parameters in call to "DW_BITMAPBUTTON_NEW_FROM_DATA". Minimum 3
) from thread 0
>>>> Calling DW_BITMAPBUTTON_NEW_FROM_DATA(*ERROR* Too many parameters in call to "DW_BITMAPBUTTON_NEW_FROM_DATA". Maximum 3
) from thread 0
>>>> Calling DW_BUTTON_NEW(*ERROR* Not enough parameters in call to "DW_BUTTON_NEW". Minimum 2
) from thread 0
>>>> Calling DW_BUTTON_NEW(*ERROR* Too many parameters in call to "DW_BUTTON_NEW". Maximum 2
) from thread 0
>>>> Calling DW_CALENDAR_NEW(*ERROR* Not enough parameters in call to "DW_CALENDAR_NEW". Minimum 1
) from thread 0
>>>> Calling DW_CALENDAR_NEW(*ERROR* Too many parameters in call to "DW_CALENDAR_NEW". Maximum 1
) from thread 0
>>>> Calling DW_CALENDAR_GET_DATE(*ERROR* Not enough parameters in call to "DW_CALENDAR_GET_DATE". Minimum 1
) from thread 0
>>>> Calling DW_CALENDAR_GET_DATE(*ERROR* Too many parameters in call to "DW_CALENDAR_GET_DATE". Maximum 1
) from thread 0
>>>> Calling DW_CALENDAR_SET_DATE(*ERROR* Not enough parameters in call to "DW_CALENDAR_SET_DATE". Minimum 2
) from thread 0
>>>> Calling DW_CALENDAR_SET_DATE(*ERROR* Too many parameters in call to "DW_CALENDAR_SET_DATE". Maximum 2
) from thread 0
>>>> Calling DW_CHECKBOX_NEW(*ERROR* Not enough parameters in call to "DW_CHECKBOX_NEW". Minimum 2
) from thread 0
>>>> Calling DW_CHECKBOX_NEW(*ERROR* Too many parameters in call to "DW_CHECKBOX_NEW". Maximum 2
) from thread 0
>>>> Calling DW_CHECKBOX_GET(*ERROR* Not enough parameters in call to "DW_CHECKBOX_GET". Minimum 1
) from thread 0
>>>> Calling DW_CHECKBOX_GET(*ERROR* Too many parameters in call to "DW_CHECKBOX_GET". Maximum 1
) from thread 0
>>>> Calling DW_CHECKBOX_SET(*ERROR* Not enough parameters in call to "DW_CHECKBOX_SET". Minimum 2
) from thread 0
>>>> Calling DW_CHECKBOX_SET(*ERROR* Too many parameters in call to "DW_CHECKBOX_SET". Maximum 2
) from thread 0
>>>> Calling DW_COMBOBOX_NEW(*ERROR* Not enough parameters in call to "DW_COMBOBOX_NEW". Minimum 2
) from thread 0
>>>> Calling DW_COMBOBOX_NEW(*ERROR* Too many parameters in call to "DW_COMBOBOX_NEW". Maximum 2
) from thread 0
>>>> Calling DW_ENTRYFIELD_NEW(*ERROR* Not enough parameters in call to "DW_ENTRYFIELD_NEW". Minimum 2
) from thread 0
>>>> Calling DW_ENTRYFIELD_NEW(*ERROR* Too many parameters in call to "DW_ENTRYFIELD_NEW". Maximum 2
) from thread 0
>>>> Calling DW_ENTRYFIELD_PASSWORD_NEW(*ERROR* Not enough parameters in call to "DW_ENTRYFIELD_PASSWORD_NEW". Minimum 2
) from thread 0
>>>> Calling DW_ENTRYFIELD_PASSWORD_NEW(*ERROR* Too many parameters in call to "DW_ENTRYFIELD_PASSWORD_NEW". Maximum 2
) from thread 0
>>>> Calling DW_ENTRYFIELD_SET_LIMIT(*ERROR* Not enough parameters in call to "DW_ENTRYFIELD_SET_LIMIT". Minimum 2
) from thread 0
>>>> Calling DW_ENTRYFIELD_SET_LIMIT(*ERROR* Too many parameters in call to "DW_ENTRYFIELD_SET_LIMIT". Maximum 2
) from thread 0
>>>> Calling DW_PERCENT_NEW(*ERROR* Not enough parameters in call to "DW_PERCENT_NEW". Minimum 1
) from thread 0
>>>> Calling DW_PERCENT_NEW(*ERROR* Too many parameters in call to "DW_PERCENT_NEW". Maximum 1
) from thread 0
>>>> Calling DW_PERCENT_SET_POS(*ERROR* Not enough parameters in call to "DW_PERCENT_SET_POS". Minimum 2
) from thread 0
>>>> Calling DW_PERCENT_SET_POS(*ERROR* Too many parameters in call to "DW_PERCENT_SET_POS". Maximum 2
) from thread 0
>>>> Calling DW_RADIOBUTTON_NEW(*ERROR* Not enough parameters in call to "DW_RADIOBUTTON_NEW". Minimum 2
) from thread 0
>>>> Calling DW_RADIOBUTTON_NEW(*ERROR* Too many parameters in call to "DW_RADIOBUTTON_NEW". Maximum 2
) from thread 0
>>>> Calling DW_RADIOBUTTON_GET(*ERROR* Not enough parameters in call to "DW_RADIOBUTTON_GET". Minimum 1
) from thread 0
>>>> Calling DW_RADIOBUTTON_GET(*ERROR* Too many parameters in call to "DW_RADIOBUTTON_GET". Maximum 1
) from thread 0
>>>> Calling DW_RADIOBUTTON_SET(*ERROR* Not enough parameters in call to "DW_RADIOBUTTON_SET". Minimum 2
) from thread 0
>>>> Calling DW_RADIOBUTTON_SET(*ERROR* Too many parameters in call to "DW_RADIOBUTTON_SET". Maximum 2
) from thread 0
>>>> Calling DW_SCROLLBAR_NEW(*ERROR* Not enough parameters in call to "DW_SCROLLBAR_NEW". Minimum 2
) from thread 0
>>>> Calling DW_SCROLLBAR_NEW(*ERROR* Too many parameters in call to "DW_SCROLLBAR_NEW". Maximum 2
) from thread 0
>>>> Calling DW_SCROLLBAR_GET_POS(*ERROR* Not enough parameters in call to "DW_SCROLLBAR_GET_POS". Minimum 1
) from thread 0
>>>> Calling DW_SCROLLBAR_GET_POS(*ERROR* Too many parameters in call to "DW_SCROLLBAR_GET_POS". Maximum 1
) from thread 0
>>>> Calling DW_SCROLLBAR_SET_POS(*ERROR* Not enough parameters in call to "DW_SCROLLBAR_SET_POS". Minimum 2
) from thread 0
>>>> Calling DW_SCROLLBAR_SET_POS(*ERROR* Too many parameters in call to "DW_SCROLLBAR_SET_POS". Maximum 2
) from thread 0
>>>> Calling DW_SCROLLBAR_SET_RANGE(*ERROR* Not enough parameters in call to "DW_SCROLLBAR_SET_RANGE". Minimum 3
) from thread 0
>>>> Calling DW_SCROLLBAR_SET_RANGE(*ERROR* Too many parameters in call to "DW_SCROLLBAR_SET_RANGE". Maximum 3
) from thread 0
>>>> Calling DW_SLIDER_NEW(*ERROR* Not enough parameters in call to "DW_SLIDER_NEW". Minimum 3
) from thread 0
>>>> Calling DW_SLIDER_NEW(*ERROR* Too many parameters in call to "DW_SLIDER_NEW". Maximum 3
) from thread 0
>>>> Calling DW_SLIDER_GET_POS(*ERROR* Not enough parameters in call to "DW_SLIDER_GET_POS". Minimum 1
) from thread 0
>>>> Calling DW_SLIDER_GET_POS(*ERROR* Too many parameters in call to "DW_SLIDER_GET_POS". Maximum 1
) from thread 0
>>>> Calling DW_SLIDER_SET_POS(*ERROR* Not enough parameters in call to "DW_SLIDER_SET_POS". Minimum 2
) from thread 0
>>>> Calling DW_SLIDER_SET_POS(*ERROR* Too many parameters in call to "DW_SLIDER_SET_POS". Maximum 2
) from thread 0
>>>> Calling DW_SPINBUTTON_NEW(*ERROR* Not enough parameters in call to "DW_SPINBUTTON_NEW". Minimum 2
) from thread 0
>>>> Calling DW_SPINBUTTON_NEW(*ERROR* Too many parameters in call to "DW_SPINBUTTON_NEW". Maximum 2
) from thread 0
>>>> Calling DW_SPINBUTTON_GET_POS(*ERROR* Not enough parameters in call to "DW_SPINBUTTON_GET_POS". Minimum 1
) from thread 0
>>>> Calling DW_SPINBUTTON_GET_POS(*ERROR* Too many parameters in call to "DW_SPINBUTTON_GET_POS". Maximum 1
) from thread 0
>>>> Calling DW_SPINBUTTON_SET_LIMITS(*ERROR* Not enough parameters in call to "DW_SPINBUTTON_SET_LIMITS". Minimum 3
) from thread 0
>>>> Calling DW_SPINBUTTON_SET_LIMITS(*ERROR* Too many parameters in call to "DW_SPINBUTTON_SET_LIMITS". Maximum 3
) from thread 0
>>>> Calling DW_SPINBUTTON_SET_POS(*ERROR* Not enough parameters in call to "DW_SPINBUTTON_SET_POS". Minimum 2
) from thread 0
>>>> Calling DW_SPINBUTTON_SET_POS(*ERROR* Too many parameters in call to "DW_SPINBUTTON_SET_POS". Maximum 2
) from thread 0
>>>> Calling DW_STATUS_TEXT_NEW(*ERROR* Not enough parameters in call to "DW_STATUS_TEXT_NEW". Minimum 2
) from thread 0
>>>> Calling DW_STATUS_TEXT_NEW(*ERROR* Too many parameters in call to "DW_STATUS_TEXT_NEW". Maximum 2
) from thread 0
>>>> Calling DW_TEXT_NEW(*ERROR* Not enough parameters in call to "DW_TEXT_NEW". Minimum 2
) from thread 0
>>>> Calling DW_TEXT_NEW(*ERROR* Too many parameters in call to "DW_TEXT_NEW". Maximum 2
) from thread 0
>>>> Calling DW_BUTTON_NEW(*ERROR* Invalid "unsigned long" value of "y" in call to "DW_BUTTON_NEW".
) from thread 0
>>>> Calling DW_BUTTON_NEW(*ERROR* Invalid number for argument 2.) from thread 0
>>>> Calling DW_CHECKBOX_GET(*ERROR* Invalid "unsigned long" value of "h" in call to "DW_CHECKBOX_GET".
) from thread 0
>>>> Calling DW_CHECKBOX_GET(*ERROR* Invalid number for argument 1.) from thread 0
>>>> Calling DW_CHECKBOX_SET(*ERROR* Invalid "int" value of "on" in call to "DW_CHECKBOX_SET".
) from thread 0
>>>> Calling DW_CHECKBOX_SET(*ERROR* Invalid number for argument 2.) from thread 0
>>>> Calling DW_RADIOBUTTON_SET(*ERROR* Invalid "int" value of "1 x" in call to "DW_RADIOBUTTON_SET".
) from thread 0
>>>> Calling DW_RADIOBUTTON_SET(*ERROR* Invalid number for argument 2.) from thread 0
>>>> Calling DW_ENTRYFIELD_SET_LIMIT(*ERROR* Invalid "unsigned long" value of "-1" in call to "DW_ENTRYFIELD_SET_LIMIT".
) from thread 0
>>>> Calling DW_ENTRYFIELD_SET_LIMIT(*ERROR* Invalid number for argument 2.) from thread 0
>>>> Calling DW_SPINBUTTON_SET_POS(*ERROR* Invalid "long" value of "1.5" in call to "DW_SPINBUTTON_SET_POS".
) from thread 0
>>>> Calling DW_SPINBUTTON_SET_POS(*ERROR* Invalid number for argument 2.) from thread 0
>>>> Calling DW_SPINBUTTON_SET_LIMITS(*ERROR* Invalid "long" value of "x" in call to "DW_SPINBUTTON_SET_LIMITS".
) from thread 0
>>>> Calling DW_SPINBUTTON_SET_LIMITS(*ERROR* Invalid number for argument 3.) from thread 0
>>>> Calling DW_SLIDER_NEW(*ERROR* Invalid "int" value of "v" in call to "DW_SLIDER_NEW".
) from thread 0
>>>> Calling DW_SLIDER_NEW(*ERROR* Invalid number for argument 1.) from thread 0
>>>> Calling DW_SLIDER_SET_POS(*ERROR* Invalid "unsigned int" value of "+3.5" in call to "DW_SLIDER_SET_POS".
) from thread 0
>>>> Calling DW_SLIDER_SET_POS(*ERROR* Invalid number for argument 2.) from thread 0
>>>> Calling DW_SCROLLBAR_SET_RANGE(*ERROR* Invalid "unsigned int" value of "-1" in call to "DW_SCROLLBAR_SET_RANGE".
) from thread 0
>>>> Calling DW_SCROLLBAR_SET_RANGE(*ERROR* Invalid number for argument 3.) from thread 0
>>>> Calling DW_PERCENT_SET_POS(*ERROR* Invalid "int" value of "50%" in call to "DW_PERCENT_SET_POS".
) from thread 0
>>>> Calling DW_PERCENT_SET_POS(*ERROR* Invalid number for argument 2.) from thread 0
>>>> Calling DW_CALENDAR_SET_DATE(*ERROR* Invalid "unsigned long" value of "x" in call to "DW_CALENDAR_SET_DATE".
) from thread 0
>>>> Calling DW_CALENDAR_SET_DATE(*ERROR* Invalid number for argument 1.) from thread 0
>>>> Calling DW_PERCENT_NEW(*ERROR* Invalid "unsigned long" value of "#" in call to "DW_PERCENT_NEW".
) from thread 0
>>>> Calling DW_PERCENT_NEW(*ERROR* Invalid number for argument 1.) from thread 0
==*/
