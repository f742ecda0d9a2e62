/*
 * box.cpp - packing boxes, group boxes, scroll boxes and split bars.
 *
 * A box is a GtkBox.  Items packed at the start follow each other from the
 * left (top); items packed at the end follow each other from the right
 * (bottom).  Indexes count the items as they appear on the screen, from the
 * left (top); packing at an index past the items packs as at the start.  An item is packed with an initial size (DW_SIZE_AUTO for its
 * natural size), an expand flag per direction and a pad around it; packing
 * handle 0 puts an empty space of the given size.
 *
 * A split bar is a GtkPaned; its position is kept as a percentage of the
 * space, applied again whenever that space changes.
 */
#include "internal.h"

#include <vector>

using namespace dwi;

namespace {

const char SPACER_KEY[] = "vantel-spacer";

Obj *box_obj(HWND h)
{
    Obj *o = ready() ? widget_obj(h) : nullptr;
    return o && is_container(o->kind) && GTK_IS_BOX(inner_of(o)) ? o : nullptr;
}

/* An object that can go into a box or a split bar now: a widget without a
   parent that is not a window or a menu. */
Obj *packable(HWND h)
{
    Obj *o = ready() ? widget_obj(h) : nullptr;
    if (!o) return nullptr;
    switch (o->kind) {
    case K_TOPLEVEL: case K_MENU: case K_MENUBAR: case K_MENUITEM:
        return nullptr;
    default:
        return gtk_widget_get_parent(widget_of(o)) ? nullptr : o;
    }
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

/* Place in the box's own list (start and end items in packing order), the
   position gtk_box_reorder_child takes. */
int list_position(GtkBox *box, GtkWidget *w)
{
    int pos = 0;
    gtk_container_child_get(GTK_CONTAINER(box), w, "position", &pos, NULL);
    return pos;
}

enum Where { AT_START, AT_END, AT_INDEX };

void pack(HWND box, HWND item, Where where, int index, int width, int height, int hsize, int vsize, int pad)
{
    Obj *b = box_obj(box);
    if (!b) return;
    GtkWidget *w;
    if (item == 0) {
        w = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
        g_object_set_data(G_OBJECT(w), SPACER_KEY, GINT_TO_POINTER(1));
    } else {
        Obj *i = packable(item);
        if (!i || i == b || gtk_widget_is_ancestor(inner_of(b), widget_of(i))) return;
        w = widget_of(i);
    }
    GtkBox *gbox = GTK_BOX(inner_of(b));
    bool horz = gtk_orientable_get_orientation(GTK_ORIENTABLE(gbox)) == GTK_ORIENTATION_HORIZONTAL;
    bool expand = horz ? hsize : vsize;
    bool cross = horz ? vsize : hsize;
    pad = spacing(pad);
    gtk_widget_set_size_request(w, size_request(width), size_request(height));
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
    if (where == AT_INDEX) {
        if (index < 0 || index >= n) index = nstart;   /* past the items: as dw_box_pack_start */
        where = index <= nstart ? AT_START : AT_END;
    } else {
        index = nstart;        /* start: after the start items; end: before the end items */
    }
    if (where == AT_START) {
        gtk_box_pack_start(gbox, w, expand, TRUE, (guint)pad);
        if (index < nstart) gtk_box_reorder_child(gbox, w, list_position(gbox, now[index].w));
    } else {
        gtk_box_pack_end(gbox, w, expand, TRUE, (guint)pad);
        /* the end items after it on the screen come before it in the list,
           the nearest of them first */
        int after = n - index;
        if (after < n - nstart) gtk_box_reorder_child(gbox, w, list_position(gbox, now[n - 1 - after].w));
    }
    if (!gtk_widget_get_no_show_all(w)) gtk_widget_show_all(w);
}

}  // namespace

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

void dw_box_pack_start(HWND box, HWND item, int width, int height, int hsize, int vsize, int pad)
{
    DW_ON_GUI(dw_box_pack_start, box, item, width, height, hsize, vsize, pad);
    pack(box, item, AT_START, 0, width, height, hsize, vsize, pad);
}

void dw_box_pack_end(HWND box, HWND item, int width, int height, int hsize, int vsize, int pad)
{
    DW_ON_GUI(dw_box_pack_end, box, item, width, height, hsize, vsize, pad);
    pack(box, item, AT_END, 0, width, height, hsize, vsize, pad);
}

void dw_box_pack_at_index(HWND box, HWND item, int index, int width, int height, int hsize, int vsize, int pad)
{
    DW_ON_GUI(dw_box_pack_at_index, box, item, index, width, height, hsize, vsize, pad);
    pack(box, item, AT_INDEX, index, width, height, hsize, vsize, pad);
}

int dw_box_is_box(HWND handle)
{
    DW_ON_GUI(dw_box_is_box, handle);
    return box_obj(handle) ? 1 : 0;
}

int dw_box_unpack(HWND item)
{
    DW_ON_GUI(dw_box_unpack, item);
    Obj *o = ready() ? widget_obj(item) : nullptr;
    if (!o) return DW_ERROR_GENERAL;
    GtkWidget *parent = gtk_widget_get_parent(widget_of(o));
    Obj *b = parent ? obj_of(parent) : nullptr;
    if (!b || inner_of(b) != parent || !is_container(b->kind) || !GTK_IS_BOX(parent) || o->kind == K_MENUBAR)
        return DW_ERROR_GENERAL;
    gtk_container_remove(GTK_CONTAINER(parent), widget_of(o));   /* the table keeps the widget alive */
    return DW_ERROR_NONE;
}

HWND dw_box_unpack_at_index(HWND box, int index)
{
    DW_ON_GUI(dw_box_unpack_at_index, box, index);
    Obj *b = box_obj(box);
    if (!b) return 0;
    std::vector<Child> now = children(GTK_BOX(inner_of(b)));
    if (index < 0 || index >= (int)now.size()) return 0;
    GtkWidget *w = now[index].w;
    if (g_object_get_data(G_OBJECT(w), SPACER_KEY)) {
        gtk_widget_destroy(w);
        return 0;
    }
    Obj *o = obj_of(w);
    if (!o || widget_of(o) != w) return 0;
    gtk_container_remove(GTK_CONTAINER(inner_of(b)), w);
    return o->handle;
}

/* ---- split bars ----------------------------------------------------------- */

namespace {

struct Split {
    float percent;
    int last_max;        /* the space the percentage was last applied to */
    bool applying;
};

void free_split(void *p) { delete static_cast<Split *>(p); }

int max_position(GtkWidget *paned)
{
    int max = 0;
    g_object_get(paned, "max-position", &max, NULL);
    return max;
}

void apply_percent(GtkWidget *paned, Split *s, int max)
{
    s->last_max = max;
    s->applying = true;
    gtk_paned_set_position(GTK_PANED(paned), (int)(s->percent * max / 100.0f + 0.5f));
    s->applying = false;
}

Split *split_of(GtkWidget *paned)
{
    Obj *o = obj_of(paned);
    return o && o->kind == K_SPLITBAR ? static_cast<Split *>(o->ext) : nullptr;
}

void on_split_allocate(GtkWidget *paned, GdkRectangle *, gpointer)
{
    Split *s = split_of(paned);
    if (!s) return;
    int max = max_position(paned);
    if (max > 0 && max != s->last_max) apply_percent(paned, s, max);
}

void on_split_moved(GObject *paned, GParamSpec *, gpointer)
{
    Split *s = split_of(GTK_WIDGET(paned));
    if (!s || s->applying || s->last_max <= 0) return;
    int max = max_position(GTK_WIDGET(paned));
    if (max != s->last_max) return;    /* GTK placing it for a new size; ours follows */
    s->percent = 100.0f * (float)gtk_paned_get_position(GTK_PANED(paned)) / (float)max;
}

}  // namespace

HWND dw_splitbar_new(int type, HWND topleft, HWND bottomright, unsigned long id)
{
    DW_ON_GUI(dw_splitbar_new, type, topleft, bottomright, id);
    if (!ready()) return 0;
    Obj *a = topleft ? packable(topleft) : nullptr;
    Obj *b = bottomright ? packable(bottomright) : nullptr;
    if ((topleft && !a) || (bottomright && !b) || (a && a == b)) return 0;
    GtkWidget *paned = gtk_paned_new(type ? GTK_ORIENTATION_VERTICAL : GTK_ORIENTATION_HORIZONTAL);
    if (a) gtk_paned_pack1(GTK_PANED(paned), widget_of(a), TRUE, TRUE);
    if (b) gtk_paned_pack2(GTK_PANED(paned), widget_of(b), TRUE, TRUE);
    gtk_widget_show_all(paned);
    HWND h = add(K_SPLITBAR, paned, nullptr, new Split{50.0f, 0, false}, free_split);
    get(h)->id = id;
    g_signal_connect_after(paned, "size-allocate", G_CALLBACK(on_split_allocate), nullptr);
    g_signal_connect(paned, "notify::position", G_CALLBACK(on_split_moved), nullptr);
    return h;
}

float dw_splitbar_get(HWND handle)
{
    DW_ON_GUI(dw_splitbar_get, handle);
    Obj *o = ready() ? get(handle, K_SPLITBAR) : nullptr;
    return o ? static_cast<Split *>(o->ext)->percent : 0.0f;
}

void dw_splitbar_set(HWND handle, float percent)
{
    DW_ON_GUI(dw_splitbar_set, handle, percent);
    Obj *o = ready() ? get(handle, K_SPLITBAR) : nullptr;
    if (!o || !(percent >= 0.0f)) return;
    if (percent > 100.0f) percent = 100.0f;
    Split *s = static_cast<Split *>(o->ext);
    s->percent = percent;
    int max = max_position(widget_of(o));
    if (max > 0 && gtk_widget_get_realized(widget_of(o))) apply_percent(widget_of(o), s, max);
}
