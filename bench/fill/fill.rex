/* The fill benchmarks, vantel side: one shown control in a 300 x 400 window,
   filled, then until drawn and idle (the settle routine below: what
   bench/settle.h does).  Prints "<case> <seconds>".

     vantel fill.rex lb_stem N | lb_single N | tree_flat N | tree_nested N
                     | mle N      (N: items, or megabytes for mle)
   "lb_stem N data" makes the stem and leaves the list box empty (the
   memory of the program's own data, bench/run.sh). */
parse arg what n mode .
if n = '' then n = 100000
call time 'R'
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'fill', !VANTEL.!DW_FCF_TITLEBAR + !VANTEL.!DW_FCF_SIZEBORDER)
select
    when left(what, 3) = 'lb_' then x = DW_listbox_new(1, !VANTEL.!DW_LB_SINGLE_SELECTION)
    when left(what, 5) = 'tree_' then x = DW_tree_new(1)
    when what = 'mle' then x = DW_mle_new(1)
    otherwise exit 2
end
/* a backend without the control (the GTK 4 backend's MLE, so far): no figure */
if x = 0 then exit 3
call DW_box_pack_start w, x, 300, 400, 1, 1, 0
call DW_window_set_pos_size w, 0, 0, 300, 400
call DW_signal_connect x, !VANTEL.!DW_EXPOSE_EVENT, 'PAINTED'
call DW_window_show w
call settle begin()
/* GTK animates a new scrolled window's scroll bars for about 0.3 s, at one
   frame per 16.7 ms; work that starts then waits for the next frame.  Every
   side lets that pass before its clock starts (see bench/settle.h). */
call DW_main_sleep 500
t0 = begin()
painted = 1   /* nothing new to paint */
call settle t0

select
    when what = 'lb_stem' then do
        items.0 = n
        do i = 1 to n
            items.i = 'Item' i
        end
        t0 = begin()
        if mode \= 'data' then call DW_listbox_list_append x, 'items.'
        else painted = 1   /* nothing new to paint */
        call report what, settle(t0)
    end
    when what = 'lb_single' then do
        t0 = begin()
        do i = 1 to n
            call DW_listbox_append x, 'Item' i
        end
        call report what, settle(t0)
    end
    when what = 'tree_flat' then do
        t0 = begin()
        do i = 1 to n
            call DW_tree_insert x, 'Item' i, 0, 0, i
        end
        call report what, settle(t0)
    end
    when what = 'tree_nested' then do
        t0 = begin()
        do p = 0 to 99
            top = DW_tree_insert(x, 'Parent' p, 0, 0, p)
            do c = 0 to n % 100 - 2
                call DW_tree_insert x, 'Child' p'.'c, 0, top, c
            end
        end
        call report what, settle(t0)
    end
    when what = 'mle' then do
        line = 'The quick brown fox jumps over the lazy dog;' 'c3bcc39fe282ac'x '0123456789' || '0a'x
        big = copies(line, n * 1024 * 1024 % length(line))
        t0 = begin()
        call DW_mle_import x, big, 0
        call report 'mle_import', time('E') - t0
        call report 'mle_import_drawn', settle(t0)
        t0 = time('E')
        out = DW_mle_export(x)
        call report 'mle_export', time('E') - t0
        if out \== big then call lineout 'stderr', 'mle: the export differs from the import'
    end
end
exit 0

report: say arg(1) format(arg(2), , 4); return

PAINTED:
    painted = 1
    return 0

begin:
    painted = 0
    return time('E')

/* Runs the loop until drawn and idle (bench/settle.rex, which notes the
   view's paint itself while it runs the loop); returns the seconds from t0
   to the end of the last busy slice. */
settle:
    parse arg t0
    return time('E') + 'bench/settle.rex'(painted) - t0
