/* DW_DropFuncs('unload') deregisters every function of the table, itself
   included; any other argument leaves them registered. */
if RxFuncQuery('DW_LoadFuncs') then do
  call RxFuncAdd 'DW_LoadFuncs', 'vantel', 'DW_LoadFuncs'
  call DW_LoadFuncs
end
say 'unloaded' DW_DropFuncs('UNLOADED') RxFuncQuery('DW_OR') RxFuncQuery('DW_DROPFUNCS')
call DW_LoadFuncs
say 'unload' DW_DropFuncs('unload') RxFuncQuery('DW_OR') RxFuncQuery('DW_DROPFUNCS') RxFuncQuery('DW_LOADFUNCS')
exit 0
/*== expect
runner: both
stdout:
unloaded 0 0 0
unload 0 1 1 1
==*/
