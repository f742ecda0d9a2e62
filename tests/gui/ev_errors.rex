/* Event functions given bad numbers, bad signal numbers, missing procedure
   names, and destroyed or invented handles: a report and a failed call, or
   the toolkit's failure value; the program keeps running. */
signal on syntax
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'ev_errors', 0)
call try "DW_signal_connect(w, 15, 'p')"
call try "DW_signal_connect(w, 16, 'p')"
call try "DW_signal_connect(w, '+1.5', 'p')"
call try "DW_signal_connect(w, 7, '')"
call try "DW_signal_connect(w, 7)"
call try "DW_signal_connect('x', 7, 'p')"
call try "DW_signal_disconnect(w, 16)"
call try "DW_timer_connect(10, '')"
call try "DW_timer_connect('ten', 'p')"
call try "DW_init(1,2,3,4,5,6,7,8,9,10,11)"
call try "DW_main_sleep('')"
call try "DW_dialog_wait('abc')"
call DW_window_destroy w
handles = w 999999 4294967295 0
do i = 1 to words(handles)
    h = word(handles, i)
    call try "DW_signal_connect(h, 7, 'p', 'x')"
    call try "DW_signal_disconnect(h, 7) || DW_signal_disconnect_by_window(h)"
    call try "DW_dialog_dismiss(h, 'x') '['DW_dialog_wait(h)']'"
end
call try "DW_timer_disconnect(424242)"
say 'still running'
exit 0

try:
    parse arg expr
    interpret 'r =' expr
    say expr '->' '['r']'
    return

syntax:
    say expr '-> error' rc
    signal on syntax
    return
/*== expect
stdout:
DW_signal_connect(w, 15, 'p') -> []
DW_signal_connect(w, 16, 'p') -> error 40
DW_signal_connect(w, '+1.5', 'p') -> error 40
DW_signal_connect(w, 7, '') -> error 40
DW_signal_connect(w, 7) -> error 40
DW_signal_connect('x', 7, 'p') -> error 40
DW_signal_disconnect(w, 16) -> error 40
DW_timer_connect(10, '') -> error 40
DW_timer_connect('ten', 'p') -> error 40
DW_init(1,2,3,4,5,6,7,8,9,10,11) -> error 40
DW_main_sleep('') -> []
DW_dialog_wait('abc') -> error 40
DW_signal_connect(h, 7, 'p', 'x') -> []
DW_signal_disconnect(h, 7) || DW_signal_disconnect_by_window(h) -> []
DW_dialog_dismiss(h, 'x') '['DW_dialog_wait(h)']' -> [1 []]
DW_signal_connect(h, 7, 'p', 'x') -> []
DW_signal_disconnect(h, 7) || DW_signal_disconnect_by_window(h) -> []
DW_dialog_dismiss(h, 'x') '['DW_dialog_wait(h)']' -> [1 []]
DW_signal_connect(h, 7, 'p', 'x') -> []
DW_signal_disconnect(h, 7) || DW_signal_disconnect_by_window(h) -> []
DW_dialog_dismiss(h, 'x') '['DW_dialog_wait(h)']' -> [1 []]
DW_signal_connect(h, 7, 'p', 'x') -> []
DW_signal_disconnect(h, 7) || DW_signal_disconnect_by_window(h) -> []
DW_dialog_dismiss(h, 'x') '['DW_dialog_wait(h)']' -> [1 []]
DW_timer_disconnect(424242) -> []
still running
stderr:
>>>> Calling DW_SIGNAL_CONNECT(*ERROR* Signal number invalid. Must be <= 15.) from thread 0
>>>> Calling DW_SIGNAL_CONNECT(*ERROR* Invalid "unsigned int" value of "+1.5" in call to "DW_SIGNAL_CONNECT".
) from thread 0
>>>> Calling DW_SIGNAL_CONNECT(*ERROR* Invalid number for argument 2.) from thread 0
>>>> Calling DW_SIGNAL_CONNECT(*ERROR* No Function Name (arg 3) supplied.) from thread 0
>>>> Calling DW_SIGNAL_CONNECT(*ERROR* Not enough parameters in call to "DW_SIGNAL_CONNECT". Minimum 3
) from thread 0
>>>> Calling DW_SIGNAL_CONNECT(*ERROR* Invalid "unsigned long" value of "x" in call to "DW_SIGNAL_CONNECT".
) from thread 0
>>>> Calling DW_SIGNAL_CONNECT(*ERROR* Invalid number for argument 1.) from thread 0
>>>> Calling DW_SIGNAL_DISCONNECT(*ERROR* Signal number invalid. Must be <= 15.) from thread 0
>>>> Calling DW_TIMER_CONNECT(*ERROR* No Function Name (arg 2) supplied.) from thread 0
>>>> Calling DW_TIMER_CONNECT(*ERROR* Invalid "int" value of "ten" in call to "DW_TIMER_CONNECT".
) from thread 0
>>>> Calling DW_TIMER_CONNECT(*ERROR* Invalid number for argument 1.) from thread 0
>>>> Calling DW_INIT(*ERROR* Too many parameters in call to "DW_INIT". Maximum 10
) from thread 0
>>>> Calling DW_DIALOG_WAIT(*ERROR* Invalid "unsigned long" value of "abc" in call to "DW_DIALOG_WAIT".
) from thread 0
>>>> Calling DW_DIALOG_WAIT(*ERROR* Invalid number for argument 1.) from thread 0
==*/
