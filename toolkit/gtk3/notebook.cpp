/*
 * notebook.cpp - notebooks: a GtkNotebook whose pages carry our own page ids.
 *
 * Every page is a vertical holder box of ours with two children: the slot
 * that dw_notebook_pack fills, and a small right-aligned status label at the
 * bottom that shows the page's status text (hidden while that text is empty).
 * The page id lives on the holder.  Page ids come from one counter for the
 * whole run, so an id is never given out twice, not even by two notebooks.
 *
 * "switch-page" is raised after GTK has changed the current page, so a
 * callback that asks for the current page sees the new one.  It comes for
 * every change of the current page: a click on a tab, dw_notebook_page_set,
 * and the page GTK shows when the current one is destroyed.  Page flags
 * (tab styles of other platforms) are accepted and ignored.
 */
#include "internal.h"

namespace {

const char PAGE_ID_KEY[] = "vantel-page-id";
const char STATUS_KEY[] = "vantel-page-status";
const char SLOT_KEY[] = "vantel-page-slot";

uint32_t next_page_id = 1;

GtkNotebook *notebook_of(HWND handle)
{
    dwi::Obj *o = dwi::ready() ? dwi::get(handle, dwi::K_NOTEBOOK) : nullptr;
    return o ? GTK_NOTEBOOK(dwi::inner_of(o)) : nullptr;
}

unsigned long page_id_of(GtkWidget *holder)
{
    return holder ? GPOINTER_TO_UINT(g_object_get_data(G_OBJECT(holder), PAGE_ID_KEY)) : 0;
}

/* The holder of a page id, or null; its page index goes to *index. */
GtkWidget *holder_of(GtkNotebook *nb, unsigned long pageid, int *index = nullptr)
{
    if (!nb || pageid == 0 || pageid > UINT32_MAX) return nullptr;
    int n = gtk_notebook_get_n_pages(nb);
    for (int i = 0; i < n; i++) {
        GtkWidget *holder = gtk_notebook_get_nth_page(nb, i);
        if (page_id_of(holder) != pageid) continue;
        if (index) *index = i;
        return holder;
    }
    return nullptr;
}

void on_switch_page(GtkNotebook *nb, GtkWidget *page, guint, gpointer)
{
    dwi::Obj *o = dwi::obj_of(GTK_WIDGET(nb));
    if (!o || o->kind != dwi::K_NOTEBOOK) return;
    unsigned long id = page_id_of(page);
    if (id) dwi::fire_ulong(o, dwi::S_SWITCH_PAGE, id);
}

/* A page that leaves its notebook: an accessibility bridge that watches
   (a screen reader) asks the leaving page's accessible for its tab while
   GTK removes the page, and GTK looks the tab up among the pages left: a
   critical for every page (at quit, for all of them).  With the tabs
   hidden GTK looks up none, so a notebook's removal hides them around the
   page's removal (GtkContainer::remove, ahead of GTK's own handler) and
   shows them again after it, unless the notebook is going too. */
void notebook_remove(GtkContainer *nb, GtkWidget *child)
{
    bool shown = gtk_notebook_get_show_tabs(GTK_NOTEBOOK(nb));
    if (shown) gtk_notebook_set_show_tabs(GTK_NOTEBOOK(nb), FALSE);
    g_signal_chain_from_overridden_handler(nb, child);
    if (shown && !gtk_widget_in_destruction(GTK_WIDGET(nb))) gtk_notebook_set_show_tabs(GTK_NOTEBOOK(nb), TRUE);
}

/* "switch-page" is connected at creation; nothing more to hook later. */
bool notebook_hook(dwi::Obj *o, int signal)
{
    return o->kind == dwi::K_NOTEBOOK && signal == dwi::S_SWITCH_PAGE;
}

}  // namespace

HWND dw_notebook_new(unsigned long id, int top)
{
    DW_ON_GUI(dw_notebook_new, id, top);
    if (!dwi::ready()) return 0;
    static bool hooked = false;
    if (!hooked) {
        dwi::add_signal_hook(notebook_hook);
        g_signal_override_class_handler("remove", GTK_TYPE_NOTEBOOK, G_CALLBACK(notebook_remove));
        hooked = true;
    }
    GtkWidget *nb = gtk_notebook_new();
    gtk_notebook_set_tab_pos(GTK_NOTEBOOK(nb), top ? GTK_POS_TOP : GTK_POS_BOTTOM);
    gtk_notebook_set_scrollable(GTK_NOTEBOOK(nb), TRUE);
    gtk_widget_show(nb);
    HWND h = dwi::add(dwi::K_NOTEBOOK, nb);
    dwi::get(h)->id = id;
    g_signal_connect_after(nb, "switch-page", G_CALLBACK(on_switch_page), nullptr);
    return h;
}

unsigned long dw_notebook_page_new(HWND handle, unsigned long flags, int front)
{
    DW_ON_GUI(dw_notebook_page_new, handle, flags, front);
    GtkNotebook *nb = notebook_of(handle);
    if (!nb || next_page_id == 0) return 0;   /* 0 once the ids ran out: never reused */
    uint32_t id = next_page_id++;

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
    g_object_set_data(G_OBJECT(holder), PAGE_ID_KEY, GUINT_TO_POINTER(id));
    g_object_set_data(G_OBJECT(holder), STATUS_KEY, status);
    g_object_set_data(G_OBJECT(holder), SLOT_KEY, slot);

    if (front)
        gtk_notebook_prepend_page(nb, holder, nullptr);
    else
        gtk_notebook_append_page(nb, holder, nullptr);
    return id;
}

void dw_notebook_pack(HWND handle, unsigned long pageid, HWND page)
{
    DW_ON_GUI(dw_notebook_pack, handle, pageid, page);
    GtkWidget *holder = holder_of(notebook_of(handle), pageid);
    dwi::Obj *p = dwi::widget_obj(page);
    if (!holder || !p || !dwi::widget_of(p)) return;
    GtkWidget *w = dwi::widget_of(p);
    /* a window, something packed elsewhere, or an ancestor of the notebook
       itself cannot go into a page */
    if (GTK_IS_WINDOW(w) || GTK_IS_MENU_SHELL(w) || GTK_IS_MENU_ITEM(w) || gtk_widget_get_parent(w) ||
        gtk_widget_is_ancestor(holder, w))
        return;
    GtkWidget *slot = GTK_WIDGET(g_object_get_data(G_OBJECT(holder), SLOT_KEY));
    /* a page shows one box: packing again takes the old one out (unpacked, not destroyed) */
    GList *old = gtk_container_get_children(GTK_CONTAINER(slot));
    for (GList *l = old; l; l = l->next) gtk_container_remove(GTK_CONTAINER(slot), GTK_WIDGET(l->data));
    g_list_free(old);
    gtk_box_pack_start(GTK_BOX(slot), w, TRUE, TRUE, 0);
    gtk_widget_show(w);
}

void dw_notebook_page_destroy(HWND handle, unsigned int pageid)
{
    DW_ON_GUI(dw_notebook_page_destroy, handle, pageid);
    GtkWidget *holder = holder_of(notebook_of(handle), pageid);
    if (!holder) return;
    /* the id is gone at once; inside an event (the notebook's own
       switch-page, say) the page itself goes once the event is over */
    g_object_set_data(G_OBJECT(holder), PAGE_ID_KEY, nullptr);
    dwi::destroy_later(holder);   /* a page's widget is removed from its notebook as it is destroyed */
}

unsigned long dw_notebook_page_get(HWND handle)
{
    DW_ON_GUI(dw_notebook_page_get, handle);
    GtkNotebook *nb = notebook_of(handle);
    if (!nb) return 0;
    int index = gtk_notebook_get_current_page(nb);
    return index < 0 ? 0 : page_id_of(gtk_notebook_get_nth_page(nb, index));
}

void dw_notebook_page_set(HWND handle, unsigned int pageid)
{
    DW_ON_GUI(dw_notebook_page_set, handle, pageid);
    GtkNotebook *nb = notebook_of(handle);
    int index;
    if (holder_of(nb, pageid, &index)) gtk_notebook_set_current_page(nb, index);
}

void dw_notebook_page_set_text(HWND handle, unsigned long pageid, const char *text)
{
    DW_ON_GUI(dw_notebook_page_set_text, handle, pageid, text);
    GtkNotebook *nb = notebook_of(handle);
    GtkWidget *holder = holder_of(nb, pageid);
    if (!holder) return;
    gtk_notebook_set_tab_label_text(nb, holder, dwi::utf8(text).c_str());
}

void dw_notebook_page_set_status_text(HWND handle, unsigned long pageid, const char *text)
{
    DW_ON_GUI(dw_notebook_page_set_status_text, handle, pageid, text);
    GtkWidget *holder = holder_of(notebook_of(handle), pageid);
    if (!holder) return;
    GtkWidget *status = GTK_WIDGET(g_object_get_data(G_OBJECT(holder), STATUS_KEY));
    gtk_label_set_text(GTK_LABEL(status), dwi::utf8(text).c_str());
    gtk_widget_set_visible(status, text && *text);
}
