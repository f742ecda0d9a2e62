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

void end_widget(void *w) { gtk_widget_destroy(GTK_WIDGET(w)); }   /* on_destroy retires an object's handle */

}  // namespace

void *backend_hold(Obj *o)
{
    GtkWidget *w = widget_of(o);
    return w ? g_object_ref(w) : nullptr;
}

/* A widget ended inside a delivery is destroyed once the deliveries have
   returned (end_after_deliveries): GTK may still be in the emission. */
void destroy_widget(Obj *o)
{
    GtkWidget *w = o ? widget_of(o) : nullptr;
    if (!w || o->kind == K_DEAD) return;
    if (dies_in_delivery(o)) end_after_deliveries(w, end_widget);
    else end_widget(w);
}

bool destroy_later(GtkWidget *w)
{
    if (!delivering()) {
        end_widget(w);
        return false;
    }
    end_after_deliveries(w, end_widget);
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

