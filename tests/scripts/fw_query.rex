/* DW_QueryFunction: names are looked up in the table ignoring case; a stem
   gets the upper-case names in table order. */
if RxFuncQuery('DW_LoadFuncs') then do
  call RxFuncAdd 'DW_LoadFuncs', 'vantel', 'DW_LoadFuncs'
  call DW_LoadFuncs
end
say 'names' DW_QueryFunction('dw_or') DW_QueryFunction('DW_OR') DW_QueryFunction('Dw_Rgb', 'r')
say 'options' DW_QueryFunction('dw_or', 'A') DW_QueryFunction('DW_or', '') DW_QueryFunction('DW_or', 'xyz')
say 'unknown' DW_QueryFunction('nosuch') DW_QueryFunction('nosuch', 'A') DW_QueryFunction('') DW_QueryFunction(, 'A')
say 'not whole' DW_QueryFunction('DW_o') DW_QueryFunction('DW_or ')
say 'stem' DW_QueryFunction('all.', 'A') DW_QueryFunction('reg.') (reg.0 = all.0)
n = all.0
line = 'tail'
do i = n - 9 to n
  line = line all.i
  if i = n - 5 then do; say line; line = 'tail'; end
end
say line
bad = 0; unregistered = 0
do i = 1 to n
  if all.i \== translate(all.i) then bad = bad + 1
  if DW_QueryFunction(all.i) \= 0 | RxFuncQuery(all.i) then unregistered = unregistered + 1
  if all.i \== reg.i then bad = bad + 1
end
say 'checked' bad unregistered
/* the rows are, one for one and in its order, the names of the package's
   registration order (all 253 of them), and the interpreter knows every one */
order = value('CASE_DIR', , 'ENVIRONMENT')'/../../package/function_order.def'
listed = 0; mismatch = ''; unknown = ''
do while lines(order) > 0
  line = linein(order)
  if left(line, 2) \== 'X(' then iterate  /* the comment */
  parse var line 'X(' name ')'
  listed = listed + 1
  if RxFuncQuery(name) then unknown = unknown name
  if mismatch == '' then  /* the first row that differs, with its number */
    if listed > n | translate(name) \== all.listed then mismatch = listed name
end
call stream order, 'C', 'CLOSE'
say 'in order' listed (listed = n) '['mismatch']' 'unknown ['strip(unknown)']'
say 'lower stem' DW_QueryFunction('low.', 'A') (LOW.0 = n) (LOW.1 = all.1)
exit 0
/*== expect
runner: both
stdout:
names 0 0 0
options 0 0 0
unknown 1 1 1 1
not whole 1 1
stem 0 0 1
tail DW_QUERYFUNCTION DW_OR DW_AND DW_RED_VALUE DW_GREEN_VALUE
tail DW_BLUE_VALUE DW_RGB DW_WINDOW_SET_ACCESSIBLE_NAME DW_WINDOW_SET_ACCESSIBLE_DESCRIPTION DW_TEXT_SET_LABEL_FOR
checked 0 0
in order 253 1 [] unknown []
lower stem 0 1 1
==*/
