/* A large default font (300 points) and views packed at 20 x 20 in a
   window sized 20 x 20: each view is given at least its own minimum size,
   which the font makes far larger than that (a container's column header
   alone is hundreds of pixels high), and GTK never sees an allocation
   below a minimum (any GTK critical or warning fails the case).  The same
   for views packed into a window that is already shown. */
call DW_init
call DW_font_set_default '300'
f.0 = 1; f.1 = !VANTEL.!DW_CFA_STRING; t.0 = 1; t.1 = 'Name'
kinds = 'container filesystem tree listbox mle notebook combobox scrollbox'
do i = 1 to words(kinds)
    kind = word(kinds, i)
    w = DW_window_new(!VANTEL.!DW_DESKTOP, kind, 0)
    call DW_window_set_pos_size w, 0, 0, 20, 20
    box = DW_box_new(!VANTEL.!DW_VERT)
    call DW_box_pack_start w, box, 20, 20, 0, 0, 0
    v = view(kind)
    call DW_box_pack_start box, v, 20, 20, 0, 0, 0
    call DW_window_show w
    say kind 'given more than 20 x 20:' waitfor('given(v) > 20')
    /* one more, packed into the window that is shown */
    late = view(kind)
    call DW_box_pack_start box, late, 20, 20, 0, 0, 0
    say kind 'packed late:' waitfor('given(late) > 20')
    call DW_window_destroy w
end
exit 0

/* view(kind): a new view of that kind with something in it */
view:
    select
        when arg(1) = 'container' | arg(1) = 'filesystem' then do
            if arg(1) = 'container' then do
                v = DW_container_new(1, 1)
                call DW_container_setup v, 'f.', 't.'
            end
            else do
                v = DW_container_new(1, 0)
                call DW_filesystem_setup v, 'f.', 't.'
            end
            b = DW_container_alloc(v, 2)
            call DW_container_set_row_title b, 0, 'row'
            call DW_container_insert v, b, 2
        end
        when arg(1) = 'tree' then do
            v = DW_tree_new(1)
            call DW_tree_insert v, 'item'
        end
        when arg(1) = 'listbox' then do
            v = DW_listbox_new(1, 0)
            call DW_listbox_append v, 'item'
        end
        when arg(1) = 'mle' then do
            v = DW_mle_new(1)
            call DW_mle_import v, 'text', -1
        end
        when arg(1) = 'notebook' then do
            v = DW_notebook_new(1, 1)
            page = DW_notebook_page_new(v, 0, 1)
            call DW_notebook_page_set_text v, page, 'Page'
            call DW_notebook_pack v, page, DW_text_new('inside', 0)
        end
        when arg(1) = 'combobox' then do
            v = DW_combobox_new('text', 1)
            call DW_listbox_append v, 'item'
        end
        otherwise do
            v = DW_scrollbox_new(!VANTEL.!DW_VERT)
            call DW_box_pack_start v, DW_text_new('inside', 0), 20, 20, 0, 0, 0
        end
    end
    return v

/* given(view): the smaller side of the view's allocation */
given:
    parse value DW_window_get_pos_size(arg(1)) with . . gw gh
    return min(gw, gh)
/*== expect
include: events
stdout:
container given more than 20 x 20: 1
container packed late: 1
filesystem given more than 20 x 20: 1
filesystem packed late: 1
tree given more than 20 x 20: 1
tree packed late: 1
listbox given more than 20 x 20: 1
listbox packed late: 1
mle given more than 20 x 20: 1
mle packed late: 1
notebook given more than 20 x 20: 1
notebook packed late: 1
combobox given more than 20 x 20: 1
combobox packed late: 1
scrollbox given more than 20 x 20: 1
scrollbox packed late: 1
==*/
