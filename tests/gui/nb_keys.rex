/* A notebook and a multi-line edit worked with real keys: in the MLE Tab
   types a tab, Ctrl+Tab and Ctrl+Shift+Tab take the focus out of it
   forward and backward; Ctrl+PageDown and Ctrl+PageUp switch the pages
   from the MLE and a list box (which use those keys themselves) and from
   an entry field, wrap at the ends, raise the switch-page event and put
   the focus on the page shown; the MLE keeps its text through all of it. */
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'nb_keys', !VANTEL.!DW_FCF_TITLEBAR + !VANTEL.!DW_FCF_SIZEBORDER)
nb = DW_notebook_new(1, !VANTEL.!DW_TAB_TO_TOP)
call DW_box_pack_start w, nb, 0, 0, 1, 1, 0
do i = 1 to 3
    page.i = DW_notebook_page_new(nb, 0, !VANTEL.!DW_PAGE_TO_BACK)
    call DW_notebook_page_set_text nb, page.i, 'Page' i
    box.i = DW_box_new(!VANTEL.!DW_VERT)
    call DW_notebook_pack nb, page.i, box.i
end
before = DW_entryfield_new('', 10)
m = DW_mle_new(11)
after = DW_entryfield_new('', 12)
call DW_box_pack_start box.1, before, 0, 25, 1, 0, 0
call DW_box_pack_start box.1, m, 0, 80, 1, 1, 0
call DW_box_pack_start box.1, after, 0, 25, 1, 0, 0
list = DW_listbox_new(13, 0)
do i = 1 to 30; call DW_listbox_append list, 'Row' i; end
call DW_box_pack_start box.1, list, 0, 60, 1, 1, 0
second = DW_entryfield_new('', 20)
call DW_box_pack_start box.2, second, 0, 25, 1, 0, 0
third = DW_entryfield_new('', 30)
call DW_box_pack_start box.3, third, 0, 25, 1, 0, 0
focus = ''
do i = 1 to 6
    ctl = word('before m after second third list', i)
    call DW_signal_connect value(ctl), !VANTEL.!DW_SET_FOCUS_EVENT, 'onfocus', ctl
end
shown = ''
call DW_signal_connect nb, !VANTEL.!DW_SWITCH_PAGE_EVENT, 'onswitch'
call DW_mle_import m, 'ab', 0
call DW_window_set_pos_size w, 0, 0, 400, 260
call DW_window_show w
call waitfor 'onscreen()'
'"$VINPUT" focus "^nb_keys$"'
call DW_window_set_focus m
call waitfor 'focus = "m"'

say '-- Tab types into the MLE'
call DW_mle_set_cursor m, 1
call key 'Tab'
call waitfor 'length(DW_mle_export(m)) = 3'
say 'text:' c2x(DW_mle_export(m)) 'focus:' focus

/* a table: the control with the focus first, the keys, then where the
   focus is and the page shown */
steps = 'm ctrl+Tab|m ctrl+shift+Tab|m ctrl+Next|after ctrl+Next|list ctrl+Next|m ctrl+Prior|after ctrl+Prior|list ctrl+Prior'
do while steps \= ''
    parse var steps ctl keys '|' steps
    if DW_notebook_page_get(nb) \= page.1 then call DW_notebook_page_set nb, page.1
    call DW_window_set_focus value(ctl)
    call waitfor 'focus = ctl'
    focus = ''; shown = ''
    '"$VINPUT" key' keys
    call waitfor 'focus \= ""'
    if pos('Next', keys) + pos('Prior', keys) > 0 then call waitfor 'shown \= ""'
    say ctl keys '-> focus' focus', page' wordpos(DW_notebook_page_get(nb), page.1 page.2 page.3) strip('event' shown)
end
say 'text kept:' c2x(DW_mle_export(m))
exit 0

onscreen: procedure
    trace o
    '"$VINPUT" shown "^nb_keys$"'
    return rc = 0

onfocus:
    focus = arg(2)
    return 0

onswitch:
    shown = wordpos(arg(2), page.1 page.2 page.3)
    return 0
/*== expect
include: xinput events
stdout:
-- Tab types into the MLE
text: 610962 focus: m
m ctrl+Tab -> focus after, page 1 event
m ctrl+shift+Tab -> focus before, page 1 event
m ctrl+Next -> focus second, page 2 event 2
after ctrl+Next -> focus second, page 2 event 2
list ctrl+Next -> focus second, page 2 event 2
m ctrl+Prior -> focus third, page 3 event 3
after ctrl+Prior -> focus third, page 3 event 3
list ctrl+Prior -> focus third, page 3 event 3
text kept: 610962
==*/
