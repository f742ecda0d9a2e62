/* DW_or, DW_and and the colour values: unsigned 32-bit arguments, OR/AND
   results signed, colours unsigned; the parts of DW_rgb 0 to 255 (the
   refusals of larger values are in fw_errors). */
if RxFuncQuery('DW_LoadFuncs') then do
  call RxFuncAdd 'DW_LoadFuncs', 'vantel', 'DW_LoadFuncs'
  call DW_LoadFuncs
end
say DW_or(5, 2, 8) DW_and(7, 14) DW_and(7, 14, 4) DW_or(1, '') DW_and(3, , 1)
say DW_and(4294967295, 2147483648) DW_or(2147483648, 1) DW_or(4294967295, 1) DW_and(4294967295, 4294967295)
say DW_rgb(255, 128, 64) DW_red_value(4030759167) DW_green_value(4030759167) DW_blue_value(4030759167)
say DW_rgb(255, 255, 255) DW_rgb(0, 0, 0) DW_red_value(9) DW_green_value(!VANTEL.!DW_CLR_TRANSPARENT)
say DW_blue_value(4294967295) DW_red_value('') DW_rgb('', '', '')
exit 0
/*== expect
runner: both
stdout:
15 6 4 1 0
-2147483648 -2147483647 -1 -1
4030759167 255 128 64
4043309055 4026531840 9 0
255 0 4026531840
==*/
