/* DW_Variable('DEBUGFILE', name) appends the trace to that file until the
   destination changes again. */
address system 'mktemp' with output stem tmp.
file = tmp.1
call lineout file, 'first line'
call lineout file
say 'set' DW_Variable('DEBUGFILE', file) (DW_Variable('DEBUGFILE') = file)
call DW_Variable 'DEBUG', 2
x = DW_or(1, 2)
call DW_Variable 'DEBUG', 0
call attempt 'DW_rgb(1)'
say 'back' DW_Variable('DEBUGFILE', 'stderr')
do while lines(file) > 0
  say '|' linein(file)
end
call stream file, 'c', 'close'
'rm -f' file
exit 0
/*== expect
include: try
stdout:
set 0 1
DW_rgb(1) raised 40
back 0
| first line
| ++ Exit DW_VARIABLE with value "0" Length: 1
| ++
| ++ Call DW_OR from thread 0
| ++   1: "1" Length: 1
| ++   2: "2" Length: 1
| ++ Exit DW_OR with value "3" Length: 1
| ++
| ++ Call DW_VARIABLE from thread 0
| ++   1: "DEBUG" Length: 5
| ++   2: "0" Length: 1
| >>>> Calling DW_RGB(*ERROR* Not enough parameters in call to "DW_RGB". Minimum 3
| ) from thread 0
==*/
