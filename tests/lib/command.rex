/* Running a command and keeping what it writes.  Internal routines,
   appended to a case by the test harness (expect key "include: command").
   Regina's own capture (WITH OUTPUT STEM) moves a buffer onto itself when a
   command writes several lines, which the address sanitizer reports; the
   lines go through files here. */

/* command cmd: runs cmd through the shell; sets command.status to its status,
   command.out.0 ... and command.err.0 ... to the lines it wrote on standard
   output and on standard error */
command:
    parse arg command.cmd
    command.dir = value('TMPDIR', , 'ENVIRONMENT')
    if command.dir = '' then command.dir = '/tmp'
    command.file = command.dir'/vantel_command_'random(1, 99999)
    address system command.cmd '>' command.file'.out 2>' command.file'.err'
    command.status = rc
    call command_lines 'out'
    call command_lines 'err'
    address system 'rm -f' command.file'.out' command.file'.err'
    return

command_lines:
    parse arg command.which
    command.name = command.file'.'command.which
    command.n = 0
    do while lines(command.name) > 0
        command.n = command.n + 1
        call value 'COMMAND.'command.which'.'command.n, linein(command.name)
    end
    call value 'COMMAND.'command.which'.0', command.n
    call stream command.name, 'c', 'close'
    return
