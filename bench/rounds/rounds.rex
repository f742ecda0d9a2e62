/* Memory kept per window create/destroy round, vantel side: a window with 50
   controls (10 buttons with a clicked connection, 10 entry fields, 10 check
   boxes, 10 texts, 5 list boxes and 5 trees of 3 items each), shown, then
   destroyed.  After WARM rounds, the growth of the resident size over N
   rounds, divided by N.  Prints "rounds <KB per round>". */
parse arg n warm .
if n = '' then n = 200
if warm = '' then warm = 20
call DW_init
do r = 1 to warm
    call round
end
before = rss()
do r = 1 to n
    call round
end
say 'rounds' format((rss() - before) / n, , 3)
exit 0

round:
    w = DW_window_new(!VANTEL.!DW_DESKTOP, 'round', !VANTEL.!DW_FCF_TITLEBAR + !VANTEL.!DW_FCF_SIZEBORDER)
    box = DW_box_new(!VANTEL.!DW_VERT)
    call DW_box_pack_start w, box, 0, 0, 1, 1, 0
    do i = 1 to 10
        b = DW_button_new('Button' i, i)
        call DW_signal_connect b, !VANTEL.!DW_CLICKED_EVENT, 'CLICKED', i
        call DW_box_pack_start box, b, 0, 0, 1, 0, 0
        call DW_box_pack_start box, DW_entryfield_new('Entry' i, i), 0, 0, 1, 0, 0
        call DW_box_pack_start box, DW_checkbox_new('Check' i, i), 0, 0, 1, 0, 0
        call DW_box_pack_start box, DW_text_new('Text' i, i), 0, 0, 1, 0, 0
    end
    do i = 1 to 5
        lb = DW_listbox_new(i, 0)
        call DW_listbox_append lb, 'One'
        call DW_listbox_append lb, 'Two'
        call DW_listbox_append lb, 'Three'
        call DW_box_pack_start box, lb, 0, 40, 1, 0, 0
        t = DW_tree_new(i)
        do j = 1 to 3
            call DW_tree_insert t, 'Item' j, 0, 0, 'data' j
        end
        call DW_box_pack_start box, t, 0, 40, 1, 0, 0
    end
    call DW_window_show w
    call DW_main_sleep 10
    call DW_window_destroy w
    call DW_main_sleep 10
    return

CLICKED: return 0

/* Resident size in KB. */
rss: procedure
    f = '/proc/self/status'
    value = 0
    do 100 until key = 'VmRSS:'
        parse value linein(f) with key value .
    end
    call stream f, 'C', 'CLOSE'
    return value
