/* Packing: at the start, the end and an index; initial sizes, automatic
   sizing, expansion and padding; unpacking by item and by index. */
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'Packing', 0)
call DW_window_set_pos_size w, 0, 0, 400, 300
outer = DW_box_new(!VANTEL.!DW_VERT)
call DW_box_pack_start w, outer, 0, 0, 1, 1, 0

/* a column: A and C at the start, B put between them, E at the end */
col = DW_box_new(!VANTEL.!DW_VERT)
call DW_box_pack_start outer, col, 0, 0, 1, 1, 0
a = DW_button_new('A', 1); b = DW_button_new('B', 2)
c = DW_button_new('C', 3); e = DW_button_new('E', 5)
call DW_box_pack_start col, a, 100, 40, 0, 0, 0
call DW_box_pack_start col, c, 100, 30, 0, 0, 0
say 'at_index:' '"'DW_box_pack_at_index(col, b, 1, 100, 30, 0, 0, 0)'"'
call DW_box_pack_end col, e, 100, 30, 0, 0, 0

/* a row: fixed size with pad, an automatic size, an expanding item */
row = DW_box_new(!VANTEL.!DW_HORZ)
call DW_box_pack_start outer, row, 0, 40, 1, 0, 0
fixed = DW_button_new('Fixed', 10)
auto = DW_button_new('Automatic size', 11)
grow = DW_button_new('Grows', 12)
call DW_box_pack_start row, fixed, 90, 40, 0, 0, 5
call DW_box_pack_start row, auto, !VANTEL.!DW_SIZE_AUTO, !VANTEL.!DW_SIZE_AUTO, 0, 0, 0
call DW_box_pack_start row, grow, 10, 30, 1, 0, 0
call DW_window_show w
call DW_main_sleep 400

say 'order:' order(a b c e)
say 'fixed:' size(a) size(fixed) '/ pad:' word(DW_window_get_pos_size(fixed), 1)
parse value DW_window_get_preferred_size(auto) with pw ph
say 'auto:' (word(size(auto), 1) >= pw)
/* the expanding item takes what the others (and the pad on both sides) leave */
say 'grows:' (word(size(grow), 1) = word(size(row), 1) - 100 - word(size(auto), 1))

/* unpacking: by index (C, at index 2) and by item (A) */
say 'unpack_at_index:' '"'DW_box_unpack_at_index(col, 2)'"'
say 'unpack:' '"'DW_box_unpack(a)'"'
call DW_main_sleep 200
say 'after unpack:' order(b e)
/* an unpacked item can be packed again */
call DW_box_pack_at_index col, a, 0, 100, 30, 0, 0, 0
call DW_box_pack_at_index col, c, 99, 100, 30, 0, 0, 0
call DW_main_sleep 200
say 'packed again:' order(a b c e)

/* unpacking what is not packed, or a bad index, changes nothing */
say 'nothing:' '"'DW_box_unpack(DW_button_new('Loose', 0)) || DW_box_unpack_at_index(col, 10),
               || DW_box_unpack_at_index(col, -1) || DW_box_unpack(999999)'"'
say 'bad box:' '"'DW_box_pack_start(999999, DW_button_new('x', 0), 1, 1, 0, 0, 0),
               || DW_box_pack_start(col, 999999, 1, 1, 0, 0, 0)'"'

/* an omitted expand flag is 0; six arguments are too few */
col2 = DW_box_new(!VANTEL.!DW_VERT)
call DW_box_pack_start outer, col2, 0, 0, 1, 1, 0
g = DW_button_new('G', 7); f = DW_button_new('F', 6)
call DW_box_pack_start col2, g, 100, 40, 0, 0, 0
call DW_box_pack_start col2, f, 100, 40, , 0, 0
call DW_main_sleep 200
say 'omitted expand:' order(f g) size(f)
say 'six:' try('DW_box_pack_start(col, a, 1, 1, 0, 0)')
say 'bad pad:' try('DW_box_pack_end(col, a, 1, 1, 0, 0, "p")')
say 'bad index:' try('DW_box_pack_at_index(col, a, "1.5", 1, 1, 0, 0, 0)')
say 'unpack count:' try('DW_box_unpack_at_index(col)')
exit 0

/* the handles in top-to-bottom order */
order: procedure
    parse arg list
    sorted = ''
    do i = 1 to words(list)
        h = word(list, i)
        y.h = word(DW_window_get_pos_size(h), 2)
    end
    do while list \= ''
        best = word(list, 1)
        do i = 2 to words(list)
            h = word(list, i)
            if y.h < y.best then best = h
        end
        sorted = sorted letter(best)
        list = delword(list, wordpos(best, list), 1)
    end
    return strip(sorted)

letter: return DW_window_get_text(arg(1))

size: return subword(DW_window_get_pos_size(arg(1)), 3)
/*== expect
include: try
stdout:
at_index: ""
order: A B C E
fixed: 100 40 90 40 / pad: 5
auto: 1
grows: 1
unpack_at_index: ""
unpack: ""
after unpack: B E
packed again: A B C E
nothing: ""
bad box: ""
omitted expand: G F 100 40
six: error 40
bad pad: error 40
bad index: error 40
unpack count: error 40
stderr:
>>>> Calling DW_BOX_PACK_START(*ERROR* Not enough parameters in call to "DW_BOX_PACK_START". Minimum 7
) from thread 0
>>>> Calling DW_BOX_PACK_END(*ERROR* Invalid "int" value of "p" in call to "DW_BOX_PACK_END".
) from thread 0
>>>> Calling DW_BOX_PACK_END(*ERROR* Invalid number for argument 7.) from thread 0
>>>> Calling DW_BOX_PACK_AT_INDEX(*ERROR* Invalid "int" value of "1.5" in call to "DW_BOX_PACK_AT_INDEX".
) from thread 0
>>>> Calling DW_BOX_PACK_AT_INDEX(*ERROR* Invalid number for argument 3.) from thread 0
>>>> Calling DW_BOX_UNPACK_AT_INDEX(*ERROR* Not enough parameters in call to "DW_BOX_UNPACK_AT_INDEX". Minimum 2
) from thread 0
==*/
