/*
 * handles.cpp - the GTK 4 side of the handle table: a widget object's
 * Peer, the table's reference on its widget, the object found from a
 * widget, and the end of widget objects.
 *
 * GTK 4 destroys no widget on request: a widget goes with its last
 * reference.  The table holds one on every object's widget, so the end of
 * an object is ours: destroy_widget takes the widget out of its parent,
 * retires every object among the widgets below it (each leaves the table,
 * its connections dropped) and then lets the references go.  A top-level
 * window is ended with gtk_window_destroy (GTK holds top-levels itself).
 */
#include "internal.h"

#include <vector>

namespace dwi {

namespace {

const char OBJ_KEY[] = "vantel-obj";

/* GTK ended a widget itself (a top-level at the end of the run). */
void on_destroy(GtkWidget *w, gpointer handle)
{
    Obj *o = slot_of((HWND)GPOINTER_TO_UINT(handle));
    if (!o || !o->peer || widget_of(o) != w) return;
    retire(o);
    g_object_unref(w);          /* the table's own reference (see add) */
}

/* The objects whose outer widget is w or lies below it, w's first. */
void objects_below(GtkWidget *w, std::vector<Obj *> &out)
{
    Obj *o = obj_of(w);
    if (o && widget_of(o) == w && o->kind != K_DEAD) out.push_back(o);
    for (GtkWidget *c = gtk_widget_get_first_child(w); c; c = gtk_widget_get_next_sibling(c))
        objects_below(c, out);
}

void end_now(GtkWidget *w)
{
    g_object_ref(w);
    std::vector<Obj *> gone;
    objects_below(w, gone);
    std::vector<GtkWidget *> widgets;
    for (Obj *o : gone) widgets.push_back(widget_of(o));
    if (GTK_IS_WINDOW(w)) gtk_window_destroy(GTK_WINDOW(w));   /* its "destroy" retires it */
    else take_out(w);
    for (size_t i = 0; i < gone.size(); i++) {
        Obj *o = slot_of(gone[i]->handle);
        if (!o || !o->peer || widget_of(o) != widgets[i]) continue;   /* retired already */
        g_signal_handlers_disconnect_by_func(widgets[i], (gpointer)on_destroy, GUINT_TO_POINTER(o->handle));
        retire(o);
        g_object_unref(widgets[i]);
    }
    g_object_unref(w);
}

void end_later(void *w) { end_now(GTK_WIDGET(w)); }

}  // namespace

bool take_out(GtkWidget *w)
{
    GtkWidget *parent = gtk_widget_get_parent(w);
    if (!parent) return false;
    /* a notebook's page sits in the notebook's own stack */
    GtkWidget *nb = gtk_widget_get_ancestor(parent, GTK_TYPE_NOTEBOOK);
    int page = nb ? gtk_notebook_page_num(GTK_NOTEBOOK(nb), w) : -1;
    if (page >= 0) gtk_notebook_remove_page(GTK_NOTEBOOK(nb), page);
    else if (GTK_IS_BOX(parent)) gtk_box_remove(GTK_BOX(parent), w);
    else if (GTK_IS_FRAME(parent)) gtk_frame_set_child(GTK_FRAME(parent), nullptr);
    else if (GTK_IS_VIEWPORT(parent)) gtk_viewport_set_child(GTK_VIEWPORT(parent), nullptr);
    else if (GTK_IS_SCROLLED_WINDOW(parent)) gtk_scrolled_window_set_child(GTK_SCROLLED_WINDOW(parent), nullptr);
    else if (GTK_IS_WINDOW(parent)) gtk_window_set_child(GTK_WINDOW(parent), nullptr);
    else return false;
    return true;
}

void *backend_hold(Obj *o)
{
    GtkWidget *w = widget_of(o);
    return w ? g_object_ref(w) : nullptr;
}

void destroy_widget(Obj *o)
{
    GtkWidget *w = o ? widget_of(o) : nullptr;
    if (!w || o->kind == K_DEAD) return;
    if (dies_in_delivery(o)) end_after_deliveries(w, end_later);   /* GTK may still be in the emission */
    else end_now(w);
}

void destroy_later(GtkWidget *w)
{
    if (delivering()) end_after_deliveries(w, end_later);
    else end_now(w);
}

}  // namespace dwi

/* The first object below a window (in the widgets inside it, those of
   notebook pages not shown too) made with the control id. */
HWND dw_window_from_id(HWND handle, int id)
{
    DW_ON_GUI(dw_window_from_id, handle, id);
    dwi::Obj *o = dwi::ready() ? dwi::widget_obj(handle) : nullptr;
    std::vector<dwi::Obj *> below;
    if (o && dwi::widget_of(o)) dwi::objects_below(dwi::widget_of(o), below);
    for (dwi::Obj *b : below)
        if (b != o && b->id == (unsigned long)(long)id) return b->handle;
    return 0;
}

namespace dwi {

HWND add(Kind kind, GtkWidget *widget, GtkWidget *inner, void *ext, void (*free_ext)(void *))
{
    if (!ready()) {
        if (free_ext) free_ext(ext);
        if (widget && g_object_is_floating(widget)) g_object_unref(g_object_ref_sink(widget));
        return 0;
    }
    Peer *peer = widget ? new Peer{widget, inner ? inner : widget, nullptr} : nullptr;
    HWND h = add_object(kind, peer, ext, free_ext);
    if (widget) {
        /* a window is GTK's own: the table takes a reference of its own */
        if (GTK_IS_WINDOW(widget)) g_object_ref(widget);
        else g_object_ref_sink(widget);
        g_object_set_data(G_OBJECT(widget), OBJ_KEY, GUINT_TO_POINTER(h));
        if (peer->inner != widget) g_object_set_data(G_OBJECT(peer->inner), OBJ_KEY, GUINT_TO_POINTER(h));
        g_signal_connect(widget, "destroy", G_CALLBACK(on_destroy), GUINT_TO_POINTER(h));
    }
    return h;
}

void backend_release(Obj *o)
{
    if (!o->peer) return;
    delete o->peer->place;
    delete o->peer;
    o->peer = nullptr;
}

Obj *obj_of(GtkWidget *w)
{
    if (!w) return nullptr;
    return get((HWND)GPOINTER_TO_UINT(g_object_get_data(G_OBJECT(w), OBJ_KEY)));
}

}  // namespace dwi
