/* The constants are REXX variables under the prefix !VANTEL.! right after
   start (vantel: the initialisation exit; regina: DW_LoadFuncs). */
if RxFuncQuery('DW_LoadFuncs') then do
  call RxFuncAdd 'DW_LoadFuncs', 'vantel', 'DW_LoadFuncs'
  call DW_LoadFuncs
end
say 'red' !VANTEL.!DW_CLR_RED 'popup' !VANTEL.!DW_MENU_POPUP 'separator ['!VANTEL.!DW_MENU_SEPARATOR']'
say 'callback' !VANTEL.!HAVE_REXXCALLBACK 'gtk' !VANTEL.!GTK_MAJOR_VERSION 'desktop' !VANTEL.!DW_DESKTOP
say 'dirsep' !VANTEL.!DIRSEP 'pathsep' !VANTEL.!PATHSEP
say 'first' !VANTEL.!DW_FILE_OPEN 'last' !VANTEL.!DW_PERCENT_INDETERMINATE
say 'sysmenu' !VANTEL.!DW_FCF_SYSMENU 'transparent' !VANTEL.!DW_CLR_TRANSPARENT 'f24' !VANTEL.!DW_VK_F24
say 'clicked' !VANTEL.!DW_CLICKED_EVENT 'column' !VANTEL.!DW_COLUMN_CLICK_EVENT 'size' !VANTEL.!DW_SIZE_AUTO
/* an unknown constant is just an unset variable */
say 'unknown' !VANTEL.!DW_NO_SUCH_THING
/* the program may change them; DW_LoadFuncs publishes them again */
!VANTEL.!DW_CLR_RED = 'mine'
drop !VANTEL.!DW_CLR_BLUE
call DW_LoadFuncs
say 'again' !VANTEL.!DW_CLR_RED !VANTEL.!DW_CLR_BLUE result
exit 0
/*== expect
runner: both
stdout:
red 9 popup -1 separator []
callback 1 gtk 3 desktop 1
dirsep / pathsep :
first 0 last -1
sysmenu 67108866 transparent 251658240 f24 55
clicked 7 column 15 size -1
unknown !VANTEL.!DW_NO_SUCH_THING
again 9 12 0
==*/
