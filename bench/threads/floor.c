/*
 * floor.c - what a competent C programmer writes for the same two jobs as
 * threads.rex, the floor for vantel's figures:
 *   start: pthread_create a thread that only signals that it runs, wait for
 *          the signal, join it; N times, one after another;
 *   call:  from a second thread, M times: g_main_context_invoke a small
 *          function on the GUI thread (which runs a GLib main loop) and wait
 *          for it to have run (GMutex + GCond), as a toolkit call handed to
 *          the GUI thread does.
 *
 *   bench_thread_floor N M    prints "start <us per thread>" and "call <us per call>"
 */
#include <gtk/gtk.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>

static GMutex lock;
static GCond cond;
static int flag;

static void *started(void *p)
{
    (void)p;
    g_mutex_lock(&lock);
    flag = 1;
    g_cond_signal(&cond);
    g_mutex_unlock(&lock);
    return NULL;
}

typedef struct {
    GtkWidget *label;
    int done;
    const char *text;
} Job;

static gboolean on_gui(gpointer p)
{
    Job *job = p;
    job->text = gtk_label_get_text(GTK_LABEL(job->label));
    g_mutex_lock(&lock);
    job->done = 1;
    g_cond_signal(&cond);
    g_mutex_unlock(&lock);
    return G_SOURCE_REMOVE;
}

static GMainLoop *loop;
static int calls;
static double call_us;

static void *caller(void *p)
{
    GtkWidget *label = p;
    gint64 t0 = g_get_monotonic_time();
    for (int i = 0; i < calls; i++) {
        Job job = {label, 0, NULL};
        g_main_context_invoke(NULL, on_gui, &job);
        g_mutex_lock(&lock);
        while (!job.done) g_cond_wait(&cond, &lock);
        g_mutex_unlock(&lock);
    }
    call_us = (double)(g_get_monotonic_time() - t0) / calls;
    g_main_loop_quit(loop);
    return NULL;
}

int main(int argc, char **argv)
{
    int n = argc > 1 ? atoi(argv[1]) : 1000;
    calls = argc > 2 ? atoi(argv[2]) : 100000;
    gtk_init(&argc, &argv);

    gint64 t0 = g_get_monotonic_time();
    for (int i = 0; i < n; i++) {
        pthread_t t;
        flag = 0;
        pthread_create(&t, NULL, started, NULL);
        g_mutex_lock(&lock);
        while (!flag) g_cond_wait(&cond, &lock);
        g_mutex_unlock(&lock);
        pthread_join(t, NULL);
    }
    printf("start %.3f\n", (double)(g_get_monotonic_time() - t0) / n);

    GtkWidget *label = gtk_label_new("text");
    loop = g_main_loop_new(NULL, FALSE);
    pthread_t t;
    pthread_create(&t, NULL, caller, label);
    g_main_loop_run(loop);
    pthread_join(t, NULL);
    printf("call %.3f\n", call_us);
    return 0;
}
