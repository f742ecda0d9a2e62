/* Value controls: spin button limits, slider and scroll bar positions and
   ranges, percent bars, calendar dates; "value_changed" from real keys. */
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'Values', 0)
call DW_window_set_pos_size w, 0, 0, 400, 500
box = DW_box_new(!VANTEL.!DW_VERT)
call DW_box_pack_start w, box, 0, 0, 1, 1, 0
spin = DW_spinbutton_new('-7', 1)
slider = DW_slider_new(!VANTEL.!DW_HORZ, 11, 2)
vslider = DW_slider_new(!VANTEL.!DW_VERT, 5, 3)
bar = DW_scrollbar_new(!VANTEL.!DW_HORZ, 4)
pc = DW_percent_new(5)
cal = DW_calendar_new(6)
list = spin slider vslider bar pc cal
do i = 1 to words(list)
    call DW_box_pack_start box, word(list, i), -1, -1, 1, 0, 0
end
call DW_window_show w
call DW_main_sleep 400

/* spin button: a sign is allowed; the limits clamp (upper first) */
say 'spin initial:' DW_spinbutton_get_pos(spin)
say 'spin set:' '"'DW_spinbutton_set_pos(spin, -5)'"' DW_spinbutton_get_pos(spin)
say 'spin limits:' '"'DW_spinbutton_set_limits(spin, 10, 0)'"' DW_spinbutton_get_pos(spin)
call positions 'spin', 'spinbutton', spin, '50 10|-3 0|7 7|+4 4'
call DW_spinbutton_set_limits spin, 100, -100
call DW_spinbutton_set_pos spin, -100

/* slider: 11 increments are the positions 0 to 10 */
call positions 'slider', 'slider', slider, '5 5|0 0|10 10|11 10|4000000000 10'
call DW_slider_set_pos vslider, 3
say 'vertical slider:' DW_slider_get_pos(vslider)
say 'slider -5:' try("DW_slider_set_pos(slider, -5)") DW_slider_get_pos(slider)

/* scroll bar: positions 0 to range - visible */
say 'range:' '"'DW_scrollbar_set_range(bar, 200, 20)'"'
call positions 'scrollbar', 'scrollbar', bar, '150 150|180 180|181 180|0 0'
call DW_scrollbar_set_pos bar, 50
call DW_scrollbar_set_range bar, 40, 10
say 'scrollbar after smaller range:' DW_scrollbar_get_pos(bar)

/* percent bar: -1 is the indeterminate (pulsing) state */
say 'percent:' '"'DW_percent_set_pos(pc, 40) || DW_percent_set_pos(pc, !VANTEL.!DW_PERCENT_INDETERMINATE)'"'
call DW_main_sleep 300
say 'percent back:' '"'DW_percent_set_pos(pc, 100) || DW_percent_set_pos(pc, 250)'"'

/* calendar: eight-digit dates, month 1 to 12 */
cases = '20240229 20240229|19991231 19991231|09990102 09990102|20231399 09990102|2023-01-01 error|2023 1 1 20230101'
do while cases \= ''
    parse var cases date '|' cases
    want = word(date, words(date))
    date = subword(date, 1, words(date) - 1)
    r = try("DW_calendar_set_date(cal, '"date"')")
    say 'calendar' date '->' r DW_calendar_get_date(cal) '(expected' want')'
end
say 'calendar short:' try("DW_calendar_set_date(cal, '2024011')") try("DW_calendar_set_date(cal)")

/* user input: keys on the focused control raise "value_changed" */
call DW_signal_connect spin, !VANTEL.!DW_VALUE_CHANGED_EVENT, 'changed', 'spin'
call DW_signal_connect slider, !VANTEL.!DW_VALUE_CHANGED_EVENT, 'changed', 'slider'
call DW_signal_connect bar, !VANTEL.!DW_VALUE_CHANGED_EVENT, 'changed', 'scrollbar'
call DW_spinbutton_set_pos spin, 99
call DW_window_set_focus spin
call DW_main_sleep 200
call key 'Up'
call key 'Up'
say 'spin after two Up:' DW_spinbutton_get_pos(spin)
call DW_slider_set_pos slider, 3
call DW_window_set_focus slider
call DW_main_sleep 200
call key 'Right'
say 'slider after Right:' DW_slider_get_pos(slider)
/* a click on the scroll bar's trough, right of the slider, moves it there */
parse value DW_window_get_pos_size(bar) with bx by bw bh
call DW_scrollbar_set_pos bar, 10
'"$VINPUT" move' bx + bw * 3 % 4 by + bh % 2
call DW_main_sleep 200
'"$VINPUT" click 1'
call DW_main_sleep 300
say 'scrollbar after click:' (DW_scrollbar_get_pos(bar) > 10)
exit 0

/* sets each "value want" pair of cases on a control and reports the position */
positions: procedure
    parse arg label, kind, handle, cases
    do while cases \= ''
        parse var cases value want '|' cases
        interpret 'call DW_'kind'_set_pos handle, value'
        interpret 'got = DW_'kind'_get_pos(handle)'
        say label value '->' got '(expected' want')'
    end
    return

key: procedure
    '"$VINPUT" key' arg(1)
    call DW_main_sleep 200
    return

changed:
    say '  value_changed:' arg(3) arg(2) (arg(1) > 0)
    return 0
/*== expect
include: try
stdout:
spin initial: -7
spin set: "" -5
spin limits: "" 0
spin 50 -> 10 (expected 10)
spin -3 -> 0 (expected 0)
spin 7 -> 7 (expected 7)
spin +4 -> 4 (expected 4)
slider 5 -> 5 (expected 5)
slider 0 -> 0 (expected 0)
slider 10 -> 10 (expected 10)
slider 11 -> 10 (expected 10)
slider 4000000000 -> 10 (expected 10)
vertical slider: 3
slider -5: error 40 10
range: ""
scrollbar 150 -> 150 (expected 150)
scrollbar 180 -> 180 (expected 180)
scrollbar 181 -> 180 (expected 180)
scrollbar 0 -> 0 (expected 0)
scrollbar after smaller range: 30
percent: ""
percent back: ""
calendar 20240229 -> "" 20240229 (expected 20240229)
calendar 19991231 -> "" 19991231 (expected 19991231)
calendar 09990102 -> "" 09990102 (expected 09990102)
calendar 20231399 -> "" 09990102 (expected 09990102)
calendar 2023-01-01 -> error 40 09990102 (expected error)
calendar 2023 1 1 -> "" 20230101 (expected 20230101)
calendar short: error 40 error 40
  value_changed: spin 100 1
spin after two Up: 100
  value_changed: slider 4 1
slider after Right: 4
~  value_changed: scrollbar \d+ 1
scrollbar after click: 1
stderr:
>>>> Calling DW_SLIDER_SET_POS(*ERROR* Invalid "unsigned int" value of "-5" in call to "DW_SLIDER_SET_POS".
) from thread 0
>>>> Calling DW_SLIDER_SET_POS(*ERROR* Invalid number for argument 2.) from thread 0
>>>> Calling DW_CALENDAR_SET_DATE(*ERROR* Invalid length for DATE argument 2.) from thread 0
>>>> Calling DW_CALENDAR_SET_DATE(*ERROR* Invalid length for DATE argument 2.) from thread 0
>>>> Calling DW_CALENDAR_SET_DATE(*ERROR* Not enough parameters in call to "DW_CALENDAR_SET_DATE". Minimum 2
) from thread 0
==*/
