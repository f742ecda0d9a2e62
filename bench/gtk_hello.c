/* A plain C GTK 3 hello window: the reference for start-up time and memory.
   With "quit" it ends 100 ms after it is shown (instruction counts). */
#include <gtk/gtk.h>
#include <string.h>

static gboolean quit(gpointer data)
{
    (void)data;
    gtk_main_quit();
    return G_SOURCE_REMOVE;
}

int main(int argc, char **argv)
{
    gtk_init(&argc, &argv);
    GtkWidget *w = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(w), "Hello");
    gtk_window_set_default_size(GTK_WINDOW(w), 200, 100);
    GtkWidget *b = gtk_button_new_with_label("Hello");
    gtk_container_add(GTK_CONTAINER(w), b);
    g_signal_connect(w, "destroy", G_CALLBACK(gtk_main_quit), NULL);
    gtk_widget_show_all(w);
    if (argc > 1 && strcmp(argv[1], "quit") == 0) g_timeout_add(100, quit, NULL);
    gtk_main();
    return 0;
}
