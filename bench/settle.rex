/* settle.rex - an external routine of the REXX benchmarks, called as
   'bench/settle.rex'() from the top of the tree: runs the event loop until
   two turns in a row find nothing to do (each then waits its 10 ms, longer
   than a frame of the frame clock can still be pending) and returns the
   seconds from its start up to the start of those idle turns.  The caller
   adds its own elapsed time read just before the call, so loading this file
   does not count. */
call time 'R'
idle = 0
do forever
    before = time('E')
    call DW_main_iteration
    if time('E') - before < 0.009 then idle = 0
    else do
        idle = idle + 1
        if idle = 1 then settled = before
        if idle = 2 then return settled
    end
end
