/* DW_file_browse on the GTK file chooser, answered with real keys: a path
   typed into the open dialog and Enter; the save dialog starting with a
   name given in the starting path, and a name typed over it; a folder
   chosen in the directory dialog; Escape cancels ("").  The mode is a
   number, checked before any dialog opens. */
address system 'mktemp -d' with output stem tmp.
dir = tmp.1
'mkdir' dir'/sub'
'touch' dir'/a.txt' dir'/b.dat'
call DW_init
open = !VANTEL.!DW_FILE_OPEN
save = !VANTEL.!DW_FILE_SAVE
folder = !VANTEL.!DW_DIRECTORY_OPEN

cases = 'Open1|'open'|txt|type' dir'/a.txt;key Return|' ||,
        'Open2|'open'||type' dir'/b.dat;key Return|' ||,
        'Save1|'save'||key Return|' ||,
        'Save2|'save'|*.txt|key ctrl+a;type other.txt;key Return|' ||,
        'Folder|'folder'||type' dir'/sub/;key Return|' ||,
        'Cancel|'open'|txt|key Escape|'
do while cases \= ''
    parse var cases title '|' mode '|' ext '|' keys '|' cases
    call answer title, keys
    start = dir
    if mode = save then start = dir'/new.txt'
    got = DW_file_browse(title, start, ext, mode)
    call answered
    say title '['changestr(dir, got, '~')']'
end
'rm -rf' dir dir'.answered'

signal on syntax
call DW_file_browse 'Bad', '', '', 'x'
exit 1
syntax:
say 'bad mode: error' rc
exit 0

/* answer title, keys: once the dialog with that title is up and has the
   focus, sends the keys (vinput commands separated by ";"); while the
   dialog is still up, the last one again (the chooser may still be
   reading the folder typed into it, and then lets Enter pass); then
   leaves the file <dir>.answered */
answer:
    parse arg answer.title, answer.keys
    'rm -f' dir'.answered'
    answer.last = '"$VINPUT"' substr(answer.keys, lastpos(';', answer.keys) + 1)
    answer.cmd = '"$VINPUT"' translate(answer.keys, ' ', ';')
    answer.win = '"^'answer.title'$"'
    '(for i in $(seq 100); do',
    'if "$VINPUT" shown' answer.win '&& "$VINPUT" focus' answer.win'; then' answer.cmd';',
    'for j in $(seq 50); do sleep 0.2; "$VINPUT" shown' answer.win '|| break;' answer.last'; done; break; fi;',
    'sleep 0.1; done; : >'dir'.answered) </dev/null >/dev/null 2>&1 &'
    return

/* answered: handles events until the answer's keys are all sent (a key
   sent again while one dialog closes would reach the next one) */
answered:
    do while stream(dir'.answered', 'c', 'query exists') = ''
        call DW_main_iteration
    end
    return
/*== expect
timeout: 150
stdout:
Open1 [~/a.txt]
Open2 [~/b.dat]
Save1 [~/new.txt]
Save2 [~/other.txt]
Folder [~/sub]
Cancel []
bad mode: error 40
stderr:
>>>> Calling DW_FILE_BROWSE(*ERROR* Invalid "int" value of "x" in call to "DW_FILE_BROWSE".
) from thread 0
>>>> Calling DW_FILE_BROWSE(*ERROR* Invalid number for argument 4.) from thread 0
==*/
