/* The HTML view on WebKit: raw HTML, a file:// page and an http:// page
   from a server on 127.0.0.1, each checked by the title the view reports
   (its window text); back, forward, home (the first page shown), search
   (the page named by VANTEL_HTML_SEARCH), reload (the page changed on the
   server) and stop; empty texts refused; a handle that is no view fails. */
address system 'mktemp -d' with output stem tmp.
dir = tmp.1
call page 'one.html', 'One'
call page 'two.html', 'Two'
call page 'search.html', 'Search'
address system 'python3 -u -m http.server --bind 127.0.0.1 --directory' dir '0 >' dir'/server.log 2>&1 &',
               'echo $! >' dir'/server.pid'
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'HTML', 0)
box = DW_box_new(!VANTEL.!DW_VERT)
call DW_box_pack_start w, box, 0, 0, 1, 1, 0
h = DW_html_new(1)
say 'view' (h > 0)
call DW_box_pack_start box, h, 0, 0, 1, 1, 0
call DW_window_set_pos_size w, 0, 0, 400, 300
call DW_window_show w

say 'server' waitfor("pos('port', filetext(dir'/server.log')) > 0")
parse value filetext(dir'/server.log') with 'port' port .
server = 'http://127.0.0.1:'port

say 'raw' DW_html_raw(h, '<html><head><title>Raw page</title></head><body>raw</body></html>') shown('Raw page')
say 'file' DW_html_url(h, 'file://'dir'/one.html') shown('One')
say 'http' DW_html_url(h, server'/two.html') shown('Two')
call act 'GOBACK', 'One'
call act 'GOFORWARD', 'Two'
call act 'GOHOME', 'Raw page'
call value 'VANTEL_HTML_SEARCH', server'/search.html', 'ENVIRONMENT'
call act 'SEARCH', 'Search'
call act 'GOBACK', 'Raw page'
call DW_html_url h, server'/two.html'
call shown 'Two'
call page 'two.html', 'Two again'
call act 'RELOAD', 'Two again'
call act 'STOP', 'Two again'
call act 'GOBACK', 'Raw page'

say 'bad view' DW_html_raw(99999, '<p>x</p>') DW_html_url(w, 'about:blank') '"'DW_html_action(99999, 0)'"'
call tryeach "DW_html_raw(h, '')|DW_html_url(h, '')|DW_html_action(h, 'x')"
call DW_window_destroy w
'kill $(cat' dir'/server.pid)'
'rm -rf' dir
exit 0

/* page name, title: writes a page with that title into the server's folder */
page:
    call lineout dir'/'arg(1), '<html><head><title>'arg(2)'</title></head><body>'arg(2)'</body></html>', 1
    call stream dir'/'arg(1), 'c', 'close'
    return

/* shown(title): 1 once the view reports that title */
shown:
    return waitfor('DW_window_get_text(h) == "'arg(1)'"')

/* act name, title: the action, then the title it leads to */
act:
    say arg(1) '"'DW_html_action(h, value('!VANTEL.!DW_HTML_'arg(1)))'"' arg(2)':' shown(arg(2))
    return
/*== expect
include: events try files
stdout:
view 1
server 1
raw 0 1
file 0 1
http 0 1
GOBACK "" One: 1
GOFORWARD "" Two: 1
GOHOME "" Raw page: 1
SEARCH "" Search: 1
GOBACK "" Raw page: 1
RELOAD "" Two again: 1
STOP "" Two again: 1
GOBACK "" Raw page: 1
bad view 1 1 ""
DW_html_raw(h, '') -> error 40
DW_html_url(h, '') -> error 40
DW_html_action(h, 'x') -> error 40
stderr:
>>>> Calling DW_HTML_RAW(*ERROR* Supplied HTML data is empty.) from thread 0
>>>> Calling DW_HTML_URL(*ERROR* Supplied URL is empty.) from thread 0
>>>> Calling DW_HTML_ACTION(*ERROR* Invalid "int" value of "x" in call to "DW_HTML_ACTION".
) from thread 0
>>>> Calling DW_HTML_ACTION(*ERROR* Invalid number for argument 2.) from thread 0
==*/
