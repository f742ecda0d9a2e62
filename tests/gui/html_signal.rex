/* A terminating signal that lands on a thread of WebKit (the HTML view's
   engine starts threads of its own) reaches the program as HALT, as on its
   own thread (the threads WebKit starts while it loads block it; one
   started later gets the signal here). */
call DW_init
h = DW_html_new(1)
call DW_html_raw h, '<html><head><title>Loaded</title></head></html>'
call time 'R'
do while DW_window_get_text(h) \= 'Loaded' & time('E') < 10
    call DW_main_iteration
end
say 'loaded:' DW_window_get_text(h)
/* the threads of this process (a command's shell has it as parent; the
   list goes through a file, as "with output stem" runs the command from a
   process of its own) */
address system 'mktemp' with output stem tmp.
'echo $PPID >' tmp.1
pid = linein(tmp.1)
call stream tmp.1, 'c', 'close'
/* the threads that take SIGTERM (bit 15 of SigBlk clear), the program's
   own left out */
'for t in /proc/$PPID/task/*; do [ ${t##*/} = $PPID ] && continue;',
    'grep -q "^SigBlk:.*[0-9a-f]$" $t/status || continue;',
    'b=$(sed -n "s/^SigBlk:[[:space:]]*//p" $t/status 2>/dev/null); [ -n "$b" ] || continue;',
    'if [ $(( 0x$b & 0x4000 )) = 0 ]; then echo ${t##*/}; fi; done >' tmp.1
threads = 0
do while lines(tmp.1) > 0
    threads = threads + 1
    task.threads = linein(tmp.1)
end
call stream tmp.1, 'c', 'close'
'rm -f' tmp.1
say 'threads of others that take it:' (threads > 0)
/* the first of them (once HALT has been taken, the interpreter's own
   handler is the one in place) */
say 'halt:' sendto(task.1)
exit 0

/* sendto(tid): 1 when SIGTERM sent to that thread (by tgkill, SYS_tgkill
   is 234) comes back as HALT within 5 seconds */
sendto: procedure expose pid
    signal on halt name sendto_halted
    'perl -e ''syscall(234, $ARGV[0] + 0, $ARGV[1] + 0, 15) == 0 or die "$!"''' pid arg(1)
    call time 'R'
    do while time('E') < 5
        call DW_main_iteration
    end
    return 0
sendto_halted:
    return 1
/*== expect
stdout:
loaded: Loaded
threads of others that take it: 1
halt: 1
==*/
