/* A StatusNotifierWatcher and host for taskbar cases: snihost
   (tests/helpers/snihost.c, next to xsend), on the case's own session bus
   (expect key "bus: private").  Its log says which items registered, with
   their properties; its calls are those a desktop's host makes.  Internal
   routines, appended to a case by the test harness (expect key "include:
   sni files events"). */

/* snistart dir: starts the watcher with its log in that folder; 1 once it
   owns the watcher's name (sets sni.log, sni.pid and sni.host) */
snistart:
    sni.xsend = value('XSEND', , 'ENVIRONMENT')
    sni.host = left(sni.xsend, lastpos('/', sni.xsend))'snihost'
    sni.dir = arg(1)
    if symbol('sni.runs') \= 'VAR' then sni.runs = 0
    sni.runs = sni.runs + 1
    sni.log = sni.dir'/sni'sni.runs'.log'
    address system sni.host 'watch' sni.log '</dev/null >/dev/null 2>&1 &'
    sni.up = waitfor("wordpos('ready', filetext(sni.log)) > 0")
    parse value filetext(sni.log) with 'pid' sni.pid .
    return sni.up

/* snistop: ends the watcher (its items lose their host) */
snistop:
    address system 'kill' sni.pid
    return

/* snilines(word): the log's lines that start with that word, "0a"x apart,
   with each item's bus name as ITEM */
snilines: procedure expose sni.
    t = filetext(sni.log)
    found = ''
    do while t \= ''
        parse var t line '0a'x t
        if word(line, 1) \= arg(1) then iterate
        if word(line, 1) <> 'pid' then line = changestr(word(line, 2), line, 'ITEM')
        found = found || line || '0a'x
    end
    return found

/* snicount(word): how many of the log's lines start with that word */
snicount: procedure expose sni.
    return countstr('0a'x, snilines(arg(1)))

/* snicall(n, what): the host calls the nth registered item ("activate X Y",
   "secondary X Y", "context X Y", "menu", "layout", "click LABEL",
   "event ID") while the case handles events; the call's output, its last
   line "done" (or "failed: ...") */
snicall:
    if symbol('sni.calls') \= 'VAR' then sni.calls = 0
    sni.calls = sni.calls + 1
    sni.out = sni.dir'/call'sni.calls
    address system sni.host 'call' sni.out arg(1) arg(2) '</dev/null >/dev/null 2>&1 &'
    call waitfor "pos('0a'x'done', '0a'x || filetext(sni.out)) > 0 | pos('failed', filetext(sni.out)) > 0"
    return filetext(sni.out)
