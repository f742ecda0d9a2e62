/*
 * notebook.cpp - the notebook's view on GTK 4: a GtkNotebook whose pages
 * are holders of ours (the page objects of the model).  The dw_notebook_
 * functions and the pages' records are the generic half's
 * (toolkit/generic/notebook.cpp); this file gives its hooks.
 *
 * A holder is a vertical box: the slot dw_notebook_pack fills, above a
 * small right-aligned label with the page's status text (hidden while it
 * is empty).
 *
 * Ctrl+PageDown and Ctrl+PageUp switch the pages of the nearest notebook
 * around the focus, from any control on its page, also from those that use
 * the keys themselves (an MLE, a slider): the notebook sees the keys
 * first, in the capture phase.
 */
#include "internal.h"

#include "../generic/notebook.h"

using namespace dwi;

namespace {

struct Holder {
    GtkWidget *slot, *status;
};

const char HOLDER_KEY[] = "vantel-holder";

Holder *holder_of(void *page) { return static_cast<Holder *>(g_object_get_data(G_OBJECT(page), HOLDER_KEY)); }

GtkNotebook *book(Obj *o) { return GTK_NOTEBOOK(widget_of(o)); }

void switched(GtkNotebook *nb, GtkWidget *page, guint, gpointer)
{
    notebook_switched(obj_of(GTK_WIDGET(nb)), page);
}

/* The notebook whose shown page holds the focus, innermost first. */
GtkWidget *around_focus(GtkWidget *w)
{
    GtkRoot *root = gtk_widget_get_root(w);
    GtkWidget *focus = root ? gtk_root_get_focus(root) : nullptr;
    for (GtkWidget *p = focus; p; p = gtk_widget_get_parent(p)) {
        if (!GTK_IS_NOTEBOOK(p)) continue;
        int now = gtk_notebook_get_current_page(GTK_NOTEBOOK(p));
        GtkWidget *shown = now < 0 ? nullptr : gtk_notebook_get_nth_page(GTK_NOTEBOOK(p), now);
        if (shown && (focus == shown || gtk_widget_is_ancestor(focus, shown))) return p;
    }
    return nullptr;
}

gboolean page_keys(GtkEventControllerKey *keys, guint keyval, guint, GdkModifierType state, gpointer)
{
    if (quiet() || (state & gtk_accelerator_get_default_mod_mask()) != GDK_CONTROL_MASK) return FALSE;
    bool back = keyval == GDK_KEY_Page_Up || keyval == GDK_KEY_KP_Page_Up;
    if (!back && keyval != GDK_KEY_Page_Down && keyval != GDK_KEY_KP_Page_Down) return FALSE;
    GtkWidget *nb = gtk_event_controller_get_widget(GTK_EVENT_CONTROLLER(keys));
    Obj *o = obj_of(nb);
    if (!o || around_focus(nb) != nb) return FALSE;
    NotebookPage *next = notebook_step(*static_cast<NotebookModel *>(o->ext), backend_notebook_shown(o), back);
    if (!next) return TRUE;
    GtkWidget *page = GTK_WIDGET(next->view);
    backend_notebook_show(o, page);
    if (!gtk_widget_child_focus(page, GTK_DIR_TAB_FORWARD)) gtk_widget_grab_focus(nb);
    return TRUE;
}

void free_notebook(void *p) { delete static_cast<NotebookModel *>(p); }

/* GTK 4.8 looks for the focus in the notebook's window as it switches
   from one page to another (a critical while the notebook is in none):
   until it is in one, the page to show waits here, then shows. */
const char WAITING_KEY[] = "vantel-page-waiting";

GtkWidget *waiting(GtkNotebook *nb) { return static_cast<GtkWidget *>(g_object_get_data(G_OBJECT(nb), WAITING_KEY)); }

void show_now(GtkNotebook *nb, GtkWidget *page)
{
    g_object_set_data(G_OBJECT(nb), WAITING_KEY, nullptr);
    int at = gtk_notebook_page_num(nb, page);
    if (at >= 0) gtk_notebook_set_current_page(nb, at);
}

/* In a window now: the page shows, without a second event. */
void on_realize(GtkWidget *nb, gpointer)
{
    GtkWidget *page = waiting(GTK_NOTEBOOK(nb));
    if (!page) return;
    g_signal_handlers_block_by_func(nb, (gpointer)switched, nullptr);
    show_now(GTK_NOTEBOOK(nb), page);
    g_signal_handlers_unblock_by_func(nb, (gpointer)switched, nullptr);
}

}  // namespace

HWND dwi::backend_notebook_new(int top)
{
    GtkWidget *nb = gtk_notebook_new();
    gtk_notebook_set_tab_pos(GTK_NOTEBOOK(nb), top ? GTK_POS_TOP : GTK_POS_BOTTOM);
    gtk_notebook_set_scrollable(GTK_NOTEBOOK(nb), TRUE);
    g_signal_connect_after(nb, "switch-page", G_CALLBACK(switched), nullptr);
    g_signal_connect_after(nb, "realize", G_CALLBACK(on_realize), nullptr);
    GtkEventController *keys = gtk_event_controller_key_new();
    gtk_event_controller_set_propagation_phase(keys, GTK_PHASE_CAPTURE);
    g_signal_connect(keys, "key-pressed", G_CALLBACK(page_keys), nullptr);
    gtk_widget_add_controller(nb, keys);
    return add(K_NOTEBOOK, nb, nullptr, new NotebookModel, free_notebook);
}

void *dwi::backend_notebook_page_new(Obj *o, bool front)
{
    GtkWidget *page = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    Holder *h = new Holder{gtk_box_new(GTK_ORIENTATION_VERTICAL, 0), gtk_label_new("")};
    g_object_set_data_full(G_OBJECT(page), HOLDER_KEY, h, [](gpointer p) { delete static_cast<Holder *>(p); });
    gtk_widget_set_vexpand(h->slot, TRUE);
    gtk_widget_set_hexpand(h->slot, TRUE);
    gtk_label_set_xalign(GTK_LABEL(h->status), 1.0f);
    gtk_label_set_ellipsize(GTK_LABEL(h->status), PANGO_ELLIPSIZE_END);
    gtk_widget_set_margin_end(h->status, 4);
    gtk_widget_set_visible(h->status, FALSE);
    gtk_box_append(GTK_BOX(page), h->slot);
    gtk_box_append(GTK_BOX(page), h->status);
    if (front) gtk_notebook_prepend_page(book(o), page, nullptr);
    else gtk_notebook_append_page(book(o), page, nullptr);
    return page;
}

bool dwi::backend_notebook_pack(Obj *, void *page, Obj *p)
{
    GtkWidget *w = widget_of(p);
    /* one packed elsewhere, or one the notebook itself is in, cannot go there */
    if (!w || gtk_widget_get_parent(w) || gtk_widget_is_ancestor(GTK_WIDGET(page), w)) return false;
    GtkWidget *slot = holder_of(page)->slot;
    /* a page shows one box: the one there before is taken out, not destroyed */
    while (GtkWidget *old = gtk_widget_get_first_child(slot)) gtk_box_remove(GTK_BOX(slot), old);
    gtk_widget_set_hexpand(w, TRUE);
    gtk_widget_set_vexpand(w, TRUE);
    gtk_widget_set_visible(w, TRUE);
    gtk_box_append(GTK_BOX(slot), w);
    return true;
}

void dwi::backend_notebook_page_destroy(Obj *o, void *page)
{
    if (waiting(book(o)) == page) g_object_set_data(G_OBJECT(book(o)), WAITING_KEY, nullptr);
    destroy_later(GTK_WIDGET(page));
}

void *dwi::backend_notebook_shown(Obj *o)
{
    if (GtkWidget *page = waiting(book(o))) return page;
    int now = gtk_notebook_get_current_page(book(o));
    return now < 0 ? nullptr : gtk_notebook_get_nth_page(book(o), now);
}

void dwi::backend_notebook_show(Obj *o, void *page)
{
    GtkNotebook *nb = book(o);
    if (gtk_widget_get_root(GTK_WIDGET(nb)) || gtk_notebook_get_current_page(nb) < 0) {
        show_now(nb, GTK_WIDGET(page));
        return;
    }
    if (page == backend_notebook_shown(o)) return;
    g_object_set_data(G_OBJECT(nb), WAITING_KEY, page);
    notebook_switched(o, page);
}

void dwi::backend_notebook_page_text(Obj *o, void *page, bool status, const char *text)
{
    if (!status) {
        gtk_notebook_set_tab_label_text(book(o), GTK_WIDGET(page), text);
        return;
    }
    GtkWidget *label = holder_of(page)->status;
    gtk_label_set_text(GTK_LABEL(label), text);
    gtk_widget_set_visible(label, *text != 0);
}
