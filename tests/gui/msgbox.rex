/* DW_messagebox: the answer of each button style, a key press on the box
   standing in for the user; closing a box answers Cancel, else No, else OK;
   the message is shown as it stands (no format is read from it). */
if DW_init() <> 0 then exit 1
cases = 'Return:5:1 alt+n:4:0 Escape:1:2 Escape:4:0 Return:0:0'
n = 0
do while cases \= ''
    parse var cases key ':' style ':' want cases
    /* answered from outside once the box is up; each box has its own title */
    n = n + 1
    title = 'Ask' n
    call answer '^'title'$', key
    got = DW_messagebox(title, style + !VANTEL.!DW_MB_QUESTION, 'Really 100%s %d?')
    say key style '->' got (got = want)
end
/* a style that is not a number is reported, and no box is shown */
signal on syntax
say DW_messagebox('Ask', 'x', 'text')
exit 1
syntax:
say 'bad style: error' rc
exit 0
/*== expect
include: xinput events
stdout:
Return 5 -> 1 1
alt+n 4 -> 0 1
Escape 1 -> 2 1
Escape 4 -> 0 1
Return 0 -> 0 1
bad style: error 40
stderr:
>>>> Calling DW_MESSAGEBOX(*ERROR* Invalid "int" value of "x" in call to "DW_MESSAGEBOX".
) from thread 0
>>>> Calling DW_MESSAGEBOX(*ERROR* Invalid number for argument 2.) from thread 0
==*/
