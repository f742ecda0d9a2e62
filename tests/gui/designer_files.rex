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
   vantel under test (the guide's pictures). */
dir = value('CASE_DIR', , 'ENVIRONMENT')
designer = dir'/../../examples/designer/designer.rex'
address system 'mktemp -d' with output stem tmp.
tmp = tmp.1
app = tmp'/every.rex'
shots = value('VANTEL', , 'ENVIRONMENT')
shots = left(shots, lastpos('/', shots))'shots'
address system 'cp "'dir'/designer/every.rex" "'app'"; mkdir -p "'shots'"'

/* open and save unchanged: the same bytes */
address system start() 'k alt+f s; waitout "^Saved"; k alt+f q; wait $pid;',
    'cmp "'dir'/designer/every.rex" "'app'" && echo "every family: saved unchanged, same bytes"'

/* the saved program shows its window and ends when it is closed */
address system '"$VANTEL"' app '>' tmp'/app.out 2>&1 & pid=$!;',
    'wid=$(timeout 20 xdotool search --sync --onlyvisible --name "^Every family$" | head -n 1);',
    '[ -n "$wid" ] && echo "its window is shown";',
    '"$XSEND" close $wid; wait $pid; echo "program status $?"; cat' tmp'/app.out'

/* the title through the properties panel: Go > Properties, the second
   property (title), Go > Value, a new text and Enter; the preview's title
   follows; saved */
address system start() 'k alt+g p; k Down; k alt+g v; k ctrl+a; t "Changed"; k Return;',
    'pw=$(timeout 20 xdotool search --sync --onlyvisible --name "^Preview - Changed$" | head -n 1);',
    '[ -n "$pw" ] && echo "the preview follows the title";',
    'xdotool windowraise $pw; import -window $wid "'shots'/designer.png";',
    'until_shot $pw "'shots'/designer-preview.png" -gt 50;',
    'k alt+g d; k Down Down Down Down Down Down Down Down Down Down; k alt+g p; k Down Down Down; k alt+g v;',
    'cp "'shots'/designer-preview.png"' tmp'/a.png; k space;',
    'until_shot $pw' tmp'/b.png -gt 0 && echo "check1 not checked: the preview changes";',
    'k alt+e u; until_shot $pw' tmp'/c.png -eq 0 && echo "undo: the preview is as before";',
    'k alt+f s; waitout "^Saved"; k alt+f q; wait $pid'
address system 'grep -c "DW_window_new(!VANTEL.!DW_DESKTOP, ''Changed''" "'app'";',
    'grep -c "^    return 50$" "'app'"; grep -c "call DW_percent_set_pos ui.percent1, Helper()" "'app'"'

/* unsaved work: kept beside the file; Run, and the child crashes; quit
   asks, Escape stays; saved */
address system start() 'k alt+g d; k Down Down Down Down Down Down Down Down Down; k alt+e c; k alt+e p; k alt+e d; k alt+e u;',
    'for i in $(seq 100); do [ -e "'app'.recover" ] && break; sleep 0.1; done;',
    '[ -e "'app'.recover" ] && echo "kept in every.rex.recover";',
    'k alt+f r; cw=$(timeout 20 xdotool search --sync --onlyvisible --name "^Changed$" | head -n 1);',
    'kill -ABRT $(xdotool getwindowpid $cw); waitout "^Run ended";',
    'k alt+f q; id=$(timeout 20 xdotool search --sync --onlyvisible --name "^Vantel designer$" | head -n 1);',
    '[ -n "$id" ] && echo "quitting asks"; timeout 5 xdotool windowfocus --sync $id key Escape;',
    'timeout 5 xdotool windowfocus --sync $wid; k alt+f s; waitout "^Saved"; k alt+f q; wait $pid;',
    'echo "designer status $?"; grep "^Run ended" $out;',
    '[ -e "'app'.recover" ] || echo "no copy once saved"; grep -o "ui.button[0-9]* = DW_button_new(.[A-Za-z~]*" "'app'"'
address system 'rm -rf' tmp
exit 0

/* the shell text that starts the designer on the file and defines k
   (keys), t (typing) and waitout (waits for a line of its output) */
start:
    return 'out='tmp'/d.out; : >$out; "$VANTEL"' designer app '>$out 2>&1 & pid=$!;',
        'k() { xdotool key --delay 120 "$@"; }; t() { xdotool type --delay 15 "$1"; };',
        'waitout() { for i in $(seq 200); do grep -q "$1" $out && return; sleep 0.1; done; echo "no $1" >&2; };',
        'waitout "^Designer ready";',
        'until_shot() { : >$2.last; for i in $(seq 100); do import -window $1 $2;',
        '  [ "$(compare -metric AE' tmp'/a.png $2 null: 2>&1)" $3 $4 ] 2>/dev/null &&',
        '  [ "$(compare -metric AE $2.last $2 null: 2>&1)" = 0 ] 2>/dev/null && return;',
        '  cp $2 $2.last; sleep 0.2; done; return 1; };',
        '[ -e' tmp'/a.png ] || convert -size 1x1 xc:black' tmp'/a.png;',
        'wid=$(timeout 20 xdotool search --sync --onlyvisible --name "^Vantel designer -" | head -n 1);',
        'timeout 5 xdotool windowfocus --sync $wid;'
/*== expect
timeout: 240
wayland: skip its script drives the designer's windows with xdotool and X window ids, which a Wayland compositor has not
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
