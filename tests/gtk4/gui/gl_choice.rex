/* Xvfb has no GPU behind it (no DRI3): there the GTK 4 backend draws with
   cairo and loads no GL driver, and does not pass its choice on to the
   programs a REXX program starts; a renderer the user chose is kept.  On
   Wayland the backend leaves the renderer to GTK, which draws with GL
   through EGL (on the bench's compositor, which has no GPU either, Mesa's
   software driver) unless the user turns GL off. */
probe = value('CASE_DIR', , 'ENVIRONMENT')'/../gl_probe.rex'
vantel = value('VANTEL', , 'ENVIRONMENT')
settings = '- GSK_RENDERER=gl GDK_DEBUG=gl-disable'
do i = 1 to words(settings)
    s = word(settings, i)
    if s = '-' then prefix = ''
    else prefix = s
    address system 'env' prefix '"'vantel'" "'probe'" 2>/dev/null' with output stem out.
    say left(s, 20) out.1
end
exit 0
/*== expect
stdout:
[x11] -                    drawn: 1 GL driver: 0 passes GDK_DEBUG on: 0
[wayland] -                    drawn: 1 GL driver: 1 passes GDK_DEBUG on: 0
GSK_RENDERER=gl      drawn: 1 GL driver: 1 passes GDK_DEBUG on: 0
GDK_DEBUG=gl-disable drawn: 1 GL driver: 0 passes GDK_DEBUG on: 1
==*/
