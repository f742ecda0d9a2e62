/* gl_probe.rex: shows a window, waits until it is drawn, and says whether a
   GL driver is loaded into the process and what GDK_DEBUG it passes on to
   the programs it starts (used by gui/gl_choice.rex) */
call DW_init
w = DW_window_new(!VANTEL.!DW_DESKTOP, 'gl probe', !VANTEL.!DW_FCF_TITLEBAR)
call DW_box_pack_start w, DW_button_new('Drawn', 0), 100, 40, 1, 1, 0
drawn = 0
call DW_signal_connect w, !VANTEL.!DW_CONFIGURE_EVENT, 'OnSize'
call DW_window_show w
call time 'R'
do while \drawn & time('E') < 20
    call DW_main_iteration
end
call DW_main_sleep 100
'grep -q -E "swrast|_dri[.]so|libGLX_mesa|libEGL_mesa|libvulkan" /proc/$PPID/maps'
gl = (rc = 0)
'exit ${GDK_DEBUG:+1}0'
say 'drawn:' drawn 'GL driver:' gl 'passes GDK_DEBUG on:' (rc = 10)
exit 0

OnSize: drawn = 1; return 0
