/*
 * handles.cpp - the GTK side of the handle table: a widget object's Peer,
 * the table's own reference on its widget, the object found from a widget,
 * and the widget's destruction killing its handle.
 */
#include "internal.h"

namespace dwi {

namespace {

const char OBJ_KEY[] = "vantel-obj";

void on_destroy(GtkWidget *w, gpointer handle)
{
    /* a widget whose destruction waited (destroy_widget) is dead already */
    Obj *o = slot_of((HWND)GPOINTER_TO_UINT(handle));
    if (!o || !o->peer || widget_of(o) != w) return;
    retire(o);
    g_object_unref(w);          /* the table's own reference (see add) */
}

/* ---- destruction inside deliveries ----------------------------------------
   A program may destroy an object from inside one of its own events: a
   notebook from its switch-page procedure, a slider from its value_changed,
   a window from its expose.  GTK is then still inside the emission (and in
   the function that raised it, gtk_notebook_set_current_page for one), and
   would go on with a freed or half-destroyed widget.  So every delivery
   holds a reference on its widget (backend_hold), and a widget destroyed
   while any delivery runs loses its handle at once (the program sees it
   gone, its connections are dropped) but is destroyed by GTK, and its
   records freed, only once no delivery runs any more, from an idle
   callback of the loop. */

std::vector<GtkWidget *> doomed;         /* widgets whose destruction waits, each referenced */
guint doomed_source = 0;

gboolean destroy_doomed(gpointer)
{
    doomed_source = 0;
    if (delivering()) return G_SOURCE_REMOVE;   /* the end of the delivery asks again */
    std::vector<GtkWidget *> now;
    now.swap(doomed);
    for (GtkWidget *w : now) {
        gtk_widget_destroy(w);           /* on_destroy retires the object */
        g_object_unref(w);
    }
    return G_SOURCE_REMOVE;
}

}  // namespace

void *backend_hold(Obj *o)
{
    GtkWidget *w = widget_of(o);
    return w ? g_object_ref(w) : nullptr;
}

void backend_unhold(void *held)
{
    if (held) g_object_unref(held);
}

void backend_deliveries_done()
{
    if (!doomed_source && !doomed.empty())
        doomed_source = g_idle_add_full(G_PRIORITY_DEFAULT, destroy_doomed, nullptr, nullptr);
}

void destroy_widget(Obj *o)
{
    GtkWidget *w = o ? widget_of(o) : nullptr;
    if (!w || o->kind == K_DEAD) return;
    if (!delivering()) {
        gtk_widget_destroy(w);           /* on_destroy retires the handle */
        return;
    }
    o->kind = K_DEAD;                    /* the handle is gone for the program ... */
    drop_connections(o, [](const Conn &) { return true; });   /* ... and raises nothing more */
    destroy_later(w);
}

bool destroy_later(GtkWidget *w)
{
    if (!delivering()) {
        gtk_widget_destroy(w);
        return false;
    }
    doomed.push_back(GTK_WIDGET(g_object_ref(w)));   /* held: a parent may go first */
    return true;
}

HWND add(Kind kind, GtkWidget *widget, GtkWidget *inner, void *ext, void (*free_ext)(void *))
{
    if (!ready()) {
        if (free_ext) free_ext(ext);
        return 0;
    }
    Peer *peer = widget ? new Peer{widget, inner ? inner : widget, nullptr} : nullptr;
    HWND h = add_object(kind, peer, ext, free_ext);
    if (widget) {
        g_object_ref_sink(widget);
        g_object_set_data(G_OBJECT(widget), OBJ_KEY, GUINT_TO_POINTER(h));
        if (peer->inner != widget) g_object_set_data(G_OBJECT(peer->inner), OBJ_KEY, GUINT_TO_POINTER(h));
        g_signal_connect(widget, "destroy", G_CALLBACK(on_destroy), GUINT_TO_POINTER(h));
    }
    return h;
}

void backend_release(Obj *o)
{
    if (!o->peer) return;
    release_core(o);
    delete o->peer;
    o->peer = nullptr;
}

Obj *obj_of(GtkWidget *w)
{
    if (!w) return nullptr;
    return get((HWND)GPOINTER_TO_UINT(g_object_get_data(G_OBJECT(w), OBJ_KEY)));
}

GtkWidget *scrolled(GtkWidget *view, GtkShadowType frame)
{
    GtkWidget *scroller = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroller), GTK_POLICY_AUTOMATIC, GTK_POLICY_AUTOMATIC);
    gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scroller), frame);
    gtk_container_add(GTK_CONTAINER(scroller), view);
    gtk_widget_show(view);
    gtk_widget_show(scroller);
    return scroller;
}

}  // namespace dwi

