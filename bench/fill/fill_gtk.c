/* What fill.rex does, in plain C GTK 3, written as a competent C programmer
   would: one shown view in a 300 x 400 window, the model detached while it
   is filled (the view then builds its rows in one pass), fixed-height rows.
   The lists and trees use a minimal model of their own (model.h), the kind
   vantel's list boxes and trees use; "stock" as the third argument uses
   GTK's GtkListStore and GtkTreeStore instead.  Each case ends drawn and
   idle (settle.h).  Prints "<case> <seconds>".

     bench_fill_gtk lb_stem N | lb_single N | tree_flat N | tree_nested N
                    | mle N [stock]   (N: items, or megabytes for mle) */
#include "../settle.h"
#include "model.h"

#include <stdlib.h>
#include <string.h>

static GtkWidget *win;
static int stock;   /* GTK's stores instead of the minimal models */
static int data_only;   /* "data": the program's texts made, the list left empty */

/* A list: one text column (0).  A tree: an icon (column 0) before the text
   (column 1), as vantel's trees have. */
static GtkTreeView *new_view(GtkTreeModel *model, int icons)
{
    GtkWidget *view = gtk_tree_view_new_with_model(model);
    g_object_unref(model);
    gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(view), FALSE);
    GtkTreeViewColumn *col = gtk_tree_view_column_new();
    if (icons) {
        GtkCellRenderer *pix = gtk_cell_renderer_pixbuf_new();
        gtk_tree_view_column_pack_start(col, pix, FALSE);
        gtk_tree_view_column_add_attribute(col, pix, "pixbuf", 0);
    }
    GtkCellRenderer *txt = gtk_cell_renderer_text_new();
    gtk_tree_view_column_pack_start(col, txt, TRUE);
    gtk_tree_view_column_add_attribute(col, txt, "text", icons ? 1 : 0);
    gtk_tree_view_column_set_sizing(col, GTK_TREE_VIEW_COLUMN_FIXED);
    gtk_tree_view_column_set_expand(col, TRUE);
    gtk_tree_view_append_column(GTK_TREE_VIEW(view), col);
    gtk_tree_view_set_fixed_height_mode(GTK_TREE_VIEW(view), TRUE);
    return GTK_TREE_VIEW(view);
}

static GtkWidget *show(GtkWidget *child)
{
    GtkWidget *scroller = gtk_scrolled_window_new(NULL, NULL);
    gtk_container_add(GTK_CONTAINER(scroller), child);
    gtk_container_add(GTK_CONTAINER(win), scroller);
    gtk_widget_show_all(win);
    /* the window takes the focus, as vantel's DW_window_show (and a window
       manager) gives it: the focused view then has GTK's accessible, whose
       work on every change vantel pays too */
    gtk_window_present(GTK_WINDOW(win));
    settle_watch(child);
    settle(settle_begin());
    settle_pause(500);   /* past GTK's start-up animation (settle.h) */
    double t0 = settle_begin();
    settle_painted = TRUE;   /* nothing new to paint */
    settle(t0);
    return child;
}

static void report(const char *what, double seconds) { printf("%s %.4f\n", what, seconds); }

static void list_fill(int n, int single)
{
    GtkListStore *store = stock ? gtk_list_store_new(1, G_TYPE_STRING) : NULL;
    BenchList *list = stock ? NULL : bench_list_new();
    GtkTreeModel *model = stock ? GTK_TREE_MODEL(store) : GTK_TREE_MODEL(list);
    GtkTreeView *view = new_view(model, 0);
    show(GTK_WIDGET(view));
    char **items = NULL;
    if (!single) {
        items = g_new(char *, n);
        for (int i = 0; i < n; i++) items[i] = g_strdup_printf("Item %d", i + 1);
    }
    double t0 = settle_begin();
    g_object_ref(model);
    gtk_tree_view_set_model(view, NULL);
    /* "data": the texts only, the list left empty (bench/run.sh) */
    if (data_only) settle_painted = TRUE;   /* nothing new to paint */
    for (int i = 0; i < (data_only ? 0 : n); i++) {
        char text[32];
        const char *row = items ? items[i] : text;
        if (single) g_snprintf(text, sizeof text, "Item %d", i + 1);
        if (stock) gtk_list_store_insert_with_values(store, NULL, -1, 0, row, -1);
        else bench_list_append(list, row);
    }
    gtk_tree_view_set_model(view, model);
    g_object_unref(model);
    report(single ? "lb_single" : "lb_stem", settle(t0));
}

static void tree_fill(int n, int nested)
{
    GtkTreeStore *store = stock ? gtk_tree_store_new(3, GDK_TYPE_PIXBUF, G_TYPE_STRING, G_TYPE_UINT) : NULL;
    BenchTree *tree = stock ? NULL : bench_tree_new();
    GtkTreeModel *model = stock ? GTK_TREE_MODEL(store) : GTK_TREE_MODEL(tree);
    GtkTreeView *view = new_view(model, 1);
    show(GTK_WIDGET(view));
    char title[64];
    double t0 = settle_begin();
    g_object_ref(model);
    gtk_tree_view_set_model(view, NULL);
    /* GtkTreeStore finds a row's path by walking its siblings, for every
       row signal: a flat tree costs O(n) a row whatever the insert call. */
    if (!nested) {
        for (int i = 1; i <= n; i++) {
            g_snprintf(title, sizeof title, "Item %d", i);
            if (stock) gtk_tree_store_insert_with_values(store, NULL, NULL, -1, 1, title, 2, (guint)i, -1);
            else bench_tree_append(tree, NULL, title, (guint)i);
        }
    } else {
        int parents = 100, children = n / parents - 1;
        for (int p = 0; p < parents; p++) {
            GtkTreeIter top;
            Node *node = NULL;
            g_snprintf(title, sizeof title, "Parent %d", p);
            if (stock) gtk_tree_store_insert_with_values(store, &top, NULL, -1, 1, title, 2, (guint)p, -1);
            else node = bench_tree_append(tree, NULL, title, (guint)p);
            for (int c = 0; c < children; c++) {
                g_snprintf(title, sizeof title, "Child %d.%d", p, c);
                if (stock) gtk_tree_store_insert_with_values(store, NULL, &top, -1, 1, title, 2, (guint)c, -1);
                else bench_tree_append(tree, node, title, (guint)c);
            }
        }
    }
    gtk_tree_view_set_model(view, model);
    g_object_unref(model);
    report(nested ? "tree_nested" : "tree_flat", settle(t0));
}

static void mle(int megabytes)
{
    GtkWidget *text = gtk_text_view_new();
    show(text);
    const char *line = "The quick brown fox jumps over the lazy dog; \xc3\xbc\xc3\x9f\xe2\x82\xac 0123456789\n";
    size_t len = strlen(line), total = (size_t)megabytes * 1024 * 1024 / len * len;
    char *big = g_malloc(total + 1);
    for (size_t i = 0; i < total; i += len) memcpy(big + i, line, len);
    big[total] = 0;
    GtkTextBuffer *buf = gtk_text_view_get_buffer(GTK_TEXT_VIEW(text));
    double t0 = settle_begin();
    GtkTextIter it;
    gtk_text_buffer_get_start_iter(buf, &it);
    gtk_text_buffer_insert(buf, &it, big, (gint)total);
    report("mle_import", (wall_ms() - t0) / 1e3);
    report("mle_import_drawn", settle(t0));
    t0 = wall_ms();
    GtkTextIter s, e;
    gtk_text_buffer_get_bounds(buf, &s, &e);
    char *out = gtk_text_buffer_get_text(buf, &s, &e, TRUE);
    report("mle_export", (wall_ms() - t0) / 1e3);
    if (strcmp(out, big) != 0) fprintf(stderr, "mle: the export differs from the import\n");
    g_free(out);
    g_free(big);
}

int main(int argc, char **argv)
{
    gtk_init(&argc, &argv);
    const char *what = argc > 1 ? argv[1] : "lb_stem";
    int n = argc > 2 ? atoi(argv[2]) : 100000;
    stock = argc > 3 && strcmp(argv[3], "stock") == 0;
    data_only = argc > 3 && strcmp(argv[3], "data") == 0;
    win = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(win), 300, 400);
    if (strcmp(what, "lb_stem") == 0) list_fill(n, 0);
    else if (strcmp(what, "lb_single") == 0) list_fill(n, 1);
    else if (strcmp(what, "tree_flat") == 0) tree_fill(n, 0);
    else if (strcmp(what, "tree_nested") == 0) tree_fill(n, 1);
    else if (strcmp(what, "mle") == 0) mle(n);
    else return 2;
    return 0;
}
