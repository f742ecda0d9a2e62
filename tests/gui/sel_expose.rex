/* The listbox selector when the stems cannot be read: a value element that
   is not set stops the population with the "Error!" message box (set-up
   still returns ""), and a button pressed while a procedure that does not
   see the stems is running sets that procedure's variables and leaves both
   lists empty.  The message boxes are closed with Escape by a helper that
   notes the title of each. */
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'sel_expose', !VANTEL.!DW_FCF_TITLEBAR + !VANTEL.!DW_FCF_SIZEBORDER)
sel = DW_listbox_selector_new('In', 'Out', 150, 200)
call DW_box_pack_start w, sel, 0, 0, 1, 1, 0
call DW_window_set_pos_size w, 0, 0, 400, 300
call DW_window_show w
left = DW_window_from_id(sel, 101)
right = DW_window_from_id(sel, 102)
call settle
address system 'mktemp' with output stem tmp.
notes = tmp.1
/* element 2 of the value stem is missing */
v.0 = 3; v.1 = 'A'; v.3 = 'C'
s.0 = 3; s.1 = 0;   s.2 = 1; s.3 = 1
call closer
say 'setup:' '"'DW_listbox_selector_setup(sel, 'v.', 's.')'"'
call show 'missing element 2'
/* all present now; the button is pressed from a procedure without the stems */
v.2 = 'B'
call DW_listbox_selector_setup sel, 'v.', 's.'
call show 'complete'
parse value DW_window_get_pos_size(sel) with x0 y0 sw sh
call closer
call unexposed x0 + sw % 2, y0 + 24 + (sh - 148) / 3 + 15 + 64 + (sh - 148) / 3
call show 'after the press'
call settle
say 'message boxes:' notes_seen()
'rm -f' notes
exit 0

/* presses the button at x y and handles events, all without the stems */
unexposed: procedure expose !VANTEL.
    '"$VINPUT" move' trunc(arg(1)) trunc(arg(2)) 'click 1'
    call settle 1.5
    say 'inside the procedure:' s.1 s.2 s.3
    return

/* a helper in the background that closes the next message box */
closer:
    call answer '^Error!$', 'Escape', notes
    return

notes_seen:
    t = ''
    do while lines(notes) > 0
        t = t '['linein(notes)']'
    end
    call stream notes, 'c', 'close'
    return strip(t)
/*== expect
include: events listbox xinput
stdout:
setup: ""
missing element 2: 0 1 1 / left [] / right [A]
complete: 0 1 1 / left [B C] / right [A]
inside the procedure: 1 1 1
after the press: 0 1 1 / left [] / right []
message boxes: [Error!] [Error!]
==*/
