/* The designer's files and the work it keeps, under real keys:
   - a design with every kind of item (tests/gui/designer/every.rex, whose
     procedures and one routine outside the regions were written by hand)
     opens and saves to the same bytes; the saved program runs and shows
     its window; a change of the window's title through the properties
     panel reaches the preview and the file, and the hand-written code
     stays; the preview is made again after a change (a check box's state)
     and after its undo (the same picture as before the change);
   - the first button copied and pasted (as button2), the copy deleted and
     the deletion undone; while a design has changes that are not saved, a
     copy is kept beside the file; Run starts the program in a child vantel, and when that
     child crashes the designer reports it and keeps the work, which is
     then saved; quitting with unsaved changes asks, and Escape keeps the
     designer open.
   Screenshots of the designer and its preview go to shots/ beside the
   vantel under test (the guide's pictures) from the run on X11 with the
   default toolkit; the other runs, which may run at the same time, keep
   theirs to themselves. */
dir = value('CASE_DIR', , 'ENVIRONMENT')
designer = dir'/../../examples/designer/designer.rex'
address system 'mktemp -d' with output stem tmp.
tmp = tmp.1
app = tmp'/every.rex'
shots = tmp'/shots'
if value('VANTEL_TEST_DISPLAY', , 'ENVIRONMENT') = 'x11' &,
    wordpos(value('VANTEL_TOOLKIT', , 'ENVIRONMENT'), 'gtk4') = 0 then do
    shots = value('VANTEL', , 'ENVIRONMENT')
    shots = left(shots, lastpos('/', shots))'shots'
end
address system 'cp "'dir'/designer/every.rex" "'app'"; mkdir -p "'shots'"'

/* open and save unchanged: the same bytes */
address system start() 'k alt+f s; waitout "^Saved"; k alt+f q; wait $pid;',
    'cmp "'dir'/designer/every.rex" "'app'" && echo "every family: saved unchanged, same bytes"'

/* the saved program shows its window and ends when it is closed */
address system '"$VANTEL"' app '>' tmp'/app.out 2>&1 & pid=$!;',
    '"$VINPUT" wait "^Every family$" && echo "its window is shown";',
    '"$VINPUT" close "^Every family$"; wait $pid; echo "program status $?"; cat' tmp'/app.out'

/* the title through the properties panel: Go > Properties, the second
   property (title), Go > Value, a new text and Enter; the preview's title
   follows; saved */
address system start() 'k alt+g p; k Down; k alt+g v; k ctrl+a; t "Changed"; k Return;',
    'pw="^Preview - Changed$"; "$VINPUT" wait "$pw" && echo "the preview follows the title";',
    '"$VINPUT" shot-window "^Vantel designer -" "'shots'/designer.png";',
    'until_shot "$pw" "'shots'/designer-preview.png" -gt 50;',
    'k alt+g d; k Down Down Down Down Down Down Down Down Down Down; k alt+g p; k Down Down Down; k alt+g v;',
    'cp "'shots'/designer-preview.png"' tmp'/a.png; k space;',
    'until_shot "$pw"' tmp'/b.png -gt 0 && echo "check1 not checked: the preview changes";',
    'k alt+e u; until_shot "$pw"' tmp'/c.png -eq 0 && echo "undo: the preview is as before";',
    'k alt+f s; waitout "^Saved"; k alt+f q; wait $pid'
address system 'grep -c "DW_window_new(!VANTEL.!DW_DESKTOP, ''Changed''" "'app'";',
    'grep -c "^    return 50$" "'app'"; grep -c "call DW_percent_set_pos ui.percent1, Helper()" "'app'"'

/* unsaved work: kept beside the file; Run, and the child crashes; quit
   asks, Escape stays; saved */
address system start() 'k alt+g d; k Down Down Down Down Down Down Down Down Down; k alt+e c; k alt+e p; k alt+e d; k alt+e u;',
    'for i in $(seq 100); do [ -e "'app'.recover" ] && break; sleep 0.1; done;',
    '[ -e "'app'.recover" ] && echo "kept in every.rex.recover";',
    'k alt+f r; "$VINPUT" wait "^Changed$"; kill -ABRT $("$VINPUT" pid "^Changed$"); waitout "^Run ended";',
    '"$VINPUT" focus "^Vantel designer -"; k alt+f q;',
    '"$VINPUT" wait "^Vantel designer$" && echo "quitting asks"; "$VINPUT" focus "^Vantel designer$" key Escape;',
    '"$VINPUT" gone "^Vantel designer$" focus "^Vantel designer -"; k alt+f s; waitout "^Saved"; k alt+f q; wait $pid;',
    'echo "designer status $?"; grep "^Run ended" $out;',
    '[ -e "'app'.recover" ] || echo "no copy once saved"; grep -o "ui.button[0-9]* = DW_button_new(.[A-Za-z~]*" "'app'"'
address system 'rm -rf' tmp
exit 0

/* the shell text that starts the designer on the file and defines k
   (keys, 120 ms apart as in the designer_build case), t (typing),
   waitout (waits for a line of its output) and
   until_shot TITLE FILE OP N: the window as the user sees it (raised, in
   its own geometry from the display system) into FILE, until two shots in
   a row are the same and the count of pixels that differ from a.png is
   OP N (test's -gt, -eq; all differ when the sizes do); the designer has
   the focus again after.  The designer gets the focus once it and its
   preview are shown (on Wayland a window takes the focus when it maps) */
start:
    return 'out='tmp'/d.out; : >$out; "$VANTEL"' designer app '>$out 2>&1 & pid=$!;',
        'k() { for c; do "$VINPUT" key "$c"; sleep 0.12; done; }; t() { "$VINPUT" type "$1"; };',
        'waitout() { for i in $(seq 200); do grep -q "$1" $out && return; sleep 0.1; done; echo "no $1" >&2; };',
        'waitout "^Designer ready";',
        'until_shot() { r=1; : >$2.last; for i in $(seq 100); do "$VINPUT" focus "$1" shot-window "$1" png:$2;',
        '  n=$(compare -metric AE' tmp'/a.png $2 null: 2>&1); case $n in ""|*[!0-9]*) n=999999999;; esac;',
        '  [ $n $3 $4 ] &&',
        '  [ "$(compare -metric AE $2.last $2 null: 2>&1)" = 0 ] 2>/dev/null && { r=0; break; };',
        '  cp $2 $2.last; sleep 0.2; done; "$VINPUT" focus "^Vantel designer -"; return $r; };',
        '[ -e' tmp'/a.png ] || convert -size 1x1 xc:black' tmp'/a.png;',
        '"$VINPUT" wait "^Preview" wait "^Vantel designer -" focus "^Vantel designer -";'
/*== expect
timeout: 240
stdout:
every family: saved unchanged, same bytes
its window is shown
program status 0
the preview follows the title
check1 not checked: the preview changes
undo: the preview is as before
1
1
1
kept in every.rex.recover
quitting asks
designer status 0
Run ended with status 134
no copy once saved
ui.button1 = DW_button_new('~Press
ui.button2 = DW_button_new('~Press
==*/
