/*
 * xsend - asks a top-level window to close, as a window manager does
 * (WM_DELETE_WINDOW), or lists the managed top-level windows.
 *
 *   xsend close WINDOW-ID
 *   xsend list              prints "id x y width height title" per window
 *   xsend click X Y COUNT   moves the pointer to X Y and clicks the left
 *                           button COUNT times (XTest), all in one request
 *                           batch: the server takes the clicks at once, so
 *                           a double click stays one however slow the
 *                           machine is (xdotool sleeps between the clicks)
 *
 * The list is written in one piece when xsend ends (a REXX case that reads
 * it into a stem must not get it line by line: Regina's collection of a
 * command's output copies overlapping memory then).
 */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

int main(int argc, char **argv)
{
    Display *d = XOpenDisplay(NULL);
    if (!d) { fprintf(stderr, "xsend: no display\n"); return 2; }
    if (argc == 3 && strcmp(argv[1], "close") == 0) {
        Window w = (Window)strtoul(argv[2], NULL, 0);
        XEvent e;
        memset(&e, 0, sizeof e);
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = (long)XInternAtom(d, "WM_DELETE_WINDOW", False);
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(d, w, False, NoEventMask, &e);
        XSync(d, False);
        XCloseDisplay(d);
        return 0;
    }
    if (argc == 5 && strcmp(argv[1], "click") == 0) {
        int x = atoi(argv[2]), y = atoi(argv[3]), count = atoi(argv[4]);
        XTestFakeMotionEvent(d, -1, x, y, CurrentTime);
        for (int i = 0; i < count; i++) {
            XTestFakeButtonEvent(d, 1, True, CurrentTime);
            XTestFakeButtonEvent(d, 1, False, CurrentTime);
        }
        XSync(d, False);
        XCloseDisplay(d);
        return 0;
    }
    if (argc == 2 && strcmp(argv[1], "list") == 0) {
        static char out[1 << 16];
        setvbuf(stdout, out, _IOFBF, sizeof out);
        Window root, parent, *kids = NULL;
        unsigned int n = 0;
        XQueryTree(d, DefaultRootWindow(d), &root, &parent, &kids, &n);
        for (unsigned int i = 0; i < n; i++) {
            XWindowAttributes a;
            char *name = NULL;
            if (!XGetWindowAttributes(d, kids[i], &a) || a.map_state != IsViewable) continue;
            XFetchName(d, kids[i], &name);
            printf("0x%lx %d %d %d %d %s\n", kids[i], a.x, a.y, a.width, a.height, name ? name : "");
            if (name) XFree(name);
        }
        if (kids) XFree(kids);
        XCloseDisplay(d);
        return 0;
    }
    fprintf(stderr, "usage: xsend close WINDOW-ID | xsend list | xsend click X Y COUNT\n");
    return 2;
}
