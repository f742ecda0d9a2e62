/* What rounds.rex does, in plain C GTK 3.  Prints "rounds <KB per round>". */
#include <gtk/gtk.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Resident memory in KB, or 0 when the file can't be opened or has no such line. atol skips the
   blanks after the label and stops at the unit, so "VmRSS:   51234 kB" gives 51234. */
static long rss_kb(void)
{
    char line[256];
    long kb = 0;
    FILE *f = fopen("/proc/self/status", "r");
    while (f && fgets(line, sizeof line, f))
        if (strncmp(line, "VmRSS:", 6) == 0) kb = atol(line + 6);
    if (f) fclose(f);
    return kb;
}

static void clicked(GtkWidget *w, gpointer data) { (void)w, (void)data; }
/* Runs when the signal's closure is finalized, which frees the string that was handed over with
   the connection. */
static void release(gpointer data, GClosure *closure) { (void)closure; g_free(data); }

/* Takes over the caller's reference to the model: the view holds its own, so after the unref the
   model lives exactly as long as the view. The caller gets the scroller, not the view, and must
   pack it. */
static GtkWidget *view_of(GtkTreeModel *model)
{
    GtkWidget *view = gtk_tree_view_new_with_model(model);
    g_object_unref(model);
    gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(view), FALSE);
    gtk_tree_view_insert_column_with_attributes(GTK_TREE_VIEW(view), -1, "", gtk_cell_renderer_text_new(),
                                                "text", 0, NULL);
    GtkWidget *scroller = gtk_scrolled_window_new(NULL, NULL);
    gtk_widget_set_size_request(scroller, -1, 40);
    gtk_container_add(GTK_CONTAINER(scroller), view);
    return scroller;
}

/* Builds, shows and destroys one window. The box gets 10 x 4 simple widgets and 5 x 2 scrolled
   views, 50 children in all. No reference is kept here, so memory that stays after a round counts
   as growth. */
static void round_once(void)
{
    char text[32];
    GtkWidget *w = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWidget *box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    gtk_container_add(GTK_CONTAINER(w), box);
    for (int i = 1; i <= 10; i++) {
        g_snprintf(text, sizeof text, "Button %d", i);
        GtkWidget *b = gtk_button_new_with_label(text);
        /* Each button gets its own copy of the string, owned by the connection and freed through
           release. */
        g_signal_connect_data(b, "clicked", G_CALLBACK(clicked), g_strdup("CLICKED"), release, 0);
        gtk_box_pack_start(GTK_BOX(box), b, TRUE, FALSE, 0);
        GtkWidget *e = gtk_entry_new();
        g_snprintf(text, sizeof text, "Entry %d", i);
        gtk_entry_set_text(GTK_ENTRY(e), text);
        gtk_box_pack_start(GTK_BOX(box), e, TRUE, FALSE, 0);
        g_snprintf(text, sizeof text, "Check %d", i);
        gtk_box_pack_start(GTK_BOX(box), gtk_check_button_new_with_label(text), TRUE, FALSE, 0);
        g_snprintf(text, sizeof text, "Text %d", i);
        gtk_box_pack_start(GTK_BOX(box), gtk_label_new(text), TRUE, FALSE, 0);
    }
    for (int i = 1; i <= 5; i++) {
        GtkListStore *list = gtk_list_store_new(1, G_TYPE_STRING);
        const char *items[] = {"One", "Two", "Three"};
        for (int j = 0; j < 3; j++) gtk_list_store_insert_with_values(list, NULL, -1, 0, items[j], -1);
        gtk_box_pack_start(GTK_BOX(box), view_of(GTK_TREE_MODEL(list)), TRUE, FALSE, 0);
        GtkTreeStore *tree = gtk_tree_store_new(2, G_TYPE_STRING, G_TYPE_STRING);
        for (int j = 1; j <= 3; j++) {
            char title[16], data[16];
            g_snprintf(title, sizeof title, "Item %d", j);
            g_snprintf(data, sizeof data, "data %d", j);
            gtk_tree_store_insert_with_values(tree, NULL, NULL, -1, 0, title, 1, data, -1);
        }
        gtk_box_pack_start(GTK_BOX(box), view_of(GTK_TREE_MODEL(tree)), TRUE, FALSE, 0);
    }
    gtk_widget_show_all(w);
    while (gtk_events_pending()) gtk_main_iteration();
    /* Destroying the window takes its children with it; the loop after it lets the work this
       queues finish before the next round or the memory reading. */
    gtk_widget_destroy(w);
    while (gtk_events_pending()) gtk_main_iteration();
}

int main(int argc, char **argv)
{
    gtk_init(&argc, &argv);
    int n = argc > 1 ? atoi(argv[1]) : 200, warm = argc > 2 ? atoi(argv[2]) : 20;
    /* The warm-up rounds let one-time allocations, such as toolkit caches, happen before the first
       reading, so they are not counted as growth. */
    for (int r = 0; r < warm; r++) round_once();
    long before = rss_kb();
    for (int r = 0; r < n; r++) round_once();
    /* Average growth: from 50000 KB to 50400 KB over 200 rounds prints 2.000. It is negative when
       resident memory shrinks. */
    printf("rounds %.3f\n", (double)(rss_kb() - before) / n);
    return 0;
}
