/* System functions that need no display, in vantel and in stock regina:
   the user's and the program's directories, the environment stem (Linux
   values), programs started with a real argument vector (no shell reads
   the arguments), the desktop's URL handler (a GIO default application
   for a scheme of the test's own, else xdg-open), debug text as it
   stands; and the display's services failing safely before DW_init. */
if RxFuncQuery('DW_LoadFuncs') then do
  call RxFuncAdd 'DW_LoadFuncs', 'vantel', 'DW_LoadFuncs'
  call DW_LoadFuncs
end
address system 'mktemp -d' with output stem tmp.
dir = tmp.1

say '-- directories'
say 'user' (DW_user_dir() == value('HOME', , 'ENVIRONMENT'))
parse source . . me
address system 'realpath "'me'"' with output stem real.
say 'app' (DW_app_dir() == left(real.1, lastpos('/', real.1) - 1))

say '-- environment'
e.99 = 'untouched'
say '"'DW_environment_query('e.')'"' e.0 e.1 (e.99 = 'untouched')
/* the first four numbers of the kernel's release ("6.1.0-18-amd64") */
address system "uname -r | grep -o '[0-9]\+' | head -n 4" with output stem rel.
say 'kernel' (e.4 e.5 e.6 e.7 = rel.1 rel.2 rel.3 rel.4)
address system 'pkg-config --modversion gtk+-3.0' with output stem gtk.
say 'toolkit' (e.8'.'e.9'.'e.10 = gtk.1)
say 'built' datatype(word(e.2, 2), 'W') datatype(word(e.2, 3), 'W') (length(e.3) = 8)
lower.0 = 'x'
say 'lower' DW_environment_query('lower.') lower.0 (lower.1 = e.1)
call tryeach "DW_environment_query('e')|DW_environment_query('')|DW_environment_query()"

say '-- exec'
p.0 = 6
p.1 = 'sh'
p.2 = '-c'
p.3 = 'printf "%s|" "$0" "$@" >' dir'/args.tmp && mv' dir'/args.tmp' dir'/args'
p.4 = 'two words'
p.5 = '*'
p.6 = '$HOME'
pid = DW_exec('/bin/sh', !VANTEL.!DW_EXEC_GUI, 'p.')
say 'pid' (pid > 0) wait(dir'/args') linein(dir'/args')
/* the name the program sees is element 1 */
n.0 = 3
n.1 = 'shown-name'
n.2 = '-c'
n.3 = 'tr "\000" "\n" < /proc/$$/cmdline | head -n 1 >' dir'/name.tmp && mv' dir'/name.tmp' dir'/name'
call DW_exec '/bin/sh', !VANTEL.!DW_EXEC_GUI, 'n.'
say 'argv[0]' wait(dir'/name') linein(dir'/name')
say 'missing' DW_exec(dir'/no-such-program', !VANTEL.!DW_EXEC_GUI, 'p.')
none.0 = 0
say 'no program' DW_exec('', !VANTEL.!DW_EXEC_GUI, 'none.')
call tryeach "DW_exec('/bin/true', 1, 'nostem')|DW_exec('/bin/true', 'x', 'p.')"

say '-- browse'
'mkdir -p' dir'/data/applications' dir'/config'
desktop = dir'/data/applications/vantel-test.desktop'
call lineout desktop, '[Desktop Entry]'
call lineout desktop, 'Type=Application'
call lineout desktop, 'Name=Vantel test handler'
call lineout desktop, 'Exec=/bin/sh -c "echo \"$1\" >' dir'/url.tmp && mv' dir'/url.tmp' dir'/url" sh %u'
call lineout desktop, 'MimeType=x-scheme-handler/vanteltest;'
call lineout desktop
call lineout dir'/config/mimeapps.list', '[Default Applications]'
call lineout dir'/config/mimeapps.list', 'x-scheme-handler/vanteltest=vantel-test.desktop'
call lineout dir'/config/mimeapps.list'
call value 'XDG_DATA_HOME', dir'/data', 'ENVIRONMENT'
call value 'XDG_CONFIG_HOME', dir'/config', 'ENVIRONMENT'
say 'handled' DW_browse('vanteltest://host/page?q=1') wait(dir'/url') linein(dir'/url')
/* no handler for the scheme: the URL goes to xdg-open where there is one
   (here a stand-in that notes its arguments, and says there is no handler
   for "refused:" as xdg-open does, with status 4), else the call fails;
   the result is what xdg-open said; a text that starts with "-" never
   reaches it (it would be an option) */
'mkdir -p' dir'/bin' dir'/nobin'
opener = dir'/bin/xdg-open'
call lineout opener, '#!/bin/sh'
call lineout opener, 'echo "$*" >>' dir'/opener-args'
call lineout opener, 'case "$1" in refused:*) echo no method >&2; exit 4;; esac'
call lineout opener, 'echo "$1" >' dir'/opened.tmp && /bin/mv' dir'/opened.tmp' dir'/opened'
call lineout opener
'chmod +x' opener
path = value('PATH', , 'ENVIRONMENT')
call value 'PATH', dir'/bin', 'ENVIRONMENT'
opened = DW_browse('nohandler-vantel:x')
say 'what the handler said' DW_browse('refused:x') DW_browse('nohandler-vantel:y')
say 'options' DW_browse('--help') DW_browse('-x') DW_browse('--version')
call stream dir'/opener-args', 'c', 'close'
do while lines(dir'/opener-args') > 0; say '  xdg-open got' linein(dir'/opener-args'); end
call stream dir'/opener-args', 'c', 'close'
call value 'PATH', dir'/nobin', 'ENVIRONMENT'
none = DW_browse('nohandler-vantel:x') DW_browse('')
call value 'PATH', path, 'ENVIRONMENT'
say 'xdg-open' opened wait(dir'/opened') linein(dir'/opened')
say 'no handler' none

say '-- debug'
call DW_debug 'Debug 100%s %d done' || '0a'x
call DW_debug ''

say '-- before DW_init'
say 'clipboard "'DW_clipboard_get_text()'"' '"'DW_clipboard_set_text('x')'"'
say 'screen' DW_screen_width() DW_screen_height() 'pointer' DW_pointer_get_pos()
say 'chooser "'DW_file_browse('t', '', '', 0)'"' 'html' DW_html_new(0)
say 'module' DW_module_load('libm.so.6', 'm') m
say 'beep "'DW_beep(440, 100)'" flush "'DW_flush()'"'
'rm -rf' dir
exit 0

/* wait(file): 1 once the file is there (the program started in the
   background writes it), 0 after 5 seconds */
wait: procedure
    call time 'R'
    do while time('E') < 5
        if stream(arg(1), 'c', 'query exists') \= '' then return 1
        address system 'sleep 0.05'
    end
    return 0
/*== expect
runner: both
include: try
stdout:
-- directories
user 1
app 1
-- environment
"" 10 Linux 1
kernel 1
toolkit 1
built 1 1 1
lower  10 1
DW_environment_query('e') -> error 40
DW_environment_query('') -> error 40
DW_environment_query() -> error 40
-- exec
pid 1 1 two words|*|$HOME|
argv[0] 1 shown-name
missing -1
no program -1
DW_exec('/bin/true', 1, 'nostem') -> error 40
DW_exec('/bin/true', 'x', 'p.') -> error 40
-- browse
handled 0 1 vanteltest://host/page?q=1
what the handler said 1 0
options 1 1 1
  xdg-open got nohandler-vantel:x
  xdg-open got refused:x
  xdg-open got nohandler-vantel:y
xdg-open 0 1 nohandler-vantel:y
no handler 1 1
-- debug
-- before DW_init
clipboard "" ""
screen 0 0 pointer 0 0
chooser "" html 0
module 1 0
beep "" flush ""
stderr:
>>>> Calling DW_ENVIRONMENT_QUERY(*ERROR* Not enough parameters in call to "DW_ENVIRONMENT_QUERY". Minimum 1
) from thread 0
>>>> Calling DW_EXEC(*ERROR* Invalid stem value of "nostem" in call to "DW_EXEC".
) from thread 0
>>>> Calling DW_EXEC(*ERROR* Unable to convert Parameters stem: "nostem".) from thread 0
>>>> Calling DW_EXEC(*ERROR* Invalid "int" value of "x" in call to "DW_EXEC".
) from thread 0
>>>> Calling DW_EXEC(*ERROR* Invalid number for argument 2.) from thread 0
Debug 100%s %d done
==*/
