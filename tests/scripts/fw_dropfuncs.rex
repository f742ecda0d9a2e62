/* DW_DropFuncs terminates the package: trace lines are discarded until
   DW_LoadFuncs brings it back (its own result trace names the function
   entered last, as it has no entry step); a package left terminated gets
   no exit trace from the host. */
say 'drop' DW_DropFuncs() RxFuncQuery('DW_OR')
say 'still there' DW_or(1, 2)
call attempt 'DW_or(1)'
call DW_LoadFuncs
say 'load' result DW_Variable('DEBUG') DW_Variable('DEBUGFILE')
call DW_Variable 'DEBUG', 2
say 'traced' DW_and(6, 3)
say 'drop again' DW_DropFuncs('UNLOADED') RxFuncQuery('DW_AND')
exit 0
/*== expect
include: try
options: -v
stdout:
drop 0 0
still there 3
DW_or(1) raised 40
load 0 2 stderr
traced 2
drop again 0 0
stderr:
++
++ Call vantel() from thread 0
++
++ Call DW_DROPFUNCS() from thread 0
++
++ Exiting TermDoVidoage() with 0 from thread 0
++ Exit DW_OR with value "0" Length: 1
++
++ Call DW_VARIABLE from thread 0
++   1: "DEBUG" Length: 5
++ Exit DW_VARIABLE with length: 1: Data: 
++
++ Call DW_VARIABLE from thread 0
++   1: "DEBUGFILE" Length: 9
++ Exit DW_VARIABLE with length: 6: Data: 
++
++ Call DW_VARIABLE from thread 0
++   1: "DEBUG" Length: 5
++   2: "2" Length: 1
++ Exit DW_VARIABLE with value "0" Length: 1
++
++ Call DW_AND from thread 0
++   1: "6" Length: 1
++   2: "3" Length: 1
++ Exit DW_AND with value "2" Length: 1
++
++ Call DW_DROPFUNCS from thread 0
++   1: "UNLOADED" Length: 8
++
++ Exiting TermDoVidoage() with 0 from thread 0
==*/
