/*
 * watch - latency from a program's last call to pixels on the screen, as
 * the X server sees them.
 *
 *   PROGRAM CASE N | bench_latency_watch
 *
 * The program (lat.rex, lat_gtk.c, lat_tk.tcl, lat.py) changes its window
 * N times, from a timer, and after each change's last call writes
 * "mark <seconds>" on its standard output: the wall clock (CLOCK_REALTIME,
 * seconds since the epoch, or REXX's time('L'), hh:mm:ss.uuuuuu of today).
 * This watcher follows the whole screen with XDamage (drawing into any
 * window is damage to the root window) and, for each mark, takes the damage
 * that follows it: the burst of damage events that ends when 30 ms pass
 * without one (or at the next mark).  It prints one line a mark,
 * "latency <ms to the first damage> <ms to the last damage of the burst>",
 * and "latency none" when nothing was drawn.
 */
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <time.h>
#include <unistd.h>

enum { QUIET_MS = 30 };

static double now_s(void)
{
    struct timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

/* Seconds since local midnight of an epoch time. */
static double time_of_day(double epoch)
{
    time_t s = (time_t)epoch;
    struct tm tm;
    localtime_r(&s, &tm);
    return tm.tm_hour * 3600.0 + tm.tm_min * 60.0 + tm.tm_sec + (epoch - (double)s);
}

static double *grow(double *a, size_t *cap, size_t n)
{
    if (n < *cap) return a;
    *cap = *cap ? 2 * *cap : 1024;
    a = realloc(a, *cap * sizeof *a);
    if (!a) {
        fprintf(stderr, "watch: out of memory\n");
        exit(2);
    }
    return a;
}

int main(void)
{
    Display *d = XOpenDisplay(NULL);
    int ev_base, err_base;
    if (!d || !XDamageQueryExtension(d, &ev_base, &err_base)) {
        fprintf(stderr, "watch: no display with the DAMAGE extension\n");
        return 2;
    }
    XDamageCreate(d, DefaultRootWindow(d), XDamageReportRawRectangles);
    XSync(d, False);

    /* everything is noted first (the times of the marks and of every damage
       event, on the watcher's clock) and matched up at the end, so the order
       in which the two inputs are read does not matter */
    double *marks = NULL, *hits = NULL;
    size_t nmarks = 0, nhits = 0, cmarks = 0, chits = 0;
    int xfd = ConnectionNumber(d), open_input = 1;
    double closing = 0;
    char line[256];
    size_t have = 0;

    for (;;) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == ev_base + XDamageNotify) {
                hits = grow(hits, &chits, nhits);
                hits[nhits++] = now_s();
            }
        }
        if (!open_input && now_s() >= closing) break;
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(xfd, &fds);
        if (open_input) FD_SET(0, &fds);
        struct timeval tv = {0, 1000};
        if (select(xfd + 1, &fds, NULL, NULL, &tv) < 0) break;
        if (!open_input || !FD_ISSET(0, &fds)) continue;
        ssize_t n = read(0, line + have, sizeof line - 1 - have);
        if (n <= 0) {
            open_input = 0;
            closing = now_s() + 0.3;   /* the last change's damage may still come */
            continue;
        }
        have += (size_t)n;
        line[have] = 0;
        char *nl;
        while ((nl = strchr(line, '\n'))) {
            *nl = 0;
            double s;
            int hh, mm;
            if (sscanf(line, "mark %d:%d:%lf", &hh, &mm, &s) == 3) s += hh * 3600.0 + mm * 60.0;
            else if (sscanf(line, "mark %lf", &s) != 1) s = -1;
            if (s >= 0) {
                /* a time of day becomes the epoch time of that moment today */
                double w = now_s();
                marks = grow(marks, &cmarks, nmarks);
                marks[nmarks++] = s < 2 * 86400 ? w - (time_of_day(w) - s) : s;
            }
            size_t rest = have - (size_t)(nl + 1 - line);
            memmove(line, nl + 1, rest + 1);
            have = rest;
        }
        if (have == sizeof line - 1) have = 0;   /* a line too long for a mark */
    }
    XCloseDisplay(d);

    size_t h = 0;
    for (size_t m = 0; m < nmarks; m++) {
        double end = m + 1 < nmarks ? marks[m + 1] : 1e300;
        while (h < nhits && hits[h] < marks[m]) h++;
        if (h >= nhits || hits[h] >= end) {
            printf("latency none\n");
            continue;
        }
        double first = hits[h], last = first;
        while (h + 1 < nhits && hits[h + 1] < end && hits[h + 1] - last < QUIET_MS / 1e3) last = hits[++h];
        printf("latency %.3f %.3f\n", (first - marks[m]) * 1e3, (last - marks[m]) * 1e3);
    }
    return nmarks ? 0 : 1;
}
