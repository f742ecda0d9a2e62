/* The trace line of a failing command shows the command's status under
   vantel as under stock regina (whose default environment, SYSTEM, runs
   the same shell): the same program under both writes the same lines.  A
   failing command of the "vantel" environment under TRACE OFF leaves
   nothing behind for a later command's line. */
trace off   /* the programs' own statuses are not looked at */
vantel = value('VANTEL', , 'ENVIRONMENT')
dir = value('TMPDIR', , 'ENVIRONMENT')
if dir = '' then dir = '/tmp'
prog = dir'/vantel_trace_'random(1, 99999)'.rex'
call lineout prog, "'exit 4'"
call lineout prog, "'kill -9 $$'"
call lineout prog, "'nosuch_command_for_vantel 2>/dev/null'"
call lineout prog, "'true'"
call lineout prog, "trace off"
call lineout prog, "'exit 5'"
call lineout prog, "trace normal"
call lineout prog, "address system 'exit 1'"
call lineout prog, "address system 'exit 2'"
call lineout prog, "say 'rc' rc"
call lineout prog
call run 'vantel:', vantel prog
call run 'regina:', 'regina' prog
address system 'rm -f' prog
exit 0

run: procedure
    parse arg label, cmd
    call command cmd
    say label command.out.1
    do i = 1 to command.err.0; say ' ' command.err.i; end
    return
/*== expect
include: command
stdout:
vantel: rc 2
       1 *-* 'exit 4'
         +++ RC=4 +++
       2 *-* 'kill -9 $$'
         +++ RC=-9 +++
       3 *-* 'nosuch_command_for_vantel 2>/dev/null'
         +++ RC=127 +++
       8 *-* address system 'exit 1'
         +++ RC=1 +++
       9 *-* address system 'exit 2'
         +++ RC=2 +++
regina: rc 2
       1 *-* 'exit 4'
         +++ RC=4 +++
       2 *-* 'kill -9 $$'
         +++ RC=-9 +++
       3 *-* 'nosuch_command_for_vantel 2>/dev/null'
         +++ RC=127 +++
       8 *-* address system 'exit 1'
         +++ RC=1 +++
       9 *-* address system 'exit 2'
         +++ RC=2 +++
==*/
