/* A plain C GTK 4 hello window: the reference for the GTK 4 backend's
   start-up time and memory (run with GDK_DEBUG=gl-disable
   GSK_RENDERER=cairo, as the backend runs on a display without a GPU).
   With "quit" it ends 100 ms after it is shown (instruction counts). */
#include <gtk/gtk.h>
#include <string.h>

static gboolean done;

static gboolean quit(gpointer data)
{
    (void)data;
    done = TRUE;
    return G_SOURCE_REMOVE;
}

static void closed(GtkWidget *w, gpointer data)
{
    (void)w, (void)data;
    done = TRUE;
}

int main(int argc, char **argv)
{
    gtk_init();
    GtkWidget *w = gtk_window_new();
    gtk_window_set_title(GTK_WINDOW(w), "Hello");
    gtk_window_set_default_size(GTK_WINDOW(w), 200, 100);
    gtk_window_set_child(GTK_WINDOW(w), gtk_button_new_with_label("Hello"));
    g_signal_connect(w, "destroy", G_CALLBACK(closed), NULL);
    gtk_window_present(GTK_WINDOW(w));
    if (argc > 1 && strcmp(argv[1], "quit") == 0) g_timeout_add(100, quit, NULL);
    while (!done) g_main_context_iteration(NULL, TRUE);
    return 0;
}
