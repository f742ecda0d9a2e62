/* SIGHUP, SIGINT and SIGTERM as stock regina takes them: HALT at the same
   clause, with the signal's name as condition('D'), in plain REXX (the
   same program under vantel and under regina) and when the signal comes
   while a package function waits (vantel, and regina with the package). */
trace off   /* the programs end on HALT: their statuses are looked at */
vantel = value('VANTEL', , 'ENVIRONMENT')
dir = value('TMPDIR', , 'ENVIRONMENT')
if dir = '' then dir = '/tmp'
plain = dir'/vantel_sig_plain_'random(1, 99999)'.rex'
waiting = dir'/vantel_sig_wait_'random(1, 99999)'.rex'
call lineout plain, "signal on halt"
call lineout plain, "pid = word(linein('/proc/self/stat'), 1)"
call lineout plain, "do i = 1 to 10"
call lineout plain, "    if i = 3 then address system 'kill -'arg(1) pid"
call lineout plain, "    j = i"
call lineout plain, "end"
call lineout plain, "say 'not halted'"
call lineout plain, "exit 0"
call lineout plain, "halt: say condition('C') condition('D') 'line' sigl 'i' i 'j' j; exit 3"
call lineout plain
/* the signal comes from a command in the background (while a command runs
   in the foreground the process ignores SIGINT), most likely while the
   program waits on the semaphore: the name is the same before the wait */
call lineout waiting, "if RxFuncQuery('DW_LoadFuncs') then do"
call lineout waiting, "    call RxFuncAdd 'DW_LoadFuncs', 'vantel', 'DW_LoadFuncs'"
call lineout waiting, "    call DW_LoadFuncs"
call lineout waiting, "end"
call lineout waiting, "signal on halt"
call lineout waiting, "pid = word(linein('/proc/self/stat'), 1)"
call lineout waiting, "never = DW_event_new()"
call lineout waiting, "address system '(sleep 0.1; kill -'arg(1) pid') &'"
call lineout waiting, "call DW_event_wait never, 20000"
call lineout waiting, "say 'not halted'"
call lineout waiting, "exit 0"
call lineout waiting, "halt: say condition('C') condition('D'); exit 3"
call lineout waiting
signals = 'HUP INT TERM'
do k = 1 to words(signals)
    sig = word(signals, k)
    call run 'plain' sig 'vantel:', vantel plain sig
    call run 'plain' sig 'regina:', 'regina' plain sig
    call run 'waiting' sig 'vantel:', vantel waiting sig
    call run 'waiting' sig 'regina:', 'regina' waiting sig
end
address system 'rm -f' plain waiting
exit 0

run: procedure
    parse arg label, command
    address system command with output stem out.
    lines = ''
    do i = 1 to out.0; lines = lines '/' out.i; end
    say label rc lines
    return
/*== expect
stdout:
plain HUP vantel: 3  / HALT SIGHUP line 4 i 3 j 2
plain HUP regina: 3  / HALT SIGHUP line 4 i 3 j 2
waiting HUP vantel: 3  / HALT SIGHUP
waiting HUP regina: 3  / HALT SIGHUP
plain INT vantel: 3  / HALT SIGINT line 4 i 3 j 2
plain INT regina: 3  / HALT SIGINT line 4 i 3 j 2
waiting INT vantel: 3  / HALT SIGINT
waiting INT regina: 3  / HALT SIGINT
plain TERM vantel: 3  / HALT SIGTERM line 4 i 3 j 2
plain TERM regina: 3  / HALT SIGTERM line 4 i 3 j 2
waiting TERM vantel: 3  / HALT SIGTERM
waiting TERM regina: 3  / HALT SIGTERM
==*/
