/* settle.rex - an external routine of the REXX benchmarks, called as
   'bench/settle.rex'() from the top of the tree: runs the event loop until
   drawn and idle by the rule of bench/settle.h (2 ms slices; a slice that
   used 1 ms of CPU or more, or idle slices adding up to 5 ms, is busy; idle
   once 50 ms pass without a busy slice), and returns the seconds from its
   start to the end of the last busy slice.  The caller adds its own elapsed
   time read just before the call, so loading this file does not count.
   (fill.rex does the same steps in its own routine, which also waits for
   the view's first paint.) */
call time 'R'
mark = 0
spent = 0
do forever
    c = cpu()
    call DW_main_sleep 2
    d = cpu() - c
    t = time('E')
    if d >= 1 | spent + d >= 5 then do
        mark = t
        spent = 0
    end
    else spent = spent + d
    if t - mark >= 0.05 then return mark
end

/* CPU milliseconds of the main thread so far. */
cpu: procedure
    numeric digits 18
    f = '/proc/self/schedstat'
    l = linein(f)
    call stream f, 'C', 'CLOSE'
    return word(l, 1) / 1000000
