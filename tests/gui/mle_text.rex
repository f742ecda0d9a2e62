/* MLE text round trips with multi-byte UTF-8: positions count characters,
   sizes count bytes.  Import returns the position after the text; export
   and delete take their defaults from the size; search finds with or
   without case and returns the position after the match (0: none).
   Positions out of range, bad handles, empty and huge texts. */
say 'before init:' DW_mle_new(1) DW_mle_import(256, 'x', 0) DW_mle_get_size(256) '"'DW_mle_export(256)'"'
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'MLE', 0)
call DW_window_set_pos_size w, 0, 0, 400, 300
m = DW_mle_new(3)
call DW_box_pack_start w, m, 0, 0, 1, 1, 0
call DW_window_show w
say 'empty:' DW_mle_get_size(m) q(DW_mle_export(m)) q(DW_mle_export(m, 5, 5))

/* "Grüße, 世界!" is 10 characters, 16 bytes */
p = DW_mle_import(m, 'Grüße, 世界!', 0)
say 'import:' p DW_mle_get_size(m)
p2 = DW_mle_import(m, '☃', p)
say 'again at the result:' p2 q(DW_mle_export(m))
say 'in the middle:' DW_mle_import(m, '·', 2) q(DW_mle_export(m))
say 'export from 8:' q(DW_mle_export(m, 8)) '/ 3, 2:' q(DW_mle_export(m, 3, 2)) '/ empty start:' q(DW_mle_export(m, , 3))
say 'out of range:' q(DW_mle_export(m, 99)) q(DW_mle_export(m, -4, 2)) q(DW_mle_export(m, 2, -1)) q(DW_mle_export(m, 0, 0))
say 'import at -5, 999:' DW_mle_import(m, '<', -5) DW_mle_import(m, '>', 999) q(DW_mle_export(m))

/* search: flags 0 ignores case, DW_MLE_CASESENSITIVE does not */
cs = !VANTEL.!DW_MLE_CASESENSITIVE
say 'search:' DW_mle_search(m, 'ÜßE', 0, 0) DW_mle_search(m, 'ÜßE', 0, cs) DW_mle_search(m, 'gr', 0, 0),
              DW_mle_search(m, 'gr', 0, cs) DW_mle_search(m, 'Gr', 2, cs),
              DW_mle_search(m, '世界', 0, cs) DW_mle_search(m, '世界', 10, cs) DW_mle_search(m, '', 0, 0),
              DW_mle_search(m, , 0, 0) DW_mle_search(m, '>', -3, 0) DW_mle_search(m, '<', 9999, 0)

/* delete: a range, from a start to the end, everything */
call DW_mle_delete m, 0, 1
say 'delete 0, 1:' q(DW_mle_export(m))
call DW_mle_delete m, 2, 1
say 'delete 2, 1:' q(DW_mle_export(m))
call DW_mle_delete m, 100, 5
call DW_mle_delete m, 3, -2
call DW_mle_delete m, -1, 0
say 'nothing deleted:' q(DW_mle_export(m))
call DW_mle_delete m, 9
say 'delete from 9:' q(DW_mle_export(m)) DW_mle_get_size(m)
call DW_mle_delete m
say 'delete all:' DW_mle_get_size(m) q(DW_mle_export(m))

/* lines */
call DW_mle_import m, 'one' || '0a'x || 'zwei' || '0a'x || 'drei ü' || '0a'x, 0
say 'lines:' DW_mle_get_size(m) DW_mle_search(m, 'drei', 0, 0) q(DW_mle_export(m, 4, 4))
call DW_mle_set_cursor m, 5
call DW_mle_set_visible m, 2
call DW_mle_set_cursor m, -9
call DW_mle_set_cursor m, 9999
call DW_mle_set_visible m, -1
call DW_mle_set_visible m, 9999
call DW_mle_set_word_wrap m, !VANTEL.!DW_WORD_WRAP
call DW_mle_set_editable m, !VANTEL.!DW_READONLY
call DW_mle_freeze m
say 'frozen import:' DW_mle_import(m, 'x', 0)
call DW_mle_thaw m
call DW_mle_thaw m
say 'after thaw:' q(DW_mle_export(m, 0, 4))

/* bad bytes come in as U+FFFD */
call DW_mle_delete m
say 'bad UTF-8:' DW_mle_import(m, 'a' || 'ff'x || 'b', 0) c2x(DW_mle_export(m))

/* a huge text: 2 MB of 3-byte characters and newlines, in and out unchanged */
call DW_mle_delete m
big = copies(copies('€', 63) || '0a'x, 11000)
say 'huge import:' DW_mle_import(m, big, 0) DW_mle_get_size(m)
out = DW_mle_export(m)
say 'huge export:' length(out) (out == big) length(DW_mle_export(m, 64 * 10999)) DW_mle_search(m, '€' || '0a'x, 64 * 10999, 0)

/* the window's text is the MLE's whole text, both ways */
call DW_window_set_text m, 'eins' || '0a'x || 'zwö'
say 'window text:' c2x(DW_window_get_text(m)) q(DW_mle_export(m, 5)) DW_mle_get_size(m)

/* bad handles: the failure value, no effect */
say 'bad:' DW_mle_import(99999, 'x', 0) DW_mle_get_size(w) q(DW_mle_export(0)) DW_mle_search(12345, 'x', 0, 0)
call DW_mle_delete 99999
call DW_mle_delete w, 0, 1
call DW_mle_set_cursor w, 1
call DW_mle_set_visible 0, 1
call DW_mle_set_editable 99999, 1
call DW_mle_set_word_wrap w, 1
call DW_mle_freeze 1
call DW_mle_thaw 1
m2 = DW_mle_new(4)
call DW_window_destroy m2
say 'destroyed:' DW_mle_import(m2, 'x', 0) DW_mle_get_size(m2) q(DW_mle_export(m2, 0, 1))

/* refused arguments */
calls = 'DW_mle_new()',
      '|DW_mle_import(m, "x")',
      '|DW_mle_import(m, "x", "1.5")',
      '|DW_mle_export()',
      '|DW_mle_export(m, 1, 2, 3)',
      '|DW_mle_export(m, "x")',
      '|DW_mle_export(m, 0, "--1")',
      '|DW_mle_get_size(m, 1)',
      '|DW_mle_delete(m, "+-1")',
      '|DW_mle_delete(m, 0, "2x")',
      '|DW_mle_search(m, "x", 0)',
      '|DW_mle_search(m, "x", 0, -1)',
      '|DW_mle_set_cursor(m, "a")',
      '|DW_mle_set_visible(m)',
      '|DW_mle_set_editable(m, 1, 2)',
      '|DW_mle_set_word_wrap(m, " 1 1")',
      '|DW_mle_freeze("-1")',
      '|DW_mle_thaw()'
call tryeach calls
exit 0
/*== expect
include: try
stdout:
before init: 0 0 0 0 ""
empty: 0 0 "" ""
import: 10 16 1
again at the result: 11 "Grüße, 世界!☃"
in the middle: 3 "Gr·üße, 世界!☃"
export from 8: "世界!☃" / 3, 2: "üß" / empty start: "Gr·"
out of range: "" "Gr" "" ""
import at -5, 999: 1 14 "<Gr·üße, 世界!☃>"
search: 7 0 3 0 0 11 0 0 0 14 0
delete 0, 1: "Gr·üße, 世界!☃>"
delete 2, 1: "Grüße, 世界!☃>"
nothing deleted: "Grüße, 世界!☃>"
delete from 9: "Grüße, 世界" 15 1
delete all: 0 0 ""
lines: 17 4 13 "zwei"
frozen import: 1
after thaw: "xone"
bad UTF-8: 3 61EFBFBD62
huge import: 704000 2090000 11001
huge export: 2090000 1 190 704000
window text: 65696E730A7A77C3B6 "zwö" 9 2
bad: 0 0 0 "" 0
destroyed: 0 0 0 ""
DW_mle_new() -> error 40
DW_mle_import(m, "x") -> error 40
DW_mle_import(m, "x", "1.5") -> error 40
DW_mle_export() -> error 40
DW_mle_export(m, 1, 2, 3) -> error 40
DW_mle_export(m, "x") -> error 40
DW_mle_export(m, 0, "--1") -> error 40
DW_mle_get_size(m, 1) -> error 40
DW_mle_delete(m, "+-1") -> error 40
DW_mle_delete(m, 0, "2x") -> error 40
DW_mle_search(m, "x", 0) -> error 40
DW_mle_search(m, "x", 0, -1) -> error 40
DW_mle_set_cursor(m, "a") -> error 40
DW_mle_set_visible(m) -> error 40
DW_mle_set_editable(m, 1, 2) -> error 40
DW_mle_set_word_wrap(m, " 1 1") -> error 40
DW_mle_freeze("-1") -> error 40
DW_mle_thaw() -> error 40
stderr:
>>>> Calling DW_MLE_NEW(*ERROR* Not enough parameters in call to "DW_MLE_NEW". Minimum 1
) from thread 0
>>>> Calling DW_MLE_IMPORT(*ERROR* Not enough parameters in call to "DW_MLE_IMPORT". Minimum 3
) from thread 0
>>>> Calling DW_MLE_IMPORT(*ERROR* Invalid "int" value of "1.5" in call to "DW_MLE_IMPORT".
) from thread 0
>>>> Calling DW_MLE_IMPORT(*ERROR* Invalid number for argument 3.) from thread 0
>>>> Calling DW_MLE_EXPORT(*ERROR* Not enough parameters in call to "DW_MLE_EXPORT". Minimum 1
) from thread 0
>>>> Calling DW_MLE_EXPORT(*ERROR* Too many parameters in call to "DW_MLE_EXPORT". Maximum 3
) from thread 0
>>>> Calling DW_MLE_EXPORT(*ERROR* Invalid "int" value of "x" in call to "DW_MLE_EXPORT".
) from thread 0
>>>> Calling DW_MLE_EXPORT(*ERROR* Invalid number for argument 2.) from thread 0
>>>> Calling DW_MLE_EXPORT(*ERROR* Invalid "int" value of "--1" in call to "DW_MLE_EXPORT".
) from thread 0
>>>> Calling DW_MLE_EXPORT(*ERROR* Invalid number for argument 3.) from thread 0
>>>> Calling DW_MLE_GET_SIZE(*ERROR* Too many parameters in call to "DW_MLE_GET_SIZE". Maximum 1
) from thread 0
>>>> Calling DW_MLE_DELETE(*ERROR* Invalid "int" value of "+-1" in call to "DW_MLE_DELETE".
) from thread 0
>>>> Calling DW_MLE_DELETE(*ERROR* Invalid number for argument 2.) from thread 0
>>>> Calling DW_MLE_DELETE(*ERROR* Invalid "int" value of "2x" in call to "DW_MLE_DELETE".
) from thread 0
>>>> Calling DW_MLE_DELETE(*ERROR* Invalid number for argument 3.) from thread 0
>>>> Calling DW_MLE_SEARCH(*ERROR* Not enough parameters in call to "DW_MLE_SEARCH". Minimum 4
) from thread 0
>>>> Calling DW_MLE_SEARCH(*ERROR* Invalid "unsigned long" value of "-1" in call to "DW_MLE_SEARCH".
) from thread 0
>>>> Calling DW_MLE_SEARCH(*ERROR* Invalid number for argument 4.) from thread 0
>>>> Calling DW_MLE_SET_CURSOR(*ERROR* Invalid "int" value of "a" in call to "DW_MLE_SET_CURSOR".
) from thread 0
>>>> Calling DW_MLE_SET_CURSOR(*ERROR* Invalid number for argument 2.) from thread 0
>>>> Calling DW_MLE_SET_VISIBLE(*ERROR* Not enough parameters in call to "DW_MLE_SET_VISIBLE". Minimum 2
) from thread 0
>>>> Calling DW_MLE_SET_EDITABLE(*ERROR* Too many parameters in call to "DW_MLE_SET_EDITABLE". Maximum 2
) from thread 0
>>>> Calling DW_MLE_SET_WORD_WRAP(*ERROR* Invalid "int" value of " 1 1" in call to "DW_MLE_SET_WORD_WRAP".
) from thread 0
>>>> Calling DW_MLE_SET_WORD_WRAP(*ERROR* Invalid number for argument 2.) from thread 0
>>>> Calling DW_MLE_FREEZE(*ERROR* Invalid "unsigned long" value of "-1" in call to "DW_MLE_FREEZE".
) from thread 0
>>>> Calling DW_MLE_FREEZE(*ERROR* Invalid number for argument 1.) from thread 0
>>>> Calling DW_MLE_THAW(*ERROR* Not enough parameters in call to "DW_MLE_THAW". Minimum 1
) from thread 0
==*/
