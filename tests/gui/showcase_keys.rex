/* The example program worked with the keyboard alone (real keys), page by
   page, each step checked in the status line as a screen reader reads it
   (through the accessibility bus): the View menu's mnemonics show the
   pages; on each page the keys reach and work its controls: a text
   label's mnemonic, Tab, arrows, Space and Enter, Ctrl+Tab out of the
   multi-line edit, Shift+F10 on a file, Space on the chart; Escape in the
   colour chooser keeps the line colour; Ctrl+PageDown and Ctrl+PageUp
   switch pages from the chart; File > Quit ends the program. */
dir = value('CASE_DIR', , 'ENVIRONMENT')
example = dir'/../../examples/showcase.rex'
status = '/usr/bin/python3' dir'/../helpers/a11y_status.py "Vantel showcase"'
address system 'mktemp -d' with output stem tmp.
tmp = tmp.1
address system '"$VANTEL"' example '>' tmp'/out.txt 2>&1 & echo $!' with output stem pid.
'"$VINPUT" wait "^Vantel showcase" focus "^Vantel showcase"'

/* keys | the status line they lead to (a pattern) */
steps.1  = 'alt+v u            | Page 2 shown'
steps.2  = 'space              | Check box is on'
steps.3  = 'alt+n Tab Up       | Spin button at 6'
steps.4  = 'alt+v l            | Page 3 shown'
steps.5  = 'Down               | Row \d+ is \w+'
steps.6  = 'alt+v t            | Page 4 shown'
steps.7  = 'Down               | \S+ - .+'
steps.8  = 'alt+v x            | Page 5 shown'
steps.9  = 'ctrl+Tab Tab space | "search" .*'
steps.10 = 'alt+v i            | Page 6 shown'
steps.11 = 'Down shift+F10     | Right click on ".+" at \d+,\d+; selected: .+'
steps.12 = 'alt+v d            | Page 7 shown'
steps.13 = 'space              | Marked \d+, \d+ with the keyboard'
steps.14 = 'Tab space          | Line colour kept'
steps.15 = 'shift+Tab ctrl+Next| Page 8 shown'
steps.16 = 'ctrl+Prior         | Page 7 shown'
steps.17 = 'alt+h a            | Vantel: REXX programs with windows.'
do i = 1 to 17
    parse var steps.i keys '|' pattern
    keys = strip(keys); pattern = strip(pattern)
    /* the colour chooser is modal: Escape from the background once it is up */
    if pattern = 'Line colour kept' then
        '"$VINPUT" wait "^Choose a colour$" focus "^Choose a colour$" key Escape &'
    '"$VINPUT" key' keys
    address system status '"'pattern'"' with output stem now.
    /* the chooser had the focus (with no window manager on X11, nothing
       hands it back when the chooser goes) */
    if pattern = 'Line colour kept' then '"$VINPUT" gone "^Choose a colour$" focus "^Vantel showcase"'
    say keys '->' now.1
end
'"$VINPUT" key alt+f q'
address system 'while kill -0' pid.1 '2>/dev/null; do sleep 0.1; done'
address system 'cat' tmp'/out.txt'
address system 'rm -rf' tmp
exit 0
/*== expect
bus: a11y
env: GSETTINGS_BACKEND=memory
timeout: 120
stdout:
alt+v u -> Page 2 shown
space -> Check box is on
alt+n Tab Up -> Spin button at 6
alt+v l -> Page 3 shown
~Down -> Row \d+ is \w+
alt+v t -> Page 4 shown
~Down -> \S+ - .+
alt+v x -> Page 5 shown
~ctrl\+Tab Tab space -> "search" .*
alt+v i -> Page 6 shown
~Down shift\+F10 -> Right click on ".+" at \d+,\d+; selected: .+
alt+v d -> Page 7 shown
~space -> Marked \d+, \d+ with the keyboard
Tab space -> Line colour kept
shift+Tab ctrl+Next -> Page 8 shown
ctrl+Prior -> Page 7 shown
alt+h a -> Vantel: REXX programs with windows.
~Window \d+ \d+ \d+ \d+ closed after \d+ seconds and 0 clicks\.
==*/
