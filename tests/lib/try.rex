/* Trying calls that may be refused.  Internal routines, appended to a case
   by the test harness (expect key "include: try"); they run in the case's
   own variable scope, so the expressions see the case's variables. */

/* q(text): the text in double quotes */
q: return '"'arg(1)'"'

/* try(expr): the value of the expression in double quotes, or "error" and
   the number of the syntax error it raised (sets the variable r) */
try:
    signal on syntax name try_failed
    interpret 'r =' arg(1)
    return '"'r'"'
try_failed:
    return 'error' rc

/* tryeach calls: says "call -> try(call)" for each of the calls, which are
   separated by "|" (sets the variables try.calls and try.call) */
tryeach:
    parse arg try.calls
    do while try.calls \= ''
        parse var try.calls try.call '|' try.calls
        try.call = strip(try.call)
        say try.call '->' try(try.call)
    end
    return

/* attempt expr: says "expr = value", or "expr raised n" with the number of
   the syntax error; the expression sees no variables of the case */
attempt: procedure
    signal on syntax name attempt_failed
    interpret 'r =' arg(1)
    say arg(1) '=' r
    return
attempt_failed:
    say arg(1) 'raised' rc
    return
