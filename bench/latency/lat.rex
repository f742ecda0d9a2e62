/* The latency benchmark, vantel side: a shown control in a 300 x 600
   window, changed N times from a 150 ms timer (the first after 500 ms);
   after each change's last call the wall clock is written as
   "mark <seconds since midnight>" for bench/latency/watch.c, which times
   the change's pixels on the screen.  The window is shown 500 ms before
   the first change, past GTK's start-up animation (bench/settle.h).

     vantel lat.rex label N | list N | tree N | line N */
parse arg what n .
if n = '' then n = 20
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'latency', !VANTEL.!DW_FCF_TITLEBAR + !VANTEL.!DW_FCF_SIZEBORDER)
select
    when what = 'label' then x = DW_text_new('Update 0', 0)
    when what = 'list' then x = DW_listbox_new(1, !VANTEL.!DW_LB_SINGLE_SELECTION)
    when what = 'tree' then x = DW_tree_new(1)
    when what = 'line' then x = DW_render_new(1)
    otherwise exit 2
end
if x = 0 then exit 3   /* a backend without the control: no figure */
call DW_box_pack_start w, x, 300, 600, 1, 1, 0
call DW_window_set_pos_size w, 0, 0, 300, 600
call DW_window_show w
i = 0
call DW_timer_connect 500, 'FIRST'
call DW_main
exit 0

FIRST:
    if n = 0 then call DW_timer_connect 300, 'DONE'   /* (instruction counts: no change) */
    else do
        call DW_timer_connect 150, 'STEP'
        call STEP
    end
    return 0

STEP:
    i = i + 1
    select
        when what = 'label' then call DW_window_set_text x, 'Update' i
        when what = 'list' then call DW_listbox_append x, 'Item' i
        when what = 'tree' then call DW_tree_insert x, 'Item' i, 0, 0, i
        when what = 'line' then call DW_draw_line x, 0, 0, i * 20, 299, i * 20
    end
    say 'mark' time('L')
    if i < n then return 1
    call DW_timer_connect 300, 'DONE'
    return 0

DONE:
    call DW_main_quit
    return 0
