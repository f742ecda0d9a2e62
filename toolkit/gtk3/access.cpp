/*
 * access.cpp - what assistive technology and the keyboard reach: accessible
 * names and descriptions of controls, text labels linked to the control
 * they describe, the context event from the keyboard (Shift+F10, the Menu
 * key) in the row views, and notebook pages switched by Ctrl+PageUp and
 * Ctrl+PageDown from any control inside a page.
 *
 * GTK 3 keeps names and relations in each widget's AtkObject (the bridge
 * puts them on the accessibility bus); a label linked with
 * gtk_label_set_mnemonic_widget gives its control the labelled-by relation
 * and its mnemonic focuses the control.
 */
#include "internal.h"

namespace dwi {

namespace {

const char NAME_FROM_LABEL[] = "vantel-name-from-label";

/* The widget a control's name belongs to: the one that takes the focus. */
GtkWidget *access_widget(Obj *o)
{
    if (!o || !is_widget(o->kind)) return nullptr;
    if (o->kind == K_TOPLEVEL || o->kind == K_STATUSTEXT) return widget_of(o);
    return inner_of(o) ? inner_of(o) : widget_of(o);
}

/* A linked label's text changed: the control's name follows it, unless the
   program named the control itself. */
void on_label_changed(GObject *label, GParamSpec *, gpointer)
{
    GtkWidget *target = gtk_label_get_mnemonic_widget(GTK_LABEL(label));
    if (!target || g_object_get_data(G_OBJECT(target), NAME_FROM_LABEL) != label) return;
    atk_object_set_name(gtk_widget_get_accessible(target), gtk_label_get_text(GTK_LABEL(label)));
}

}  // namespace

void set_default_name(GtkWidget *w, const char *name)
{
    if (!w || !name || !*name) return;
    AtkObject *a = gtk_widget_get_accessible(w);
    const char *now = a ? atk_object_get_name(a) : nullptr;
    if (a && (!now || !*now)) atk_object_set_name(a, utf8(name).c_str());
}

void set_status_role(GtkWidget *w)
{
    if (AtkObject *a = w ? gtk_widget_get_accessible(w) : nullptr) atk_object_set_role(a, ATK_ROLE_STATUSBAR);
}

bool cursor_row_point(GtkTreeView *view, GtkTreePath **path, int *x, int *y)
{
    *path = nullptr;
    gtk_tree_view_get_cursor(view, path, nullptr);
    GdkWindow *bin = gtk_tree_view_get_bin_window(view);
    if (!bin) return false;
    gint ox = 0, oy = 0;
    gdk_window_get_origin(bin, &ox, &oy);
    GdkRectangle area{0, 0, 0, 0};
    if (*path) gtk_tree_view_get_cell_area(view, *path, nullptr, &area);
    /* the row's left end, half way down; the view's corner without a row */
    *x = ox + area.x;
    *y = oy + area.y + area.height / 2;
    return true;
}

gboolean on_page_keys(GtkWidget *win, GdkEventKey *e, gpointer)
{
    if (quiet() || (e->state & gtk_accelerator_get_default_mod_mask()) != GDK_CONTROL_MASK) return FALSE;
    bool back = e->keyval == GDK_KEY_Page_Up || e->keyval == GDK_KEY_KP_Page_Up;
    bool on = e->keyval == GDK_KEY_Page_Down || e->keyval == GDK_KEY_KP_Page_Down;
    if (!back && !on) return FALSE;
    /* the nearest notebook around the focus, reached through one of its pages */
    GtkWidget *child = gtk_window_get_focus(GTK_WINDOW(win));
    for (GtkWidget *p = child ? gtk_widget_get_parent(child) : nullptr; p; child = p, p = gtk_widget_get_parent(p)) {
        if (!GTK_IS_NOTEBOOK(p) || gtk_notebook_page_num(GTK_NOTEBOOK(p), child) < 0) continue;
        GtkNotebook *nb = GTK_NOTEBOOK(p);
        int n = gtk_notebook_get_n_pages(nb), now = gtk_notebook_get_current_page(nb);
        if (n < 2) return TRUE;
        gtk_notebook_set_current_page(nb, (now + (back ? n - 1 : 1)) % n);
        GtkWidget *page = gtk_notebook_get_nth_page(nb, gtk_notebook_get_current_page(nb));
        if (page && !gtk_widget_child_focus(page, GTK_DIR_TAB_FORWARD)) gtk_widget_grab_focus(p);
        return TRUE;
    }
    return FALSE;
}

}  // namespace dwi

using namespace dwi;

bool dwi::backend_access_name(Obj *o, const char *name)
{
    GtkWidget *w = access_widget(o);
    AtkObject *a = w ? gtk_widget_get_accessible(w) : nullptr;
    if (!a) return false;
    g_object_set_data(G_OBJECT(w), NAME_FROM_LABEL, nullptr);
    atk_object_set_name(a, name);
    return true;
}

bool dwi::backend_access_description(Obj *o, const char *text)
{
    GtkWidget *w = access_widget(o);
    AtkObject *a = w ? gtk_widget_get_accessible(w) : nullptr;
    if (!a) return false;
    atk_object_set_description(a, text);
    return true;
}

bool dwi::backend_label_for(Obj *t, Obj *c)
{
    if (!GTK_IS_LABEL(inner_of(t))) return false;
    GtkLabel *label = GTK_LABEL(inner_of(t));
    GtkWidget *target = nullptr;
    if (c && !(target = access_widget(c))) return false;
    if (GtkWidget *old = gtk_label_get_mnemonic_widget(label))
        if (g_object_get_data(G_OBJECT(old), NAME_FROM_LABEL) == label)
            g_object_set_data(G_OBJECT(old), NAME_FROM_LABEL, nullptr);
    gtk_label_set_mnemonic_widget(label, target);
    if (!g_object_get_data(G_OBJECT(label), "vantel-label-watch")) {
        g_signal_connect(label, "notify::label", G_CALLBACK(on_label_changed), nullptr);
        g_object_set_data(G_OBJECT(label), "vantel-label-watch", GINT_TO_POINTER(1));
    }
    if (target) {
        /* a control without a name of its own is called what its label says */
        AtkObject *a = gtk_widget_get_accessible(target);
        const char *now = atk_object_get_name(a);
        if (!now || !*now || g_object_get_data(G_OBJECT(target), NAME_FROM_LABEL)) {
            g_object_set_data(G_OBJECT(target), NAME_FROM_LABEL, label);
            atk_object_set_name(a, gtk_label_get_text(label));
        }
    }
    return true;
}
