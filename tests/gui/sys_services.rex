/* System services on a display: the CLIPBOARD selection shared with
   another client (xclip on X11, wl-clipboard on Wayland, through vinput)
   both ways, exact to the byte (a NUL byte and
   UTF-8 survive); the screen size; the pointer moved by the user and read,
   then warped and read back, also as X reports it (Wayland lets no program
   warp the pointer and has no screen coordinates: there the position is
   the one in the window the pointer is or was last over, and a warp
   changes nothing); console programs in the terminal named by $TERMINAL;
   shared modules and symbols as handles, unknown numbers refused. */
address system 'mktemp -d' with output stem tmp.
dir = tmp.1
call DW_init
/* a window of the program has the keyboard focus (on Wayland only such a
   program may set the clipboard, and it hears of others' texts only then) */
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'Clipboard', 0)
call DW_window_set_pos_size w, 0, 0, 200, 100
e = DW_entryfield_new('', 1)
call DW_box_pack_start w, e, 200, 30, 1, 0, 0
focused = 0
call DW_signal_connect e, !VANTEL.!DW_SET_FOCUS_EVENT, 'OnFocus'
call DW_window_show w
'"$VINPUT" focus ^Clipboard$ &'
call waitfor 'focused'

say '-- clipboard'
texts = 'plain|a'||'00'x||'b|'||'caf'||'c3a9'x||' '||'e282ac'x||'|'
do while texts \= ''
    parse var texts text '|' texts
    call DW_clipboard_set_text text
    /* another client reads it while this program serves the selection (its
       output goes to a file, none to this program's) */
    'rm -f' dir'/out'
    '("$VINPUT" clip-get | od -An -v -tx1 | tr -d " \n" >' dir'/out.tmp;',
    'mv' dir'/out.tmp' dir'/out) </dev/null >/dev/null 2>&1 &'
    call waitfor "stream(dir'/out', 'c', 'query exists') \= ''"
    say 'other reads' c2x(text) (translate(linein(dir'/out')) == c2x(text))
    call stream dir'/out', 'c', 'close'
end
/* another client sets it; this program reads it back once that client
   (gone to the background) has taken the selection over; it ends when it
   loses the selection again */
call DW_clipboard_set_text 'before other'
'printf "x\000y\303\251" | "$VINPUT" clip-set >/dev/null 2>&1'
call waitfor "DW_clipboard_get_text() \== 'before other'"
got = DW_clipboard_get_text()
say 'from other' c2x(got) length(got)
call DW_clipboard_set_text 'own again'
say 'own' DW_clipboard_get_text()
call DW_clipboard_set_text ''
say 'empty "'DW_clipboard_get_text()'"'

say '-- screen and pointer'
say 'screen' DW_screen_width() DW_screen_height()
/* the user moves the pointer over the window, at 30, 20 of it */
'"$VINPUT" move 30 20'
call waitfor 'DW_pointer_get_pos() = "30 20"'
say 'moved' DW_pointer_get_pos()
x11 = value('VANTEL_TEST_DISPLAY', , 'ENVIRONMENT') \= 'wayland'
do p = 1 to 3
    parse value word('123_456 0_0 1279_1023', p) with x '_' y
    call DW_pointer_set_pos x, y
    seen = ''
    if x11 then do
        address system 'xdotool getmouselocation --shell | head -n 2 | tr "\n" " "' with output stem loc.
        seen = '/ X:' strip(loc.1)
    end
    say strip('pointer' DW_pointer_get_pos() seen)
end
call DW_pointer_set_pos -5, 5000
say 'clamped' DW_pointer_get_pos()

say '-- console program'
call lineout dir'/term', '#!/bin/sh'
call lineout dir'/term', 'printf "%s|" "$@" >' dir'/term.tmp && mv' dir'/term.tmp' dir'/term.out'
call lineout dir'/term'
'chmod +x' dir'/term'
call value 'TERMINAL', dir'/term', 'ENVIRONMENT'
q.0 = 3; q.1 = 'echo'; q.2 = 'a b'; q.3 = 'c'
pid = DW_exec('/bin/echo', !VANTEL.!DW_EXEC_CON, 'q.')
call waitfor "stream(dir'/term.out', 'c', 'query exists') \= ''"
say 'terminal' (pid > 0) linein(dir'/term.out')

say '-- modules'
say 'load' DW_module_load('libm.so.6', 'mod') (mod > 0)
say 'symbol' DW_module_symbol(mod, 'cos', 'sym') (sym > 0) (sym \= mod)
say 'missing symbol' DW_module_symbol(mod, 'no_such_symbol', 'none') none
say 'missing module' DW_module_load(dir'/libnothing.so', 'nomod') nomod
say 'free "'DW_free(sym)'"' DW_module_symbol(mod, 'sin', 'sym2') (sym2 > sym)
say 'close' DW_module_close(mod) DW_module_close(mod) DW_module_symbol(mod, 'cos', 'sym3') sym3
say 'unknown' DW_module_close(12345) DW_module_symbol(1, 'cos', 'x') DW_module_close(sym2) '"'DW_free(99999)'"'
call tryeach "DW_module_load('libm.so.6', '')|DW_module_load('libm.so.6', 'a b')|DW_module_symbol('x', 'cos', 'v')"
'rm -rf' dir
exit 0

OnFocus:
    focused = 1
    return 0
/*== expect
include: events try
stdout:
-- clipboard
other reads 706C61696E 1
other reads 610062 1
other reads 636166C3A920E282AC 1
from other 780079C3A9 5
own own again
empty ""
-- screen and pointer
[x11] screen 1280 1024
[wayland] screen 1280 800
moved 30 20
[x11] pointer 123 456 / X: X=123 Y=456
[x11] pointer 0 0 / X: X=0 Y=0
[x11] pointer 1279 1023 / X: X=1279 Y=1023
[x11] clamped 0 1023
[wayland] pointer 30 20
[wayland] pointer 30 20
[wayland] pointer 30 20
[wayland] clamped 30 20
-- console program
terminal 1 -e|/bin/echo|a b|c|
-- modules
load 0 1
symbol 0 1 1
missing symbol 1 0
missing module 1 0
free "" 0 1
close 0 1 1 0
unknown 1 1 1 ""
DW_module_load('libm.so.6', '') -> error 40
DW_module_load('libm.so.6', 'a b') -> error 40
DW_module_symbol('x', 'cos', 'v') -> error 40
stderr:
>>>> Calling DW_MODULE_LOAD(*ERROR* No variable name (arg 2) supplied.) from thread 0
>>>> Calling DW_MODULE_LOAD(*ERROR* Invalid variable name "a b" for argument 2.) from thread 0
>>>> Calling DW_MODULE_SYMBOL(*ERROR* Invalid "unsigned long" value of "x" in call to "DW_MODULE_SYMBOL".
) from thread 0
>>>> Calling DW_MODULE_SYMBOL(*ERROR* Invalid number for argument 1.) from thread 0
==*/
