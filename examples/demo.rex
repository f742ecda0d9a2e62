/*
 * demo.rex - the demo browser: every function of the reference, its text
 * and its example, which runs in a vantel of its own.
 *
 *     vantel --demo                         (or: vantel demo.rex [folder])
 *
 * On the left a tree of the families and their functions; on the right the
 * chosen function's reference text, its example in an editable multi-line
 * edit, a Run button and what the run printed on standard output and on
 * standard error, with its exit status.  The search box above the tree
 * keeps the functions whose name or text holds every word typed there.
 *
 * The examples are the manual's (examples/reference beside this program,
 * written by the build from docs/reference; or the folder named as the
 * argument).  A run writes the edited text to a file in a folder of its
 * own, and a thread runs it with ADDRESS SYSTEM, its output going into
 * files, so the window goes on answering while the example runs (its
 * windows are shown like any program's); the thread puts what it got into
 * the window.
 * Each run is also reported on standard output in one line.
 *
 * Keys: the focus starts in the search box; Enter there goes to the tree,
 * whose arrow keys choose a function; Tab moves on to the example and the
 * Run button.  F5 or Alt+R runs the example, Ctrl+F goes back to the
 * search box, Escape empties it.
 */
signal on syntax name Failed
parse source . . me
parse arg folder
if folder = '' then folder = left(me, lastpos('/', me)) || 'reference'
if stream(folder'/contents.txt', 'c', 'query exists') = '' then do
    say 'demo: no examples in' folder '(build vantel first, or name the folder of the examples)'
    exit 1
end
if DW_init() \= 0 then do
    say 'demo: no display to open a window on (is DISPLAY set?)'
    exit 1
end
demo. = ''
demo.!folder = folder
demo.!functions = 0

/* the vantel running this program runs the examples too */
address system 'readlink /proc/$PPID/exe' with output stem exe.
demo.!vantel = 'vantel'
if exe.0 = 1 then if pos('vantel', exe.1) > 0 then demo.!vantel = exe.1
address system 'mktemp -d "${TMPDIR:-/tmp}/vantel-demo.XXXXXX"' with output stem tmp.
demo.!work = tmp.1

/* ---- the index: families, entries, the words of every entry ---- */
call ReadIndex

/* ---- the window ---- */
auto = !VANTEL.!DW_SIZE_AUTO
flags = !VANTEL.!DW_FCF_TITLEBAR + !VANTEL.!DW_FCF_SYSMENU + !VANTEL.!DW_FCF_SIZEBORDER,
      + !VANTEL.!DW_FCF_MINMAX + !VANTEL.!DW_FCF_TASKLIST
demo.!window = DW_window_new(!VANTEL.!DW_DESKTOP, 'Vantel demo', flags)
outer = DW_box_new(!VANTEL.!DW_VERT)
call DW_box_pack_start demo.!window, outer, 0, 0, 1, 1, 0

left = DW_box_new(!VANTEL.!DW_VERT)
row = DW_box_new(!VANTEL.!DW_HORZ)
call DW_box_pack_start left, row, 0, 0, 1, 0, 2
call DW_box_pack_start row, DW_text_new('Search:', 0), auto, auto, 0, 0, 2
demo.!search = DW_entryfield_new('', 10)
call DW_window_set_tooltip demo.!search, 'Words of the name or the text (Ctrl+F)'
call DW_box_pack_start row, demo.!search, 120, auto, 1, 0, 2
demo.!tree = DW_tree_new(11)
call DW_box_pack_start left, demo.!tree, 220, 400, 1, 1, 2

right = DW_box_new(!VANTEL.!DW_VERT)
demo.!title = DW_text_new('', 20)
call DW_window_set_font demo.!title, '12.Sans Bold'
call DW_box_pack_start right, demo.!title, 0, auto, 1, 0, 4
demo.!text = DW_mle_new(21)
call DW_mle_set_editable demo.!text, 0
call DW_mle_set_word_wrap demo.!text, 1
call DW_box_pack_start right, demo.!text, 480, 180, 1, 1, 2
call DW_box_pack_start right, DW_text_new('Example (edit it as you like):', 0), 0, auto, 1, 0, 2
demo.!source = DW_mle_new(22)
call DW_window_set_font demo.!source, '10.Monospace'
call DW_box_pack_start right, demo.!source, 480, 200, 1, 1, 2
row = DW_box_new(!VANTEL.!DW_HORZ)
call DW_box_pack_start right, row, 0, 0, 1, 0, 2
demo.!run = DW_button_new('~Run', 23)
call DW_window_set_tooltip demo.!run, 'Runs the example in a vantel of its own (F5)'
call DW_box_pack_start row, demo.!run, auto, auto, 0, 0, 2
demo.!status = DW_status_text_new('', 24)
call DW_box_pack_start row, demo.!status, 0, auto, 1, 0, 2
row = DW_box_new(!VANTEL.!DW_HORZ)
call DW_box_pack_start right, row, 0, 0, 1, 1, 0
box = DW_groupbox_new(!VANTEL.!DW_VERT, 'Output')
call DW_box_pack_start row, box, 0, 0, 1, 1, 2
demo.!out = DW_mle_new(25)
call DW_mle_set_editable demo.!out, 0
call DW_window_set_font demo.!out, '10.Monospace'
call DW_box_pack_start box, demo.!out, 240, 100, 1, 1, 0
box = DW_groupbox_new(!VANTEL.!DW_VERT, 'Errors')
call DW_box_pack_start row, box, 0, 0, 1, 1, 2
demo.!err = DW_mle_new(26)
call DW_mle_set_editable demo.!err, 0
call DW_window_set_font demo.!err, '10.Monospace'
call DW_box_pack_start box, demo.!err, 240, 100, 1, 1, 0

split = DW_splitbar_new(!VANTEL.!DW_HORZ, left, right, 30)
call DW_box_pack_start outer, split, 0, 0, 1, 1, 0
call DW_splitbar_set split, 30

call DW_signal_connect demo.!tree, !VANTEL.!DW_ITEM_SELECT_EVENT, 'OnSelect'
call DW_signal_connect demo.!run, !VANTEL.!DW_CLICKED_EVENT, 'OnRun'
call DW_signal_connect demo.!search, !VANTEL.!DW_KEY_PRESS_EVENT, 'OnSearchKey'
call DW_signal_connect demo.!window, !VANTEL.!DW_KEY_PRESS_EVENT, 'OnKey'
call DW_signal_connect demo.!window, !VANTEL.!DW_DELETE_EVENT, 'OnClose'
call DW_window_click_default demo.!search, demo.!tree

call Fill ''
call DW_window_set_size demo.!window, 900, 680
call DW_window_show demo.!window
call DW_window_set_focus demo.!search
call DW_main
address system 'rm -rf' Quote(demo.!work)
exit 0

/* ---------------------------------------------------------------- */

/* Reads contents.txt and search.txt into demo.: families fam.1 ...,
   entries demo.1 ... with their family, name, call form (a section of a
   page that is no function's entry: its title), example files and words;
   demo.!functions counts the functions. */
ReadIndex: procedure expose demo. fam.
    tab = '09'x
    file = demo.!folder'/contents.txt'
    fam.0 = 0
    n = 0
    do while lines(file) > 0
        parse value linein(file) with kind (tab) family (tab) name (tab) call (tab) examples
        if kind = 'family' then do
            f = fam.0 + 1
            fam.0 = f
            fam.f.!name = family
            fam.f.!title = name
            fam.f.!first = n + 1
        end
        else if kind = 'entry' then do
            n = n + 1
            demo.n.!family = family
            demo.n.!name = name
            demo.n.!call = call
            demo.n.!examples = examples
            demo.n.!function = left(name, 3) == 'DW_'
            if demo.n.!function then demo.n.!label = name
            else demo.n.!label = call
            key = translate(family'/'name)
            demo.!index.key = n
            demo.!functions = demo.!functions + demo.n.!function
        end
    end
    call stream file, 'c', 'close'
    demo.0 = n
    file = demo.!folder'/search.txt'
    do while lines(file) > 0
        parse value linein(file) with family (tab) name (tab) words
        key = translate(family'/'name)
        i = demo.!index.key
        if i \= '' then demo.i.!words = words
    end
    call stream file, 'c', 'close'
    /* the examples that stock regina runs (runner=regina) */
    file = demo.!folder'/examples.txt'
    do while lines(file) > 0
        parse value linein(file) with example (tab) . (tab) options
        if pos('runner=regina', options) > 0 then demo.!regina.example = 1
    end
    call stream file, 'c', 'close'
    return

/* Fills the tree with the entries whose words hold every word of the
   query (all of them for an empty query); an entry with more examples than
   one gets an item for each further one.  The title says how many of the
   functions are there. */
Fill: procedure expose demo. fam.
    parse arg query
    query = translate(query, 'abcdefghijklmnopqrstuvwxyz', 'ABCDEFGHIJKLMNOPQRSTUVWXYZ')
    call DW_tree_clear demo.!tree
    shown = 0
    first = 0
    do f = 1 to fam.0
        parent = 0
        g = f + 1
        stop = demo.0
        if f < fam.0 then stop = fam.g.!first - 1
        do i = fam.f.!first to stop
            if \Matches(demo.i.!words, query) then iterate
            if parent = 0 then parent = DW_tree_insert(demo.!tree, fam.f.!title, 0, 0, '')
            item = DW_tree_insert(demo.!tree, demo.i.!label, 0, parent, i 1)
            do k = 2 to words(demo.i.!examples)
                call DW_tree_insert demo.!tree, demo.i.!label '('k')', 0, parent, i k
            end
            if first = 0 then first = item
            shown = shown + demo.i.!function
        end
        if parent \= 0 & query \= '' then call DW_tree_item_expand demo.!tree, parent
    end
    call DW_window_set_text demo.!window, 'Vantel demo:' shown 'of' demo.!functions 'functions'
    demo.!first = first
    return

Matches: procedure
    parse arg words, query
    do while query \= ''
        parse var query word query
        if pos(word, words) = 0 then return 0
    end
    return 1

/* A tree item chosen: shows its entry (a family's item shows nothing new). */
OnSelect: procedure expose demo.
    parse arg tree, item, title, data
    if data \= '' then call Show data
    return 0

Show: procedure expose demo.
    parse arg i k
    demo.!current = i
    demo.!example = word(demo.i.!examples, k)
    if demo.i.!function then call DW_window_set_text demo.!title, demo.i.!name'    'demo.i.!call
    else call DW_window_set_text demo.!title, demo.i.!call
    call Put demo.!text, ReadFile(demo.!folder'/'demo.i.!family'/'demo.i.!name'.txt')
    if demo.!example \= '' then source = ReadFile(demo.!folder'/'demo.!example)
    else source = '/* The reference has no example of' demo.i.!name '- write one here */' || '0a'x
    call Put demo.!source, source
    call Put demo.!out, ''
    call Put demo.!err, ''
    call DW_window_set_text demo.!status, ''
    return

/* Replaces the text of an MLE. */
Put: procedure
    parse arg mle, text
    call DW_mle_freeze mle
    call DW_mle_delete mle
    call DW_mle_import mle, text, 0
    call DW_mle_set_cursor mle, 0
    call DW_mle_thaw mle
    return

ReadFile: procedure
    parse arg file
    if stream(file, 'c', 'query exists') = '' then return ''
    text = charin(file, 1, chars(file))
    call stream file, 'c', 'close'
    return text

Quote: procedure
    parse arg s
    return "'" || changestr("'", s, "'\''") || "'"

/* Run: the edited example goes into a file of its own and a thread runs
   it; the button waits until the thread is done. */
OnRun: procedure expose demo.
    i = demo.!current
    if i = '' then return 0
    if demo.!running = 1 then return 0
    demo.!running = 1
    call DW_window_disable demo.!run
    call DW_window_set_text demo.!status, 'Running' demo.i.!name '...'
    call Put demo.!out, ''
    call Put demo.!err, ''
    file = demo.!work'/example.rex'
    call stream file, 'c', 'open write replace'
    call charout file, DW_mle_export(demo.!source)
    call stream file, 'c', 'close'
    expected = ''
    example = demo.!example
    if example \= '' then expected = demo.!folder'/'left(example, length(example) - 4)'.out'
    done = DW_event_new()
    demo.!done = done
    runner = Quote(demo.!vantel)
    /* stock regina, with vantel's libvantel.so found beside it (a build
       tree's) or by name (installed); a sanitizer build's library needs
       the sanitizer's run-time first: VANTEL_PRELOAD names it */
    if demo.!regina.example = 1 then
        runner = 'env LD_LIBRARY_PATH='Quote(left(demo.!vantel, lastpos('/', demo.!vantel)))'${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH}',
                 '${VANTEL_PRELOAD:+LD_PRELOAD=$VANTEL_PRELOAD} regina'
    call DW_thread_new 'Runner', runner, demo.!work, demo.i.!name, expected, done,,
         demo.!out, demo.!err, demo.!status, demo.!run
    call DW_timer_connect 100, 'RunDone'
    return 0

/* Whether the thread is done: then the Run button can be pressed again. */
RunDone: procedure expose demo.
    if DW_event_wait(demo.!done, 0) \= 0 then return 1
    call DW_event_close demo.!done
    demo.!running = 0
    return 0

/* The thread: runs the example (at most two minutes) in the work folder,
   with nothing on its standard input and its output in files (read once
   it has ended), and shows what it printed. */
Runner: procedure
    parse arg runner, work, name, expected, done, out, err, status, run
    cmd = 'cd' Quote(work) '&& timeout 120' runner './example.rex < /dev/null > out.txt 2> err.txt'
    trace off   /* the example's status is shown; it is not traced as a failed command */
    address system cmd
    code = rc
    text = ReadFile(work'/out.txt')
    errors = ReadFile(work'/err.txt')
    call Put out, text
    call Put err, errors
    said = 'exit status' code
    if code = 124 then said = 'stopped after two minutes'
    if expected \= '' then do
        if stream(expected, 'c', 'query exists') \= '' then do
            if text == ReadFile(expected) then said = said', the output the reference shows'
            else said = said', not the output the reference shows'
        end
    end
    call DW_window_set_text status, said
    say 'Ran' name':' said', and' LineCount(text) 'lines of output,' LineCount(errors) 'of errors'
    call DW_window_enable run
    call DW_event_post done
    return 0

/* the number of lines of a text (a last one without its line end counts) */
LineCount: procedure
    parse arg text
    n = countstr('0a'x, text)
    if text \== '' & right(text, 1) \== '0a'x then n = n + 1
    return n

/* The search box: the tree follows the text once the key is in. */
OnSearchKey: procedure expose demo. !VANTEL.
    parse arg window, ch, vk, state
    if vk = !VANTEL.!DW_VK_ESCAPE then do
        call DW_window_set_text demo.!search, ''
        call DW_timer_connect 10, 'Refill'
        return 1
    end
    if demo.!refill = '' then demo.!refill = DW_timer_connect(150, 'Refill')
    return 0

Refill: procedure expose demo. fam.
    demo.!refill = ''
    call Fill DW_window_get_text(demo.!search)
    return 0

/* Keys for the whole window: F5 runs, Ctrl+F goes to the search box. */
OnKey: procedure expose demo. !VANTEL.
    parse arg window, ch, vk, state
    if vk = !VANTEL.!DW_VK_F5 then do
        call OnRun
        return 1
    end
    ctrl = DW_and(state, !VANTEL.!DW_KC_CTRL) \= 0
    c = strip(ch, 'B', '"')
    if ctrl & (c = '6' | c = '06' | translate(c) = '66' | translate(c) = '46') then do
        call DW_window_set_focus demo.!search
        return 1
    end
    return 0

OnClose: procedure
    call DW_main_quit
    return 0

Failed:
    say 'demo: error' rc 'in line' sigl':' errortext(rc)
    return 0
