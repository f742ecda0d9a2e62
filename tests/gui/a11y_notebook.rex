/* Notebooks watched by a screen reader: with a listener on the
   accessibility bus the bridge reads each page that leaves its notebook.
   A page destroyed with DW_notebook_page_destroy and a notebook destroyed
   with its window (as when a program quits) raise no GTK critical (they
   are fatal in the cases): the pages' tabs are looked up only while they
   are there. */
call DW_init
address system 'mktemp -d' with output stem tmp.
tmp = tmp.1
note = tmp'/listener.txt'
listener = value('CASE_DIR', , 'ENVIRONMENT')'/../helpers/a11y_listen.py'
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'a11y_notebook', !VANTEL.!DW_FCF_TITLEBAR + !VANTEL.!DW_FCF_SIZEBORDER)
nb = DW_notebook_new(1, 1)
call DW_box_pack_start w, nb, 0, 0, 1, 1, 0
do i = 1 to 4
    page.i = DW_notebook_page_new(nb, 0, 0)
    call DW_notebook_page_set_text nb, page.i, 'Page' i
    box = DW_box_new(!VANTEL.!DW_VERT)
    call DW_notebook_pack nb, page.i, box
    text.i = DW_text_new('On page' i, 0)
    call DW_box_pack_start box, text.i, 0, 20, 1, 0, 0
end
call DW_window_set_pos_size w, 0, 0, 300, 200
call DW_window_show w
address system '/usr/bin/python3' listener note '>' tmp'/heard.txt 2>&1 & echo $! >' tmp'/pid'
/* the bridge learns of the listener on its own time: change a text until
   the listener hears of it */
heard = 0
do n = 1 to 400 until heard
    call DW_window_set_text text.1, 'On page 1 ('n')'
    call time 'R'
    do while time('E') < 0.05
        call DW_main_iteration
    end
    if stream(note, 'C', 'QUERY EXISTS') \= '' then do
        heard = wordpos('heard', charin(note, 1, 200)) > 0
        call stream note, 'C', 'CLOSE'
    end
end
say 'listener heard the program:' heard
call DW_notebook_page_destroy nb, page.2
call settle
say 'pages left, the current one:' (wordpos(DW_notebook_page_get(nb), page.1 page.3 page.4) > 0)
call DW_window_destroy w
call settle
address system 'kill $(cat' tmp'/pid); while kill -0 $(cat' tmp'/pid) 2>/dev/null; do sleep 0.05; done; cat' tmp'/heard.txt'
address system 'rm -rf' tmp
exit 0
/*== expect
bus: a11y
include: events
stdout:
listener heard the program: 1
pages left, the current one: 1
events heard: some
==*/
