/* A program read from standard input (vantel -i) is named as stock regina
   names one: PARSE SOURCE, SOURCELINE and the error messages say <stdin>;
   a program with no clause at all (blanks, comments) runs and does
   nothing. */
trace off   /* failing commands are part of what is compared */
vantel = value('VANTEL', , 'ENVIRONMENT')
dir = value('TMPDIR', , 'ENVIRONMENT')
if dir = '' then dir = '/tmp'
text = dir'/vantel_stdin_'random(1, 99999)'.txt'
programs = "parse source s; say s; say sourceline() sourceline(1)|",
    || "say 'before'; x = (|",
    || "/* only a comment */|",
    || "say 'line' sigl; call nothing_of_this_name"
do while programs <> ''
    parse var programs program '|' programs
    address system 'printf "%s\n" "'program'" >' text
    say program
    call run 'vantel:', vantel '-i <' text
    call run 'regina:', 'regina <' text
end
/* a thread runs its procedure from the same text (vantel only: stock
   regina does not have the package here) */
address system 'rm -f' text
call lineout text, "ev = DW_event_new()"
call lineout text, "call DW_thread_new 'worker', ev, 'an argument'"
call lineout text, "say 'posted' DW_event_wait(ev, 10000)"
call lineout text, "exit 0"
call lineout text, "worker:"
call lineout text, "    say 'worker' arg(2)"
call lineout text, "    call DW_event_post arg(1)"
call lineout text, "    return 0"
call lineout text
say 'a thread:'
call run 'vantel:', vantel '-i <' text
address system 'rm -f' text
exit 0

run: procedure
    parse arg label, cmd
    call command cmd
    lines = ''
    do i = 1 to command.out.0; lines = lines '/' command.out.i; end
    do i = 1 to command.err.0; lines = lines '/' strip(command.err.i); end
    say ' ' label command.status lines
    return
/*== expect
include: command
stdout:
parse source s; say s; say sourceline() sourceline(1)
  vantel: 0  / UNIX COMMAND <stdin> / 1 parse source s; say s; say sourceline() sourceline(1)
  regina: 0  / UNIX COMMAND <stdin> / 1 parse source s; say s; say sourceline() sourceline(1)
say 'before'; x = (
  vantel: 220  / Error 36 running "<stdin>", line 1: Unmatched "(" in expression
  regina: 220  / Error 36 running "<stdin>", line 1: Unmatched "(" in expression
/* only a comment */
  vantel: 0 
  regina: 0 
say 'line' sigl; call nothing_of_this_name
  vantel: 213  / line SIGL / 1 +++ call nothing_of_this_name / Error 43 running "<stdin>", line 1: Routine not found / Error 43.1: Could not find routine "NOTHING_OF_THIS_NAME"
  regina: 213  / line SIGL / 1 +++ call nothing_of_this_name / Error 43 running "<stdin>", line 1: Routine not found / Error 43.1: Could not find routine "NOTHING_OF_THIS_NAME"
a thread:
  vantel: 0  / worker an argument / posted 0
==*/
