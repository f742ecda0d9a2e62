/* A 10 MB text into a shown MLE and out again; then 10,000 single-line
   imports with and without freeze.  Prints "<what> <milliseconds>". */
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'MLE benchmark', 0)
call DW_window_set_pos_size w, 0, 0, 600, 500
m = DW_mle_new(1)
call DW_box_pack_start w, m, 0, 0, 1, 1, 0
call DW_window_show w
call DW_main_sleep 300

line = 'The quick brown fox jumps over the lazy dog;' 'c3bcc39fe282ac'x '0123456789' || '0a'x
big = copies(line, 10 * 1024 * 1024 % length(line))

call time 'R'
pos = DW_mle_import(m, big, 0)
imp = time('E')
call time 'R'
parse value DW_mle_get_size(m) with bytes lines
size = time('E')
call time 'R'
out = DW_mle_export(m)
exp = time('E')
say 'vantel mle_import_10MB' format(imp * 1000, , 1)
say 'vantel mle_get_size_10MB' format(size * 1000, , 1)
say 'vantel mle_export_10MB' format(exp * 1000, , 1) '('word('DIFFERENT same', (out == big) + 1)',' bytes 'bytes,' lines 'lines)'

do frozen = 0 to 1
    call DW_mle_delete m
    call DW_main_sleep 100
    call time 'R'
    if frozen then call DW_mle_freeze m
    pos = 0
    do i = 1 to 10000
        pos = DW_mle_import(m, 'Line' i 'of the small imports' || '0a'x, pos)
    end
    if frozen then call DW_mle_thaw m
    say 'vantel mle_10000_imports' word('unfrozen frozen', frozen + 1) format(time('E') * 1000, , 1)
end
exit 0
