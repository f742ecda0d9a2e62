/*
 * trayhost - a minimal system tray for the tests: owns _NET_SYSTEM_TRAY_S0
 * (the XEmbed tray protocol), docks the icons that ask, and writes what
 * happens to a log file, one line each, flushed:
 *
 *   pid PID                       at start
 *   ready                         once it owns the selection
 *   docked WINDOW X Y W H         an icon docked; X Y W H its place on the screen
 *   undocked WINDOW               the icon went away
 *
 *   trayhost LOGFILE
 *
 * Icons sit side by side in a row at the top of the screen, from x = 600,
 * 24 by 24 pixels each.  It runs until it is killed or the display closes.
 */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { SIZE = 24, LEFT = 600, TOP = 0, MAX_ICONS = 16 };

static FILE *logf;
static Window icons[MAX_ICONS];
static Window frames[MAX_ICONS];

static void note(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    vfprintf(logf, fmt, ap);
    va_end(ap);
    fputc('\n', logf);
    fflush(logf);
}

/* a 32-bit client message of the given type to window w */
static void send_message(Display *d, Window w, const char *type, long mask, long l0, long l1, long l2, long l3)
{
    XEvent e;
    memset(&e, 0, sizeof e);
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, type, False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = l0;
    e.xclient.data.l[1] = l1;
    e.xclient.data.l[2] = l2;
    e.xclient.data.l[3] = l3;
    XSendEvent(d, w, False, mask, &e);
}

static void dock(Display *d, Window icon)
{
    int slot = -1;
    for (int i = 0; i < MAX_ICONS; i++)
        if (!icons[i]) { slot = i; break; }
    if (slot < 0) return;
    int x = LEFT + slot * SIZE;
    XSetWindowAttributes a;
    a.override_redirect = True;
    a.background_pixel = BlackPixel(d, DefaultScreen(d));
    Window frame = XCreateWindow(d, DefaultRootWindow(d), x, TOP, SIZE, SIZE, 0, CopyFromParent,
                                 InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &a);
    XSelectInput(d, icon, StructureNotifyMask);
    XReparentWindow(d, icon, frame, 0, 0);
    XResizeWindow(d, icon, SIZE, SIZE);
    XMapWindow(d, frame);
    XMapRaised(d, icon);
    /* XEMBED_EMBEDDED_NOTIFY (0), embedder, protocol version 0 */
    send_message(d, icon, "_XEMBED", NoEventMask, CurrentTime, 0, 0, (long)frame);
    XSync(d, False);
    icons[slot] = icon;
    frames[slot] = frame;
    note("docked 0x%lx %d %d %d %d", icon, x, (int)TOP, (int)SIZE, (int)SIZE);
}

static void undock(Display *d, Window icon)
{
    for (int i = 0; i < MAX_ICONS; i++) {
        if (icons[i] != icon) continue;
        XDestroyWindow(d, frames[i]);
        icons[i] = frames[i] = 0;
        note("undocked 0x%lx", icon);
    }
}

int main(int argc, char **argv)
{
    if (argc != 2) { fprintf(stderr, "usage: trayhost LOGFILE\n"); return 2; }
    logf = fopen(argv[1], "w");
    if (!logf) { perror(argv[1]); return 2; }
    note("pid %lu", (unsigned long)getpid());
    Display *d = XOpenDisplay(NULL);
    if (!d) { fprintf(stderr, "trayhost: no display\n"); return 2; }
    Window root = DefaultRootWindow(d);
    Atom selection = XInternAtom(d, "_NET_SYSTEM_TRAY_S0", False);
    Atom opcode = XInternAtom(d, "_NET_SYSTEM_TRAY_OPCODE", False);
    Atom orientation = XInternAtom(d, "_NET_SYSTEM_TRAY_ORIENTATION", False);
    Window manager = XCreateSimpleWindow(d, root, -1, -1, 1, 1, 0, 0, 0);
    long horizontal = 0;
    XChangeProperty(d, manager, orientation, XA_CARDINAL, 32, PropModeReplace, (unsigned char *)&horizontal, 1);
    XSetSelectionOwner(d, selection, manager, CurrentTime);
    if (XGetSelectionOwner(d, selection) != manager) { fprintf(stderr, "trayhost: tray taken\n"); return 1; }

    /* tell the icons that wait for a tray */
    send_message(d, root, "MANAGER", StructureNotifyMask, CurrentTime, (long)selection, (long)manager, 0);
    XSync(d, False);
    XEvent e;
    note("ready");

    for (;;) {
        XNextEvent(d, &e);
        if (e.type == ClientMessage && e.xclient.message_type == opcode && e.xclient.data.l[1] == 0)
            dock(d, (Window)e.xclient.data.l[2]);
        else if (e.type == DestroyNotify)
            undock(d, e.xdestroywindow.window);
        else if (e.type == UnmapNotify)
            ; /* an icon may hide itself for a moment; only its end counts */
        else if (e.type == ReparentNotify && e.xreparent.window != manager) {
            int mine = 0;
            for (int i = 0; i < MAX_ICONS; i++)
                if (frames[i] == e.xreparent.parent) mine = 1;
            if (!mine) undock(d, e.xreparent.window);
        }
    }
}
