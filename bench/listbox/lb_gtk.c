/* 100,000 rows into a shown GtkTreeView over a GtkListStore in fixed-height
   mode: all at once (the model filled while attached), then one append at a
   time, each until drawn and settled.  Prints "stem <s>" and "single <s>". */
#include <gtk/gtk.h>
#include <stdio.h>
#include <stdlib.h>

/* Cleared by settle and set by after_paint, both on the main thread, so it needs no lock. */
static gboolean painted;

static void after_paint(GdkFrameClock *clock, gpointer data)
{
    (void)clock;
    (void)data;
    painted = TRUE;
}

/* Queues a redraw so that a frame comes even when nothing has changed, blocks until it is painted,
   then drains what is still pending. The window must already be shown and after_paint connected,
   or the wait would not end. */
static void settle(GtkWidget *win)
{
    painted = FALSE;
    gtk_widget_queue_draw(win);
    while (!painted) gtk_main_iteration();
    while (gtk_events_pending()) gtk_main_iteration();
}

int main(int argc, char **argv)
{
    gtk_init(&argc, &argv);
    int n = argc > 1 ? atoi(argv[1]) : 100000;
    GtkWidget *win = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(win), 300, 400);
    GtkListStore *store = gtk_list_store_new(1, G_TYPE_STRING);
    GtkWidget *view = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store));
    gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(view), FALSE);
    GtkTreeViewColumn *col = gtk_tree_view_column_new_with_attributes("", gtk_cell_renderer_text_new(),
                                                                      "text", 0, NULL);
    gtk_tree_view_column_set_sizing(col, GTK_TREE_VIEW_COLUMN_FIXED);
    gtk_tree_view_column_set_expand(col, TRUE);
    gtk_tree_view_append_column(GTK_TREE_VIEW(view), col);
    /* Comes after the column is set up, since fixed-height mode needs fixed sizing on every
       column. */
    gtk_tree_view_set_fixed_height_mode(GTK_TREE_VIEW(view), TRUE);
    GtkWidget *scroller = gtk_scrolled_window_new(NULL, NULL);
    gtk_container_add(GTK_CONTAINER(scroller), view);
    gtk_container_add(GTK_CONTAINER(win), scroller);
    gtk_widget_show_all(win);
    /* A widget has a frame clock only once it is realized, so this follows gtk_widget_show_all. */
    g_signal_connect(gtk_widget_get_frame_clock(win), "after-paint", G_CALLBACK(after_paint), NULL);
    settle(win);

    /* Built before the clock starts, so the first figure leaves out the formatting that the second
       one includes. */
    char **items = g_new(char *, n);
    for (int i = 0; i < n; i++) items[i] = g_strdup_printf("Item %d", i + 1);
    gint64 t0 = g_get_monotonic_time();
    for (int i = 0; i < n; i++) gtk_list_store_insert_with_values(store, NULL, -1, 0, items[i], -1);
    settle(win);
    printf("stem %.3f\n", (g_get_monotonic_time() - t0) / 1e6);

    /* Emptying the list and redrawing it stay outside the second figure. */
    gtk_list_store_clear(store);
    settle(win);
    t0 = g_get_monotonic_time();
    for (int i = 0; i < n; i++) {
        char text[32];
        g_snprintf(text, sizeof text, "Item %d", i + 1);
        GtkTreeIter it;
        /* Append and set signal the view twice for a row, inserted and then changed; the insert
           call above signals once, with the text already in place. */
        gtk_list_store_append(store, &it);
        gtk_list_store_set(store, &it, 0, text, -1);
    }
    settle(win);
    printf("single %.3f\n", (g_get_monotonic_time() - t0) / 1e6);
    return 0;
}
