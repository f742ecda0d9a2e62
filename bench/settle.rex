/* settle.rex - an external routine of the REXX benchmarks, called as
   'bench/settle.rex'(painted) from the top of the tree: runs the event loop
   until drawn and idle by the rule of bench/settle.h (2 ms slices; a slice
   that used 1 ms of CPU or more, or idle slices adding up to 5 ms, is busy,
   and so is every slice until the view has painted; idle once 50 ms pass
   without a busy slice), and returns the seconds from its start to the end
   of the last busy slice.  The caller adds its own elapsed time read just
   before the call, so loading this file does not count.

   painted: 1 when the view has painted since the work began (or the work
   paints nothing), 0 when a paint is awaited.  The caller connects the
   view's expose event to a procedure named PAINTED: the events this loop
   delivers call the procedures of this file, so its own PAINTED below
   notes the paint.  SETTLE_CPU_SCALE in the environment multiplies the
   two CPU amounts, as in settle.h (runs under valgrind). */
parse arg painted
if painted = '' then painted = 1
k = value('SETTLE_CPU_SCALE', , 'ENVIRONMENT')
if \datatype(k, 'N') then k = 1
else if k <= 0 then k = 1
call time 'R'
mark = 0
spent = 0
do forever
    c = cpu()
    call DW_main_sleep 2
    d = cpu() - c
    t = time('E')
    if d >= k | spent + d >= 5 * k | \painted then do
        mark = t
        spent = 0
    end
    else spent = spent + d
    if t - mark >= 0.05 then return mark
end

PAINTED:
    painted = 1
    return 0

/* CPU milliseconds of the main thread so far. */
cpu: procedure
    numeric digits 18
    f = '/proc/self/schedstat'
    l = linein(f)
    call stream f, 'C', 'CLOSE'
    return word(l, 1) / 1000000
