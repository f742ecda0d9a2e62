/* Wrong counts and refused numbers: the reports on the trace destination
   (standard error), and the interpreter's error 40 for the call. */
if RxFuncQuery('DW_LoadFuncs') then do
  call RxFuncAdd 'DW_LoadFuncs', 'vantel', 'DW_LoadFuncs'
  call DW_LoadFuncs
end
call attempt 'DW_or(1)'
call attempt 'DW_rgb(1, 2, 3, 4)'
call attempt 'DW_rgb(1, "x", 3)'
call attempt 'DW_or(1, 2, -1)'
call attempt 'DW_red_value(100/3)'
call attempt 'DW_and(1, 2, 3, "4.5")'
call attempt 'DW_or(1, "100%s%n")'
call attempt 'DW_Variable()'
call attempt 'DW_Variable("a", "b", "c")'
call attempt 'DW_QueryFunction()'
call attempt 'DW_DropFuncs(1, 2)'
call attempt 'DW_or(1, copies(9, 400))'
call attempt 'DW_or(4294967296, 1)'
call attempt 'DW_and(1, "1E10")'
call attempt 'DW_rgb(256, 0, 0)'
call attempt 'DW_rgb(0, -1, 0)'
call attempt 'DW_rgb(0, 0, 255.0)'
call attempt 'length(DW_Variable(copies("v", 1000)))'
x = DW_QueryFunction(copies('s', 300)'.', 'A')
y = DW_QueryFunction('t.', 'A')
say 'long stem' x y (value(copies('S', 300)'.0') = t.0) (t.0 > 0)
say 'done'
exit 0
/*== expect
include: try
runner: both
stdout:
DW_or(1) raised 40
DW_rgb(1, 2, 3, 4) raised 40
DW_rgb(1, "x", 3) raised 40
DW_or(1, 2, -1) raised 40
DW_red_value(100/3) raised 40
DW_and(1, 2, 3, "4.5") raised 40
DW_or(1, "100%s%n") raised 40
DW_Variable() raised 40
DW_Variable("a", "b", "c") raised 40
DW_QueryFunction() raised 40
DW_DropFuncs(1, 2) raised 40
DW_or(1, copies(9, 400)) raised 40
DW_or(4294967296, 1) raised 40
DW_and(1, "1E10") raised 40
DW_rgb(256, 0, 0) raised 40
DW_rgb(0, -1, 0) raised 40
DW_rgb(0, 0, 255.0) = 4043243520
length(DW_Variable(copies("v", 1000))) = 1025
long stem 0 0 1 1
done
stderr:
>>>> Calling DW_OR(*ERROR* Not enough parameters in call to "DW_OR". Minimum 2
) from thread 0
>>>> Calling DW_RGB(*ERROR* Too many parameters in call to "DW_RGB". Maximum 3
) from thread 0
>>>> Calling DW_RGB(*ERROR* Invalid "unsigned long" value of "x" in call to "DW_RGB".
) from thread 0
>>>> Calling DW_RGB(*ERROR* Invalid number for argument 2.) from thread 0
>>>> Calling DW_OR(*ERROR* Value "-1" is outside 0 to 4294967295 in call to "DW_OR".
) from thread 0
>>>> Calling DW_OR(*ERROR* Invalid number for argument 3.) from thread 0
>>>> Calling DW_RED_VALUE(*ERROR* Invalid "unsigned long" value of "33.3333333" in call to "DW_RED_VALUE".
) from thread 0
>>>> Calling DW_RED_VALUE(*ERROR* Invalid number for argument 1.) from thread 0
>>>> Calling DW_AND(*ERROR* Invalid "unsigned long" value of "4.5" in call to "DW_AND".
) from thread 0
>>>> Calling DW_AND(*ERROR* Invalid number for argument 4.) from thread 0
>>>> Calling DW_OR(*ERROR* Invalid "unsigned long" value of "100%s%n" in call to "DW_OR".
) from thread 0
>>>> Calling DW_OR(*ERROR* Invalid number for argument 2.) from thread 0
>>>> Calling DW_VARIABLE(*ERROR* Not enough parameters in call to "DW_VARIABLE". Minimum 1
) from thread 0
>>>> Calling DW_VARIABLE(*ERROR* Too many parameters in call to "DW_VARIABLE". Maximum 2
) from thread 0
>>>> Calling DW_QUERYFUNCTION(*ERROR* Not enough parameters in call to "DW_QUERYFUNCTION". Minimum 1
) from thread 0
>>>> Calling DW_DROPFUNCS(*ERROR* Too many parameters in call to "DW_DROPFUNCS". Maximum 1
) from thread 0
>>>> Calling DW_OR(*ERROR* Value "9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999" is outside 0 to 4294967295 in call to "DW_OR".
) from thread 0
>>>> Calling DW_OR(*ERROR* Invalid number for argument 2.) from thread 0
>>>> Calling DW_OR(*ERROR* Value "4294967296" is outside 0 to 4294967295 in call to "DW_OR".
) from thread 0
>>>> Calling DW_OR(*ERROR* Invalid number for argument 1.) from thread 0
>>>> Calling DW_AND(*ERROR* Value "1E10" is outside 0 to 4294967295 in call to "DW_AND".
) from thread 0
>>>> Calling DW_AND(*ERROR* Invalid number for argument 2.) from thread 0
>>>> Calling DW_RGB(*ERROR* Value "256" is outside 0 to 255 in call to "DW_RGB".
) from thread 0
>>>> Calling DW_RGB(*ERROR* Invalid number for argument 1.) from thread 0
>>>> Calling DW_RGB(*ERROR* Value "-1" is outside 0 to 255 in call to "DW_RGB".
) from thread 0
>>>> Calling DW_RGB(*ERROR* Invalid number for argument 2.) from thread 0
==*/
