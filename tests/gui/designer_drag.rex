/* Drag and drop in the designer's preview, with the real mouse: a window
   with a vertical box holding an entry field, a list box and a button; the
   button pressed in the preview and dragged up onto the upper half of the
   entry field goes before it; a press and release on the list box (no
   drag) selects it, so that Edit > Move up moves it; both are changes that
   undo takes back.  The saved program has the order of each step (a save
   after the drag is also the sign that the designer has made its preview
   again before the next click). */
dir = value('CASE_DIR', , 'ENVIRONMENT')
designer = dir'/../../examples/designer/designer.rex'
address system 'mktemp -d' with output stem tmp.
tmp = tmp.1
app = tmp'/app.rex'

/* the preview, raised (it shares the screen's corner with the designer),
   and its size from the display system: the button sits at the foot of
   the window, the entry field at its top and the list box between them;
   the drag goes in steps, as a hand moves */
script = start() 'first_add; k alt+a c e; k alt+a l l; k alt+a c b;',
    'set -- $("$VINPUT" geometry "^Preview -"); w=$3; h=$4;',
    '"$VINPUT" focus "^Preview -" move-in "^Preview -" $((w / 2)) $((h - 12)) down 1',
    'move-in "^Preview -" $((w / 2)) $((h / 2)) move-in "^Preview -" $((w / 2 + 10)) 8 up 1;',
    '"$VINPUT" focus "^Vantel designer -"; k alt+f s; waitout "^Saved" 1; cp' app tmp'/dragged.rex;',
    '"$VINPUT" focus "^Preview -" move-in "^Preview -" $((w / 2)) $((h / 2)) click 1;',
    '"$VINPUT" focus "^Vantel designer -"; k alt+e m;',
    'k alt+f s; waitout "^Saved" 2; cp' app tmp'/moved.rex;',
    'k alt+e u alt+e u; k alt+f s; waitout "^Saved" 3; k alt+f q; wait $pid; echo "designer status $?"'
address system script
call order tmp'/dragged.rex'
call order tmp'/moved.rex'
call order app
address system 'rm -rf' tmp
exit 0

/* the shell text that starts the designer on app.rex and defines k (keys,
   120 ms apart), first_add (the first item, Add > Boxes > Vertical box,
   again after Escape while the title does not show a change: the first
   keys after the designer has taken the focus were once lost on Wayland)
   and waitout PATTERN N (waits until N lines of the
   designer's output match); the designer gets the focus once it and its
   preview are shown */
start:
    return 'out='tmp'/d.out; : >$out; "$VANTEL"' designer app '>$out 2>&1 & pid=$!;',
        'k() { for c; do "$VINPUT" key "$c"; sleep 0.12; done; };',
        'first_add() { for i in 1 2 3; do k alt+a b v; for j in $(seq 30); do',
        '  "$VINPUT" shown "^Vantel designer - .*[*]$" && return; sleep 0.1; done; k Escape Escape Escape; done; };',
        'waitout() { for i in $(seq 200); do [ $(grep -c "$1" $out) -ge $2 ] && return; sleep 0.1; done;',
        '  echo "no $1" >&2; };',
        'waitout "^Designer ready" 1;',
        '"$VINPUT" wait "^Preview" wait "^Vantel designer -" focus "^Vantel designer -";'

/* the order in which a saved program makes its controls */
order:
    address system 'grep -o "^    ui\.[a-z0-9]* = DW_" "'arg(1)'" | sed "s/ = DW_//; s/ *ui\.//" | tr "\n" " "; echo'
    return
/*== expect
timeout: 120
stdout:
designer status 0
main box1 button1 entry1 list1 
main box1 button1 list1 entry1 
main box1 entry1 list1 button1 
==*/
