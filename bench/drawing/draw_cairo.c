/* The C reference of draw.rex: the same work with the same cairo calls a
   C program makes.  N lines into a 400 x 300 image surface (the pixmap),
   each its own path and stroke; M filled 20 x 20 rectangles into the
   backing surface of a shown GtkDrawingArea, then one redraw, until
   painted; then the pixmap painted onto the backing surface, until painted.
   "Until painted" is found as draw.rex finds it: the loop runs until two
   of its turns in a row wait 10 ms for nothing (the time counts up to the
   start of those waits).  Prints "lines <s>", "rects <s>" and "bitblt <s>". */
#include <gtk/gtk.h>
#include <stdio.h>
#include <stdlib.h>

static cairo_surface_t *backing;

static gboolean draw(GtkWidget *w, cairo_t *cr, gpointer data)
{
    (void)w;
    (void)data;
    cairo_set_source_surface(cr, backing, 0, 0);
    cairo_paint(cr);
    return TRUE;
}

static gboolean set_flag(gpointer p)
{
    *(gboolean *)p = TRUE;
    return G_SOURCE_REMOVE;
}

/* one turn: what is pending, else a wait of at most 10 ms for an event */
static void turn(void)
{
    if (g_main_context_iteration(NULL, FALSE)) return;
    gboolean fired = FALSE;
    guint wait = g_timeout_add(10, set_flag, &fired);
    g_main_context_iteration(NULL, TRUE);
    if (!fired) g_source_remove(wait);
}

/* seconds from t0 until the drawing area was drawn and all settled */
static double settle(GtkWidget *area, gint64 t0)
{
    gtk_widget_queue_draw(area);
    int idle = 0;
    gint64 settled = 0;
    for (;;) {
        gint64 before = g_get_monotonic_time();
        turn();
        if (g_get_monotonic_time() - before < 9000) {
            idle = 0;
        } else if (++idle == 1) {
            settled = before;
        } else {
            return (settled - t0) / 1e6;
        }
    }
}

int main(int argc, char **argv)
{
    gtk_init(&argc, &argv);
    int n = argc > 1 ? atoi(argv[1]) : 100000;
    int m = argc > 2 ? atoi(argv[2]) : 10000;
    GtkWidget *win = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(win), 400, 300);
    gtk_window_move(GTK_WINDOW(win), 0, 0);
    GtkWidget *area = gtk_drawing_area_new();
    gtk_widget_set_size_request(area, 400, 300);
    gtk_container_add(GTK_CONTAINER(win), area);
    backing = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 400, 300);
    g_signal_connect(area, "draw", G_CALLBACK(draw), NULL);
    gtk_widget_show_all(win);
    settle(area, g_get_monotonic_time());

    cairo_surface_t *pixmap = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 400, 300);
    cairo_t *pcr = cairo_create(pixmap);
    cairo_set_line_width(pcr, 1.0);
    cairo_set_line_cap(pcr, CAIRO_LINE_CAP_SQUARE);
    gint64 t0 = g_get_monotonic_time();
    cairo_set_source_rgb(pcr, 0, 0, 1);
    for (int i = 0; i < n; i++) {
        int x1 = i % 400, y1 = i * 7 % 300, x2 = i * 13 % 400, y2 = i * 17 % 300;
        cairo_move_to(pcr, x1 + 0.5, y1 + 0.5);
        cairo_line_to(pcr, x2 + 0.5, y2 + 0.5);
        cairo_stroke(pcr);
    }
    cairo_surface_flush(pixmap);
    printf("lines %.4f\n", (g_get_monotonic_time() - t0) / 1e6);

    cairo_t *bcr = cairo_create(backing);
    t0 = g_get_monotonic_time();
    cairo_set_source_rgb(bcr, 1, 0, 0);
    for (int i = 0; i < m; i++) {
        cairo_rectangle(bcr, i * 7 % 380, i * 11 % 280, 20, 20);
        cairo_fill(bcr);
    }
    printf("rects %.4f\n", settle(area, t0));

    t0 = g_get_monotonic_time();
    cairo_set_source_surface(bcr, pixmap, 0, 0);
    cairo_rectangle(bcr, 0, 0, 400, 300);
    cairo_fill(bcr);
    printf("bitblt %.4f\n", settle(area, t0));
    return 0;
}
