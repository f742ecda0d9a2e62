/* A 0 ms timer into a REXX routine that counts to N and quits. */
parse arg limit
if limit = '' then limit = 100000
if DW_init() <> 0 then exit 1
n = 0
call DW_timer_connect 0, 'TICK'
call time 'R'
call DW_main
say n 'ticks' time('E') 's'
exit 0

TICK:
  n = n + 1
  if n < limit then return 1
  call DW_main_quit
  return 0
