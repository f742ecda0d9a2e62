/*
 * settle.h - "drawn and idle", measured the same way on every side (the C
 * benchmarks include this; fill.rex, fill_tk.tcl and fill.py do the same
 * steps in their own language):
 *
 *   the loop runs in slices of SLICE_MS of wall time; a slice is busy when
 *   the program's main thread used BUSY_MS of CPU or more in it (read from
 *   /proc/self/schedstat on every side), or while the view has not painted
 *   since the work began.  The CPU of the idle slices since the last busy
 *   one adds up; when it reaches QUIET_CPU_MS that slice counts as busy too.
 *   The program has settled when QUIET_MS of wall time pass without a busy
 *   slice; the figure is the time from the start of the work to the end of
 *   the last busy slice.
 *
 * So neither a long frame nor a model rebuild nor a trickle of frame-paced
 * work can pass for idle time: idle means the main thread used less than a
 * tenth of the CPU for 50 ms (reading the CPU clock and waking up costs
 * about 0.1 ms a slice).
 *
 * A new window's scrolled views animate their scroll bars for about 0.3 s
 * after the window maps (GTK's overlay indicators), and while they do the
 * frame clock paints one frame each 16.7 ms: work done then is painted with
 * the next frame, up to 16.7 ms later, whoever does it (and the first rule's
 * 50 ms are three frames, so a settle right after the window's first frame
 * ends just after a frame: the delay is then nearly the whole 16.7 ms).  So
 * every side waits half a second after its window settled (settle_pause,
 * DW_main_sleep, after, GLib.timeout_add) and settles again before the
 * clock starts: the figures measure the work and its paint, not the phase
 * of an animation.
 *
 * Under valgrind, which runs a program some 20 to 50 times slower, an idle
 * slice of the REXX side alone uses 1 to 2 ms of CPU, so it would never
 * settle: runs under valgrind set SETTLE_CPU_SCALE (the drawing and
 * container scripts: 20), which multiplies BUSY_MS and QUIET_CPU_MS on
 * every side (settle.rex and settle.tcl read it too).
 */
#ifndef BENCH_SETTLE_H
#define BENCH_SETTLE_H

#include <gtk/gtk.h>
#include <stdio.h>
#include <stdlib.h>

enum { SLICE_MS = 2, QUIET_MS = 50 };
#define BUSY_MS 1.0
#define QUIET_CPU_MS 5.0

static gboolean settle_painted;

static double cpu_ms(void)
{
    unsigned long long ns = 0;
    FILE *f = fopen("/proc/self/schedstat", "r");
    if (f) {
        if (fscanf(f, "%llu", &ns) != 1) ns = 0;
        fclose(f);
    }
    return ns / 1e6;
}

/* SETTLE_CPU_SCALE, 1 when unset */
static double settle_cpu_scale(void)
{
    const char *s = getenv("SETTLE_CPU_SCALE");
    double k = s ? atof(s) : 0;
    return k > 0 ? k : 1;
}

static double wall_ms(void) { return g_get_monotonic_time() / 1e3; }

static gboolean settle_slice_done(gpointer flag)
{
    *(gboolean *)flag = TRUE;
    return G_SOURCE_REMOVE;
}

#if GTK_MAJOR_VERSION >= 4
/* GTK 4 paints whole windows: a frame of the widget's window painted. */
static void settle_on_paint(GdkFrameClock *clock, gpointer data)
{
    (void)clock, (void)data;
    settle_painted = TRUE;
}

static void settle_on_realize(GtkWidget *w, gpointer data)
{
    (void)data;
    g_signal_connect(gtk_widget_get_frame_clock(w), "after-paint", G_CALLBACK(settle_on_paint), NULL);
}

/* Watch a widget's painting (call once, before the work). */
static void settle_watch(GtkWidget *w)
{
    if (gtk_widget_get_realized(w)) settle_on_realize(w, NULL);
    else g_signal_connect(w, "realize", G_CALLBACK(settle_on_realize), NULL);
}

#define settle_iteration() g_main_context_iteration(NULL, TRUE)
#else
static gboolean settle_on_draw(GtkWidget *w, cairo_t *cr, gpointer data)
{
    (void)w, (void)cr, (void)data;
    settle_painted = TRUE;
    return FALSE;
}

/* Watch a widget's painting (call once, before the work). */
static void settle_watch(GtkWidget *w) { g_signal_connect(w, "draw", G_CALLBACK(settle_on_draw), NULL); }

#define settle_iteration() gtk_main_iteration_do(TRUE)
#endif

/* Runs the loop for ms milliseconds. */
static G_GNUC_UNUSED void settle_pause(guint ms)
{
    gboolean done = FALSE;
    g_timeout_add(ms, settle_slice_done, &done);
    while (!done) settle_iteration();
}

/* Call at the start of the work: returns the start time. */
static double settle_begin(void)
{
    settle_painted = FALSE;
    return wall_ms();
}

/* Runs the loop until settled; returns seconds from t0 to the end of the
   last busy slice. */
static double settle(double t0)
{
    double mark = wall_ms(), spent = 0, k = settle_cpu_scale();
    for (;;) {
        double c = cpu_ms();
        gboolean done = FALSE;
        g_timeout_add(SLICE_MS, settle_slice_done, &done);
        while (!done) settle_iteration();
        double d = cpu_ms() - c, t = wall_ms();
        if (d >= k * BUSY_MS || spent + d >= k * QUIET_CPU_MS || !settle_painted) {
            mark = t;
            spent = 0;
        } else {
            spent += d;
        }
        if (t - mark >= QUIET_MS) return (mark - t0) / 1e3;
    }
}

#endif
