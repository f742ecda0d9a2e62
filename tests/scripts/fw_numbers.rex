/* Numbers as REXX writes them: every whole number REXX arithmetic yields or
   a programmer types ("15.0", "1E1", " 4 ", "+5", "-0", "1.5E1") is taken
   where a function wants a whole number, as REXX's own built-ins take it
   (copies, substr); a number with a fraction is refused, and the report
   quotes the whole argument as given.  Unsigned arguments still refuse a
   negative number. */
if RxFuncQuery('DW_LoadFuncs') then do
  call RxFuncAdd 'DW_LoadFuncs', 'vantel', 'DW_LoadFuncs'
  call DW_LoadFuncs
end
half = 1.5
say 'rexx:' 10 * half length(copies('a', 10 * half)) length(copies('a', 1E1))
say 'or:' DW_or(10 * half, 0) DW_or(1E1, 0) DW_or(' 4 ', 0) DW_or('+5', 0) DW_or('-0', 0) DW_or(1.5E1, 16)
say 'and:' DW_and(15.0, '7.000') DW_and(' 6', 250E-1) DW_and('12.', 1e+1)
say 'colour:' DW_red_value(10 * half) DW_green_value(65280.0) DW_blue_value('1.6711680E7')
say 'big:' 123457 * 10000 DW_red_value(123457 * 10000)
numeric digits 12
say 'digits 12:' 123457 * 10000 DW_red_value(123457 * 10000)
numeric digits 9
call attempt 'DW_red_value(100/3)'
call attempt 'DW_red_value(-5)'
call attempt 'DW_red_value("-1E1")'
call attempt 'DW_or(1e3x, 0)'
call attempt 'DW_or(1E-1, 0)'
exit 0
/*== expect
include: try
runner: both
stdout:
rexx: 15.0 15 10
or: 15 10 4 5 0 31
and: 7 0 8
colour: 15 255 255
big: 1.23457000E+9 16
digits 12: 1234570000 16
DW_red_value(100/3) raised 40
DW_red_value(-5) raised 40
DW_red_value("-1E1") raised 40
DW_or(1e3x, 0) raised 40
DW_or(1E-1, 0) raised 40
stderr:
>>>> Calling DW_RED_VALUE(*ERROR* Invalid "unsigned long" value of "33.3333333" in call to "DW_RED_VALUE".
) from thread 0
>>>> Calling DW_RED_VALUE(*ERROR* Invalid number for argument 1.) from thread 0
>>>> Calling DW_RED_VALUE(*ERROR* Invalid "unsigned long" value of "-5" in call to "DW_RED_VALUE".
) from thread 0
>>>> Calling DW_RED_VALUE(*ERROR* Invalid number for argument 1.) from thread 0
>>>> Calling DW_RED_VALUE(*ERROR* Invalid "unsigned long" value of "-1E1" in call to "DW_RED_VALUE".
) from thread 0
>>>> Calling DW_RED_VALUE(*ERROR* Invalid number for argument 1.) from thread 0
>>>> Calling DW_OR(*ERROR* Invalid "unsigned long" value of "1E3X" in call to "DW_OR".
) from thread 0
>>>> Calling DW_OR(*ERROR* Invalid number for argument 1.) from thread 0
>>>> Calling DW_OR(*ERROR* Invalid "unsigned long" value of "1E-1" in call to "DW_OR".
) from thread 0
>>>> Calling DW_OR(*ERROR* Invalid number for argument 1.) from thread 0
==*/
