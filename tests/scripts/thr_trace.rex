/* Call tracing while three threads make calls at once: every thread
   start is traced under its label with its arguments, and no trace block
   is torn (a call's line and its argument lines stay together, every line
   is whole). */
address system 'mktemp' with output stem tmp.
file = tmp.1
call DW_Variable 'DEBUGFILE', file
call DW_Variable 'DEBUG', 2
done.1 = DW_event_new(); done.2 = DW_event_new()
call DW_thread_new 'caller', done.1, 'first thread'
call DW_thread_new 'caller', done.2, 'second thread'
call caller 0, 'main program'
call DW_event_wait done.1, 4294967295
call DW_event_wait done.2, 4294967295
call DW_Variable 'DEBUG', 0
call DW_Variable 'DEBUGFILE', 'stderr'

labels = 0; torn = 0; calls = 0; expect = 0; prev = ''
do n = 1 while lines(file) > 0
    line = linein(file)
    select
        when line = '++' then nop
        when left(line, 8) = '++ Call ' then do
            if prev \= '++' then torn = torn + 1
            calls = calls + 1
            expect = 1
            if line = '++ Call DW_THREAD_NEW callback: caller() args: 2 from thread 0' then labels = labels + 1
        end
        when left(line, 3) = '++ ' & datatype(strip(substr(line, 4, 3)), 'W') & substr(line, 7, 2) = ': ' then do
            if expect = 0 | strip(substr(line, 4, 3)) \= expect then torn = torn + 1
            expect = expect + 1
        end
        when left(line, 8) = '++ Exit ' | left(line, 11) = '++ Exiting ' then expect = 0
        otherwise torn = torn + 1
    end
    if left(line, 8) \= '++ Call ' & left(line, 3) = '++ ' & \datatype(strip(substr(line, 4, 3)), 'W') then expect = 0
    prev = line
end
call lineout file
'rm -f' file
say 'thread starts traced under their label:' labels
say 'calls traced:' (calls > 600)
say 'torn:' torn
exit 0

caller:
    parse arg done, who
    do i = 1 to 200
        call DW_or i, length(who), 7
    end
    if done \= 0 then call DW_event_post done
    return
/*== expect
stdout:
thread starts traced under their label: 2
calls traced: 1
torn: 0
==*/
