/* Later starts of a procedure run the program as the first start of it
   (with that number of arguments) left it tokenized: each start still runs
   the procedure it names with its own arguments, its errors and SOURCELINE
   give the program's lines, and eight starts at once (the first ones of
   their kind racing to be first, then eight more from the image) each do
   their own work.  No display needed. */
go = DW_event_new()
do round = 1 to 2
    do i = 1 to 8
        turn.i = DW_event_new(); done.i = DW_event_new()
        call DW_thread_new 'worker', go, turn.i, done.i, round, i
    end
    call DW_event_post go
    do i = 1 to 8
        call DW_event_post turn.i
        call DW_event_wait done.i, 4294967295
    end
    call DW_event_reset go
end

/* one procedure, with two and with three arguments, and another one with
   two */
ev = DW_event_new()
do 2
    call DW_thread_new 'args', ev, 'a'
    call DW_event_wait ev, 4294967295; call DW_event_reset ev
    call DW_thread_new 'args', ev, 'a', 'b'
    call DW_event_wait ev, 4294967295; call DW_event_reset ev
    call DW_thread_new 'other', ev, 'x'
    call DW_event_wait ev, 4294967295; call DW_event_reset ev
end

/* an error: the same report on the first start and on the later ones
   (the thread holds m until it has ended) */
m = DW_mutex_new()
do 3
    call DW_thread_new 'bad', ev, m
    call DW_event_wait ev, 4294967295; call DW_event_reset ev
    call DW_mutex_lock m; call DW_mutex_unlock m
end
exit 0

worker: procedure
    parse arg go, turn, done, round, i
    call DW_event_wait go, 4294967295
    call DW_event_wait turn, 4294967295
    say 'round' round 'worker' i':' i * i
    call DW_event_post done
    return

args: procedure
    say 'args' arg() arg(2) arg(3) '/' sourceline(52)
    call DW_event_post arg(1)
    return

other:
    say 'other' arg()
    call DW_event_post arg(1)
    return

bad:
    call DW_mutex_lock arg(2)
    call DW_event_post arg(1)
    x = 'abc' + 1
    return
/*== expect
stdout:
round 1 worker 1: 1
round 1 worker 2: 4
round 1 worker 3: 9
round 1 worker 4: 16
round 1 worker 5: 25
round 1 worker 6: 36
round 1 worker 7: 49
round 1 worker 8: 64
round 2 worker 1: 1
round 2 worker 2: 4
round 2 worker 3: 9
round 2 worker 4: 16
round 2 worker 5: 25
round 2 worker 6: 36
round 2 worker 7: 49
round 2 worker 8: 64
args 2 a  /     say 'args' arg() arg(2) arg(3) '/' sourceline(52)
args 3 a b /     say 'args' arg() arg(2) arg(3) '/' sourceline(52)
other 2
args 2 a  /     say 'args' arg() arg(2) arg(3) '/' sourceline(52)
args 3 a b /     say 'args' arg() arg(2) arg(3) '/' sourceline(52)
other 2
stderr:
    64 +++    x = 'abc' + 1
     1 +++ call bad arg(1), arg(2)
~Error 41 running ".*thr_image.rex", line 64: Bad arithmetic conversion
    64 +++    x = 'abc' + 1
     1 +++ call bad arg(1), arg(2)
~Error 41 running ".*thr_image.rex", line 64: Bad arithmetic conversion
    64 +++    x = 'abc' + 1
     1 +++ call bad arg(1), arg(2)
~Error 41 running ".*thr_image.rex", line 64: Bad arithmetic conversion
==*/
