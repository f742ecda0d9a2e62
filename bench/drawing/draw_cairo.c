/* The C reference of draw.rex: the same work with the same cairo calls a
   C program makes.  N lines into a 400 x 300 image surface (the pixmap),
   each its own path and stroke; M filled 20 x 20 rectangles into the
   backing surface of a shown GtkDrawingArea, then one redraw, until drawn
   and idle; then the pixmap painted onto the backing surface, until drawn
   and idle (settle.h, the rule draw.rex and draw_tk.tcl follow too).
   Prints "lines <s>", "rects <s>" and "bitblt <s>". */
#include "../settle.h"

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

/* After drawing into the backing surface: one redraw, then the seconds
   from t0 until drawn and idle.  When nothing was drawn there is nothing
   to paint (and draw.rex waits for no paint either). */
static double shown(GtkWidget *area, double t0, int drew)
{
    if (drew) gtk_widget_queue_draw(area);
    else settle_painted = TRUE;
    return settle(t0);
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
    settle_watch(area);   /* first: draw() ends the signal's emission */
    g_signal_connect(area, "draw", G_CALLBACK(draw), NULL);
    gtk_widget_show_all(win);
    settle(settle_begin());

    cairo_surface_t *pixmap = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 400, 300);
    cairo_t *pcr = cairo_create(pixmap);
    cairo_set_line_width(pcr, 1.0);
    cairo_set_line_cap(pcr, CAIRO_LINE_CAP_SQUARE);
    double t0 = wall_ms();
    cairo_set_source_rgb(pcr, 0, 0, 1);
    for (int i = 0; i < n; i++) {
        int x1 = i % 400, y1 = i * 7 % 300, x2 = i * 13 % 400, y2 = i * 17 % 300;
        cairo_move_to(pcr, x1 + 0.5, y1 + 0.5);
        cairo_line_to(pcr, x2 + 0.5, y2 + 0.5);
        cairo_stroke(pcr);
    }
    cairo_surface_flush(pixmap);
    printf("lines %.4f\n", (wall_ms() - t0) / 1e3);

    cairo_t *bcr = cairo_create(backing);
    t0 = settle_begin();
    cairo_set_source_rgb(bcr, 1, 0, 0);
    for (int i = 0; i < m; i++) {
        cairo_rectangle(bcr, i * 7 % 380, i * 11 % 280, 20, 20);
        cairo_fill(bcr);
    }
    printf("rects %.4f\n", shown(area, t0, m > 0));

    t0 = settle_begin();
    cairo_set_source_surface(bcr, pixmap, 0, 0);
    cairo_rectangle(bcr, 0, 0, 400, 300);
    cairo_fill(bcr);
    printf("bitblt %.4f\n", shown(area, t0, 1));
    return 0;
}
