/*
 * box.cpp - packing boxes, group boxes and scroll boxes on GTK 4.  The
 * packing model (where an item goes, which objects may go in, the
 * indexes) is the generic half's (toolkit/generic/box.cpp); this file
 * packs, lists and takes the items through the box hooks.
 *
 * GTK 4's GtkBox has neither end items nor per-child expand and padding:
 * the box keeps its children in screen order, an end item carries a mark,
 * and while there are end items a gap (no item, not counted) sits between
 * the start and the end items and takes the spare space when no item
 * expands that way, so that the end items stay at the end.  An item's
 * expand flags are set on it explicitly (also "no"), so that they do not
 * pass up to the box as GTK 4 would otherwise have it; the pad is its
 * margin on every side.
 *
 * The inner box of a window, group box, scroll box and box sits in a
 * sizer, which tells when its size changed (the configure event).
 */
#include "internal.h"

#include <vector>

using namespace dwi;

/* ---- the sizer -------------------------------------------------------------
   A widget of one child (the box) that gives the child all its space and
   tells when that space changes size.  GTK 4 calls no size_allocate of a
   widget that has a layout manager (as GtkBox has), so the size is
   watched from outside the box. */

struct VantelSizer {
    GtkWidget parent;
    void (*on_resize)(GtkWidget *box, int width, int height);
    int width, height;           /* the last size told */
    guint tell;                  /* the idle source that tells it, 0 when none */
};

struct VantelSizerClass {
    GtkWidgetClass parent_class;
};

G_DEFINE_TYPE(VantelSizer, vantel_sizer, GTK_TYPE_WIDGET)

namespace {

VantelSizer *sizer_of(GtkWidget *w)
{
    return w && G_TYPE_CHECK_INSTANCE_TYPE(w, vantel_sizer_get_type()) ? reinterpret_cast<VantelSizer *>(w)
                                                                        : nullptr;
}

gboolean tell_size(gpointer p)
{
    VantelSizer *s = static_cast<VantelSizer *>(p);
    s->tell = 0;
    GtkWidget *w = GTK_WIDGET(s);
    GtkWidget *box = gtk_widget_get_first_child(w);
    int width = gtk_widget_get_width(w), height = gtk_widget_get_height(w);
    if (box && s->on_resize && (width != s->width || height != s->height)) {
        s->width = width;
        s->height = height;
        g_object_ref(box);
        s->on_resize(box, width, height);
        g_object_unref(box);
    }
    return G_SOURCE_REMOVE;
}

}  // namespace

static void vantel_sizer_measure(GtkWidget *w, GtkOrientation orientation, int for_size, int *minimum,
                                 int *natural, int *minimum_baseline, int *natural_baseline)
{
    GtkWidget *child = gtk_widget_get_first_child(w);
    if (child && gtk_widget_get_visible(child)) {
        gtk_widget_measure(child, orientation, for_size, minimum, natural, minimum_baseline, natural_baseline);
        return;
    }
    *minimum = *natural = 0;
}

static GtkSizeRequestMode vantel_sizer_request_mode(GtkWidget *w)
{
    GtkWidget *child = gtk_widget_get_first_child(w);
    return child ? gtk_widget_get_request_mode(child) : GTK_SIZE_REQUEST_CONSTANT_SIZE;
}

static void vantel_sizer_size_allocate(GtkWidget *w, int width, int height, int baseline)
{
    if (GtkWidget *child = gtk_widget_get_first_child(w)) gtk_widget_allocate(child, width, height, baseline, nullptr);
    VantelSizer *s = sizer_of(w);
    /* the program hears of it once GTK's layout is done, never inside it */
    if (s->on_resize && !s->tell && (width != s->width || height != s->height))
        s->tell = g_idle_add_full(G_PRIORITY_HIGH_IDLE, tell_size, s, nullptr);
}

static void vantel_sizer_dispose(GObject *obj)
{
    VantelSizer *s = reinterpret_cast<VantelSizer *>(obj);
    if (s->tell) g_source_remove(s->tell);
    s->tell = 0;
    s->on_resize = nullptr;
    while (GtkWidget *child = gtk_widget_get_first_child(GTK_WIDGET(obj))) gtk_widget_unparent(child);
    G_OBJECT_CLASS(vantel_sizer_parent_class)->dispose(obj);
}

static void vantel_sizer_class_init(VantelSizerClass *c)
{
    GtkWidgetClass *wc = GTK_WIDGET_CLASS(c);
    wc->measure = vantel_sizer_measure;
    wc->get_request_mode = vantel_sizer_request_mode;
    wc->size_allocate = vantel_sizer_size_allocate;
    G_OBJECT_CLASS(c)->dispose = vantel_sizer_dispose;
}

static void vantel_sizer_init(VantelSizer *s)
{
    s->on_resize = nullptr;
    s->width = s->height = -1;
    s->tell = 0;
}

GtkWidget *dwi::sized_box_new(GtkOrientation orientation, GtkWidget **box)
{
    GtkWidget *sizer = GTK_WIDGET(g_object_new(vantel_sizer_get_type(), nullptr));
    *box = gtk_box_new(orientation, 0);
    gtk_widget_set_parent(*box, sizer);
    return sizer;
}

bool dwi::set_resize_handler(GtkWidget *box, void (*on_resize)(GtkWidget *, int, int))
{
    VantelSizer *s = sizer_of(gtk_widget_get_parent(box));
    if (!s) return false;
    s->on_resize = on_resize;
    return true;
}

/* ---- packing ------------------------------------------------------------ */

namespace {

const char SPACER_KEY[] = "vantel-spacer";   /* an empty space the program packed (handle 0) */
const char END_KEY[] = "vantel-end";         /* an item packed at the end */
const char GAP_KEY[] = "vantel-gap";         /* the box's own gap before its end items */

/* The inner box of a container object, or null. */
GtkWidget *gtk_box_of(Obj *o)
{
    GtkWidget *w = o ? inner_of(o) : nullptr;
    return w && GTK_IS_BOX(w) ? w : nullptr;
}

bool marked(GtkWidget *w, const char *key) { return g_object_get_data(G_OBJECT(w), key) != nullptr; }

GtkWidget *new_space()
{
    GtkWidget *w = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
    g_object_set_data(G_OBJECT(w), SPACER_KEY, GINT_TO_POINTER(1));
    return w;
}

struct Child {
    GtkWidget *w;
    bool end;
};

/* The packed items as they appear, from the left (top); no gap, no menu bar. */
std::vector<Child> children(GtkWidget *box)
{
    std::vector<Child> out;
    for (GtkWidget *w = gtk_widget_get_first_child(box); w; w = gtk_widget_get_next_sibling(w)) {
        if (marked(w, GAP_KEY)) continue;
        Obj *o = obj_of(w);
        if (o && o->kind == K_MENUBAR && widget_of(o) == w) continue;
        out.push_back(Child{w, marked(w, END_KEY)});
    }
    return out;
}

bool horizontal(GtkWidget *box)
{
    return gtk_orientable_get_orientation(GTK_ORIENTABLE(box)) == GTK_ORIENTATION_HORIZONTAL;
}

/* Puts the gap where it belongs (after the last start item) while there
   are end items, with the spare space when no item expands; takes it away
   when there are none. */
void place_gap(GtkWidget *box)
{
    GtkWidget *gap = nullptr, *last_start = nullptr;
    bool any_end = false, any_expand = false, horz = horizontal(box);
    for (GtkWidget *w = gtk_widget_get_first_child(box); w; w = gtk_widget_get_next_sibling(w)) {
        if (marked(w, GAP_KEY)) {
            gap = w;
            continue;
        }
        if (marked(w, END_KEY)) any_end = true;
        else last_start = w;
        if (gtk_widget_get_visible(w) && (horz ? gtk_widget_get_hexpand(w) : gtk_widget_get_vexpand(w)))
            any_expand = true;
    }
    if (!any_end) {
        if (gap) gtk_box_remove(GTK_BOX(box), gap);
        return;
    }
    if (!gap) {
        gap = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0);
        g_object_set_data(G_OBJECT(gap), GAP_KEY, GINT_TO_POINTER(1));
        gtk_box_insert_child_after(GTK_BOX(box), gap, last_start);
    } else {
        gtk_box_reorder_child_after(GTK_BOX(box), gap, last_start);
    }
    gtk_widget_set_hexpand(gap, horz && !any_expand);
    gtk_widget_set_vexpand(gap, !horz && !any_expand);
}

}  // namespace

/* ---- the box hooks (toolkit/generic/box.cpp holds the model) ------------- */

bool dwi::backend_box_items(Obj *o, std::vector<bool> *ends)
{
    GtkWidget *box = gtk_box_of(o);
    if (!box) return false;
    for (const Child &c : children(box)) ends->push_back(c.end);
    return true;
}

void dwi::backend_box_pack(Obj *b, Obj *item, const Packing &p)
{
    GtkWidget *w = item ? widget_of(item) : new_space();
    GtkWidget *gbox = gtk_box_of(b);
    bool horz = horizontal(gbox);
    int pad = spacing(p.pad);
    gtk_widget_set_size_request(w, size_request(p.width), size_request(p.height));
    gtk_widget_set_hexpand(w, horz && p.hsize);
    gtk_widget_set_vexpand(w, !horz && p.vsize);
    if (horz) gtk_widget_set_valign(w, p.vsize ? GTK_ALIGN_FILL : GTK_ALIGN_CENTER);
    else gtk_widget_set_halign(w, p.hsize ? GTK_ALIGN_FILL : GTK_ALIGN_CENTER);
    gtk_widget_set_margin_top(w, pad);
    gtk_widget_set_margin_bottom(w, pad);
    gtk_widget_set_margin_start(w, pad);
    gtk_widget_set_margin_end(w, pad);

    std::vector<Child> now = children(gbox);
    g_object_set_data(G_OBJECT(w), END_KEY, GINT_TO_POINTER(p.end ? 1 : 0));
    GtkWidget *after = nullptr;
    if (p.index > 0 && p.index <= (int)now.size()) {
        after = now[p.index - 1].w;
    } else {
        /* before every item, after a menu bar */
        for (GtkWidget *c = gtk_widget_get_first_child(gbox); c; c = gtk_widget_get_next_sibling(c)) {
            Obj *o = obj_of(c);
            if (o && o->kind == K_MENUBAR) after = c;
        }
    }
    gtk_box_insert_child_after(GTK_BOX(gbox), w, after);
    place_gap(gbox);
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
    gtk_box_remove(GTK_BOX(parent), widget_of(o));   /* the table keeps the widget alive */
    place_gap(parent);
    return true;
}

HWND dwi::backend_box_take(Obj *b, int index)
{
    GtkWidget *gbox = gtk_box_of(b);
    std::vector<Child> now = children(gbox);
    if (index >= (int)now.size()) return 0;
    GtkWidget *w = now[index].w;
    bool space = marked(w, SPACER_KEY);
    Obj *o = space ? nullptr : obj_of(w);
    if (!space && (!o || widget_of(o) != w)) return 0;
    gtk_box_remove(GTK_BOX(gbox), w);
    place_gap(gbox);
    return o ? o->handle : 0;
}

namespace {

/* A sizer with its box, whose margin is the border; the box in *box. */
GtkWidget *bordered_box(int type, int pad, GtkWidget **box)
{
    GtkWidget *sizer = sized_box_new(type ? GTK_ORIENTATION_VERTICAL : GTK_ORIENTATION_HORIZONTAL, box);
    int border = spacing(pad);
    gtk_widget_set_margin_top(*box, border);
    gtk_widget_set_margin_bottom(*box, border);
    gtk_widget_set_margin_start(*box, border);
    gtk_widget_set_margin_end(*box, border);
    return sizer;
}

}  // namespace

HWND dw_box_new(int type, int pad)
{
    DW_ON_GUI(dw_box_new, type, pad);
    if (!ready()) return 0;
    /* the margins of the sizer are the box's pad where it is packed */
    GtkWidget *box;
    GtkWidget *sizer = bordered_box(type, pad, &box);
    return add(K_BOX, sizer, box);
}

HWND dw_groupbox_new(int type, int pad, const char *title)
{
    DW_ON_GUI(dw_groupbox_new, type, pad, title);
    if (!ready()) return 0;
    GtkWidget *frame = gtk_frame_new(title && *title ? utf8(title).c_str() : nullptr);
    GtkWidget *box;
    gtk_frame_set_child(GTK_FRAME(frame), bordered_box(type, pad, &box));
    return add(K_GROUPBOX, frame, box);
}

HWND dw_scrollbox_new(int type, int pad)
{
    DW_ON_GUI(dw_scrollbox_new, type, pad);
    if (!ready()) return 0;
    GtkWidget *scroller = gtk_scrolled_window_new();
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroller), GTK_POLICY_AUTOMATIC, GTK_POLICY_AUTOMATIC);
    GtkWidget *box;
    gtk_scrolled_window_set_child(GTK_SCROLLED_WINDOW(scroller), bordered_box(type, pad, &box));
    return add(K_SCROLLBOX, scroller, box);
}
