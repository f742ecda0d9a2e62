/*
 * box.cpp - packing boxes, group boxes, scroll boxes and split bars.
 *
 * A box is a GtkBox; the packing model (where an item goes, which objects
 * may go in, the indexes) is the generic half's (toolkit/generic/box.cpp),
 * this file packs, lists and takes the items through the box hooks.  GTK
 * lists a box's start items in packing order, then its end items in
 * reverse order; items are moved to their place with gtk_box_reorder_child.
 *
 * A split bar is a GtkPaned; its position is kept as a percentage of the
 * space, applied again whenever that space changes.
 */
#include "internal.h"

#include <vector>

using namespace dwi;

namespace {

const char SPACER_KEY[] = "vantel-spacer";

/* The inner box of a container object, or null. */
GtkBox *gtk_box_of(Obj *o)
{
    GtkWidget *w = o ? inner_of(o) : nullptr;
    return w && GTK_IS_BOX(w) ? GTK_BOX(w) : nullptr;
}

/* The packed children as they appear, from the left (top): GTK lists a
   box's start items in order, then its end items in reverse order.  A menu
   bar is not an item. */
struct Child {
    GtkWidget *w;
    bool end;
};

std::vector<Child> children(GtkBox *box)
{
    std::vector<Child> out;
    GList *kids = gtk_container_get_children(GTK_CONTAINER(box));
    for (GList *l = kids; l; l = l->next) {
        GtkWidget *w = GTK_WIDGET(l->data);
        Obj *o = obj_of(w);
        if (o && o->kind == K_MENUBAR) continue;
        GtkPackType type;
        gtk_box_query_child_packing(box, w, nullptr, nullptr, nullptr, &type);
        out.push_back(Child{w, type == GTK_PACK_END});
    }
    g_list_free(kids);
    return out;
}

/* An empty space the program packs (handle 0), marked as such. */
GtkWidget *new_space()
{
    GtkWidget *w = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
    g_object_set_data(G_OBJECT(w), SPACER_KEY, GINT_TO_POINTER(1));
    return w;
}

/* Place in the box's own list (start and end items in packing order), the
   position gtk_box_reorder_child takes. */
int list_position(GtkBox *box, GtkWidget *w)
{
    int pos = 0;
    gtk_container_child_get(GTK_CONTAINER(box), w, "position", &pos, NULL);
    return pos;
}

}  // namespace

/* ---- the box hooks (toolkit/generic/box.cpp holds the model) ------------- */

bool dwi::backend_box_items(Obj *o, std::vector<bool> *ends)
{
    GtkBox *box = gtk_box_of(o);
    if (!box) return false;
    for (const Child &c : children(box)) ends->push_back(c.end);
    return true;
}

void dwi::backend_box_pack(Obj *b, Obj *item, const Packing &p)
{
    GtkWidget *w = item ? widget_of(item) : new_space();
    GtkBox *gbox = gtk_box_of(b);
    bool horz = gtk_orientable_get_orientation(GTK_ORIENTABLE(gbox)) == GTK_ORIENTATION_HORIZONTAL;
    bool expand = horz ? p.hsize : p.vsize;
    bool cross = horz ? p.vsize : p.hsize;
    int pad = spacing(p.pad);
    gtk_widget_set_size_request(w, size_request(p.width), size_request(p.height));
    if (horz) {
        gtk_widget_set_valign(w, cross ? GTK_ALIGN_FILL : GTK_ALIGN_CENTER);
        gtk_widget_set_margin_top(w, pad);
        gtk_widget_set_margin_bottom(w, pad);
    } else {
        gtk_widget_set_halign(w, cross ? GTK_ALIGN_FILL : GTK_ALIGN_CENTER);
        gtk_widget_set_margin_start(w, pad);
        gtk_widget_set_margin_end(w, pad);
    }

    std::vector<Child> now = children(gbox);
    int n = (int)now.size();
    int nstart = 0;
    while (nstart < n && !now[nstart].end) ++nstart;
    if (!p.end) {
        gtk_box_pack_start(gbox, w, expand, TRUE, (guint)pad);
        if (p.index < nstart) gtk_box_reorder_child(gbox, w, list_position(gbox, now[p.index].w));
    } else {
        gtk_box_pack_end(gbox, w, expand, TRUE, (guint)pad);
        /* the end items after it on the screen come before it in the list,
           the nearest of them first */
        int after = n - p.index;
        if (after < n - nstart) gtk_box_reorder_child(gbox, w, list_position(gbox, now[n - 1 - after].w));
    }
    if (!gtk_widget_get_no_show_all(w)) gtk_widget_show_all(w);
}

/* Where an item is: in no widget yet, or in a box to take it from. */
bool dwi::backend_box_may_hold(Obj *box, Obj *item)
{
    if (gtk_widget_get_parent(widget_of(item))) return false;
    return !box || !gtk_widget_is_ancestor(inner_of(box), widget_of(item));
}

bool dwi::backend_box_unpack(Obj *o)
{
    GtkWidget *parent = gtk_widget_get_parent(widget_of(o));
    Obj *b = parent ? obj_of(parent) : nullptr;
    if (!b || inner_of(b) != parent || !is_container(b->kind) || !GTK_IS_BOX(parent)) return false;
    gtk_container_remove(GTK_CONTAINER(parent), widget_of(o));   /* the table keeps the widget alive */
    return true;
}

HWND dwi::backend_box_take(Obj *b, int index)
{
    std::vector<Child> now = children(gtk_box_of(b));
    if (index >= (int)now.size()) return 0;
    GtkWidget *w = now[index].w;
    if (g_object_get_data(G_OBJECT(w), SPACER_KEY)) {
        gtk_widget_destroy(w);
        return 0;
    }
    Obj *o = obj_of(w);
    if (!o || widget_of(o) != w) return 0;
    gtk_container_remove(GTK_CONTAINER(gtk_box_of(b)), w);
    return o->handle;
}

HWND dw_box_new(int type, int pad)
{
    DW_ON_GUI(dw_box_new, type, pad);
    if (!ready()) return 0;
    GtkWidget *box = gtk_box_new(type ? GTK_ORIENTATION_VERTICAL : GTK_ORIENTATION_HORIZONTAL, 0);
    gtk_container_set_border_width(GTK_CONTAINER(box), (guint)spacing(pad));
    gtk_widget_show(box);
    return add(K_BOX, box);
}

HWND dw_groupbox_new(int type, int pad, const char *title)
{
    DW_ON_GUI(dw_groupbox_new, type, pad, title);
    if (!ready()) return 0;
    GtkWidget *frame = gtk_frame_new(title && *title ? utf8(title).c_str() : nullptr);
    GtkWidget *box = gtk_box_new(type ? GTK_ORIENTATION_VERTICAL : GTK_ORIENTATION_HORIZONTAL, 0);
    gtk_container_set_border_width(GTK_CONTAINER(box), (guint)spacing(pad));
    gtk_container_add(GTK_CONTAINER(frame), box);
    gtk_widget_show_all(frame);
    return add(K_GROUPBOX, frame, box);
}

HWND dw_scrollbox_new(int type, int pad)
{
    DW_ON_GUI(dw_scrollbox_new, type, pad);
    if (!ready()) return 0;
    GtkWidget *scroller = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroller), GTK_POLICY_AUTOMATIC, GTK_POLICY_AUTOMATIC);
    GtkWidget *box = gtk_box_new(type ? GTK_ORIENTATION_VERTICAL : GTK_ORIENTATION_HORIZONTAL, 0);
    gtk_container_set_border_width(GTK_CONTAINER(box), (guint)spacing(pad));
    gtk_container_add(GTK_CONTAINER(scroller), box);
    gtk_widget_show_all(scroller);
    return add(K_SCROLLBOX, scroller, box);
}

/* ---- split bars ----------------------------------------------------------- */

namespace {

int max_position(GtkWidget *paned)
{
    int max = 0;
    g_object_get(paned, "max-position", &max, NULL);
    return max;
}

void apply_percent(GtkWidget *paned, Split *s, int max)
{
    s->applying = true;
    gtk_paned_set_position(GTK_PANED(paned), split_position(s, max));
    s->applying = false;
}

/* the model's share (generic/controls.cpp) and the view's bookkeeping */
Split *split_at(GtkWidget *paned) { return dwi::split_of(obj_of(paned)); }

void on_split_allocate(GtkWidget *paned, GdkRectangle *, gpointer)
{
    Split *s = split_at(paned);
    if (!s) return;
    int max = max_position(paned);
    if (max > 0 && max != s->view_max) apply_percent(paned, s, max);
}

void on_split_moved(GObject *paned, GParamSpec *, gpointer)
{
    Split *s = split_at(GTK_WIDGET(paned));
    if (s) split_dragged(s, gtk_paned_get_position(GTK_PANED(paned)), max_position(GTK_WIDGET(paned)));
}

}  // namespace

HWND dw_splitbar_new(int type, HWND topleft, HWND bottomright, unsigned long id)
{
    DW_ON_GUI(dw_splitbar_new, type, topleft, bottomright, id);
    if (!ready()) return 0;
    Obj *a = topleft ? packable(topleft, nullptr) : nullptr;
    Obj *b = bottomright ? packable(bottomright, nullptr) : nullptr;
    if ((topleft && !a) || (bottomright && !b) || (a && a == b)) return 0;
    GtkWidget *paned = gtk_paned_new(type ? GTK_ORIENTATION_VERTICAL : GTK_ORIENTATION_HORIZONTAL);
    if (a) gtk_paned_pack1(GTK_PANED(paned), widget_of(a), TRUE, TRUE);
    if (b) gtk_paned_pack2(GTK_PANED(paned), widget_of(b), TRUE, TRUE);
    gtk_widget_show_all(paned);
    HWND h = add(K_SPLITBAR, paned);
    Obj *o = get(h);
    if (!o) return 0;
    o->id = id;
    split_attach(o);
    g_signal_connect_after(paned, "size-allocate", G_CALLBACK(on_split_allocate), nullptr);
    g_signal_connect(paned, "notify::position", G_CALLBACK(on_split_moved), nullptr);
    return h;
}

void dwi::backend_split_show(Obj *o, Split *s)
{
    int max = max_position(widget_of(o));
    if (max > 0 && gtk_widget_get_realized(widget_of(o))) apply_percent(widget_of(o), s, max);
}
