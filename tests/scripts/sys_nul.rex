/* Texts that reach the system as C strings (a program and its arguments, a
   module or symbol name, a URL, file names of loaders and choosers, the
   trace file, the name of an event or thread procedure) are refused when they hold a NUL byte, which would cut them
   short: "/bin/true"||'00'x||"x" must not run /bin/true, "libm.so.6"||'00'x
   must not load libm.  The same program without the NUL runs. */
if RxFuncQuery('DW_LoadFuncs') then do
  call RxFuncAdd 'DW_LoadFuncs', 'vantel', 'DW_LoadFuncs'
  call DW_LoadFuncs
end
nul = '00'x
dir = value('TMPDIR', , 'ENVIRONMENT')
if dir = '' then dir = '/tmp'
mark = dir'/vantel_nul_'random(1, 99999)
call sysfiledelete mark
args.0 = 3; args.1 = 'touch'; args.2 = mark; args.3 = mark'b'||nul||'c'
good.0 = 2; good.1 = 'touch'; good.2 = mark
say 'program:' try("DW_exec('/usr/bin/touch'||nul||'x', 1, 'good.')")
say 'argument:' try("DW_exec('touch', 1, 'args.')")
say 'nothing ran:' (stream(mark, 'c', 'query exists') = '')
m = 'unset'
say 'module:' try("DW_module_load('libm.so.6'||nul||'junk', 'm')") m
say 'browse:' try("DW_browse('x'||nul||'y')")
say 'files:' try("DW_icon_load_from_file('a.png'||nul)") try("DW_pixmap_new_from_file(0, 'a.png'||nul)"),
    try("DW_window_set_bitmap(0, 0, 'a.png'||nul)") try("DW_bitmap_new_from_file(0, 'a'||nul||'b')"),
    try("DW_bitmapbutton_new_from_file('tip', 1, 'a.png'||nul)")
say 'chooser:' try("DW_file_browse('title', '/tmp'||nul, '', 0)") try("DW_file_browse('title', '', 'png'||nul, 0)")
say 'url:' try("DW_html_url(0, 'about:blank'||nul||'x')")
say 'procedures:' try("DW_thread_new('worker'||nul||'x', 1)") try("DW_timer_connect(10, 'worker'||nul)")
say 'trace file:' DW_Variable('DEBUGFILE', mark||nul||'x') DW_Variable('DEBUGFILE')
/* the same without the NUL */
pid = DW_exec('touch', 1, 'good.')
say 'started:' (pid > 0)
/* the program runs on its own: wait (at most 10 s) until its file is there */
address system 'timeout 10 sh -c "until [ -e' mark ']; do sleep 0.01; done"'
say 'ran:' (stream(mark, 'c', 'query exists') <> '')
call sysfiledelete mark
/* (modules load only once DW_init found a display: gui/sys_services) */
say 'symbol:' try("DW_module_symbol(0, 'sin'||nul||'x', 's')")
exit 0
/* what "worker"||'00'x||"x" would have started in its place */
worker:
    say 'worker ran'
    return 0
sysfiledelete: procedure
    address system 'rm -f "'arg(1)'"'
    return 0
/*== expect
include: try
runner: both
stdout:
program: error 40
argument: error 40
nothing ran: 1
module: error 40 unset
browse: error 40
files: error 40 error 40 error 40 error 40 error 40
chooser: error 40 error 40
url: error 40
procedures: error 40 error 40
trace file: ERROR: Invalid DEBUGFILE value. Cannot set variable; DEBUGFILE stderr
started: 1
ran: 1
symbol: error 40
stderr:
>>>> Calling DW_EXEC(*ERROR* Text holds a NUL byte (at position 15) in call to "DW_EXEC".
) from thread 0
>>>> Calling DW_EXEC(*ERROR* Invalid text for argument 1.) from thread 0
>>>> Calling DW_EXEC(*ERROR* Element 3 of stem "args." holds a NUL byte in call to "DW_EXEC".
) from thread 0
>>>> Calling DW_EXEC(*ERROR* Unable to convert Parameters stem: "args.".) from thread 0
>>>> Calling DW_MODULE_LOAD(*ERROR* Text holds a NUL byte (at position 10) in call to "DW_MODULE_LOAD".
) from thread 0
>>>> Calling DW_MODULE_LOAD(*ERROR* Invalid text for argument 1.) from thread 0
>>>> Calling DW_BROWSE(*ERROR* Text holds a NUL byte (at position 2) in call to "DW_BROWSE".
) from thread 0
>>>> Calling DW_BROWSE(*ERROR* Invalid text for argument 1.) from thread 0
>>>> Calling DW_ICON_LOAD_FROM_FILE(*ERROR* Text holds a NUL byte (at position 6) in call to "DW_ICON_LOAD_FROM_FILE".
) from thread 0
>>>> Calling DW_ICON_LOAD_FROM_FILE(*ERROR* Invalid text for argument 1.) from thread 0
>>>> Calling DW_PIXMAP_NEW_FROM_FILE(*ERROR* Text holds a NUL byte (at position 6) in call to "DW_PIXMAP_NEW_FROM_FILE".
) from thread 0
>>>> Calling DW_PIXMAP_NEW_FROM_FILE(*ERROR* Invalid text for argument 2.) from thread 0
>>>> Calling DW_WINDOW_SET_BITMAP(*ERROR* Text holds a NUL byte (at position 6) in call to "DW_WINDOW_SET_BITMAP".
) from thread 0
>>>> Calling DW_WINDOW_SET_BITMAP(*ERROR* Invalid text for argument 3.) from thread 0
>>>> Calling DW_BITMAP_NEW_FROM_FILE(*ERROR* Text holds a NUL byte (at position 2) in call to "DW_BITMAP_NEW_FROM_FILE".
) from thread 0
>>>> Calling DW_BITMAP_NEW_FROM_FILE(*ERROR* Invalid text for argument 2.) from thread 0
>>>> Calling DW_BITMAPBUTTON_NEW_FROM_FILE(*ERROR* Text holds a NUL byte (at position 6) in call to "DW_BITMAPBUTTON_NEW_FROM_FILE".
) from thread 0
>>>> Calling DW_BITMAPBUTTON_NEW_FROM_FILE(*ERROR* Invalid text for argument 3.) from thread 0
>>>> Calling DW_FILE_BROWSE(*ERROR* Text holds a NUL byte (at position 5) in call to "DW_FILE_BROWSE".
) from thread 0
>>>> Calling DW_FILE_BROWSE(*ERROR* Invalid text for argument 2.) from thread 0
>>>> Calling DW_FILE_BROWSE(*ERROR* Text holds a NUL byte (at position 4) in call to "DW_FILE_BROWSE".
) from thread 0
>>>> Calling DW_FILE_BROWSE(*ERROR* Invalid text for argument 3.) from thread 0
>>>> Calling DW_HTML_URL(*ERROR* Text holds a NUL byte (at position 12) in call to "DW_HTML_URL".
) from thread 0
>>>> Calling DW_HTML_URL(*ERROR* Invalid text for argument 2.) from thread 0
>>>> Calling DW_THREAD_NEW(*ERROR* Text holds a NUL byte (at position 7) in call to "DW_THREAD_NEW".
) from thread 0
>>>> Calling DW_THREAD_NEW(*ERROR* Invalid text for argument 1.) from thread 0
>>>> Calling DW_TIMER_CONNECT(*ERROR* Text holds a NUL byte (at position 7) in call to "DW_TIMER_CONNECT".
) from thread 0
>>>> Calling DW_TIMER_CONNECT(*ERROR* Invalid text for argument 2.) from thread 0
>>>> Calling DW_MODULE_SYMBOL(*ERROR* Text holds a NUL byte (at position 4) in call to "DW_MODULE_SYMBOL".
) from thread 0
>>>> Calling DW_MODULE_SYMBOL(*ERROR* Invalid text for argument 2.) from thread 0
==*/
