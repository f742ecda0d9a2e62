/* What a competent C programmer writes for the rows of cnt.rex: a shown
   GtkTreeView in fixed-height mode over a GtkListStore of four typed columns
   (text, number, date, time as numbers), the store detached from the view
   while it is filled, numbers, dates and times formatted in the locale's
   form by cell functions when a row is drawn.  Timed until drawn and idle
   (settle.h, the rule cnt.rex and cnt_tk.tcl follow too; no paint is
   awaited for no rows).  Prints "fill <seconds>", "calls <seconds>" for the
   fill alone and "paints <n>", the frames painted while it settled. */
#include "../settle.h"

#include <stdlib.h>
#include <time.h>

enum { NAME, SIZE, DATE, TIME, COLUMNS };

static int paints;

static void after_paint(GdkFrameClock *clock, gpointer data)
{
    (void)clock;
    (void)data;
    ++paints;
}

static void show_number(GtkTreeViewColumn *c, GtkCellRenderer *r, GtkTreeModel *m, GtkTreeIter *it, gpointer d)
{
    (void)c;
    (void)d;
    guint v;
    char buf[16];
    gtk_tree_model_get(m, it, SIZE, &v, -1);
    snprintf(buf, sizeof buf, "%u", v);
    g_object_set(r, "text", buf, NULL);
}

static void show_when(GtkTreeViewColumn *c, GtkCellRenderer *r, GtkTreeModel *m, GtkTreeIter *it, gpointer d)
{
    (void)c;
    int col = GPOINTER_TO_INT(d);
    guint v;
    gtk_tree_model_get(m, it, col, &v, -1);
    struct tm tm = {0};
    if (col == DATE) {
        tm.tm_year = (int)(v >> 16) - 1900;
        tm.tm_mon = (int)((v >> 8) & 0xff) - 1;
        tm.tm_mday = (int)(v & 0xff);
    } else {
        tm.tm_hour = (int)(v >> 16);
        tm.tm_min = (int)((v >> 8) & 0xff);
        tm.tm_sec = (int)(v & 0xff);
    }
    char buf[64];
    strftime(buf, sizeof buf, col == DATE ? "%x" : "%X", &tm);
    g_object_set(r, "text", buf, NULL);
}

static void add_column(GtkTreeView *view, const char *title, int col, GtkTreeCellDataFunc show, float xalign)
{
    GtkCellRenderer *r = gtk_cell_renderer_text_new();
    g_object_set(r, "xalign", xalign, NULL);
    GtkTreeViewColumn *c = gtk_tree_view_column_new();
    gtk_tree_view_column_set_title(c, title);
    gtk_tree_view_column_pack_start(c, r, TRUE);
    if (show) gtk_tree_view_column_set_cell_data_func(c, r, show, GINT_TO_POINTER(col), NULL);
    else gtk_tree_view_column_add_attribute(c, r, "text", col);
    gtk_tree_view_column_set_sizing(c, GTK_TREE_VIEW_COLUMN_FIXED);
    gtk_tree_view_column_set_fixed_width(c, 110);
    gtk_tree_view_column_set_resizable(c, TRUE);
    gtk_tree_view_append_column(view, c);
}

int main(int argc, char **argv)
{
    gtk_init(&argc, &argv);
    int n = argc > 1 ? atoi(argv[1]) : 10000;
    GtkWidget *win = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(win), 500, 400);
    gtk_window_move(GTK_WINDOW(win), 0, 0);
    GtkListStore *store = gtk_list_store_new(COLUMNS, G_TYPE_STRING, G_TYPE_UINT, G_TYPE_UINT, G_TYPE_UINT);
    GtkTreeView *view = GTK_TREE_VIEW(gtk_tree_view_new_with_model(GTK_TREE_MODEL(store)));
    add_column(view, "Name", NAME, NULL, 0);
    add_column(view, "Size", SIZE, show_number, 1);
    add_column(view, "Date", DATE, show_when, 0);
    add_column(view, "Time", TIME, show_when, 0);
    gtk_tree_view_set_fixed_height_mode(view, TRUE);
    GtkWidget *scroller = gtk_scrolled_window_new(NULL, NULL);
    gtk_container_add(GTK_CONTAINER(scroller), GTK_WIDGET(view));
    gtk_container_add(GTK_CONTAINER(win), scroller);
    gtk_widget_show_all(win);
    gtk_window_present(GTK_WINDOW(win));   /* the focus, as vantel gives it (see bench/fill/fill_gtk.c) */
    g_signal_connect(gtk_widget_get_frame_clock(win), "after-paint", G_CALLBACK(after_paint), NULL);
    settle_watch(GTK_WIDGET(view));
    settle(settle_begin());
    settle_pause(500);   /* past GTK's start-up animation (settle.h) */
    double t0 = settle_begin();
    settle_painted = TRUE;   /* nothing new to paint */
    settle(t0);

    double start = settle_begin();
    g_object_ref(store);
    gtk_tree_view_set_model(view, NULL);
    for (int i = 0; i < n; i++) {
        char name[32];
        snprintf(name, sizeof name, "Item %d", i);
        guint date = 2024u << 16 | 1u << 8 | (guint)(i % 28 + 1);
        guint time = (guint)(i % 24) << 16 | (guint)(i % 60) << 8 | (guint)(i % 59);
        gtk_list_store_insert_with_values(store, NULL, -1, NAME, name, SIZE, (guint)i * 7, DATE, date, TIME, time,
                                          -1);
    }
    gtk_tree_view_set_model(view, GTK_TREE_MODEL(store));
    g_object_unref(store);
    double calls = (wall_ms() - start) / 1e3;
    paints = 0;
    if (n == 0) settle_painted = TRUE;   /* no rows: nothing new to paint */
    printf("fill %.3f\n", settle(start));
    printf("calls %.3f\n", calls);
    printf("paints %d\n", paints);
    return 0;
}
