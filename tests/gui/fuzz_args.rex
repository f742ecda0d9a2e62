/* Typos never crash: every function of the table is called with argument
   lists a program may get wrong (none, too many, not numbers, numbers too
   big, invented and destroyed handles, empty and huge texts).  A call may
   be refused (the interpreter's error) or fail with its failure value; the
   process must go on, with no GTK warning (G_DEBUG makes those fatal). */
if DW_init() <> 0 then exit 1
win = DW_window_new(!VANTEL.!DW_DESKTOP, 'fuzz', 0)
dead = DW_window_new(!VANTEL.!DW_DESKTOP, 'dead', 0)
call DW_window_destroy dead
big = copies('x', 70000)
/* calls that wait for the user or end the program */
skip = 'DW_MAIN DW_DIALOG_WAIT DW_EXIT DW_MESSAGEBOX DW_MAIN_SLEEP DW_SHUTDOWN',
       'DW_DROPFUNCS DW_MENU_POPUP DW_WINDOW_CAPTURE DW_COLOR_CHOOSE DW_FONT_CHOOSE'
lists = '|' ||,
        "|'x'" ||,
        '|0' ||,
        '|win' ||,
        '|dead' ||,
        '|4294967295, 4294967296, -1' ||,
        "|123456789012345678901234567890, 'abc', ''" ||,
        '|win, big, big, big' ||,
        "|dead, -5, 'x.', 1, 1, 1, 1" ||,
        '|1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12' ||,
        '|, , , , , ,'
call DW_QueryFunction 'fn.'
calls = 0; refused = 0
do i = 1 to fn.0
    if wordpos(fn.i, skip) > 0 then iterate
    rest = lists
    do while rest \= ''
        parse var rest '|' args '|' +0 rest
        calls = calls + 1
        if try(fn.i'('args')') = 'refused' then refused = refused + 1
    end
end
/* the program and the toolkit still work (the calls above destroyed win) */
again = DW_window_new(!VANTEL.!DW_DESKTOP, 'again', 0)
call DW_window_set_text again, 'still here'
say 'still working:' DW_window_get_text(again) (again > dead) (calls > 1000) (refused > 0)
exit 0

try:
    signal on syntax name try_refused
    interpret 'r =' arg(1)
    return 'ok'
try_refused:
    return 'refused'
/*== expect
env: G_DEBUG=fatal-warnings
stdout:
still working: still here 1 1 1
stderr: any
==*/
