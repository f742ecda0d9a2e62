/* Plain GTK 3 doing what the tree and MLE scripts do: 10,000 rows into a shown
   GtkTreeView (fixed-height mode, GtkTreeStore), flat and 100 x 100, and a
   10 MB text into a shown GtkTextView and out again.  Prints one line per
   figure: "<what> <milliseconds>". */
#include <gtk/gtk.h>
#include <string.h>

static double now_ms(void) { return g_get_monotonic_time() / 1000.0; }

/* Runs the loop only while something is pending, so it never sleeps. The repeated passes pick up
   work that becomes ready just after the queue was found empty. */
static void settle(void)
{
    for (int i = 0; i < 50; i++)
        while (gtk_events_pending()) gtk_main_iteration();
}

/* Packs a scrolled tree into the box but returns the inner view, through which main reaches the
   store. */
static GtkTreeView *new_tree(GtkWidget *box)
{
    /* Column 0 holds the icon, which main leaves unset, column 1 the text; column 2 is a number
       that no renderer shows. */
    GtkTreeStore *store = gtk_tree_store_new(3, GDK_TYPE_PIXBUF, G_TYPE_STRING, G_TYPE_UINT);
    GtkWidget *view = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store));
    /* Leaves the view as the only owner of the store. */
    g_object_unref(store);
    GtkTreeViewColumn *col = gtk_tree_view_column_new();
    GtkCellRenderer *pix = gtk_cell_renderer_pixbuf_new(), *txt = gtk_cell_renderer_text_new();
    gtk_tree_view_column_pack_start(col, pix, FALSE);
    gtk_tree_view_column_add_attribute(col, pix, "pixbuf", 0);
    gtk_tree_view_column_pack_start(col, txt, TRUE);
    gtk_tree_view_column_add_attribute(col, txt, "text", 1);
    gtk_tree_view_column_set_sizing(col, GTK_TREE_VIEW_COLUMN_FIXED);
    gtk_tree_view_column_set_fixed_width(col, 50);
    gtk_tree_view_column_set_expand(col, TRUE);
    gtk_tree_view_append_column(GTK_TREE_VIEW(view), col);
    /* Needs the fixed sizing set above. The width of 50 is only a base, as the column expands into
       the free space. */
    gtk_tree_view_set_fixed_height_mode(GTK_TREE_VIEW(view), TRUE);
    gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(view), FALSE);
    GtkWidget *scroll = gtk_scrolled_window_new(NULL, NULL);
    gtk_container_add(GTK_CONTAINER(scroll), view);
    gtk_box_pack_start(GTK_BOX(box), scroll, TRUE, TRUE, 0);
    gtk_widget_show_all(scroll);
    return GTK_TREE_VIEW(view);
}

int main(int argc, char **argv)
{
    gtk_init(&argc, &argv);
    GtkWidget *win = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(win), 600, 500);
    GtkWidget *box = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
    gtk_container_add(GTK_CONTAINER(win), box);
    GtkTreeView *tree = new_tree(box);
    GtkWidget *text = gtk_text_view_new();
    GtkWidget *scroll = gtk_scrolled_window_new(NULL, NULL);
    gtk_container_add(GTK_CONTAINER(scroll), text);
    gtk_box_pack_start(GTK_BOX(box), scroll, TRUE, TRUE, 0);
    gtk_widget_show_all(win);
    settle();

    /* A borrowed pointer: no reference is added, so it is good only while the view keeps this
       model. The store stays attached during both fills, so the view handles each insert as it
       happens. */
    GtkTreeStore *store = GTK_TREE_STORE(gtk_tree_view_get_model(tree));
    char title[64];
    double t0 = now_ms();
    for (guint i = 1; i <= 10000; i++) {
        GtkTreeIter it;
        snprintf(title, sizeof title, "Item %u", i);
        gtk_tree_store_insert_with_values(store, &it, NULL, -1, 1, title, 2, i, -1);
    }
    /* Both figures count from t0: the first ends with the last insert, the second also includes
       settling. */
    double t1 = now_ms();
    settle();
    printf("gtk tree_flat_10000 %.1f (drawn %.1f)\n", t1 - t0, now_ms() - t0);

    /* Done before the clock restarts, so that removing the flat rows is not charged to the nested
       fill. */
    gtk_tree_store_clear(store);
    settle();
    t0 = now_ms();
    /* Numbers rows in insertion order: the first parent gets 1, its children 2 to 100, the next
       parent 101. 100 parents with 99 children each make 10,000 rows, as in the flat case. */
    guint n = 0;
    for (int p = 0; p < 100; p++) {
        GtkTreeIter top;
        snprintf(title, sizeof title, "Parent %d", p);
        gtk_tree_store_insert_with_values(store, &top, NULL, -1, 1, title, 2, ++n, -1);
        for (int c = 0; c < 99; c++) {
            GtkTreeIter it;
            snprintf(title, sizeof title, "Child %d.%d", p, c);
            gtk_tree_store_insert_with_values(store, &it, &top, -1, 1, title, 2, ++n, -1);
        }
    }
    t1 = now_ms();
    settle();
    printf("gtk tree_nested_100x100 %.1f (drawn %.1f)\n", t1 - t0, now_ms() - t0);

    const char *line = "The quick brown fox jumps over the lazy dog; \xc3\xbc\xc3\x9f\xe2\x82\xac 0123456789\n";
    /* Rounded down to whole lines, so no multi-byte character is cut. A line is 64 bytes, which
       gives 163,840 lines and exactly 10,485,760 bytes. */
    size_t len = strlen(line), total = 10u * 1024 * 1024 / len * len;
    char *big = g_malloc(total + 1);
    for (size_t i = 0; i < total; i += len) memcpy(big + i, line, len);
    /* The insert is given a length; the terminating zero is for strcmp below. */
    big[total] = 0;
    GtkTextBuffer *buf = gtk_text_view_get_buffer(GTK_TEXT_VIEW(text));
    t0 = now_ms();
    GtkTextIter it;
    gtk_text_buffer_get_start_iter(buf, &it);
    gtk_text_buffer_insert(buf, &it, big, (gint)total);
    /* Ends the import and starts the export, with no settling between, so neither figure includes
       drawing the text. */
    t1 = now_ms();
    GtkTextIter s, e;
    gtk_text_buffer_get_bounds(buf, &s, &e);
    char *out = gtk_text_buffer_get_text(buf, &s, &e, TRUE);
    double t2 = now_ms();
    printf("gtk mle_import_10MB %.1f\n", t1 - t0);
    /* The comparison runs after t2 was taken, so it does not add to the export time. */
    printf("gtk mle_export_10MB %.1f (%s)\n", t2 - t1, strcmp(out, big) == 0 ? "same" : "DIFFERENT");
    g_free(out);
    g_free(big);
    return 0;
}
