/* Refused calls of the window functions: argument counts and numbers that
   do not convert.  Each refusal raises the interpreter's error 40; the
   report lines go to standard error. */
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'Errors', 0)
calls = 'DW_window_new(1, "t")',
      '|DW_window_new(1, "t", 0, 0)',
      '|DW_window_show()',
      '|DW_window_show(w, 1)',
      '|DW_window_set_pos_size(w, 1, 2, 3)',
      '|DW_window_set_tooltip()',
      '|DW_window_set_tooltip(w, "a", "b")',
      '|DW_window_set_size(w, -5, 10)',
      '|DW_window_set_pos(w, 1.5, 2)',
      '|DW_window_set_pos(w, 1, "2y")',
      '|DW_window_show("+5.5")',
      '|DW_window_show(" 5 5")',
      '|DW_window_from_id(w, "x")',
      '|DW_window_set_gravity(w, 0, -1)',
      '|DW_window_set_border(w, "")',
      '|DW_window_get_pos_size("abc")',
      '|DW_mdi_new("-1")',
      '|DW_window_destroy("1e-3")'
call tryeach calls
/* after all that the window still works */
say 'still:' DW_window_get_text(w)
exit 0
/*== expect
include: try
stdout:
DW_window_new(1, "t") -> error 40
DW_window_new(1, "t", 0, 0) -> error 40
DW_window_show() -> error 40
DW_window_show(w, 1) -> error 40
DW_window_set_pos_size(w, 1, 2, 3) -> error 40
DW_window_set_tooltip() -> error 40
DW_window_set_tooltip(w, "a", "b") -> error 40
DW_window_set_size(w, -5, 10) -> error 40
DW_window_set_pos(w, 1.5, 2) -> error 40
DW_window_set_pos(w, 1, "2y") -> error 40
DW_window_show("+5.5") -> error 40
DW_window_show(" 5 5") -> error 40
DW_window_from_id(w, "x") -> error 40
DW_window_set_gravity(w, 0, -1) -> error 40
DW_window_set_border(w, "") -> "0"
DW_window_get_pos_size("abc") -> error 40
DW_mdi_new("-1") -> error 40
DW_window_destroy("1e-3") -> error 40
still: Errors
stderr:
>>>> Calling DW_WINDOW_NEW(*ERROR* Not enough parameters in call to "DW_WINDOW_NEW". Minimum 3
) from thread 0
>>>> Calling DW_WINDOW_NEW(*ERROR* Too many parameters in call to "DW_WINDOW_NEW". Maximum 3
) from thread 0
>>>> Calling DW_WINDOW_SHOW(*ERROR* Not enough parameters in call to "DW_WINDOW_SHOW". Minimum 1
) from thread 0
>>>> Calling DW_WINDOW_SHOW(*ERROR* Too many parameters in call to "DW_WINDOW_SHOW". Maximum 1
) from thread 0
>>>> Calling DW_WINDOW_SET_POS_SIZE(*ERROR* Not enough parameters in call to "DW_WINDOW_SET_POS_SIZE". Minimum 5
) from thread 0
>>>> Calling DW_WINDOW_SET_TOOLTIP(*ERROR* Not enough parameters in call to "DW_WINDOW_SET_TOOLTIP". Minimum 1
) from thread 0
>>>> Calling DW_WINDOW_SET_TOOLTIP(*ERROR* Too many parameters in call to "DW_WINDOW_SET_TOOLTIP". Maximum 2
) from thread 0
>>>> Calling DW_WINDOW_SET_SIZE(*ERROR* Invalid "unsigned long" value of "-5" in call to "DW_WINDOW_SET_SIZE".
) from thread 0
>>>> Calling DW_WINDOW_SET_SIZE(*ERROR* Invalid number for argument 2.) from thread 0
>>>> Calling DW_WINDOW_SET_POS(*ERROR* Invalid "long" value of "1.5" in call to "DW_WINDOW_SET_POS".
) from thread 0
>>>> Calling DW_WINDOW_SET_POS(*ERROR* Invalid number for argument 2.) from thread 0
>>>> Calling DW_WINDOW_SET_POS(*ERROR* Invalid "long" value of "2y" in call to "DW_WINDOW_SET_POS".
) from thread 0
>>>> Calling DW_WINDOW_SET_POS(*ERROR* Invalid number for argument 3.) from thread 0
>>>> Calling DW_WINDOW_SHOW(*ERROR* Invalid "unsigned long" value of "+5.5" in call to "DW_WINDOW_SHOW".
) from thread 0
>>>> Calling DW_WINDOW_SHOW(*ERROR* Invalid number for argument 1.) from thread 0
>>>> Calling DW_WINDOW_SHOW(*ERROR* Invalid "unsigned long" value of " 5 5" in call to "DW_WINDOW_SHOW".
) from thread 0
>>>> Calling DW_WINDOW_SHOW(*ERROR* Invalid number for argument 1.) from thread 0
>>>> Calling DW_WINDOW_FROM_ID(*ERROR* Invalid "int" value of "x" in call to "DW_WINDOW_FROM_ID".
) from thread 0
>>>> Calling DW_WINDOW_FROM_ID(*ERROR* Invalid number for argument 2.) from thread 0
>>>> Calling DW_WINDOW_SET_GRAVITY(*ERROR* Invalid "unsigned long" value of "-1" in call to "DW_WINDOW_SET_GRAVITY".
) from thread 0
>>>> Calling DW_WINDOW_SET_GRAVITY(*ERROR* Invalid number for argument 3.) from thread 0
>>>> Calling DW_WINDOW_GET_POS_SIZE(*ERROR* Invalid "unsigned long" value of "abc" in call to "DW_WINDOW_GET_POS_SIZE".
) from thread 0
>>>> Calling DW_WINDOW_GET_POS_SIZE(*ERROR* Invalid number for argument 1.) from thread 0
>>>> Calling DW_MDI_NEW(*ERROR* Invalid "unsigned long" value of "-1" in call to "DW_MDI_NEW".
) from thread 0
>>>> Calling DW_MDI_NEW(*ERROR* Invalid number for argument 1.) from thread 0
>>>> Calling DW_WINDOW_DESTROY(*ERROR* Invalid "unsigned long" value of "1e-3" in call to "DW_WINDOW_DESTROY".
) from thread 0
>>>> Calling DW_WINDOW_DESTROY(*ERROR* Invalid number for argument 1.) from thread 0
==*/
