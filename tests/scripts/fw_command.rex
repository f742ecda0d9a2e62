/* Commands to the default environment "vantel" run through the system
   shell; RC is the command's exit status, as with ADDRESS SYSTEM (minus the
   signal number for a command killed by a signal), and so is the RC of its
   trace line.  A positive status, and a command killed by a signal, raise a
   condition that the program can trap; trapped or not, RC keeps it. */
say 'address' address()
'exit 5'
say 'exit' rc
'echo hello from the shell'
'kill -9 $$'
say 'killed' rc
'nosuch_command_for_vantel 2>/dev/null'
say 'missing' rc
'true'
say 'true' rc
address vantel 'exit 2'
say 'explicit' rc
'echo "100%s %n"'
/* trapped: ERROR for a positive status, also for a command the shell
   cannot find; FAILURE (which Regina raises as ERROR for an environment of
   a host) for a killed one; none for success */
call on error name command_error
call on failure name command_failure
'exit 6'
'nosuch_command_for_vantel 2>/dev/null'
'kill -9 $$'
'true'
call off error
call off failure
/* a program that stops on the first failing command stops */
signal on error
'exit 3'
say 'not reached'
exit 0
command_error:
    say 'ERROR at line' sigl 'rc' rc
    return
command_failure:
    say 'FAILURE at line' sigl 'rc' rc
    return
error:
    say 'stopped at line' sigl 'rc' rc
    exit 0
/*== expect
stdout:
address vantel
exit 5
hello from the shell
killed -9
missing 127
true 0
explicit 2
100%s %n
ERROR at line 24 rc 6
ERROR at line 25 rc 127
~(ERROR|FAILURE) at line 26 rc -9
stopped at line 32 rc 3
stderr:
     7 *-* 'exit 5'
       +++ RC=5 +++
    10 *-* 'kill -9 $$'
       +++ RC=-9 +++
    12 *-* 'nosuch_command_for_vantel 2>/dev/null'
       +++ RC=127 +++
    16 *-* address vantel 'exit 2'
       +++ RC=2 +++
    24 *-* 'exit 6'
       +++ RC=6 +++
    25 *-* 'nosuch_command_for_vantel 2>/dev/null'
       +++ RC=127 +++
    26 *-* 'kill -9 $$'
       +++ RC=-9 +++
    32 *-* 'exit 3'
       +++ RC=3 +++
==*/
