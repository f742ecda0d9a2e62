/*
 * notebook.cpp - the notebook's view on GTK 3: a GtkNotebook whose pages
 * are holders of ours.  The dw_notebook_ functions and the pages' records
 * are the generic half's (toolkit/generic/notebook.cpp); this file gives
 * its hooks.
 *
 * Every page is a vertical holder box with two children: the slot that
 * dw_notebook_pack fills, and a small right-aligned status label at the
 * bottom that shows the page's status text (hidden while that text is
 * empty).  The holder is the page's object for the model.
 */
#include "internal.h"

#include "../generic/notebook.h"

using namespace dwi;

namespace {

const char STATUS_KEY[] = "vantel-page-status";
const char SLOT_KEY[] = "vantel-page-slot";

GtkNotebook *notebook_of(Obj *o) { return GTK_NOTEBOOK(inner_of(o)); }

void free_notebook(void *p) { delete static_cast<NotebookModel *>(p); }

void on_switch_page(GtkNotebook *nb, GtkWidget *page, guint, gpointer)
{
    notebook_switched(obj_of(GTK_WIDGET(nb)), page);
}

/* A page that leaves its notebook: an accessibility bridge that watches
   (a screen reader) asks the leaving page's accessible for its tab while
   GTK removes the page, and GTK looks the tab up among the pages left: a
   critical for every page (at quit, for all of them).  With the tabs
   hidden GTK looks up none, so a notebook's removal hides them around the
   page's removal (GtkContainer::remove, ahead of GTK's own handler) and
   shows them again after it, unless the notebook is going too. */
void remove_page(GtkContainer *nb, GtkWidget *child)
{
    bool shown = gtk_notebook_get_show_tabs(GTK_NOTEBOOK(nb));
    if (shown) gtk_notebook_set_show_tabs(GTK_NOTEBOOK(nb), FALSE);
    g_signal_chain_from_overridden_handler(nb, child);
    if (shown && !gtk_widget_in_destruction(GTK_WIDGET(nb))) gtk_notebook_set_show_tabs(GTK_NOTEBOOK(nb), TRUE);
}

/* "switch-page" is connected at creation; nothing more to hook later. */
bool notebook_hook(Obj *o, int signal) { return o->kind == K_NOTEBOOK && signal == S_SWITCH_PAGE; }

}  // namespace

HWND dwi::backend_notebook_new(int top)
{
    static bool hooked = false;
    if (!hooked) {
        add_signal_hook(notebook_hook);
        g_signal_override_class_handler("remove", GTK_TYPE_NOTEBOOK, G_CALLBACK(remove_page));
        hooked = true;
    }
    GtkWidget *nb = gtk_notebook_new();
    gtk_notebook_set_tab_pos(GTK_NOTEBOOK(nb), top ? GTK_POS_TOP : GTK_POS_BOTTOM);
    gtk_notebook_set_scrollable(GTK_NOTEBOOK(nb), TRUE);
    gtk_widget_show(nb);
    HWND h = add(K_NOTEBOOK, nb, nullptr, new NotebookModel, free_notebook);
    g_signal_connect_after(nb, "switch-page", G_CALLBACK(on_switch_page), nullptr);
    return h;
}

void *dwi::backend_notebook_page_new(Obj *o, bool front)
{
    GtkWidget *holder = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    GtkWidget *slot = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    GtkWidget *status = gtk_label_new("");
    gtk_label_set_xalign(GTK_LABEL(status), 1.0);
    gtk_label_set_ellipsize(GTK_LABEL(status), PANGO_ELLIPSIZE_END);
    gtk_widget_set_margin_end(status, 4);
    gtk_widget_set_no_show_all(status, TRUE);
    gtk_box_pack_start(GTK_BOX(holder), slot, TRUE, TRUE, 0);
    gtk_box_pack_end(GTK_BOX(holder), status, FALSE, FALSE, 0);
    gtk_widget_show(slot);
    gtk_widget_show(holder);
    g_object_set_data(G_OBJECT(holder), STATUS_KEY, status);
    g_object_set_data(G_OBJECT(holder), SLOT_KEY, slot);
    if (front) gtk_notebook_prepend_page(notebook_of(o), holder, nullptr);
    else gtk_notebook_append_page(notebook_of(o), holder, nullptr);
    return holder;
}

bool dwi::backend_notebook_pack(Obj *, void *page, Obj *p)
{
    GtkWidget *holder = GTK_WIDGET(page), *w = widget_of(p);
    /* something packed elsewhere, or an ancestor of the notebook itself,
       cannot go into a page */
    if (!w || gtk_widget_get_parent(w) || gtk_widget_is_ancestor(holder, w)) return false;
    GtkWidget *slot = GTK_WIDGET(g_object_get_data(G_OBJECT(holder), SLOT_KEY));
    /* a page shows one box: packing again takes the old one out (unpacked, not destroyed) */
    GList *old = gtk_container_get_children(GTK_CONTAINER(slot));
    for (GList *l = old; l; l = l->next) gtk_container_remove(GTK_CONTAINER(slot), GTK_WIDGET(l->data));
    g_list_free(old);
    gtk_box_pack_start(GTK_BOX(slot), w, TRUE, TRUE, 0);
    gtk_widget_show(w);
    return true;
}

void dwi::backend_notebook_page_destroy(Obj *, void *page)
{
    destroy_later(GTK_WIDGET(page));   /* a page's widget is removed from its notebook as it is destroyed */
}

void *dwi::backend_notebook_shown(Obj *o)
{
    int index = gtk_notebook_get_current_page(notebook_of(o));
    return index < 0 ? nullptr : gtk_notebook_get_nth_page(notebook_of(o), index);
}

void dwi::backend_notebook_show(Obj *o, void *page)
{
    int index = gtk_notebook_page_num(notebook_of(o), GTK_WIDGET(page));
    if (index >= 0) gtk_notebook_set_current_page(notebook_of(o), index);
}

void dwi::backend_notebook_page_text(Obj *o, void *page, bool status, const char *text)
{
    GtkWidget *holder = GTK_WIDGET(page);
    if (!status) {
        gtk_notebook_set_tab_label_text(notebook_of(o), holder, text);
        return;
    }
    GtkWidget *label = GTK_WIDGET(g_object_get_data(G_OBJECT(holder), STATUS_KEY));
    gtk_label_set_text(GTK_LABEL(label), text);
    gtk_widget_set_visible(label, *text != 0);
}
