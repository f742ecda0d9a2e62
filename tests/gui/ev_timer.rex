/* Timers: the procedure gets exactly its one extra argument on every
   tick, no window; ticks leave the event timestamp alone; returning 0
   ends a timer, disconnecting ends another.  A dialog dismissed from a
   timer procedure hands its text to DW_dialog_wait.  Run by vantel and by
   stock regina loading the package. */
call RxFuncAdd 'DW_LoadFuncs', 'vantel', 'DW_LoadFuncs'
call DW_LoadFuncs
call DW_init
ticks = 0; bad = 0
t = DW_timer_connect(20, 'tick', 'only')
say 'timer id:' (t > 0)
call DW_main
say 'ticks:' ticks 'bad args:' bad
say 'timestamp:' DW_callback_get_timestamp()

/* a second timer keeps going until it is disconnected */
other = 0
t2 = DW_timer_connect(5, 'count')
call DW_main_sleep 200
call DW_timer_disconnect t2
seen = other
call DW_main_sleep 100
say 'disconnected:' (seen > 3) (other = seen) DW_timer_disconnect(t2)'.'

/* dialogs */
d = DW_dialog_new()
say 'dialog:' (d > 0)
call DW_timer_connect 30, 'dismiss', d, 'done at last'
say 'wait:' '['DW_dialog_wait(d)']'
d = DW_dialog_new()
call DW_timer_connect 10, 'dismiss', d, ''
say 'empty:' '['DW_dialog_wait(d)']'
exit 0

tick:
    ticks = ticks + 1
    if arg() <> 1 | arg(1) <> 'only' then bad = bad + 1
    if ticks < 5 then return 1
    call DW_main_quit
    return 0

count:
    other = other + 1
    return 1

dismiss:
    say 'dismiss:' DW_dialog_dismiss(arg(1), arg(2))
    return 0
/*== expect
runner: both
stdout:
timer id: 1
ticks: 5 bad args: 0
timestamp: 0
disconnected: 1 1 .
dialog: 1
dismiss: 0
wait: [done at last]
dismiss: 0
empty: []
==*/
