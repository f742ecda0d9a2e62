/* The exit status of a program, under vantel and under stock regina alike:
   a whole number as REXX writes it within 32 bits gives its low byte; any
   other result (a fraction, a text, a number past 32 bits) gives 0. */
trace off   /* nonzero statuses are what is looked at here */
vantel = value('VANTEL', , 'ENVIRONMENT')
dir = value('TMPDIR', , 'ENVIRONMENT')
if dir = '' then dir = '/tmp'
prog = dir'/vantel_exit_'random(1, 99999)'.rex'
results = "1.5|2.5|'12abc'|'12 34'|99999999999|1e2|' 7 '|-1|'-2147483647'|'-2147483649'|'-1.0E0'|",
    || "2147483647|2147483648|4294967297|257.0|'seven'|''|'+5'|0.5E1"
do while results <> ''
    parse var results result '|' results
    address system 'printf "%s\n" "exit' result'" >' prog
    address system vantel prog
    own = rc
    address system 'regina' prog
    say left(result, 14) own rc
end
address system 'rm -f' prog
exit 0
/*== expect
stdout:
1.5            0 0
2.5            0 0
'12abc'        0 0
'12 34'        0 0
99999999999    0 0
1e2            100 100
' 7 '          7 7
-1             255 255
'-2147483647'  1 1
'-2147483649'  0 0
'-1.0E0'       255 255
2147483647     255 255
2147483648     0 0
4294967297     0 0
257.0          1 1
'seven'        0 0
''             0 0
'+5'           5 5
0.5E1          5 5
==*/
