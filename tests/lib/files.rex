/* Reading files that another process writes.  Internal routines, appended
   to a case by the test harness (expect key "include: files"). */

/* filetext(name): the whole file as it is now ("" when there is none);
   closed again, so the next call sees what was added since */
filetext: procedure
    parse arg filetext.name
    filetext.text = charin(filetext.name, 1, chars(filetext.name))
    call stream filetext.name, 'c', 'close'
    return filetext.text
