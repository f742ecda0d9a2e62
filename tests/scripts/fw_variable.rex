/* DW_Variable: reading and setting the package variables; bad names and
   values come back as result text, not as errors. */
if RxFuncQuery('DW_LoadFuncs') then do
  call RxFuncAdd 'DW_LoadFuncs', 'vantel', 'DW_LoadFuncs'
  call DW_LoadFuncs
end
say 'debug' DW_Variable('debug') DW_Variable('Debug') DW_Variable('DEBUG')
say DW_Variable('DEBUG ')
say DW_Variable('nosuch', 1)
say DW_Variable('VERSION')
say DW_Variable('version', 'x')
say DW_Variable('DEBUG', -1) '/' DW_Variable('DEBUG')
say DW_Variable('DEBUG', 'x') '/' DW_Variable('DEBUG')
say 'file' DW_Variable('DEBUGFILE') 'prefix' DW_Variable('CONSTANTPREFIX')
/* moving the constants */
say 'move' DW_Variable('CONSTANTPREFIX', 'X.') X.DW_CLR_RED !VANTEL.!DW_CLR_RED DW_Variable('CONSTANTPREFIX')
X.DW_CLR_RED = 'changed'
say 'too long' DW_Variable('CONSTANTPREFIX', copies('p', 50)) X.DW_CLR_RED DW_Variable('CONSTANTPREFIX')
p49 = copies('P', 48)'.'
say '49' DW_Variable('CONSTANTPREFIX', p49) value(p49'DW_CLR_RED') value(p49'DW_MENU_SEPARATOR') X.DW_CLR_RED
say 'lower' DW_Variable('CONSTANTPREFIX', 'low.') LOW.DW_CLR_RED DW_Variable('CONSTANTPREFIX')
say 'back' DW_Variable('CONSTANTPREFIX', '!VANTEL.!') !VANTEL.!DW_CLR_RED LOW.DW_CLR_RED
/* the trace destination: standard output, twice, then back */
say 'stdout' DW_Variable('DEBUGFILE', 'stdout') DW_Variable('DEBUGFILE', 'stdout') DW_Variable('DEBUGFILE')
call attempt 'DW_or(1)'
say 'stderr' DW_Variable('DEBUGFILE', 'stderr') DW_Variable('DEBUGFILE')
say 'missing dir' DW_Variable('DEBUGFILE', '/nonexistent/dir/trace.log') DW_Variable('DEBUGFILE')
/* run flag 2: call and result trace while it is set */
call DW_Variable 'DEBUG', 2
call DW_and 3, 1
call DW_Variable 'DEBUG', 0
say 'flags' DW_Variable('DEBUG') DW_Variable('DEBUG', '') DW_Variable('DEBUG')
exit 0
/*== expect
include: try
runner: both
stdout:
debug 0 0 0
ERROR: Invalid variable; DEBUG 
ERROR: Invalid variable; nosuch
vantel 2.1 4 January 2027
ERROR: Cannot set variable; VERSION
ERROR: Invalid DEBUG value. Cannot set variable; DEBUG / 0
ERROR: Invalid DEBUG value. Cannot set variable; DEBUG / 0
file stderr prefix !VANTEL.!
move 0 9 !VANTEL.!DW_CLR_RED X.
too long 1 9 X.
49 0 9  X.DW_CLR_RED
lower 0 9 low.
back 0 9 LOW.DW_CLR_RED
stdout 0 0 stdout
>>>> Calling DW_OR(*ERROR* Not enough parameters in call to "DW_OR". Minimum 2
) from thread 0
DW_or(1) raised 40
stderr 0 stderr
missing dir 0 stderr
flags 0 0 0
stderr:
>>>> Calling DW_VARIABLE(*ERROR* Invalid "unsigned long" value of "-1" in call to "DW_VARIABLE".
) from thread 0
>>>> Calling DW_VARIABLE(*ERROR* Invalid "unsigned long" value of "x" in call to "DW_VARIABLE".
) from thread 0
ERROR: Constant prefix is too long. It must be <= 50
ERROR: Could not open trace file: /nonexistent/dir/trace.log for writing. Defaulting to stderr!
++ Exit DW_VARIABLE with value "0" Length: 1
++
++ Call DW_AND from thread 0
++   1: "3" Length: 1
++   2: "1" Length: 1
++ Exit DW_AND with value "1" Length: 1
++
++ Call DW_VARIABLE from thread 0
++   1: "DEBUG" Length: 5
++   2: "0" Length: 1
==*/
