/* A build without WebKit (the vantel_nowebkit host beside vantel) still
   runs: DW_html_new returns 0 and says why once, on the trace
   destination; the other HTML calls fail safely.  So does a build with
   WebKit where the library cannot be loaded (here a broken one comes first
   on the loader's path), and it names the package to install.  A sanitizer
   build has WebKit linked in from the start, so it always finds it. */
parse arg role
if role = 'child' then do
    say 'init' DW_init()
    say 'views' DW_html_new(1) DW_html_new(2)
    say 'raw' DW_html_raw(0, '<p>x</p>') 'url' DW_html_url(0, 'about:blank') 'action "'DW_html_action(0, 4)'"'
    exit 0
end
parse source . . me
/* the child's output goes through a file: Regina's "with output stem"
   copies overlapping memory when a line arrives in pieces */
address system 'mktemp' with output stem tmp.
address system '"${VANTEL}_nowebkit" "'me'" child >' tmp.1 '2>&1'
say 'status' rc
do while lines(tmp.1) > 0
    say linein(tmp.1)
end
call stream tmp.1, 'c', 'close'
'rm -f' tmp.1
if value('SANITIZER', , 'ENVIRONMENT') \= '' then do
    say 'broken: sanitizer build, WebKit linked in'
    exit 0
end
address system 'mktemp -d' with output stem dir.
call lineout dir.1'/libwebkit2gtk-4.1.so.0', ''
call stream dir.1'/libwebkit2gtk-4.1.so.0', 'c', 'close'
address system 'LD_LIBRARY_PATH="'dir.1'" "${VANTEL}" "'me'" child 2>&1' with output stem out.
line = 'broken status' rc
do i = 1 to out.0
    line = line '|' out.i
end
say line
'rm -rf "'dir.1'"'
exit 0
/*== expect
stdout:
status 0
init 0
>>>> Calling DW_HTML_NEW(This build has no HTML view: it was built without WebKit2GTK 4.1 (libwebkit2gtk-4.1-dev).) from thread 0
views 0 0
raw 1 url 1 action ""
~broken status 0 \| init 0 \| >>>> Calling DW_HTML_NEW\(This program cannot show HTML: WebKit2GTK 4\.1 could not be loaded \(install the package libwebkit2gtk-4\.1-0\): \S+libwebkit2gtk-4\.1\.so\.0: file too short\.\) from thread 0 \| views 0 0 \| raw 1 url 1 action ""|broken: sanitizer build, WebKit linked in
==*/
