/* A plain C GTK 3 program whose 0 ms timeout counts to N and quits. */
#include <gtk/gtk.h>
#include <stdio.h>
#include <stdlib.h>

static long n, limit;

static gboolean tick(gpointer data)
{
    (void)data;
    if (++n >= limit) {
        gtk_main_quit();
        return FALSE;
    }
    return TRUE;
}

int main(int argc, char **argv)
{
    limit = argc > 1 ? atol(argv[1]) : 100000;
    gtk_init(&argc, &argv);
    gint64 t0 = g_get_monotonic_time();
    g_timeout_add(0, tick, NULL);
    gtk_main();
    gint64 t1 = g_get_monotonic_time();
    printf("%ld ticks %.6f s\n", n, (double)(t1 - t0) / 1e6);
    return 0;
}
