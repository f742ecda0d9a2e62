/* Commands to the default environment "vantel" run through the system
   shell; RC is the command's exit status, as with ADDRESS SYSTEM (minus the
   signal number for a command killed by a signal, an error the interpreter
   traces). */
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
stderr:
     9 *-* 'kill -9 $$'
       +++ RC=1 +++
==*/
