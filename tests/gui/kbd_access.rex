/* Working controls from the keyboard alone, with real keys: a text
   label's mnemonic ("~") focuses the control it is linked to; Ctrl+PageDown
   and Ctrl+PageUp switch a notebook's pages from a slider and from a
   multi-line edit (which use those keys themselves) and wrap at the ends;
   Shift+F10 and the Menu key raise the context event in a container, a
   tree and a list box at the row under the cursor, with that row's title
   and data and a screen point inside the view (a list box's right click
   too). */
call DW_init
settle_time = 0.15
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'kbd_access', !VANTEL.!DW_FCF_TITLEBAR + !VANTEL.!DW_FCF_SIZEBORDER)
nb = DW_notebook_new(1, 1)
call DW_box_pack_start w, nb, 0, 0, 1, 1, 0
p1 = DW_notebook_page_new(nb, 0, 0); p2 = DW_notebook_page_new(nb, 0, 0); p3 = DW_notebook_page_new(nb, 0, 0)
b1 = DW_box_new(!VANTEL.!DW_VERT); b2 = DW_box_new(!VANTEL.!DW_HORZ); b3 = DW_box_new(!VANTEL.!DW_VERT)
call DW_notebook_pack nb, p1, b1; call DW_notebook_pack nb, p2, b2; call DW_notebook_pack nb, p3, b3
label = DW_text_new('~Name:', 0)
entry = DW_entryfield_new('', 10)
slider = DW_slider_new(!VANTEL.!DW_HORZ, 10, 11)
mle = DW_mle_new(12)
call DW_box_pack_start b1, label, 0, 20, 1, 0, 0
call DW_box_pack_start b1, entry, 0, 25, 1, 0, 0
call DW_box_pack_start b1, slider, 0, 25, 1, 0, 0
call DW_box_pack_start b1, mle, 0, 60, 1, 1, 0
say 'link:' DW_text_set_label_for(label, entry)
cont = DW_container_new(20, !VANTEL.!DW_SINGLE_SELECTION)
f.0 = 1; f.1 = !VANTEL.!DW_CFA_STRING; t.0 = 1; t.1 = 'Name'
call DW_container_setup cont, 'f.', 't.'
blk = DW_container_alloc(cont, 3)
do i = 0 to 2
    call DW_container_set_item cont, blk, 0, i, 'Row' i
    call DW_container_set_row_title blk, i, 'row' i
end
call DW_container_insert cont, blk, 3
tree = DW_tree_new(21)
node = DW_tree_insert(tree, 'Fruit', 0, 0, 'data-fruit')
call DW_tree_insert tree, 'Apple', 0, node, 'data-apple'
call DW_box_pack_start b2, cont, 200, 150, 1, 1, 0
call DW_box_pack_start b2, tree, 200, 150, 1, 1, 0
list = DW_listbox_new(22, 0)
call DW_listbox_append list, 'First'
call DW_listbox_append list, 'Second'
call DW_box_pack_start b2, list, 100, 150, 1, 1, 0
call DW_signal_connect list, !VANTEL.!DW_ITEM_CONTEXT_EVENT, 'oncontext', 'list box'
call DW_box_pack_start b3, DW_button_new('Third', 30), 0, 30, 1, 0, 0
call DW_signal_connect cont, !VANTEL.!DW_ITEM_CONTEXT_EVENT, 'oncontext', 'container'
call DW_signal_connect tree, !VANTEL.!DW_ITEM_CONTEXT_EVENT, 'oncontext', 'tree'
call DW_window_set_pos_size w, 0, 0, 540, 260
call DW_window_show w
call mapped 'kbd_access'
'"$VINPUT" focus "^kbd_access$"'
call settle

call key 'alt+n'
'"$VINPUT" type abc'
call settle
say 'mnemonic typed into the entry:' DW_window_get_text(entry)

/* texts come back as written, with or without a mnemonic, made so or set */
texts = '~Name:|~/docs|backup~|snake_case ~x|Two ~marks ~here'
do while texts \= ''
    parse var texts text '|' texts
    t = DW_text_new(text, 0)
    call DW_window_set_text label, text
    say 'text ['text']: made' (DW_window_get_text(t) == text) 'set' (DW_window_get_text(label) == text)
    call DW_window_destroy t
end
call DW_window_set_text label, 'E~ntry:'
call DW_window_set_text entry, ''
call key 'alt+n'
'"$VINPUT" type de'
call settle
say 'new mnemonic typed into the entry:' DW_window_get_text(entry)

/* a table: the control that has the focus, the keys, the page after */
steps = 'slider ctrl+Next|slider ctrl+Prior|mle ctrl+Next|mle ctrl+Prior|mle ctrl+Prior|button ctrl+Next'
pages = p1 p2 p3
do while steps \= ''
    parse var steps ctl keys '|' steps
    if ctl \= 'button' then call DW_window_set_focus value(ctl)
    call settle
    call key keys
    shown = wordpos(DW_notebook_page_get(nb), pages)
    say ctl keys '-> page' shown
    if ctl = 'mle' then say '  edit text: ['c2x(DW_mle_export(mle, 0, 10))']'
end

/* the page with the views */
call DW_notebook_page_set nb, p2
call settle
call DW_window_set_focus cont
call key 'Down'
call key 'Down'
call key 'shift+F10'
call DW_window_set_focus tree
call key 'Down'
call key 'Menu'
call DW_window_set_focus list
call key 'Down'
call key 'Down'
call key 'shift+F10'
/* the right click on the first row */
parse value DW_window_get_pos_size(list) with lx ly . .
call DW_listbox_select list, 1, 0
'"$VINPUT" move-in "^kbd_access$"' lx + 20 ly + 8 'click 3'
call settle
exit 0

oncontext: procedure expose w
    parse arg win, title, x, y, data
    parse value DW_window_get_pos_size(win) with vx vy vw vh
    parse value DW_window_get_pos_size(w) with wx wy . .
    x = x - wx; y = y - wy
    inside = x >= vx & x < vx + vw & y >= vy & y < vy + vh
    say 'context' arg(6)':' title '['data'] point in the view:' inside
    return 0
/*== expect
include: xinput events
stdout:
link: 0
mnemonic typed into the entry: abc
text [~Name:]: made 1 set 1
text [~/docs]: made 1 set 1
text [backup~]: made 1 set 1
text [snake_case ~x]: made 1 set 1
text [Two ~marks ~here]: made 1 set 1
new mnemonic typed into the entry: de
slider ctrl+Next -> page 2
slider ctrl+Prior -> page 1
mle ctrl+Next -> page 2
  edit text: []
mle ctrl+Prior -> page 1
  edit text: []
mle ctrl+Prior -> page 3
  edit text: []
button ctrl+Next -> page 1
context container: row 2 [row 2] point in the view: 1
context tree: Fruit [data-fruit] point in the view: 1
context list box: Second [Second] point in the view: 1
context list box: First [First] point in the view: 1
==*/
