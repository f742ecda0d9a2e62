/* 10,000 rows of four typed columns (text, number, date, time) into a shown
   container: one block, four cells and a title a row, one insert; timed
   until drawn and idle (see idle below).  Prints "fill <seconds>". */
parse arg n
if n = '' then n = 10000
call DW_init
/* IDLE_CPU: the processor time (seconds) an idle step may use; raised
   for runs under valgrind, where measuring costs more */
idle_cpu = value('IDLE_CPU', , 'ENVIRONMENT')
if idle_cpu = '' then idle_cpu = 0.0005
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'container bench', !VANTEL.!DW_FCF_TITLEBAR + !VANTEL.!DW_FCF_SIZEBORDER)
c = DW_container_new(1, !VANTEL.!DW_SINGLE_SELECTION)
call DW_box_pack_start w, c, 500, 400, 1, 1, 0
f.0 = 4; t.0 = 4
f.1 = !VANTEL.!DW_CFA_STRING; t.1 = 'Name'
f.2 = !VANTEL.!DW_CFA_ULONG;  t.2 = 'Size'
f.3 = !VANTEL.!DW_CFA_DATE;   t.3 = 'Date'
f.4 = !VANTEL.!DW_CFA_TIME;   t.4 = 'Time'
call DW_container_setup c, 'f.', 't.'
call DW_window_set_pos_size w, 0, 0, 500, 400
call DW_window_show w
call idle
start = time('E')
b = DW_container_alloc(c, n)
do i = 0 to n - 1
    name = 'Item' i
    call DW_container_set_item c, b, 0, i, name
    call DW_container_set_item c, b, 1, i, i * 7
    call DW_container_set_item c, b, 2, i, '202401'right(i // 28 + 1, 2, 0)
    call DW_container_set_item c, b, 3, i, right(i // 24, 2, 0)':'right(i // 60, 2, 0)':'right(i // 59, 2, 0)
    call DW_container_set_row_title b, i, name
end
call DW_container_insert c, b, n
calls = time('E') - start
say 'fill' format(idle() - start, , 3)
say 'calls' format(calls, , 3)
exit 0

/* idle: runs the event loop until the program is drawn and idle: three
   iterations in a row that each waited their full 10 ms for an event while
   this thread used (next to) no processor time (/proc/self/sched,
   less than idle_cpu), so the
   program's own work never counts as idle.  Returns the elapsed time at the
   start of that idle stretch. */
idle:
    quiet = 0
    do forever
        before = time('E')
        cpu = cputime()
        call DW_main_iteration
        if time('E') - before >= 0.009 & cputime() - cpu < idle_cpu then do
            quiet = quiet + 1
            if quiet = 1 then idle_from = before
            if quiet = 3 then return idle_from
        end
        else quiet = 0
    end

/* the seconds of processor time this thread has used */
cputime: procedure
    file = '/proc/self/sched'
    value = 0
    do 100 until stream(file, 's') \= 'READY'
        parse value linein(file) with key ':' found
        if strip(key) = 'se.sum_exec_runtime' then do
            value = strip(found)
            leave
        end
    end
    call stream file, 'c', 'close'
    return value / 1000
