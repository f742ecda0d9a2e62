/* SIGHUP, SIGINT and SIGTERM in plain REXX as stock regina takes them: HALT
   at the same clause, with the signal's name as condition('D'); the same
   program runs under vantel and under regina.  (A signal while a package
   function waits: host_halt.) */
trace off   /* the programs end on HALT: their statuses are looked at */
vantel = value('VANTEL', , 'ENVIRONMENT')
dir = value('TMPDIR', , 'ENVIRONMENT')
if dir = '' then dir = '/tmp'
plain = dir'/vantel_sig_plain_'random(1, 99999)'.rex'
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
signals = 'HUP INT TERM'
do k = 1 to words(signals)
    sig = word(signals, k)
    call run 'plain' sig 'vantel:', vantel plain sig
    call run 'plain' sig 'regina:', 'regina' plain sig
end
address system 'rm -f' plain
exit 0

run: procedure
    parse arg label, cmd
    call command cmd
    lines = ''
    do i = 1 to command.out.0; lines = lines '/' command.out.i; end
    say label command.status lines
    return
/*== expect
include: command
stdout:
plain HUP vantel: 3  / HALT SIGHUP line 4 i 3 j 2
plain HUP regina: 3  / HALT SIGHUP line 4 i 3 j 2
plain INT vantel: 3  / HALT SIGINT line 4 i 3 j 2
plain INT regina: 3  / HALT SIGINT line 4 i 3 j 2
plain TERM vantel: 3  / HALT SIGTERM line 4 i 3 j 2
plain TERM regina: 3  / HALT SIGTERM line 4 i 3 j 2
==*/
