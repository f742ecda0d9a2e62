/*
 * vantel-designer - draws a window of Vantel controls and writes the REXX
 * program that makes it.
 *
 *     vantel --designer [file.rex]
 *     vantel examples/designer/designer.rex [file.rex]
 *
 * The design is a tree: the window at its root, boxes, group boxes, split
 * bars, notebooks with pages and scroll boxes holding controls, a menu bar
 * with its items, timers.  Each item has properties (texts, ids, packing,
 * flags, colours, fonts, tooltips, initial contents) and events; connecting
 * an event makes its procedure, which the code pane edits.  The preview is
 * the real window, made by running the very build procedure the saved
 * program holds, and made again after every change.
 *
 * The saved program is plain REXX.  The designer's own marks are comments:
 *   a design block     the tree with its properties, read back by Open;
 *   marked regions     the main part, the build procedure and one region per
 *                      event procedure.  The main part and the build
 *                      procedure are written anew on every save; an event
 *                      procedure's region holds the programmer's code as it
 *                      stands.
 * Whatever stands outside the marked regions is kept as it is, so the file
 * can be edited by hand too.  Saving a design unchanged writes the same file.
 *
 * Keys: the Add menu puts the chosen kind of item after the selected item
 * (into it, when that is an empty box); Edit moves the selected item up,
 * down, into the box before it or out of its box, and cuts, copies, pastes,
 * deletes, undoes and redoes; Go moves the keyboard focus between the design
 * tree, the properties, the property's editor, the events and the code.
 * While a design has changes that are not saved, a copy of it is kept in
 * FILE.recover (or ~/.vantel-designer.recover), which Open offers back.
 *
 * The designer's own state lives in stems whose fixed tails start with "!"
 * (des.id.!kind, st.!file): a tail that is a plain symbol would be replaced
 * by the value of a variable of that name.
 */
parse arg start_file
start_file = strip(start_file)
if DW_init() \= 0 then do
    say 'designer: no display to open a window on'
    exit 1
end
/* what every procedure of the designer shares */
glob = 'glob des. code. kd. pd. ev. st. ui. pv. g. !VANTEL.'
des. = ''
code. = ''
signal on syntax name Crashed
call DefineKinds
call DefineProperties
call DefineEvents
st. = ''
st.!undo.0 = 0
st.!redo.0 = 0
st.!segs.0 = 0
st.!dirty = 0
st.!running = 0
st.!drag = ''
ui. = ''
pv. = ''
call MakeWindow
if start_file \= '' & stream(start_file, 'c', 'query exists') \= '' then call LoadFile start_file
else do
    call NewDesign
    st.!file = start_file
end
call Refresh
call DW_window_show ui.!win
call DW_window_set_focus ui.!tree
say 'Designer ready'
call DW_main
exit 0

/* An error in the designer itself: the design goes to the recovery file
   first, so that no work is lost. */
Crashed:
    say 'designer: error' rc 'at line' sigl':' errortext(rc)
    if des.!root \= '' then do
        st.!dirty = 1
        call WriteRecovery
    end
    exit 1

/* ================================================================ */
/* The kinds of item: palette text, variable prefix, what it holds,  */
/* its properties ("pack": the packing of an item in a box)          */
/* ================================================================ */
DefineKinds: procedure expose (glob)
    list = 'window  - Window              main     boxes  title width height flags tooltip',
      '|vbox    B ~Vertical_box        box      boxes  pack',
      '|hbox    B ~Horizontal_box      box      boxes  pack',
      '|groupbox B ~Group_box          group    boxes  orient title pack',
      '|scrollbox B ~Scroll_box        scroll   boxes  orient pack',
      '|splitbar B Spli~t_bar          split    two    orient percent pack',
      '|notebook B ~Notebook           notebook pages  tabs pack',
      '|page    B Notebook_~page       page     boxes  title',
      '|text    C ~Text                label    none   text id pack colour font tooltip',
      '|status  C Stat~us_text         status   none   text id pack colour font tooltip',
      '|button  C ~Button              button   none   text id pack colour font tooltip',
      '|checkbox C ~Check_box          check    none   text id checked pack tooltip',
      '|radiobutton C ~Radio_button    radio    none   text id checked pack tooltip',
      '|entryfield C ~Entry_field      entry    none   text id password limit pack font tooltip',
      '|spinbutton C S~pin_button      spin     none   text id lower upper pack tooltip',
      '|slider  C S~lider              slider   none   orient increments position id pack tooltip',
      '|percent C Percent_b~ar         percent  none   position id pack tooltip',
      '|calendar C Calen~dar           calendar none   id pack tooltip',
      '|listbox L ~List_box            list     none   id multiple items pack font tooltip',
      '|combobox L C~ombo_box          combo    none   text id items pack tooltip',
      '|tree    L ~Tree                tree     none   id items pack tooltip',
      '|container L Co~ntainer         table    none   id multiple columns pack tooltip',
      '|filesystem L ~Filesystem_view  files    none   id multiple columns pack tooltip',
      '|mle     L ~Multi-line_edit     edit     none   id text wrap pack font tooltip',
      '|render  O ~Render_area         area     none   id pack tooltip',
      '|bitmap  O ~Bitmap              bitmap   none   id file pack tooltip',
      '|html    O ~HTML_view           html     none   id url pack',
      '|menubar O ~Menu_bar           menubar  items',
      '|menuitem O Menu_~item         item     items  text id checkable',
      '|timer   O ~Timer               timer    none   interval'
    kd. = ''
    all = ''
    do while list \= ''
        parse var list one '|' list
        parse var one kind group label prefix holds props
        all = all kind
        kd.kind.!group = group
        kd.kind.!menu = translate(label, ' ', '_')
        kd.kind.!label = space(changestr('~', translate(label, ' ', '_'), ''))
        kd.kind.!prefix = prefix
        kd.kind.!holds = holds
        if wordpos('pack', props) > 0 then
            props = delword(props, wordpos('pack', props), 1) 'width height hexpand vexpand pad packend'
        kd.kind.!props = 'name' props
    end
    kd.!kinds = strip(all)
    return

/* The properties: the editor of each, its value in a new item, and what
   the editor says of it */
DefineProperties: procedure expose (glob)
    list = 'name       name    .          ;name (the program''s variable ui.NAME)',
      '#title      text    Title      ;title',
      '#text       text    .          ;text',
      '#width      number  -1         ;width in pixels (-1: as it needs)',
      '#height     number  -1         ;height in pixels (-1: as it needs)',
      '#hexpand    bool    1          ;grows across',
      '#vexpand    bool    0          ;grows down',
      '#pad        number  2          ;room around it in pixels',
      '#packend    bool    0          ;packed from the end of its box',
      '#flags      flags   TITLEBAR SYSMENU SIZEBORDER MINMAX TASKLIST;frame flags',
      '#tooltip    text    .          ;tooltip',
      '#colour     colour  .          ;colours: foreground and background',
      '#font       font    .          ;font',
      '#orient     orient  vertical   ;orientation',
      '#percent    number  50         ;share of the first pane in percent',
      '#tabs       tabs    top        ;where the tabs sit',
      '#id         number  0          ;id',
      '#checked    bool    0          ;checked at the start',
      '#password   bool    0          ;hides what is typed',
      '#limit      number  0          ;most characters (0: no limit)',
      '#lower      number  0          ;lowest value',
      '#upper      number  100        ;highest value',
      '#increments number  11         ;number of positions',
      '#position   number  0          ;position at the start',
      '#multiple   bool    0          ;several rows can be selected',
      '#items      text    .          ;items at the start, separated by |',
      '#columns    text    Name|Size  ;column titles, separated by |',
      '#wrap       bool    1          ;wraps long lines',
      '#file       text    .          ;image file',
      '#url        text    .          ;address of the page shown at the start',
      '#checkable  bool    0          ;can be checked',
      '#interval   number  1000       ;milliseconds between ticks'
    pd. = ''
    do while list \= ''
        parse var list one '#' list
        parse var one pname editor default ';' what
        default = strip(default)
        if default = '.' then default = ''
        pd.pname.!editor = editor
        pd.pname.!default = default
        pd.pname.!what = strip(what)
    end
    pd.!flagnames = 'TITLEBAR SYSMENU MINMAX SIZEBORDER TASKLIST DLGBORDER BORDER MAXIMIZE'
    pd.!tallkinds = 'vbox hbox groupbox scrollbox splitbar notebook listbox tree container filesystem mle render html'
    return

/* The events each kind raises, the names of their arguments, and the
   ending of the procedure names the designer gives them */
DefineEvents: procedure expose (glob)
    ev. = ''
    list = 'window DELETE CONFIGURE KEY_PRESS|button CLICKED|checkbox CLICKED|radiobutton CLICKED',
        '|entryfield KEY_PRESS SET_FOCUS|spinbutton VALUE_CHANGED|slider VALUE_CHANGED',
        '|listbox LIST_SELECT|combobox LIST_SELECT|tree ITEM_SELECT ITEM_CONTEXT',
        '|container ITEM_ENTER ITEM_SELECT ITEM_CONTEXT COLUMN_CLICK',
        '|filesystem ITEM_ENTER ITEM_SELECT ITEM_CONTEXT COLUMN_CLICK|mle KEY_PRESS',
        '|render EXPOSE BUTTON_PRESS BUTTON_RELEASE MOTION_NOTIFY CONFIGURE|notebook SWITCH_PAGE',
        '|menuitem CLICKED|timer TICK'
    do while list \= ''
        parse var list kind events '|' list
        ev.!on.kind = events
    end
    list = 'DELETE Close window|CONFIGURE Resized window, width, height|KEY_PRESS Key window, ch, vk, state',
        '|BUTTON_PRESS Press window, x, y, button|BUTTON_RELEASE Release window, x, y, button',
        '|MOTION_NOTIFY Motion window, x, y, buttons|EXPOSE Draw window, x, y, width, height',
        '|CLICKED Clicked window|ITEM_ENTER Enter window, title|ITEM_CONTEXT Context window, title, x, y, data',
        '|LIST_SELECT Selected window, index|ITEM_SELECT Selected window, item, title, data',
        '|SET_FOCUS Focus window|VALUE_CHANGED Changed window, value|SWITCH_PAGE Switched window, page',
        '|COLUMN_CLICK ColumnClick window, column|TICK Tick'
    do while list \= ''
        parse var list event suffix args '|' list
        ev.!suffix.event = suffix
        ev.!args.event = strip(args)
    end
    return

/* ================================================================ */
/* The design: des.ID.!kind, .!parent, .!kids (ids in order),        */
/* .!p.NAME (properties), .!events and .!ev.EVENT (the procedure);   */
/* code.!names and code.!t.NAME: the procedures and their texts      */
/* ================================================================ */
NewDesign: procedure expose (glob)
    des. = ''
    des.!next = 1
    code. = ''
    code.!names = ''
    st.!segs.0 = 0
    root = NewItem('window', 0)
    des.!root = root
    call SetProp root, 'title', 'My window'
    call SetProp root, 'width', 400
    call SetProp root, 'height', 300
    /* closing the window ends the program, unless the programmer changes it */
    call Connect root, 'DELETE', '    call DW_main_quit'
    st.!selected = root
    st.!dirty = 0
    st.!proc = ''
    return

/* NewItem(kind, parent[, after]): a new item with its defaults, after the
   item "after" among the parent's kids, else at their end */
NewItem: procedure expose (glob)
    parse arg kind, parent, after
    id = des.!next
    des.!next = id + 1
    des.id.!kind = kind
    des.id.!parent = parent
    des.id.!kids = ''
    des.id.!events = ''
    call Defaults id
    props = kd.kind.!props
    call SetProp id, 'name', FreeName(kd.kind.!prefix)
    if wordpos('text', props) > 0 then call SetProp id, 'text', kd.kind.!label
    select
        when kind = 'page' then call SetProp id, 'title', 'Page'
        when kind = 'spinbutton' then call SetProp id, 'text', 0
        when wordpos(kind, 'entryfield mle combobox') > 0 then call SetProp id, 'text', ''
        when kind = 'groupbox' then call SetProp id, 'title', 'Group'
        otherwise nop
    end
    if parent > 0 then call PlaceAfter id, parent, after
    return id

/* the properties of an item as a new one of its kind has them */
Defaults: procedure expose (glob)
    parse arg id
    kind = des.id.!kind
    props = kd.kind.!props
    do i = 1 to words(props)
        pn = word(props, i)
        des.id.!p.pn = pd.pn.!default
    end
    pn = 'vexpand'
    if wordpos(kind, pd.!tallkinds) > 0 then des.id.!p.pn = 1
    return

/* puts an item among the parent's kids after "after" (at the end when
   "after" is not one of them) */
PlaceAfter: procedure expose (glob)
    parse arg id, parent, after
    des.id.!parent = parent
    kids = des.parent.!kids
    at = 0
    if after \= '' then at = wordpos(after, kids)
    if at = 0 then des.parent.!kids = strip(kids id)
    else des.parent.!kids = strip(subword(kids, 1, at) id subword(kids, at + 1))
    return

/* the first name PREFIXn that no item has */
FreeName: procedure expose (glob)
    parse arg prefix
    if prefix = 'main' & \NameTaken('main') then return 'main'
    do n = 1
        if \NameTaken(prefix || n) then return prefix || n
    end

NameTaken: procedure expose (glob)
    parse arg name, except
    do i = 1 to des.!next - 1
        if des.i.!kind \= '' & i \= except then
            if translate(Prop(i, 'name')) = translate(name) then return 1
    end
    return 0

SetProp: procedure expose (glob)
    parse arg id, pn, value
    des.id.!p.pn = value
    return

Prop: procedure expose (glob)
    parse arg id, pn
    return des.id.!p.pn

Kind: procedure expose (glob)
    parse arg id
    return des.id.!kind

Parent: procedure expose (glob)
    parse arg id
    return des.id.!parent

Kids: procedure expose (glob)
    parse arg id
    return des.id.!kids

/* Connect(item, event[, body]): the event calls a procedure; one that the
   program does not have yet is written with the event's arguments named */
Connect: procedure expose (glob)
    parse arg id, event, body
    proc = des.id.!ev.event
    if proc \= '' then return proc
    name = Prop(id, 'name')
    proc = translate(left(name, 1)) || substr(name, 2) || '_' || ev.!suffix.event
    des.id.!ev.event = proc
    des.id.!events = strip(des.id.!events event)
    call Template proc, event, body
    return proc

/* Template(procedure, event[, body]): writes a procedure the program does
   not have yet, with the event's arguments named */
Template: procedure expose (glob)
    parse arg proc, event, body
    up = translate(proc)
    if code.!t.up \== '' then return
    text = proc': procedure expose ui. !VANTEL.'
    if ev.!args.event \= '' then text = text || '0a'x || '    parse arg' ev.!args.event
    if body \== '' then text = text || '0a'x || body
    if event = 'TICK' then text = text || '0a'x || '    return 1'
    else text = text || '0a'x || '    return 0'
    if wordpos(up, translate(code.!names)) = 0 then code.!names = strip(code.!names proc)
    code.!t.up = text
    return

Disconnect: procedure expose (glob)
    parse arg id, event
    des.id.!ev.event = ''
    at = wordpos(event, des.id.!events)
    if at > 0 then des.id.!events = delword(des.id.!events, at, 1)
    return

/* the items from an item down, itself first, in tree order */
Subtree: procedure expose (glob)
    parse arg id
    out = id
    kids = des.id.!kids
    do i = 1 to words(kids)
        out = out Subtree(word(kids, i))
    end
    return out

/* May an item of this kind go into the parent (besides what it has)? */
Fits: procedure expose (glob)
    parse arg kind, parent
    if parent = 0 | parent = '' then return 0
    pkind = des.parent.!kind
    holds = kd.pkind.!holds
    select
        when kind = 'window' then return 0
        when kind = 'page' then return pkind = 'notebook'
        when kind = 'menubar' then return pkind = 'window' & ChildOfKind(parent, 'menubar') = 0
        when kind = 'menuitem' then return pkind = 'menubar' | pkind = 'menuitem'
        when kind = 'timer' then return pkind = 'window'
        when holds = 'two' then return words(des.parent.!kids) < 2
        when holds = 'boxes' & (pkind = 'window' | pkind = 'page') then return PackedKids(parent) = 0
        when holds = 'boxes' then return 1
        otherwise return 0
    end

ChildOfKind: procedure expose (glob)
    parse arg id, kind
    kids = des.id.!kids
    do i = 1 to words(kids)
        k = word(kids, i)
        if des.k.!kind = kind then return k
    end
    return 0

/* the kids that are packed: all but a menu bar and timers */
PackedKids: procedure expose (glob)
    parse arg id
    n = 0
    kids = des.id.!kids
    do i = 1 to words(kids)
        k = word(kids, i)
        if wordpos(des.k.!kind, 'menubar timer') = 0 then n = n + 1
    end
    return n

/* takes an item out of its parent's kids (it stays in the design) */
Unlink: procedure expose (glob)
    parse arg id
    parent = des.id.!parent
    at = wordpos(id, des.parent.!kids)
    if at > 0 then des.parent.!kids = delword(des.parent.!kids, at, 1)
    return

/* removes an item and all it holds from the design */
RemoveItem: procedure expose (glob)
    parse arg id
    call Unlink id
    all = Subtree(id)
    do i = 1 to words(all)
        k = word(all, i)
        des.k.!kind = ''
    end
    return

/* ================================================================ */
/* The design block: one line an item, read back by ReadDesign       */
/* ================================================================ */
DesignLines: procedure expose (glob)
    parse arg top
    if top = '' then top = des.!root
    out = ''
    all = Subtree(top)
    do i = 1 to words(all)
        id = word(all, i)
        kind = des.id.!kind
        line = id kind des.id.!parent
        props = kd.kind.!props
        do j = 1 to words(props)
            pn = word(props, j)
            line = line pn'='Quote(des.id.!p.pn)
        end
        evs = des.id.!events
        do j = 1 to words(evs)
            e = word(evs, j)
            line = line 'on.'e'='des.id.!ev.e
        end
        out = out || line || '0a'x
    end
    return out

/* a value as the design block writes it: bare when it is a plain word,
   in double quotes when it is printable, else in hexadecimal */
Quote: procedure
    parse arg v
    if v \= '' & verify(v, 'abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.-+') = 0 then return v
    if verify(v, xrange('20'x, '7e'x)) = 0 & pos('*/', v) = 0 & pos('/*', v) = 0 then
        return '"' || changestr('"', v, '""') || '"'
    return "x'" || c2x(v) || "'"

/* reads a design block: the items with their properties and events */
ReadDesign: procedure expose (glob)
    parse arg text
    des. = ''
    des.!next = 1
    des.!root = 0
    do while text \== ''
        parse var text line '0a'x text
        parse var line id kind parent rest
        if \datatype(id, 'W') | kd.kind.!prefix = '' | \datatype(parent, 'W') then iterate
        des.id.!kind = kind
        des.id.!parent = parent
        des.id.!kids = ''
        des.id.!events = ''
        if parent = 0 then des.!root = id
        else des.parent.!kids = strip(des.parent.!kids id)
        if id >= des.!next then des.!next = id + 1
        /* what the line leaves out (a hand-written line) is as in a new item */
        call Defaults id
        pairs = ParsePairs(rest)
        do while pairs \== ''
            parse var pairs key '00'x v '00'x pairs
            if left(key, 3) = 'on.' then do
                e = substr(key, 4)
                des.id.!ev.e = v
                des.id.!events = strip(des.id.!events e)
            end
            else des.id.!p.key = v
        end
    end
    return

/* the name=value pairs of a design line as name 00 value 00 ... */
ParsePairs: procedure
    parse arg rest
    out = ''
    do forever
        rest = strip(rest, 'L')
        if rest = '' then leave
        parse var rest key '=' rest
        select
            when left(rest, 1) = '"' then do
                v = ''
                rest = substr(rest, 2)
                do forever
                    q = pos('"', rest)
                    if q = 0 then do
                        v = v || rest
                        rest = ''
                        leave
                    end
                    v = v || left(rest, q - 1)
                    rest = substr(rest, q + 1)
                    if left(rest, 1) \= '"' then leave
                    v = v || '"'
                    rest = substr(rest, 2)
                end
            end
            when left(rest, 2) = "x'" then do
                parse var rest "x'" hex "'" rest
                v = x2c(hex)
            end
            otherwise parse var rest v rest
        end
        out = out || key || '00'x || v || '00'x
    end
    return out

/* ================================================================ */
/* The program the design makes                                      */
/* ================================================================ */
/* BuildLines(stem, connect): the build procedure's statements, one a
   line.  stem holds the handles (ui in the program, pv in the preview);
   with connect 0 (the preview) events and timers are left out and the
   window is the preview's own */
BuildLines: procedure expose (glob)
    parse arg stem, connect
    g.0 = 0
    root = des.!root
    v = stem'.'Prop(root, 'name')
    if connect then call Emit v '= DW_window_new(!VANTEL.!DW_DESKTOP,' RexxString(Prop(root, 'title'))',' FlagsExpr(Prop(root, 'flags'))')'
    else call Emit v '= pv.!win'
    call Decorate root, stem
    kids = des.root.!kids
    do i = 1 to words(kids)
        call BuildItem word(kids, i), stem, connect
    end
    if connect & Prop(root, 'width') > 0 & Prop(root, 'height') > 0 then
        call Emit 'call DW_window_set_size' v',' Prop(root, 'width')',' Prop(root, 'height')
    if connect then call EmitEvents root, stem
    out = ''
    do i = 1 to g.0
        out = out || g.i || '0a'x
    end
    return out

Emit: procedure expose (glob)
    n = g.0 + 1
    g.n = arg(1)
    g.0 = n
    return

/* makes one item (and what it holds) and puts it where it belongs */
BuildItem: procedure expose (glob)
    parse arg id, stem, connect
    kind = des.id.!kind
    v = stem'.'Prop(id, 'name')
    parent = des.id.!parent
    pkind = des.parent.!kind
    pv = stem'.'Prop(parent, 'name')
    orient = '!VANTEL.!DW_VERT'
    if Prop(id, 'orient') = 'horizontal' | kind = 'hbox' then orient = '!VANTEL.!DW_HORZ'
    t = RexxString(Prop(id, 'text'))
    n = Prop(id, 'id')
    if n = '' then n = 0
    select
        when kind = 'vbox' | kind = 'hbox' then call Emit v '= DW_box_new('orient')'
        when kind = 'groupbox' then call Emit v '= DW_groupbox_new('orient',' RexxString(Prop(id, 'title'))')'
        when kind = 'scrollbox' then call Emit v '= DW_scrollbox_new('orient')'
        when kind = 'splitbar' then do
            /* the panes are made first; a missing pane is an empty box */
            kids = des.id.!kids
            panes = ''
            do i = 1 to 2
                if i <= words(kids) then do
                    k = word(kids, i)
                    call BuildItem k, stem, connect
                    panes = panes',' stem'.'Prop(k, 'name')
                end
                else panes = panes', DW_box_new(!VANTEL.!DW_VERT)'
            end
            call Emit v '= DW_splitbar_new('orient || panes', 0)'
        end
        when kind = 'notebook' then do
            tabs = '!VANTEL.!DW_TAB_TO_TOP'
            if Prop(id, 'tabs') = 'bottom' then tabs = '!VANTEL.!DW_TAB_TO_BOTTOM'
            call Emit v '= DW_notebook_new('n',' tabs')'
        end
        when kind = 'page' then do
            call Emit v'_page = DW_notebook_page_new('pv', 0, !VANTEL.!DW_PAGE_TO_BACK)'
            call Emit 'call DW_notebook_page_set_text' pv',' v'_page,' RexxString(Prop(id, 'title'))
            call Emit v '= DW_box_new(!VANTEL.!DW_VERT)'
            call Emit 'call DW_notebook_pack' pv',' v'_page,' v
        end
        when kind = 'text' then call Emit v '= DW_text_new('t',' n')'
        when kind = 'status' then call Emit v '= DW_status_text_new('t',' n')'
        when kind = 'button' then call Emit v '= DW_button_new('t',' n')'
        when kind = 'checkbox' then call Emit v '= DW_checkbox_new('t',' n')'
        when kind = 'radiobutton' then call Emit v '= DW_radiobutton_new('t',' n')'
        when kind = 'entryfield' then do
            if Prop(id, 'password') = 1 then call Emit v '= DW_entryfield_password_new('t',' n')'
            else call Emit v '= DW_entryfield_new('t',' n')'
        end
        when kind = 'spinbutton' then call Emit v '= DW_spinbutton_new('t',' n')'
        when kind = 'slider' then call Emit v '= DW_slider_new('orient',' Prop(id, 'increments')',' n')'
        when kind = 'percent' then call Emit v '= DW_percent_new('n')'
        when kind = 'calendar' then call Emit v '= DW_calendar_new('n')'
        when kind = 'listbox' then call Emit v '= DW_listbox_new('n',' Prop(id, 'multiple')')'
        when kind = 'combobox' then call Emit v '= DW_combobox_new('t',' n')'
        when kind = 'tree' then call Emit v '= DW_tree_new('n')'
        when kind = 'container' | kind = 'filesystem' then call Emit v '= DW_container_new('n',' Prop(id, 'multiple')')'
        when kind = 'mle' then call Emit v '= DW_mle_new('n')'
        when kind = 'render' then call Emit v '= DW_render_new('n')'
        when kind = 'bitmap' then call Emit v '= DW_bitmap_new('n')'
        when kind = 'html' then call Emit v '= DW_html_new('n')'
        when kind = 'menubar' then do
            call Emit v '= DW_menubar_new('pv')'
            kids = des.id.!kids
            do i = 1 to words(kids)
                call BuildItem word(kids, i), stem, connect
            end
            return
        end
        when kind = 'menuitem' then do
            /* an item with items of its own opens a submenu, made first */
            sub = 0
            kids = des.id.!kids
            if kids \= '' then do
                sub = v'_menu'
                call Emit sub '= DW_menu_new(0)'
                do i = 1 to words(kids)
                    call BuildItem word(kids, i), stem, connect
                end
            end
            into = pv
            if pkind = 'menuitem' then into = pv'_menu'
            call Emit v '= DW_menu_append_item('into',' t',' n', 0, 1,' Prop(id, 'checkable')',' sub')'
            if connect then call EmitEvents id, stem
            return
        end
        when kind = 'timer' then do
            proc = des.id.!ev.TICK
            if connect & proc \= '' then call Emit v '= DW_timer_connect('Prop(id, 'interval')',' RexxString(proc)')'
            return
        end
        otherwise return
    end
    /* what the item shows at the start */
    select
        when kind = 'checkbox' | kind = 'radiobutton' then
            if Prop(id, 'checked') then call Emit 'call DW_checkbox_set' v', 1'
        when kind = 'entryfield' then
            if Prop(id, 'limit') > 0 then call Emit 'call DW_entryfield_set_limit' v',' Prop(id, 'limit')
        when kind = 'spinbutton' then call Emit 'call DW_spinbutton_set_limits' v',' Prop(id, 'upper')',' Prop(id, 'lower')
        when kind = 'slider' | kind = 'percent' then
            if Prop(id, 'position') > 0 then call Emit 'call DW_'kind'_set_pos' v',' Prop(id, 'position')
        when kind = 'listbox' | kind = 'combobox' then call EmitItems Prop(id, 'items'), 'call DW_listbox_append' v','
        when kind = 'tree' then call EmitItems Prop(id, 'items'), 'call DW_tree_insert' v','
        when kind = 'container' | kind = 'filesystem' then do
            /* a filesystem view makes its first column (icon and name) itself */
            cols = Prop(id, 'columns')
            if kind = 'filesystem' then parse var cols . '|' cols
            c = 0
            do while cols \= ''
                parse var cols title '|' cols
                c = c + 1
                call Emit 'flags.'c '= !VANTEL.!DW_CFA_STRING; titles.'c '=' RexxString(title)
            end
            call Emit 'flags.0 =' c'; titles.0 =' c
            call Emit 'call DW_'kind'_setup' v", 'flags.', 'titles.'"
        end
        when kind = 'mle' then do
            if Prop(id, 'text') \= '' then call Emit 'call DW_mle_import' v',' t', 0'
            call Emit 'call DW_mle_set_word_wrap' v',' Prop(id, 'wrap')
        end
        when kind = 'bitmap' then
            if Prop(id, 'file') \= '' then call Emit 'call DW_window_set_bitmap' v', 0,' RexxString(Prop(id, 'file'))
        when kind = 'html' then
            if Prop(id, 'url') \= '' then call Emit 'if' v '\= 0 then call DW_html_url' v',' RexxString(Prop(id, 'url'))
        when kind = 'splitbar' then call Emit 'call DW_splitbar_set' v',' Prop(id, 'percent')
        otherwise nop
    end
    call Decorate id, stem
    /* what it holds (a split bar's panes are made already) */
    if kind \= 'splitbar' then do
        kids = des.id.!kids
        do i = 1 to words(kids)
            call BuildItem word(kids, i), stem, connect
        end
    end
    /* where it goes: packed into its box; a split bar's panes and notebook
       pages are placed by their parent */
    if pkind \= 'splitbar' & kind \= 'page' then do
        how = 'DW_box_pack_start'
        if Prop(id, 'packend') then how = 'DW_box_pack_end'
        hx = '!VANTEL.!DW_DONT_EXPAND_HORZ'
        if Prop(id, 'hexpand') then hx = '!VANTEL.!DW_EXPAND_HORZ'
        vx = '!VANTEL.!DW_DONT_EXPAND_VERT'
        if Prop(id, 'vexpand') then vx = '!VANTEL.!DW_EXPAND_VERT'
        call Emit 'call' how pv',' v',' Size(Prop(id, 'width'))',' Size(Prop(id, 'height'))',' hx',' vx',' Prop(id, 'pad')
    end
    if connect then call EmitEvents id, stem
    return

/* tooltip, colours and font of an item */
Decorate: procedure expose (glob)
    parse arg id, stem
    v = stem'.'Prop(id, 'name')
    if Prop(id, 'tooltip') \= '' then call Emit 'call DW_window_set_tooltip' v',' RexxString(Prop(id, 'tooltip'))
    colour = Prop(id, 'colour')
    if colour \= '' then call Emit 'call DW_window_set_color' v',' word(colour, 1)',' word(colour 16, 2)
    if Prop(id, 'font') \= '' then call Emit 'call DW_window_set_font' v',' RexxString(Prop(id, 'font'))
    return

EmitItems: procedure expose (glob)
    parse arg items, call
    do while items \= ''
        parse var items item '|' items
        call Emit call RexxString(item)
    end
    return

EmitEvents: procedure expose (glob)
    parse arg id, stem
    evs = des.id.!events
    do i = 1 to words(evs)
        e = word(evs, i)
        if e = 'TICK' then iterate
        call Emit 'call DW_signal_connect' stem'.'Prop(id, 'name')', !VANTEL.!DW_'e'_EVENT,' RexxString(des.id.!ev.e)
    end
    return

Size: procedure
    if arg(1) = -1 | arg(1) = '' then return '!VANTEL.!DW_SIZE_AUTO'
    return arg(1)

FlagsExpr: procedure
    parse arg flags
    if flags = '' then return 0
    out = ''
    do i = 1 to words(flags)
        out = out '+ !VANTEL.!DW_FCF_'word(flags, i)
    end
    return substr(out, 4)

/* a text as a REXX literal: quoted, in hexadecimal when not printable */
RexxString: procedure
    parse arg s
    if verify(s, xrange('20'x, '7e'x)) = 0 then return "'" || changestr("'", s, "''") || "'"
    return "'" || c2x(s) || "'x"

/* the main part of the program */
MainRegion: procedure expose (glob)
    name = Prop(des.!root, 'name')
    nl = '0a'x
    return "ui. = ''" || nl || 'if DW_init() \= 0 then do' || nl,
        || "    say 'no display to open a window on'" || nl || '    exit 1' || nl || 'end' || nl,
        || 'call Build_'name || nl || 'call DW_window_show ui.'name || nl || 'call DW_main' || nl || 'exit 0' || nl

/* the build procedure */
BuildRegion: procedure expose (glob)
    name = Prop(des.!root, 'name')
    body = BuildLines('ui', 1)
    t = '/* makes the window and its controls: ui.NAME holds the handle of each */' || '0a'x,
        || 'Build_'name': procedure expose ui. !VANTEL.' || '0a'x
    do while body \== ''
        parse var body line '0a'x body
        t = t'    'line || '0a'x
    end
    return t'    return' || '0a'x

/* ================================================================ */
/* Files: kept text and marked regions                              */
/* ================================================================ */
/* Opens a program the designer wrote (and perhaps edited since) */
LoadFile: procedure expose (glob)
    parse arg file
    text = charin(file, 1, chars(file))
    call stream file, 'c', 'close'
    call ParseProgram text
    if des.!root = 0 then do
        call DW_messagebox 'Vantel designer', !VANTEL.!DW_MB_OK + !VANTEL.!DW_MB_ERROR, file 'holds no design of the Vantel designer.'
        call NewDesign
        return
    end
    st.!file = file
    st.!selected = des.!root
    st.!dirty = 0
    st.!proc = ''
    st.!undo.0 = 0
    st.!redo.0 = 0
    call OfferRecovery
    return

/* splits a program into kept text and regions; fills des. and code. */
ParseProgram: procedure expose (glob)
    parse arg text
    st.!segs.0 = 0
    code. = ''
    code.!names = ''
    design = ''
    cur = ''
    region = ''
    name = ''
    ends = right(text, 1) = '0a'x
    do while text \== ''
        parse var text line '0a'x text
        mark = strip(line)
        select
            when region = '' & mark = '/*@designer design' then do
                call AddSegment 'text', cur
                cur = ''
                do while text \== ''
                    parse var text line '0a'x text
                    if strip(line) = '@*/' then leave
                    design = design || line || '0a'x
                end
                call AddSegment 'design'
            end
            when region = '' & left(mark, 12) = '/*@designer ' & right(mark, 3) = '@*/' then do
                call AddSegment 'text', cur
                cur = ''
                parse var mark '/*@designer ' region name '@*/'
                name = strip(name)
            end
            when region \= '' & mark = '/*@designer end@*/' then do
                if region = 'event' & name \= '' then do
                    up = translate(name)
                    if wordpos(up, translate(code.!names)) = 0 then code.!names = strip(code.!names name)
                    code.!t.up = strip(cur, 'T', '0a'x)
                end
                call AddSegment region, '', name
                cur = ''
                region = ''
            end
            otherwise cur = cur || line || '0a'x
        end
    end
    /* a last line without its newline stays so */
    if cur \== '' & \ends then cur = left(cur, length(cur) - 1)
    call AddSegment 'text', cur
    call ReadDesign design
    /* a design written by hand may name procedures the file does not have
       yet, and lack the regions */
    all = Subtree(des.!root)
    do i = 1 to words(all)
        id = word(all, i)
        evs = des.id.!events
        do j = 1 to words(evs)
            e = word(evs, j)
            call Template des.id.!ev.e, e
        end
    end
    call EnsureRegions
    return

/* the design block, the main part and the build procedure each stand once
   in the file: those missing go after the ones there (or at its end) */
EnsureRegions: procedure expose (glob)
    if des.!root = '' | des.!root = 0 then return
    after = 0
    do r = 1 to 3
        type = word('design main build', r)
        at = 0
        do i = 1 to st.!segs.0
            if st.!segs.i.!type = type then at = i
        end
        if at = 0 then do
            /* shift the segments after "after" down by one */
            if after = 0 then after = st.!segs.0
            do i = st.!segs.0 to after + 1 by -1
                j = i + 1
                st.!segs.j.!type = st.!segs.i.!type
                st.!segs.j.!text = st.!segs.i.!text
                st.!segs.j.!name = st.!segs.i.!name
            end
            at = after + 1
            st.!segs.at.!type = type
            st.!segs.at.!text = ''
            st.!segs.at.!name = ''
            st.!segs.0 = st.!segs.0 + 1
        end
        after = at
    end
    return

AddSegment: procedure expose (glob)
    parse arg type, text, name
    if type = 'text' & text == '' then return
    n = st.!segs.0 + 1
    st.!segs.n.!type = type
    st.!segs.n.!text = text
    st.!segs.n.!name = name
    st.!segs.0 = n
    return

/* the whole program text of the design as it stands */
ProgramText: procedure expose (glob)
    if st.!segs.0 = 0 then do
        /* a new file: a heading, then the regions */
        call AddSegment 'text', '/* 'Prop(des.!root, 'title')' - made with the Vantel designer (vantel --designer).' || '0a'x,
            || '   The designer writes what stands between its /*@designer ...@*/ marks' || '0a'x,
            || '   and keeps the rest as it stands. */' || '0a'x
        call AddSegment 'design'
        call AddSegment 'main'
        call AddSegment 'build'
    end
    /* procedures without a region yet go after the last region */
    have = ''
    last = 0
    do i = 1 to st.!segs.0
        if st.!segs.i.!type \= 'text' then last = i
        if st.!segs.i.!type = 'event' then have = have translate(st.!segs.i.!name)
    end
    out = ''
    do i = 1 to st.!segs.0
        select
            when st.!segs.i.!type = 'text' then out = out || st.!segs.i.!text
            when st.!segs.i.!type = 'design' then out = out'/*@designer design' || '0a'x || DesignLines() || '@*/' || '0a'x
            when st.!segs.i.!type = 'main' then out = out || Region('main', MainRegion())
            when st.!segs.i.!type = 'build' then out = out || Region('build', BuildRegion())
            when st.!segs.i.!type = 'event' then do
                up = translate(st.!segs.i.!name)
                if code.!t.up \== '' then out = out || Region('event' st.!segs.i.!name, code.!t.up || '0a'x)
            end
            otherwise nop
        end
        if i = last then do j = 1 to words(code.!names)
            name = word(code.!names, j)
            up = translate(name)
            if wordpos(up, have) > 0 | code.!t.up == '' then iterate
            out = out || '0a'x || Region('event' name, code.!t.up || '0a'x)
        end
    end
    return out

/* a text as one word of the shell, whatever it holds */
Sh: procedure
    return "'" || changestr("'", arg(1), "'\''") || "'"

Region: procedure
    parse arg what, text
    return '/*@designer' what'@*/' || '0a'x || text || '/*@designer end@*/' || '0a'x

/* writes a file whole: to a new file beside it, then moved over it */
WriteFile: procedure
    parse arg file, text
    new = file'.new'
    call stream new, 'c', 'open write replace'
    call charout new, text
    call stream new, 'c', 'close'
    if stream(new, 'c', 'query size') \= length(text) then return 0
    address system 'mv -f --' Sh(new) Sh(file)
    return rc = 0

SaveTo: procedure expose (glob)
    parse arg file
    call SyncCode
    text = ProgramText()
    if \WriteFile(file, text) then do
        call DW_messagebox 'Vantel designer', !VANTEL.!DW_MB_OK + !VANTEL.!DW_MB_ERROR, 'Cannot write' file
        return 0
    end
    /* the regions of a new file now stand in it */
    if st.!file \= file | st.!segs.0 = 0 then call ParseProgram text
    call RemoveRecovery
    st.!file = file
    st.!dirty = 0
    call Refresh 'title'
    say 'Saved' file
    return 1

/* ================================================================ */
/* Recovery: unsaved work is kept beside the file                   */
/* ================================================================ */
RecoveryFile: procedure expose (glob)
    if st.!file \= '' then return st.!file'.recover'
    return value('HOME', , 'ENVIRONMENT')'/.vantel-designer.recover'

WriteRecovery: procedure expose (glob)
    if st.!dirty then call WriteFile RecoveryFile(), ProgramText()
    return

RemoveRecovery: procedure expose (glob)
    file = RecoveryFile()
    if stream(file, 'c', 'query exists') \= '' then address system 'rm -f --' Sh(file)
    return

OfferRecovery: procedure expose (glob)
    file = RecoveryFile()
    if stream(file, 'c', 'query exists') = '' then return
    if DW_messagebox('Vantel designer', !VANTEL.!DW_MB_YESNO + !VANTEL.!DW_MB_QUESTION,,
        'Changes to this design that were not saved are kept in' file'.  Open them?') \= !VANTEL.!DW_MB_RETURN_YES then return
    text = charin(file, 1, chars(file))
    call stream file, 'c', 'close'
    call ParseProgram text
    st.!selected = des.!root
    st.!dirty = 1
    return

/* ================================================================ */
/* Undo and redo: the whole design before each change               */
/* ================================================================ */
Snapshot: procedure expose (glob)
    out = DesignLines() || '00'x
    do i = 1 to words(code.!names)
        name = word(code.!names, i)
        up = translate(name)
        out = out || name || '01'x || code.!t.up || '00'x
    end
    return out || st.!selected

Restore: procedure expose (glob)
    parse arg design '00'x text
    call ReadDesign design
    code. = ''
    code.!names = ''
    do while pos('00'x, text) > 0
        parse var text name '01'x body '00'x text
        code.!names = strip(code.!names name)
        up = translate(name)
        code.!t.up = body
    end
    st.!selected = text
    if Kind(text) = '' then st.!selected = des.!root
    st.!proc = ''
    return

Push: procedure expose (glob)
    parse arg which, snapshot
    n = st.which.0 + 1
    st.which.n = snapshot
    st.which.0 = n
    return

Pop: procedure expose (glob)
    parse arg which
    n = st.which.0
    st.which.0 = n - 1
    return st.which.n

/* called before every change of the design */
Change: procedure expose (glob)
    call SyncCode
    call Push '!UNDO', Snapshot()
    st.!redo.0 = 0
    st.!dirty = 1
    return

/* the open procedure's text from the code pane into the design; an edit
   there is a change that undo takes back */
SyncCode: procedure expose (glob)
    if st.!proc = '' then return
    up = translate(st.!proc)
    text = strip(DW_mle_export(ui.!code), 'T', '0a'x)
    if text == code.!t.up then return
    call Push '!UNDO', Snapshot()
    st.!redo.0 = 0
    code.!t.up = text
    st.!dirty = 1
    return

Undo: procedure expose (glob)
    call SyncCode
    if st.!undo.0 = 0 then return 0
    call Push '!REDO', Snapshot()
    call Restore Pop('!UNDO')
    st.!dirty = 1
    call Refresh
    return 0

Redo: procedure expose (glob)
    call SyncCode
    if st.!redo.0 = 0 then return 0
    call Push '!UNDO', Snapshot()
    call Restore Pop('!REDO')
    st.!dirty = 1
    call Refresh
    return 0

/* ================================================================ */
/* The designer's window                                             */
/* ================================================================ */
MakeWindow: procedure expose (glob)
    grow = !VANTEL.!DW_EXPAND_HORZ
    down = !VANTEL.!DW_EXPAND_VERT
    flat = !VANTEL.!DW_DONT_EXPAND_VERT
    auto = !VANTEL.!DW_SIZE_AUTO
    ui.!win = DW_window_new(!VANTEL.!DW_DESKTOP, 'Vantel designer',,
        !VANTEL.!DW_FCF_TITLEBAR + !VANTEL.!DW_FCF_SYSMENU + !VANTEL.!DW_FCF_SIZEBORDER + !VANTEL.!DW_FCF_MINMAX + !VANTEL.!DW_FCF_TASKLIST)
    call DW_signal_connect ui.!win, !VANTEL.!DW_DELETE_EVENT, 'OnQuit'

    /* the menus hold every command, each with a mnemonic */
    bar = DW_menubar_new(ui.!win)
    call Menu bar, '~File', '~New=New ~Open...=Open ~Save=Save Save_~as...=SaveAs - ~Run=Run - ~Quit=OnQuit'
    call Menu bar, '~Edit', '~Undo=Undo ~Redo=Redo - Cu~t=Cut ~Copy=Copy ~Paste=Paste ~Delete=Delete',
        '- ~Move_up=MoveUp Move_do~wn=MoveDown Move_~into=MoveInto Move_~out=MoveOut'
    /* the Add menu: a submenu for each group of kinds */
    add = DW_menu_new(0)
    kinds = kd.!kinds
    do g = 1 to 4
        group = word('B C L O', g)
        items = ''
        do i = 1 to words(kinds)
            kind = word(kinds, i)
            if kd.kind.!group = group then items = items translate(kd.kind.!menu, '_', ' ')'=Add:'kind
        end
        call Menu add, word('~Boxes ~Controls ~Lists ~Other', g), items
    end
    call DW_menu_append_item bar, '~Add', 0, 0, 1, 0, add
    call Menu bar, '~Go', '~Design=GoTree ~Properties=GoProps ~Value=GoValue ~Events=GoEvents ~Connect=ConnectSelected C~ode=GoCode'

    outer = DW_box_new(!VANTEL.!DW_HORZ)
    call DW_box_pack_start ui.!win, outer, 0, 0, grow, down, 0

    /* the design tree */
    left = DW_groupbox_new(!VANTEL.!DW_VERT, 'Design')
    ui.!tree = DW_tree_new(10)
    call DW_box_pack_start left, ui.!tree, 220, 300, grow, down, 2
    call DW_signal_connect ui.!tree, !VANTEL.!DW_ITEM_SELECT_EVENT, 'OnTreeSelect'

    /* the properties, the editor of the chosen one, the events */
    mid = DW_box_new(!VANTEL.!DW_VERT)
    ui.!propbox = DW_groupbox_new(!VANTEL.!DW_VERT, 'Properties')
    call DW_box_pack_start mid, ui.!propbox, 0, 0, grow, down, 0
    ui.!props = DW_listbox_new(20, 0)
    call DW_box_pack_start ui.!propbox, ui.!props, 260, 180, grow, down, 2
    call DW_signal_connect ui.!props, !VANTEL.!DW_LIST_SELECT_EVENT, 'OnPropSelect'
    ui.!editlabel = DW_text_new('', 0)
    call DW_box_pack_start ui.!propbox, ui.!editlabel, auto, auto, grow, flat, 2
    ui.!editor = 0
    g = DW_groupbox_new(!VANTEL.!DW_VERT, 'Events')
    call DW_box_pack_start mid, g, 0, 0, grow, flat, 0
    ui.!events = DW_listbox_new(21, 0)
    call DW_box_pack_start g, ui.!events, 260, 90, grow, flat, 2
    row = DW_box_new(!VANTEL.!DW_HORZ)
    call DW_box_pack_start g, row, 0, 0, grow, flat, 0
    b = DW_button_new('Connect or open', 22)
    call DW_box_pack_start row, b, auto, auto, grow, flat, 2
    call DW_signal_connect b, !VANTEL.!DW_CLICKED_EVENT, 'ConnectSelected'
    b = DW_button_new('Disconnect', 23)
    call DW_box_pack_start row, b, auto, auto, grow, flat, 2
    call DW_signal_connect b, !VANTEL.!DW_CLICKED_EVENT, 'DisconnectSelected'

    /* the code of the open procedure, and what a run printed */
    right = DW_box_new(!VANTEL.!DW_VERT)
    g = DW_groupbox_new(!VANTEL.!DW_VERT, 'Code')
    call DW_box_pack_start right, g, 0, 0, grow, down, 0
    ui.!codetitle = DW_text_new('No procedure open', 0)
    call DW_box_pack_start g, ui.!codetitle, auto, auto, grow, flat, 2
    ui.!code = DW_mle_new(30)
    call DW_box_pack_start g, ui.!code, 360, 240, grow, down, 2
    call DW_mle_set_word_wrap ui.!code, 0
    g = DW_groupbox_new(!VANTEL.!DW_VERT, 'Run')
    call DW_box_pack_start right, g, 0, 0, grow, flat, 0
    ui.!output = DW_mle_new(31)
    call DW_box_pack_start g, ui.!output, 360, 100, grow, flat, 2
    call DW_mle_set_editable ui.!output, 0

    call DW_box_pack_start outer, left, 0, 0, grow, down, 2
    call DW_box_pack_start outer, mid, 0, 0, grow, down, 2
    call DW_box_pack_start outer, right, 0, 0, grow, down, 2
    ui.!status = DW_status_text_new('', 0)
    call DW_box_pack_start ui.!win, ui.!status, auto, auto, grow, flat, 0
    call DW_window_set_size ui.!win, 980, 620

    /* the preview: a window of its own, made once; its content is made
       again after every change */
    pv.!win = DW_window_new(!VANTEL.!DW_DESKTOP, 'Preview',,
        !VANTEL.!DW_FCF_TITLEBAR + !VANTEL.!DW_FCF_SIZEBORDER)
    call DW_signal_connect pv.!win, !VANTEL.!DW_DELETE_EVENT, 'KeepOpen'
    pv.!shown = 0
    pv.!made = ''
    return

/* Menu bar, title, items: an item is "Text=Procedure[:argument]" (~
   before the mnemonic, _ for a blank) or "-" for a separator */
Menu: procedure expose (glob)
    parse arg bar, title, items
    menu = DW_menu_new(0)
    do i = 1 to words(items)
        item = word(items, i)
        if item = '-' then do
            call DW_menu_append_item menu, !VANTEL.!DW_MENU_SEPARATOR, 0, 0, 1, 0, 0
            iterate
        end
        parse var item text '=' proc ':' extra
        h = DW_menu_append_item(menu, translate(text, ' ', '_'), 0, 0, 1, 0, 0)
        if extra = '' then call DW_signal_connect h, !VANTEL.!DW_CLICKED_EVENT, proc
        else call DW_signal_connect h, !VANTEL.!DW_CLICKED_EVENT, proc, extra
    end
    call DW_menu_append_item bar, title, 0, 0, 1, 0, menu
    return

KeepOpen: return 1

/* Shows the design again: everything, or only the title */
Refresh: procedure expose (glob)
    parse arg what
    title = 'Vantel designer -' Prop(des.!root, 'title')
    if st.!file \= '' then title = title '('st.!file')'
    if st.!dirty then title = title '*'
    call DW_window_set_text ui.!win, title
    if what = 'title' then return
    call FillTree
    call FillProps
    call FillEvents
    call OpenProc st.!proc
    call Preview
    call WriteRecovery
    call Status Describe(st.!selected)
    return

Status: procedure expose (glob)
    call DW_window_set_text ui.!status, arg(1)
    return

Describe: procedure expose (glob)
    parse arg id
    kind = des.id.!kind
    return kd.kind.!label Prop(id, 'name')

FillTree: procedure expose (glob)
    call DW_tree_clear ui.!tree
    all = Subtree(des.!root)
    item. = 0
    do i = 1 to words(all)
        id = word(all, i)
        parent = des.id.!parent
        item.id = DW_tree_insert(ui.!tree, Describe(id), 0, item.parent, id)
    end
    do i = 1 to words(all)
        id = word(all, i)
        if des.id.!kids \= '' then call DW_tree_item_expand ui.!tree, item.id
    end
    id = st.!selected
    call DW_tree_item_select ui.!tree, item.id
    return

/* the properties an item shows: a split bar's panes are not packed */
PropNames: procedure expose (glob)
    parse arg id
    kind = des.id.!kind
    props = kd.kind.!props
    parent = des.id.!parent
    if des.parent.!kind = 'splitbar' then do
        at = wordpos('width', props)
        if at > 0 then props = delword(props, at, 6)
    end
    return props

FillProps: procedure expose (glob)
    id = st.!selected
    call DW_listbox_clear ui.!props
    names = PropNames(id)
    at = wordpos(st.!prop, names)
    if at = 0 then do
        at = 1
        st.!prop = word(names, 1)
    end
    do i = 1 to words(names)
        pn = word(names, i)
        call DW_listbox_append ui.!props, pn '=' des.id.!p.pn
    end
    call DW_listbox_select ui.!props, at - 1, 1
    call MakeEditor
    return

FillEvents: procedure expose (glob)
    id = st.!selected
    kind = des.id.!kind
    call DW_listbox_clear ui.!events
    list = ev.!on.kind
    do i = 1 to words(list)
        e = word(list, i)
        line = e
        if des.id.!ev.e \= '' then line = e '->' des.id.!ev.e
        call DW_listbox_append ui.!events, line
    end
    if list \= '' then call DW_listbox_select ui.!events, 0, 1
    return

/* The editor of the chosen property, made for its kind of value */
MakeEditor: procedure expose (glob)
    id = st.!selected
    pn = st.!prop
    editor = pd.pn.!editor
    value = des.id.!p.pn
    if ui.!editor \= 0 then call DW_window_destroy ui.!editor
    ui.!editor = DW_box_new(!VANTEL.!DW_VERT)
    call DW_window_set_text ui.!editlabel, pn':' pd.pn.!what
    ui.!value = 0
    ui.!flag. = 0
    select
        when editor = 'bool' then do
            ui.!value = DW_checkbox_new(pd.pn.!what, 40)
            call DW_checkbox_set ui.!value, value
            call DW_signal_connect ui.!value, !VANTEL.!DW_CLICKED_EVENT, 'ApplyValue'
            call DW_box_pack_start ui.!editor, ui.!value, -1, -1, 1, 0, 2
        end
        when editor = 'number' then do
            ui.!value = DW_spinbutton_new(value, 40)
            call DW_spinbutton_set_limits ui.!value, 100000, -1
            call DW_spinbutton_set_pos ui.!value, value
            call DW_signal_connect ui.!value, !VANTEL.!DW_VALUE_CHANGED_EVENT, 'ApplyValue'
            call DW_box_pack_start ui.!editor, ui.!value, -1, -1, 1, 0, 2
        end
        when editor = 'orient' | editor = 'tabs' then do
            choices = 'vertical horizontal'
            if editor = 'tabs' then choices = 'top bottom'
            ui.!value = DW_listbox_new(40, 0)
            do i = 1 to 2
                call DW_listbox_append ui.!value, word(choices, i)
            end
            call DW_listbox_select ui.!value, max(0, wordpos(value, choices) - 1), 1
            call DW_signal_connect ui.!value, !VANTEL.!DW_LIST_SELECT_EVENT, 'ApplyValue'
            call DW_box_pack_start ui.!editor, ui.!value, -1, 44, 1, 0, 2
        end
        when editor = 'flags' then do
            names = pd.!flagnames
            row = DW_box_new(!VANTEL.!DW_HORZ)
            do i = 1 to words(names)
                f = word(names, i)
                ui.!flag.i = DW_checkbox_new(f, 40 + i)
                call DW_checkbox_set ui.!flag.i, wordpos(f, value) > 0
                call DW_signal_connect ui.!flag.i, !VANTEL.!DW_CLICKED_EVENT, 'ApplyValue'
                if i = 5 then do
                    call DW_box_pack_start ui.!editor, row, 0, 0, 1, 0, 0
                    row = DW_box_new(!VANTEL.!DW_HORZ)
                end
                call DW_box_pack_start row, ui.!flag.i, -1, -1, 0, 0, 2
            end
            call DW_box_pack_start ui.!editor, row, 0, 0, 1, 0, 0
        end
        otherwise do
            /* a text: Enter keeps it; colours and fonts have a chooser too */
            row = DW_box_new(!VANTEL.!DW_HORZ)
            ui.!value = DW_entryfield_new(value, 40)
            call DW_box_pack_start row, ui.!value, -1, -1, 1, 0, 2
            call DW_signal_connect ui.!value, !VANTEL.!DW_KEY_PRESS_EVENT, 'OnValueKey'
            b = DW_button_new('Set', 48)
            call DW_signal_connect b, !VANTEL.!DW_CLICKED_EVENT, 'ApplyValue'
            call DW_box_pack_start row, b, -1, -1, 0, 0, 2
            if editor = 'colour' | editor = 'font' then do
                b = DW_button_new('C~hoose...', 49)
                call DW_signal_connect b, !VANTEL.!DW_CLICKED_EVENT, 'ChooseValue', editor
                call DW_box_pack_start row, b, -1, -1, 0, 0, 2
            end
            call DW_box_pack_start ui.!editor, row, 0, 0, 1, 0, 0
        end
    end
    call DW_box_pack_at_index ui.!propbox, ui.!editor, 2, 0, 0, 1, 0, 0
    return

/* The preview: the window made by the statements of the build procedure */
Preview: procedure expose (glob)
    /* what the last preview made goes first */
    made = pv.!made
    do i = 1 to words(made)
        call DW_window_destroy word(made, i)
    end
    pv.!made = ''
    code = BuildLines('pv', 0)
    problem = RunPreview(code)
    if problem \= '' then call Status 'The preview stopped:' problem
    /* its top-level items, destroyed before the next preview */
    root = des.!root
    kids = des.root.!kids
    do i = 1 to words(kids)
        k = word(kids, i)
        if des.k.!kind = 'timer' then iterate
        /* (the statements' tails are upper case, as symbols are) */
        n = translate(Prop(k, 'name'))
        if pv.n \= '' then pv.!made = pv.!made pv.n
    end
    call DW_window_set_text pv.!win, 'Preview -' Prop(root, 'title')
    call PreviewDrag
    if \pv.!shown then do
        call DW_window_set_size pv.!win, max(200, Prop(root, 'width')), max(150, Prop(root, 'height'))
        call DW_window_show pv.!win
        call DW_window_set_focus ui.!tree
        pv.!shown = 1
    end
    return

/* Drag and drop in the preview, made of the mouse events every control
   raises: the left button pressed on a control and let go over another
   item moves the control there (into a box that has room, else beside
   the item, before or after it by the half the pointer is over); let go
   where it was pressed, it only selects the control.  The press is used
   up, so the preview's controls do not act on it. */
PreviewDrag: procedure expose (glob)
    all = Subtree(des.!root)
    do i = 2 to words(all)
        id = word(all, i)
        kind = des.id.!kind
        if kd.kind.!holds \= 'none' | kind = 'timer' then iterate
        n = translate(Prop(id, 'name'))
        if \datatype(pv.n, 'W') then iterate
        call DW_signal_connect pv.n, !VANTEL.!DW_BUTTON_PRESS_EVENT, 'OnPreviewPress', id
        call DW_signal_connect pv.n, !VANTEL.!DW_BUTTON_RELEASE_EVENT, 'OnPreviewRelease', id
    end
    return

OnPreviewPress: procedure expose (glob)
    parse arg window, x, y, button, id
    if button \= 1 then return 0
    st.!drag = id
    return 1

OnPreviewRelease: procedure expose (glob)
    parse arg window, x, y, button, id
    if button \= 1 | st.!drag \= id then return 0
    st.!drag = ''
    /* where the button went up, in the preview window (the control's
       own coordinates plus its place in the window) */
    parse value DW_window_get_pos_size(window) with wx wy . .
    px = wx + x
    py = wy + y
    target = PreviewItemAt(px, py)
    if target = '' | target = id then do
        call SyncCode
        st.!selected = id
        call Refresh
        return 1
    end
    call DropOn id, target, px, py
    return 1

/* the innermost item of the preview whose area holds the point, or "" */
PreviewItemAt: procedure expose (glob)
    parse arg px, py
    found = ''
    all = Subtree(des.!root)
    do i = 2 to words(all)
        id = word(all, i)
        if wordpos(des.id.!kind, 'timer menubar menuitem page') > 0 then iterate
        n = translate(Prop(id, 'name'))
        if \datatype(pv.n, 'W') then iterate
        parse value DW_window_get_pos_size(pv.n) with x y w h
        if w > 0 & h > 0 & px >= x & px < x + w & py >= y & py < y + h then found = id
    end
    return found

/* DropOn(item, target, x, y): moves the item where it was let go over
   the target: into a box that has room for it (at its end), else beside
   the target in the target's box (before it when the point is in the
   first half along that box's direction) */
DropOn: procedure expose (glob)
    parse arg id, target, px, py
    if wordpos(target, Subtree(id)) > 0 then return 0
    tkind = Kind(target)
    if kd.tkind.!holds \= 'none' & Fits(Kind(id), target) then do
        call Change
        call Unlink id
        call PlaceAfter id, target
    end
    else do
        parent = Parent(target)
        if parent \= Parent(id) & \Fits(Kind(id), parent) then do
            call Status Describe(id) 'cannot go into' Describe(parent)
            return 0
        end
        n = translate(Prop(target, 'name'))
        parse value DW_window_get_pos_size(pv.n) with x y w h
        pkind = Kind(parent)
        across = pkind = 'hbox' | Prop(parent, 'orient') = 'horizontal'
        if across then before = px < x + w / 2
        else before = py < y + h / 2
        call Change
        call Unlink id
        kids = des.parent.!kids
        at = wordpos(target, kids)
        if \before then at = at + 1
        des.parent.!kids = space(subword(kids, 1, at - 1) id subword(kids, at))
        des.id.!parent = parent
    end
    st.!selected = id
    call Refresh
    call Status 'Moved' Describe(id)
    return 1

/* runs the preview's statements, as the build procedure would; "" when
   they ran, else what stopped them */
RunPreview: procedure expose pv. !VANTEL.
    signal on syntax name PreviewFailed
    parse arg !code
    do while !code \== ''
        parse var !code !line '0a'x !code
        interpret !line
    end
    return ''
PreviewFailed:
    return errortext(rc)

/* ================================================================ */
/* Events of the designer's window                                   */
/* ================================================================ */
OnTreeSelect: procedure expose (glob)
    parse arg window, item, title, data
    if data = '' | Kind(data) = '' | data = st.!selected then return 0
    call SyncCode
    st.!selected = data
    call FillProps
    call FillEvents
    call Status Describe(data)
    return 0

OnPropSelect: procedure expose (glob)
    parse arg window, index
    names = PropNames(st.!selected)
    pn = word(names, index + 1)
    if pn = '' | pn = st.!prop then return 0
    st.!prop = pn
    call MakeEditor
    return 0

OnValueKey: procedure expose (glob)
    parse arg window, ch, vk, state
    if vk = !VANTEL.!DW_VK_RETURN then do
        call ApplyValue
        return 1
    end
    return 0

/* the editor's value into the design */
ApplyValue: procedure expose (glob)
    id = st.!selected
    pn = st.!prop
    editor = pd.pn.!editor
    select
        when editor = 'bool' then value = DW_checkbox_get(ui.!value)
        when editor = 'number' then value = DW_spinbutton_get_pos(ui.!value)
        when editor = 'orient' | editor = 'tabs' then do
            choices = 'vertical horizontal'
            if editor = 'tabs' then choices = 'top bottom'
            value = word(choices, DW_listbox_selected(ui.!value) + 1)
        end
        when editor = 'flags' then do
            value = ''
            names = pd.!flagnames
            do i = 1 to words(names)
                if DW_checkbox_get(ui.!flag.i) then value = value word(names, i)
            end
            value = strip(value)
        end
        otherwise value = DW_window_get_text(ui.!value)
    end
    if value == des.id.!p.pn then return 0
    problem = BadValue(id, pn, value)
    if problem \= '' then do
        call Status problem
        return 0
    end
    call Change
    des.id.!p.pn = value
    /* the list line, the tree's text and the preview; the editor stays */
    at = wordpos(pn, PropNames(id))
    call DW_listbox_set_text ui.!props, at - 1, pn '=' value
    call FillTree
    call Preview
    call WriteRecovery
    call Refresh 'title'
    call Status pn 'of' Prop(id, 'name') 'is now' value
    return 0

/* what is wrong with a value ("" when nothing) */
BadValue: procedure expose (glob)
    parse arg id, pn, value
    select
        when pn = 'name' then do
            if value = '' | verify(left(value, 1), 'abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ') > 0,
                | verify(value, 'abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_') > 0 then
                return 'A name is a letter, then letters, digits and _'
            if NameTaken(value, id) then return 'Another item is named' value
        end
        when pd.pn.!editor = 'number' & \datatype(value, 'W') then return pn 'is a whole number'
        when pn = 'colour' & value \= '' then do
            if words(value) > 2 then return 'colour: a foreground and perhaps a background colour number'
            do i = 1 to words(value)
                if \datatype(word(value, i), 'W') then return 'colour: colour numbers (DW_CLR_ values or DW_rgb results)'
            end
        end
        otherwise nop
    end
    return ''

ChooseValue: procedure expose (glob)
    parse arg window, what
    current = DW_window_get_text(ui.!value)
    if what = 'colour' then do
        chosen = DW_color_choose(word(current 0, 1))
        if word(current, 2) \= '' then chosen = chosen word(current, 2)
    end
    else chosen = DW_font_choose(current)
    if chosen = '' then return 0
    call DW_window_set_text ui.!value, chosen
    call ApplyValue
    return 0

/* the chosen event: connected to its procedure (made when new), which the
   code pane opens */
ConnectSelected: procedure expose (glob)
    id = st.!selected
    kind = des.id.!kind
    at = DW_listbox_selected(ui.!events)
    e = word(ev.!on.kind, at + 1)
    if e = '' then do
        call Status 'A' kd.kind.!label 'raises no events'
        return 0
    end
    if des.id.!ev.e = '' then do
        call Change
        call Connect id, e
        call FillEvents
        call DW_listbox_select ui.!events, at, 1
        call Preview
        call WriteRecovery
        call Refresh 'title'
    end
    call OpenProc des.id.!ev.e
    call DW_window_set_focus ui.!code
    return 0

DisconnectSelected: procedure expose (glob)
    id = st.!selected
    kind = des.id.!kind
    e = word(ev.!on.kind, DW_listbox_selected(ui.!events) + 1)
    if e = '' | des.id.!ev.e = '' then return 0
    call Change
    /* the procedure's code stays in the program */
    call Disconnect id, e
    call Refresh
    return 0

/* shows a procedure in the code pane, with the cursor after its first
   lines (its label and its arguments) */
OpenProc: procedure expose (glob)
    parse arg proc
    if proc \= st.!proc then call SyncCode
    up = translate(proc)
    if proc = '' | code.!t.up == '' then do
        st.!proc = ''
        call DW_mle_delete ui.!code
        call DW_window_set_text ui.!codetitle, 'No procedure open'
        return
    end
    st.!proc = proc
    text = code.!t.up
    call DW_mle_delete ui.!code
    call DW_mle_import ui.!code, text || '0a'x, 0
    call DW_window_set_text ui.!codetitle, 'Procedure' proc
    cursor = 0
    do i = 1 to 2
        at = pos('0a'x, text, cursor + 1)
        if at = 0 then leave
        if i = 2 & pos('parse arg', substr(text, cursor + 1, at - cursor)) = 0 then leave
        cursor = at
    end
    call DW_mle_set_cursor ui.!code, cursor
    return

GoTree:
    call DW_window_set_focus ui.!tree
    return 0
GoProps:
    call DW_window_set_focus ui.!props
    return 0
GoEvents:
    call DW_window_set_focus ui.!events
    return 0
GoCode:
    call DW_window_set_focus ui.!code
    return 0
GoValue:
    if ui.!value \= 0 then call DW_window_set_focus ui.!value
    else if ui.!flag.1 \= 0 then call DW_window_set_focus ui.!flag.1
    return 0

/* ================================================================ */
/* Adding, moving, cutting and pasting items                         */
/* ================================================================ */
/* Add(window, kind): a new item into the selected box when it fits there,
   else after the selected item */
Add: procedure expose (glob)
    parse arg window, kind
    sel = st.!selected
    select
        when kind = 'menubar' | kind = 'timer' then do
            where = des.!root
            after = ''
        end
        when kind = 'menuitem' & wordpos(Kind(sel), 'menubar menuitem') = 0 then do
            where = ChildOfKind(des.!root, 'menubar')
            after = ''
            if where = 0 then do
                call Status 'Add a menu bar first'
                return 0
            end
        end
        when Fits(kind, sel) then do
            where = sel
            after = ''
        end
        when Fits(kind, Parent(sel)) then do
            where = Parent(sel)
            after = sel
        end
        otherwise do
            call Status 'A' kd.kind.!label 'cannot go into' Describe(sel) 'nor after it'
            return 0
        end
    end
    if \Fits(kind, where) then do
        call Status 'A' kd.kind.!label 'cannot go into' Describe(where)
        return 0
    end
    call Change
    id = NewItem(kind, where, after)
    if kind = 'timer' then call Connect id, 'TICK'
    st.!selected = id
    call Refresh
    call Status 'Added' Describe(id)
    return 0

Delete: procedure expose (glob)
    sel = st.!selected
    if sel = des.!root then do
        call Status 'The window itself stays'
        return 0
    end
    call Change
    parent = Parent(sel)
    call RemoveItem sel
    st.!selected = parent
    call Refresh
    return 0

Copy: procedure expose (glob)
    sel = st.!selected
    if sel = des.!root then return 0
    st.!clip = DesignLines(sel)
    call Status 'Copied' Describe(sel)
    return 0

Cut: procedure expose (glob)
    if st.!selected = des.!root then return 0
    call Copy
    call Delete
    return 0

/* the copied items again, with new ids and names that are free; after
   the selected item, or into it when it is a box they fit */
Paste: procedure expose (glob)
    if st.!clip = '' then return 0
    text = st.!clip
    parse var text . kind .
    sel = st.!selected
    where = sel
    after = ''
    if \Fits(kind, sel) then do
        where = Parent(sel)
        after = sel
    end
    if \Fits(kind, where) then do
        call Status 'The copied' kd.kind.!label 'cannot go here'
        return 0
    end
    call Change
    map. = ''
    top = ''
    do while text \== ''
        parse var text line '0a'x text
        parse var line old kind parent rest
        new = des.!next
        des.!next = new + 1
        if top = '' then top = new
        des.new.!kind = kind
        des.new.!kids = ''
        des.new.!events = ''
        map.old = new
        /* the properties, read as the design block reads them */
        one = ParsePairs(rest)
        do while one \= ''
            parse var one pn '00'x value '00'x one
            if left(pn, 3) \= 'on.' then des.new.!p.pn = value
        end
        if new = top then call PlaceAfter new, where, after
        else call PlaceAfter new, map.parent
        name = Prop(new, 'name')
        if NameTaken(name, new) then call SetProp new, 'name', FreeName(kd.kind.!prefix)
    end
    st.!selected = top
    call Refresh
    call Status 'Pasted' Describe(top)
    return 0

MoveUp: procedure expose (glob)
    return MoveBy(-1)
MoveDown: procedure expose (glob)
    return MoveBy(1)

MoveBy: procedure expose (glob)
    parse arg step
    sel = st.!selected
    parent = Parent(sel)
    if parent = 0 then return 0
    kids = des.parent.!kids
    at = wordpos(sel, kids)
    to = at + step
    if to < 1 | to > words(kids) then return 0
    call Change
    other = word(kids, to)
    kids = subword(kids, 1, min(at, to) - 1) word(kids, max(at, to)) word(kids, min(at, to)) subword(kids, max(at, to) + 1)
    des.parent.!kids = space(kids)
    call Refresh
    call Status 'Moved' Describe(sel)
    return 0

/* into the box before it, at that box's end */
MoveInto: procedure expose (glob)
    sel = st.!selected
    parent = Parent(sel)
    if parent = 0 then return 0
    kids = des.parent.!kids
    at = wordpos(sel, kids)
    if at < 2 then return 0
    box = word(kids, at - 1)
    if \Fits(Kind(sel), box) then do
        call Status Describe(sel) 'cannot go into' Describe(box)
        return 0
    end
    call Change
    call Unlink sel
    call PlaceAfter sel, box
    call Refresh
    return 0

/* out of its box, after it */
MoveOut: procedure expose (glob)
    sel = st.!selected
    parent = Parent(sel)
    if parent = 0 then return 0
    grand = Parent(parent)
    if grand = 0 then return 0
    if \Fits(Kind(sel), grand) then do
        call Status Describe(sel) 'cannot go into' Describe(grand)
        return 0
    end
    call Change
    call Unlink sel
    call PlaceAfter sel, grand, parent
    call Refresh
    return 0

/* ================================================================ */
/* File commands                                                     */
/* ================================================================ */
/* 1 when the work may be dropped: saved, or the user said so */
MayDrop: procedure expose (glob)
    call SyncCode
    if \st.!dirty then return 1
    answer = DW_messagebox('Vantel designer', !VANTEL.!DW_MB_YESNOCANCEL + !VANTEL.!DW_MB_QUESTION,,
        'The design has changes that are not saved.  Save them?')
    if answer = !VANTEL.!DW_MB_RETURN_CANCEL then return 0
    if answer = !VANTEL.!DW_MB_RETURN_YES then return Save() = 1
    call RemoveRecovery
    return 1

New: procedure expose (glob)
    if \MayDrop() then return 0
    call NewDesign
    st.!file = ''
    st.!undo.0 = 0
    st.!redo.0 = 0
    call Refresh
    return 0

Open: procedure expose (glob)
    if \MayDrop() then return 0
    file = DW_file_browse('Open a program of the designer', '', 'rex', !VANTEL.!DW_FILE_OPEN)
    if file = '' then return 0
    call LoadFile file
    call Refresh
    return 0

/* 1 when saved */
Save: procedure expose (glob)
    if st.!file = '' then return SaveAs()
    return SaveTo(st.!file)

SaveAs: procedure expose (glob)
    file = DW_file_browse('Save the program', st.!file, 'rex', !VANTEL.!DW_FILE_SAVE)
    if file = '' then return 0
    st.!segs.0 = 0
    if st.!file \= '' then do
        /* the regions and kept text of the old file go to the new one */
        text = charin(st.!file, 1, chars(st.!file))
        call stream st.!file, 'c', 'close'
        keep = Snapshot()
        call ParseProgram text
        call Restore keep
    end
    return SaveTo(file)

/* Run: the program as it stands, in a child vantel; what it prints shows
   in the Run pane, then its exit status */
Run: procedure expose (glob)
    if st.!running then do
        call Status 'The program is still running'
        return 0
    end
    call SyncCode
    address system 'mktemp -d' with output stem tmp.
    dir = tmp.1
    name = Prop(des.!root, 'name')
    prog = dir'/'name'.rex'
    if \WriteFile(prog, ProgramText()) then return 0
    st.!rundir = dir
    st.!runlog = dir'/output'
    st.!runstatus = dir'/status'
    st.!runat = 1
    st.!running = 1
    call DW_mle_delete ui.!output
    exe = value('VANTEL', , 'ENVIRONMENT')
    if exe = '' then exe = '"$(readlink /proc/$PPID/exe)"'
    else exe = Sh(exe)
    address system 'exe='exe'; ( "$exe"' Sh(prog) '>'Sh(st.!runlog) '2>&1 </dev/null; echo $? >'Sh(st.!runstatus'.new')';',
        'mv' Sh(st.!runstatus'.new') Sh(st.!runstatus) ') >/dev/null 2>&1 </dev/null &'
    call DW_timer_connect 100, 'RunTick'
    call Status 'Running' prog
    say 'Running' prog
    return 0

/* shows what the running program printed; ends when it has ended */
RunTick: procedure expose (glob)
    log = st.!runlog
    done = stream(st.!runstatus, 'c', 'query exists') \= ''
    size = stream(log, 'c', 'query size')
    if datatype(size, 'W') then if size >= st.!runat then do
        text = charin(log, st.!runat, size - st.!runat + 1)
        call stream log, 'c', 'close'
        st.!runat = st.!runat + length(text)
        call DW_mle_import ui.!output, text, word(DW_mle_get_size(ui.!output), 1)
    end
    if \done then return 1
    status = linein(st.!runstatus)
    call stream st.!runstatus, 'c', 'close'
    call DW_mle_import ui.!output, 'The program ended with status' status || '0a'x, word(DW_mle_get_size(ui.!output), 1)
    address system 'rm -rf --' Sh(st.!rundir)
    st.!running = 0
    call Status 'The program ended with status' status
    say 'Run ended with status' status
    return 0

OnQuit: procedure expose (glob)
    if \MayDrop() then return 1
    call DW_main_quit
    return 1
