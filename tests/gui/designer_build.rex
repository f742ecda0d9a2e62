/* The designer under real keys, as a programmer uses it: a window with a
   vertical box, an entry field, a list box and a button; the button's
   click connected to a procedure, typed into the code pane, that appends
   the entry's text to the list box; saved.  The saved program then runs
   under vantel: text typed into its entry and a press of its button put the
   text in its list box.  Opened again, the button moves above the list box;
   undo puts it back, redo moves it again; the saved file has the new order
   and the procedure's code, and saving it unchanged writes the same bytes. */
dir = value('CASE_DIR', , 'ENVIRONMENT')
designer = dir'/../../examples/designer/designer.rex'
address system 'mktemp -d' with output stem tmp.
tmp = tmp.1
app = tmp'/app.rex'

/* Add > Boxes > Vertical box, Controls > Entry field, Lists > List box,
   Controls > Button; Go > Connect (the button's first event, Clicked) opens
   its new procedure in the code pane with the cursor on its last line,
   where the code is typed; File > Save, File > Quit */
script = designer_start()
script = script 'first_add; k alt+a c e; k alt+a l l; k alt+a c b;',
    'k alt+g c; k Home; t "    call DW_listbox_append ui.list1, DW_window_get_text(ui.entry1)";',
    'k Return; t "    say ''added'' DW_listbox_get_text(ui.list1, DW_listbox_count(ui.list1) - 1)"; k Return;',
    'k alt+f s; waitout "^Saved"; k alt+f q; wait $pid; echo "designer status $?" >>' tmp'/d.out'
address system script
call show tmp'/d.out'

/* the saved program: typed text and the button (Tab, Tab: past the list
   box; Space presses it) */
address system '"$VANTEL"' app '>' tmp'/app.out 2>&1 & pid=$!;',
    '"$VINPUT" wait "^My window$" focus "^My window$" type hello key Tab Tab space;',
    'for i in $(seq 200); do grep -q ^added' tmp'/app.out && break; sleep 0.1; done;',
    '"$VINPUT" close "^My window$"; wait $pid; echo "program status $?" >>' tmp'/app.out'
call show tmp'/app.out'
address system 'grep -c "^Build_main: procedure" "'app'"'
call order

/* opened again: the button (the fifth row of the tree) moves up; undo,
   redo, save */
address system 'cp "'app'" "'tmp'/first.rex"'
script = designer_start()
script = script 'k alt+g d; k Down Down Down Down; k alt+e m; k alt+e u; k alt+e r;',
    'k alt+f s; waitout "^Saved"; k alt+f q; wait $pid'
address system script
call order
address system 'grep -c "call DW_listbox_append ui.list1, DW_window_get_text(ui.entry1)" "'app'"'

/* saving unchanged writes the same file */
address system 'cp "'app'" "'tmp'/second.rex"'
script = designer_start() 'k alt+f s; waitout "^Saved"; k alt+f q; wait $pid;',
    'cmp "'tmp'/second.rex" "'app'" && echo "round trip: same bytes"'
address system script

address system 'rm -rf' tmp
exit 0

/* the shell text that starts the designer on app.rex and defines k (keys),
   t (typing) and waitout (waits for a line of the designer's output); keys
   go 120 ms apart, as a quick typist presses them (a menu a key opens is
   up before the next key: on Wayland a pop-up maps a moment later); the
   designer gets the focus once it and its preview are shown (on Wayland a
   window takes the focus when it maps); first_add makes the first item
   (Add > Boxes > Vertical box), again after Escape while the title does
   not show a change (the first keys after the designer has taken the
   focus were once lost on Wayland) */
designer_start:
    return 'out='tmp'/d.out; : >$out; "$VANTEL"' designer app '>$out 2>&1 & pid=$!;',
        'k() { for c; do "$VINPUT" key "$c"; sleep 0.12; done; };',
        'first_add() { for i in 1 2 3; do k alt+a b v; for j in $(seq 30); do',
        '  "$VINPUT" shown "^Vantel designer - .*[*]$" && return; sleep 0.1; done; k Escape Escape Escape; done; }; t() { "$VINPUT" type "$1"; };',
        'waitout() { for i in $(seq 200); do grep -q "$1" $out && return; sleep 0.1; done; echo "no $1" >&2; };',
        'waitout "^Designer ready";',
        '"$VINPUT" wait "^Preview" wait "^Vantel designer -" focus "^Vantel designer -";'

/* the order in which the saved program makes its controls */
order:
    address system 'grep -o "^    ui\.[a-z0-9]* = DW_" "'app'" | sed "s/ = DW_//; s/ *ui\.//" | tr "\n" " "; echo'
    return

show: procedure
    parse arg file
    do while lines(file) > 0
        say linein(file)
    end
    call stream file, 'c', 'close'
    return
/*== expect
timeout: 240
stdout:
Designer ready
~Saved .+app\.rex
designer status 0
added hello
program status 0
1
main box1 entry1 list1 button1 
main box1 entry1 button1 list1 
1
round trip: same bytes
==*/
