/* SIGHUP, SIGINT and SIGTERM while a package function waits: HALT comes
   once the function returns, with the signal's name as condition('D') as
   in plain REXX, under vantel and under regina with the package.  The
   signal comes from a command in the background (while a command runs in
   the foreground the process ignores SIGINT), most likely while the
   program waits on the semaphore: the name is the same before the wait. */
if RxFuncQuery('DW_LoadFuncs') then do
    call RxFuncAdd 'DW_LoadFuncs', 'vantel', 'DW_LoadFuncs'
    call DW_LoadFuncs
end
pid = word(linein('/proc/self/stat'), 1)
never = DW_event_new()
call wait_for 'HUP'
call wait_for 'INT'
call wait_for 'TERM'
exit 0

wait_for: procedure expose pid never
    signal on halt
    address system '(sleep 0.1; kill -'arg(1) pid') &'
    call DW_event_wait never, 20000
    say 'not halted'
    return
halt:
    say arg(1)':' condition('C') condition('D')
    return
/*== expect
runner: both
stdout:
HUP: HALT SIGHUP
INT: HALT SIGINT
TERM: HALT SIGTERM
==*/
