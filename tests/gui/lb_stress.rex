/* A shown multiple-selection list box under a long random mix of appends,
   stem appends (small and large batches), inserts, deletes, text changes,
   selections and clears, with events handled in between; a plain REXX copy
   of the rows and of the selection must agree with the list box at every
   check, and nothing may complain on standard error. */
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'lb_stress', !VANTEL.!DW_FCF_TITLEBAR + !VANTEL.!DW_FCF_SIZEBORDER)
lb = DW_listbox_new(1, !VANTEL.!DW_LB_MULTIPLE_SELECTION)
call DW_box_pack_start w, lb, 200, 300, 1, 1, 0
call DW_window_set_pos_size w, 0, 0, 200, 300
call DW_window_show w
call random 1, 2, 4711
n = 0              /* the copy: row.0 .. row.(n-1), sel.i 1 when selected */
bad = 0
do op = 1 to 2000
    k = random(1, 100)
    select
        when k <= 25 then do
            t = 'a' op
            call DW_listbox_append lb, t
            row.n = t; sel.n = 0; n = n + 1
        end
        when k <= 32 then do
            if random(1, 8) = 1 then m = random(2000, 4000)
            else m = random(0, 30)
            items.0 = m
            do i = 1 to m
                items.i = 's' op i
            end
            call DW_listbox_list_append lb, 'items.'
            do i = 1 to m
                row.n = items.i; sel.n = 0; n = n + 1
            end
        end
        when k <= 50 then do
            p = random(0, n + 1)          /* REXX position; 0 and n + 1 append */
            t = 'i' op
            call DW_listbox_insert lb, t, p
            if p < 1 | p > n then at = n
            else at = p - 1
            do i = n by -1 to at + 1
                j = i - 1; row.i = row.j; sel.i = sel.j
            end
            row.at = t; sel.at = 0; n = n + 1
        end
        when k <= 68 then do
            d = random(0, n + 2) - 1       /* sometimes out of range */
            call DW_listbox_delete lb, d
            if d >= 0 & d < n then do
                do i = d to n - 2
                    j = i + 1; row.i = row.j; sel.i = sel.j
                end
                n = n - 1
            end
        end
        when k <= 76 then do
            s = random(0, n + 1)
            call DW_listbox_set_text lb, s, 'T' op
            if s < n then row.s = 'T' op
        end
        when k <= 96 then do
            s = random(0, n + 1) - 1
            state = random(0, 1)
            call DW_listbox_select lb, s, state
            if s >= 0 & s < n then sel.s = state
        end
        otherwise do
            if random(1, 4) = 1 then do
                call DW_listbox_clear lb
                n = 0
            end
            else call DW_listbox_set_top lb, random(0, n)
        end
    end
    if random(1, 5) = 1 then call DW_main_iteration
    if op // 50 = 0 then call check
end
call check
/* rows rewritten three times over and rows deleted, so that most of the
   texts the list box stored are no longer used by any row */
call DW_listbox_clear lb
items.0 = 3000
do i = 1 to 3000
    items.i = 'p' i
    j = i - 1; row.j = items.i; sel.j = 0
end
call DW_listbox_list_append lb, 'items.'
n = 3000
do r = 1 to 3
    do i = 0 to n - 1
        t = copies(r, 10 * r) i
        call DW_listbox_set_text lb, i, t
        row.i = t
    end
    if r = 2 then call DW_main_iteration
end
do 1000
    n = n - 1
    call DW_listbox_delete lb, n
end
call DW_listbox_select lb, 5, 1
sel.5 = 1
call check
say 'checks that failed:' bad
exit 0

check:
    if DW_listbox_count(lb) \= n then do
        bad = bad + 1
        say 'op' op': count' DW_listbox_count(lb) 'expected' n
        return
    end
    do i = 0 to n - 1
        if DW_listbox_get_text(lb, i) \== row.i then do
            bad = bad + 1
            say 'op' op': row' i '"'DW_listbox_get_text(lb, i)'" expected "'row.i'"'
            return
        end
    end
    want = ''
    do i = 0 to n - 1
        if sel.i then want = want i
    end
    want = '['strip(want)']'
    got = walk(lb)
    if got \== want then do
        bad = bad + 1
        say 'op' op': selection' got 'expected' want
    end
    return
/*== expect
include: listbox
stdout:
checks that failed: 0
==*/
