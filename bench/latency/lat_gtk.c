/* The latency benchmark in plain C GTK 3 (lat.rex says what it does): the
   same control changed N times from a 150 ms timer, "mark <epoch seconds>"
   after each change's last call.
     bench_latency_gtk label N | list N | tree N | line N */
#include <gtk/gtk.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Set in main before the loop starts, then read by the timer callbacks, which run on that same
   thread, so no locking is needed. i counts the changes made so far. */
static const char *what;
static int n, i;
/* The widget that step changes directly: the label or the drawing area. It stays NULL for list and
   tree, where step changes the store and the view follows the model's signals. */
static GtkWidget *x;
static GtkListStore *list;
static GtkTreeStore *tree;
static cairo_surface_t *backing;

static void mark(void)
{
    printf("mark %.6f\n", g_get_real_time() / 1e6);
    /* Standard output into a pipe is fully buffered, so without the flush the marks would reach
       the reader in bulk, not one by one. */
    fflush(stdout);
}

static gboolean draw_backing(GtkWidget *w, cairo_t *cr, gpointer data)
{
    (void)w, (void)data;
    cairo_set_source_surface(cr, backing, 0, 0);
    cairo_paint(cr);
    /* FALSE lets the signal go on to further handlers. */
    return FALSE;
}

static gboolean done(gpointer data)
{
    (void)data;
    gtk_main_quit();
    return G_SOURCE_REMOVE;
}

/* Makes change number i, counting from 1, and marks it. The texts may live on the stack because
   the label and the stores keep their own copies. */
static gboolean step(gpointer data)
{
    (void)data;
    char text[32];
    i++;
    if (strcmp(what, "label") == 0) {
        g_snprintf(text, sizeof text, "Update %d", i);
        gtk_label_set_text(GTK_LABEL(x), text);
    } else if (strcmp(what, "list") == 0) {
        g_snprintf(text, sizeof text, "Item %d", i);
        gtk_list_store_insert_with_values(list, NULL, -1, 0, text, -1);
    } else if (strcmp(what, "tree") == 0) {
        g_snprintf(text, sizeof text, "Item %d", i);
        gtk_tree_store_insert_with_values(tree, NULL, NULL, -1, 1, text, 2, (guint)i, -1);
    } else {
        cairo_t *cr = cairo_create(backing);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_set_line_width(cr, 1);
        /* The half pixel centres the 1-wide line on a pixel row: i = 1 gives y = 20.5, which fills
           row 20 exactly. The image is 600 high, so lines fit up to i = 29 (y = 580.5). */
        cairo_move_to(cr, 0.5, i * 20 + 0.5);
        cairo_line_to(cr, 299.5, i * 20 + 0.5);
        cairo_stroke(cr);
        cairo_destroy(cr);
        gtk_widget_queue_draw(x);
    }
    mark();
    if (i < n) return G_SOURCE_CONTINUE;
    /* The loop runs on for 300 ms so that the last change can still be painted before the program
       ends. */
    g_timeout_add(300, done, NULL);
    return G_SOURCE_REMOVE;
}

static gboolean first(gpointer data)
{
    (void)data;
    if (n == 0) {   /* (instruction counts: no change) */
        g_timeout_add(300, done, NULL);
        return G_SOURCE_REMOVE;
    }
    g_timeout_add(150, step, NULL);
    /* Makes change 1 at once; with n = 20 the timer then makes 2 to 20. The result is ignored
       here, as it only matters to the timer. */
    step(NULL);
    return G_SOURCE_REMOVE;
}

static GtkWidget *view_of(GtkTreeModel *model, int icons)
{
    GtkWidget *view = gtk_tree_view_new_with_model(model);
    gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(view), FALSE);
    GtkTreeViewColumn *col = gtk_tree_view_column_new();
    if (icons) {
        GtkCellRenderer *pix = gtk_cell_renderer_pixbuf_new();
        gtk_tree_view_column_pack_start(col, pix, FALSE);
        gtk_tree_view_column_add_attribute(col, pix, "pixbuf", 0);
    }
    GtkCellRenderer *txt = gtk_cell_renderer_text_new();
    gtk_tree_view_column_pack_start(col, txt, TRUE);
    /* With icons the text is in model column 1, behind the pixbuf in column 0. step leaves the
       pixbuf unset, so that cell is empty. */
    gtk_tree_view_column_add_attribute(col, txt, "text", icons ? 1 : 0);
    gtk_tree_view_append_column(GTK_TREE_VIEW(view), col);
    GtkWidget *scroller = gtk_scrolled_window_new(NULL, NULL);
    gtk_container_add(GTK_CONTAINER(scroller), view);
    return scroller;
}

int main(int argc, char **argv)
{
    gtk_init(&argc, &argv);
    what = argc > 1 ? argv[1] : "label";
    n = argc > 2 ? atoi(argv[2]) : 20;
    GtkWidget *win = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(win), 300, 600);
    GtkWidget *child;
    if (strcmp(what, "label") == 0) {
        child = x = gtk_label_new("Update 0");
    } else if (strcmp(what, "list") == 0) {
        list = gtk_list_store_new(1, G_TYPE_STRING);
        child = view_of(GTK_TREE_MODEL(list), 0);
    } else if (strcmp(what, "tree") == 0) {
        tree = gtk_tree_store_new(3, GDK_TYPE_PIXBUF, G_TYPE_STRING, G_TYPE_UINT);
        child = view_of(GTK_TREE_MODEL(tree), 1);
    } else if (strcmp(what, "line") == 0) {
        backing = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 300, 600);
        cairo_t *cr = cairo_create(backing);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_destroy(cr);
        child = x = gtk_drawing_area_new();
        g_signal_connect(x, "draw", G_CALLBACK(draw_backing), NULL);
    } else {
        /* Refusing other words here is what lets step treat its final else as "line". */
        return 2;
    }
    gtk_container_add(GTK_CONTAINER(win), child);
    gtk_widget_show_all(win);
    gtk_window_present(GTK_WINDOW(win));
    /* Gives the new window time for its first paint, so that this is not taken for the first
       change. */
    g_timeout_add(500, first, NULL);
    gtk_main();
    return 0;
}
