/* Reading list boxes.  Internal routines, appended to a case by the test
   harness (expect key "include: listbox"). */

/* texts(lb): the texts of all items, in order, separated by blanks */
texts: procedure
    parse arg lb
    t = ''
    do i = 0 to DW_listbox_count(lb) - 1
        t = t DW_listbox_get_text(lb, i)
    end
    return strip(t)

/* items(lb): the texts of all items in brackets */
items: procedure
    return '['texts(arg(1))']'

/* walk(lb): the indexes of the selected items in brackets, found by
   walking DW_listbox_selected_multi from DW_LB_NONE */
walk: procedure expose !VANTEL.
    parse arg lb
    s = ''
    i = DW_listbox_selected_multi(lb, !VANTEL.!DW_LB_NONE)
    do while i \= -1
        s = s i
        i = DW_listbox_selected_multi(lb, i)
    end
    return '['strip(s)']'

/* show title: for the listbox selector cases (include "events" too):
   settles, then says the title, the indicators s.1 to s.3 and the items of
   the selector's lists left and right */
show:
    call settle
    say arg(1)':' s.1 s.2 s.3 '/ left' items(left) '/ right' items(right)
    return
