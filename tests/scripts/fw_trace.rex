/* vantel -v: the call, argument and result trace of every function, with
   the host's own entry and exit lines around the program. */
call DW_or 5, , 7
x = DW_Variable(copies('a', 61))
call attempt 'DW_or()'
say 'done'
exit 0
/*== expect
include: try
options: -v
stdout:
DW_or() raised 40
done
stderr:
++
++ Call vantel() from thread 0
++
++ Call DW_OR from thread 0
++   1: "5" Length: 1
++   2: *No Value*
++   3: "7" Length: 1
++ Exit DW_OR with value "7" Length: 1
++
++ Call DW_VARIABLE from thread 0
++   1: "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa" Length: 61
++ Exit DW_VARIABLE with length: 86: Data: 
++
++ Call DW_OR() from thread 0
>>>> Calling DW_OR(*ERROR* Not enough parameters in call to "DW_OR". Minimum 2
) from thread 0
++
++ Exiting vantel() with 0 from thread 0
++
++ Exiting TermDoVidoage() with 0 from thread 0
==*/
