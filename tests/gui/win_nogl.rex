/* The toolkit opens its display without setting up GL (nothing of ours draws
   with it): no GL driver is loaded, the environment that programs started
   from REXX see is unchanged, and a window looks exactly as it does when GDK
   chooses its visuals through GL (GDK_GL set by the user, here empty). */
call DW_init
drivers = 0
do 10000   /* lines() sees no size in /proc: read up to the empty line */
    line = linein('/proc/self/maps')
    if line == '' then leave
    if pos('_dri.so', line) + pos('libGLX_mesa', line) > 0 then drivers = drivers + 1
end
say 'GL drivers loaded:' drivers
address system 'echo "GDK_GL in a child: ${GDK_GL-unset}"'

address system 'mktemp -d' with output stem tmp.
tmp = tmp.1
call lineout tmp'/win.rex', "call DW_init;",
    "w = DW_window_new(!VANTEL.!DW_DESKTOP, 'nogl look', 0);",
    "box = DW_box_new(!VANTEL.!DW_VERT);",
    "call DW_box_pack_start w, box, 0, 0, 1, 1, 0;",
    "call DW_box_pack_start box, DW_button_new('Button', 1), 0, 0, 1, 0, 0;",
    "call DW_box_pack_start box, DW_checkbox_new('Check', 2), 0, 0, 1, 0, 0;",
    "call DW_box_pack_start box, DW_text_new('Text', 3), 0, 0, 1, 0, 0;",
    "lb = DW_listbox_new(4, 0); call DW_listbox_append lb, 'One'; call DW_listbox_append lb, 'Two';",
    "call DW_box_pack_start box, lb, 0, 60, 1, 0, 0;",
    "t = DW_tree_new(5); call DW_tree_insert t, 'Item', 0, 0;",
    "call DW_box_pack_start box, t, 0, 60, 1, 0, 0;",
    "call DW_window_set_pos_size w, 10, 10, 240, 260;",
    "call DW_window_show w; call DW_main"
call stream tmp'/win.rex', 'c', 'close'
do mode = 1 to 2
    gl = word('unset set', mode)
    prefix = word('env:-u:GDK_GL env:GDK_GL=', mode)
    script = translate(prefix, ' ', ':') '"$VANTEL"' tmp'/win.rex & pid=$!;',
             '"$VINPUT" wait "^nogl look";',
             'prev=; for i in $(seq 40); do sleep 0.5; "$VINPUT" shot-window "^nogl look" rgb:'tmp'/'gl'.rgb;',
             'sum=$(md5sum <' tmp'/'gl'.rgb); [ "$sum" = "$prev" ] && break; prev=$sum; done;',
             'kill $pid; { wait $pid; } 2>/dev/null; true'
    address system script
end
/* (each picture is taken once two in a row are the same: the window is
   drawn and has stopped changing, however slow the machine) */
/* the same pixels (raw RGB, 240 x 260 x 3 bytes) */
a = charin(tmp'/unset.rgb', 1, stream(tmp'/unset.rgb', 'c', 'query size'))
b = charin(tmp'/set.rgb', 1, stream(tmp'/set.rgb', 'c', 'query size'))
say 'pictures:' (length(a) > 100000) (length(a) = length(b)) (a == b)
address system 'rm -rf' tmp
exit 0
/*== expect
stdout:
GL drivers loaded: 0
GDK_GL in a child: unset
pictures: 1 1 1
==*/
