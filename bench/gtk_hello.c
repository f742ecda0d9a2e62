/* A plain C GTK 3 hello window: the reference for start-up time and memory. */
#include <gtk/gtk.h>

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
    gtk_main();
    return 0;
}
