/*
 * tree.cpp - the tree's view on GTK 4: a GtkListView over a GtkTreeListModel
 * made from the tree's model (tree_nodes.h; its calls are generic/tree.cpp).
 *
 * Each row's children are a GListModel of our own (VantelTreeKids) that
 * serves them straight from the node's kids, made when GTK first asks for a
 * row's children and kept in the node's peer while GTK holds it; its items
 * (VantelTreeItem) carry the tree's and the row's handles, never a pointer,
 * so an item GTK still holds after its row went finds nothing.  A row's
 * widgets exist for the rows on the screen only: a GtkTreeExpander with the
 * icon (its image as a texture, one for each icon) and the title.  A title
 * or icon that changes is set on the row's widgets when the row is on the
 * screen; a row that gains its first child
 * or loses its last is given to GTK again, so that it asks again whether
 * the row can open.
 *
 * Rows added at the end of a row's children (a fill) are told to GTK
 * together, once the program lets the loop turn (or before the view is
 * asked about positions): each model serves the rows it told of (told),
 * the first of its node's kids, so that GTK never sees a row it was not
 * told of.  A row told of one by one costs GTK's tree list model a walk
 * each: 10^4 rows appended so took 0.44 s, told together 0.04 s.
 *
 * "tree-select" carries the item, its title and its item data when the user
 * selects a row (a click, the arrow keys, a right click); "container-context"
 * carries the title, the pointer's screen position and the item data (title
 * and data empty when the right click is on no row), and Shift+F10 or the
 * Menu key raises it at the cursor's row.  Changes made by the program raise
 * neither.
 */
#include "../generic/canvas.h"
#include "internal.h"
#include "../generic/tree_nodes.h"

#include <algorithm>
#include <unordered_map>

using namespace dwi;

/* ---- the rows as GListModels ---------------------------------------------- */

struct VantelTreeItem {
    GObject parent;
    HWND tree;
    HTREEITEM item;
};
struct VantelTreeItemClass {
    GObjectClass parent_class;
};

G_DEFINE_TYPE(VantelTreeItem, vantel_tree_item, G_TYPE_OBJECT)

static void vantel_tree_item_class_init(VantelTreeItemClass *) {}
static void vantel_tree_item_init(VantelTreeItem *) {}

struct VantelTreeKids {
    GObject parent;
    HWND tree;
    HTREEITEM of;                 /* the row whose children these are; 0: the top level */
    guint told;                   /* the rows GTK was told of: the first ones of the node's kids */
};
struct VantelTreeKidsClass {
    GObjectClass parent_class;
};

/* The node whose children k serves, or null once it is gone. */
static Node *kids_node(VantelTreeKids *k)
{
    if (k->of) return tree_node(k->tree, k->of);
    TreeModel *m = tree_model(k->tree);
    return m ? m->root : nullptr;
}

static GType kids_item_type(GListModel *) { return vantel_tree_item_get_type(); }

static guint kids_n_items(GListModel *m)
{
    VantelTreeKids *k = reinterpret_cast<VantelTreeKids *>(m);
    Node *n = kids_node(k);
    return n ? std::min(k->told, (guint)n->kids.size()) : 0;
}

static gpointer kids_get_item(GListModel *m, guint i)
{
    VantelTreeKids *k = reinterpret_cast<VantelTreeKids *>(m);
    Node *n = kids_node(k);
    if (!n || i >= k->told || i >= n->kids.size()) return nullptr;
    VantelTreeItem *it = reinterpret_cast<VantelTreeItem *>(g_object_new(vantel_tree_item_get_type(), nullptr));
    it->tree = k->tree;
    it->item = n->kids[i]->handle;
    return it;
}

static void kids_model_init(GListModelInterface *iface)
{
    iface->get_item_type = kids_item_type;
    iface->get_n_items = kids_n_items;
    iface->get_item = kids_get_item;
}

G_DEFINE_TYPE_WITH_CODE(VantelTreeKids, vantel_tree_kids, G_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(G_TYPE_LIST_MODEL, kids_model_init))

static void kids_finalize(GObject *obj)
{
    VantelTreeKids *k = reinterpret_cast<VantelTreeKids *>(obj);
    Node *n = kids_node(k);
    if (n && n->peer == k) n->peer = nullptr;
    G_OBJECT_CLASS(vantel_tree_kids_parent_class)->finalize(obj);
}

static void vantel_tree_kids_class_init(VantelTreeKidsClass *klass) { G_OBJECT_CLASS(klass)->finalize = kids_finalize; }
static void vantel_tree_kids_init(VantelTreeKids *) {}

namespace {

VantelTreeKids *kids_new(HWND tree, HTREEITEM of, size_t rows)
{
    VantelTreeKids *k = reinterpret_cast<VantelTreeKids *>(g_object_new(vantel_tree_kids_get_type(), nullptr));
    k->tree = tree;
    k->of = of;
    k->told = (guint)rows;
    return k;
}

struct Tree : TreeModel {
    VantelTreeKids *top;              /* the top level's rows (ours) */
    GtkTreeListModel *rows;
    GtkSingleSelection *selection;
    GtkWidget *view;
    std::unordered_map<HTREEITEM, GtkWidget *> shown;   /* the rows on the screen: their expanders */
    std::vector<VantelTreeKids *> untold;               /* models with rows GTK is not told of yet (held) */
    guint telling;                                      /* the idle source that tells them, or 0 */
    IconTextures images;                                /* the icons as the view draws them */
};

Tree *tree_of(HWND handle)
{
    Obj *o = get(handle, K_TREE);
    return o && o->peer ? static_cast<Tree *>(static_cast<TreeModel *>(o->ext)) : nullptr;
}

Tree *view_of(TreeModel *m) { return m ? tree_of(m->handle) : nullptr; }

/* GTK asks for a row's children: none for a row without, else the row's
   one model of them. */
GListModel *children_of(gpointer item, gpointer)
{
    VantelTreeItem *it = reinterpret_cast<VantelTreeItem *>(item);
    Node *n = tree_node(it->tree, it->item);
    if (!n || n->kids.empty()) return nullptr;
    if (n->peer) return G_LIST_MODEL(g_object_ref(n->peer));
    VantelTreeKids *k = kids_new(it->tree, it->item, n->kids.size());
    n->peer = k;
    return G_LIST_MODEL(k);
}

/* GTK hears of the rows added at the ends of the models. */
void tell(Tree *t)
{
    if (t->telling) g_source_remove(t->telling);
    t->telling = 0;
    std::vector<VantelTreeKids *> untold;
    untold.swap(t->untold);
    for (VantelTreeKids *k : untold) {
        Node *n = kids_node(k);
        if (n && n->kids.size() > k->told) {
            guint from = k->told;
            k->told = (guint)n->kids.size();
            g_list_model_items_changed(G_LIST_MODEL(k), from, 0, k->told - from);
        }
        g_object_unref(k);
    }
}

gboolean tell_later(gpointer h)
{
    if (Tree *t = tree_of((HWND)GPOINTER_TO_UINT(h))) {
        t->telling = 0;
        tell(t);
    }
    return G_SOURCE_REMOVE;
}

/* The row (GTK's) showing a node, null when a row above it is closed. */
GtkTreeListRow *row_of(Tree *t, Node *n)
{
    tell(t);
    std::vector<size_t> path = tree_path(n);
    if (path.empty()) return nullptr;
    GtkTreeListRow *row = gtk_tree_list_model_get_child_row(t->rows, (guint)path[0]);
    for (size_t i = 1; row && i < path.size(); ++i) {
        GtkTreeListRow *child = gtk_tree_list_row_get_child_row(row, (guint)path[i]);
        g_object_unref(row);
        row = child;
    }
    return row;
}

/* The node of the row at a position of the view, or null. */
Node *node_at(Tree *t, guint position)
{
    GtkTreeListRow *row = gtk_tree_list_model_get_row(t->rows, position);
    if (!row) return nullptr;
    VantelTreeItem *it = reinterpret_cast<VantelTreeItem *>(gtk_tree_list_row_get_item(row));
    Node *n = it ? tree_node(it->tree, it->item) : nullptr;
    if (it) g_object_unref(it);
    g_object_unref(row);
    return n;
}

/* The icon's image as the view draws it (icons live for the run: one
   texture each for each scale, made when a row first shows it). */
GdkPaintable *image_of(Tree *t, HICN icon)
{
    GdkTexture *texture = t->images.get(icon, GTK_WIDGET(t->view));
    return texture ? GDK_PAINTABLE(texture) : nullptr;
}

void show_node(Tree *t, GtkWidget *expander, Node *n)
{
    GtkWidget *image = GTK_WIDGET(g_object_get_data(G_OBJECT(expander), "image"));
    GtkWidget *label = GTK_WIDGET(g_object_get_data(G_OBJECT(expander), "label"));
    gtk_label_set_text(GTK_LABEL(label), n ? n->title.c_str() : "");
    GdkPaintable *picture = n ? image_of(t, n->icon) : nullptr;
    gtk_image_set_from_paintable(GTK_IMAGE(image), picture);
    gtk_widget_set_visible(image, picture != nullptr);
}

void on_setup(GtkSignalListItemFactory *, GtkListItem *li, gpointer)
{
    GtkWidget *expander = gtk_tree_expander_new();
    GtkWidget *box = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 4);
    GtkWidget *image = gtk_image_new();
    GtkWidget *label = gtk_label_new(nullptr);
    gtk_label_set_xalign(GTK_LABEL(label), 0.0f);
    gtk_label_set_ellipsize(GTK_LABEL(label), PANGO_ELLIPSIZE_END);
    gtk_widget_set_hexpand(label, TRUE);
    gtk_box_append(GTK_BOX(box), image);
    gtk_box_append(GTK_BOX(box), label);
    gtk_tree_expander_set_child(GTK_TREE_EXPANDER(expander), box);
    g_object_set_data(G_OBJECT(expander), "image", image);
    g_object_set_data(G_OBJECT(expander), "label", label);
    g_object_set_data(G_OBJECT(expander), "list-item", li);
    gtk_list_item_set_child(li, expander);
}

/* The user opens and closes rows: the model keeps which are open. */
void on_expanded(GtkTreeListRow *row, GParamSpec *, gpointer)
{
    VantelTreeItem *it = reinterpret_cast<VantelTreeItem *>(gtk_tree_list_row_get_item(row));
    if (!it) return;
    if (Node *n = tree_node(it->tree, it->item)) {
        if (gtk_tree_list_row_get_expanded(row)) n->expanded = true;
        else each_below(n, [](Node *d) { d->expanded = false; });
    }
    g_object_unref(it);
}

void on_bind(GtkSignalListItemFactory *, GtkListItem *li, gpointer h)
{
    Tree *t = tree_of((HWND)GPOINTER_TO_UINT(h));
    GtkWidget *expander = gtk_list_item_get_child(li);
    GtkTreeListRow *row = GTK_TREE_LIST_ROW(gtk_list_item_get_item(li));
    gtk_tree_expander_set_list_row(GTK_TREE_EXPANDER(expander), row);
    VantelTreeItem *it = row ? reinterpret_cast<VantelTreeItem *>(gtk_tree_list_row_get_item(row)) : nullptr;
    Node *n = it ? tree_node(it->tree, it->item) : nullptr;
    g_object_set_data(G_OBJECT(expander), "item", GUINT_TO_POINTER(it ? it->item : 0));
    if (it) g_object_unref(it);
    if (row) g_signal_connect(row, "notify::expanded", G_CALLBACK(on_expanded), nullptr);
    if (!t) return;
    if (n) t->shown[n->handle] = expander;
    show_node(t, expander, n);
}

void on_unbind(GtkSignalListItemFactory *, GtkListItem *li, gpointer h)
{
    GtkWidget *expander = gtk_list_item_get_child(li);
    if (GtkTreeListRow *row = GTK_TREE_LIST_ROW(gtk_list_item_get_item(li)))
        g_signal_handlers_disconnect_by_func(row, (gpointer)on_expanded, nullptr);
    gtk_tree_expander_set_list_row(GTK_TREE_EXPANDER(expander), nullptr);
    HTREEITEM item = GPOINTER_TO_UINT(g_object_get_data(G_OBJECT(expander), "item"));
    g_object_set_data(G_OBJECT(expander), "item", nullptr);
    Tree *t = tree_of((HWND)GPOINTER_TO_UINT(h));
    if (!t) return;
    auto found = t->shown.find(item);
    if (found != t->shown.end() && found->second == expander) t->shown.erase(found);
}

void fire_select(Obj *o, Node *n)
{
    char *title = g_strdup(n->title.c_str());
    fire_tree(o, n->handle, title, n->data);
    g_free(title);
}

void on_selection_changed(GtkSelectionModel *, guint, guint, gpointer h)
{
    if (quiet()) return;
    Tree *t = tree_of((HWND)GPOINTER_TO_UINT(h));
    Obj *o = t ? get(t->handle) : nullptr;
    if (!o || !has_conn(o, S_TREE_SELECT)) return;
    guint pos = gtk_single_selection_get_selected(t->selection);
    if (pos == GTK_INVALID_LIST_POSITION) return;
    if (Node *n = node_at(t, pos)) fire_select(o, n);
}

/* A row is chosen (a right click, dw_tree_item_select): it is selected
   and the cursor goes there, so that the arrow keys walk on from it.  The
   view follows its focused row; while the focus is in the view, the
   row's widget takes it. */
void choose(Tree *t, guint pos, Node *n)
{
    gtk_widget_activate_action(t->view, "list.scroll-to-item", "u", pos);
    gtk_single_selection_set_selected(t->selection, pos);
    GtkRoot *root = gtk_widget_get_root(t->view);
    GtkWidget *focus = root ? gtk_root_get_focus(root) : nullptr;
    if (!focus || (focus != t->view && !gtk_widget_is_ancestor(focus, t->view))) return;
    auto found = t->shown.find(n->handle);
    if (found == t->shown.end()) return;
    if (GtkWidget *row = gtk_widget_get_parent(found->second)) gtk_widget_grab_focus(row);
}

void context_at(Tree *t, long pos, int sx, int sy)
{
    Obj *o = get(t->handle);
    Node *n = pos >= 0 ? node_at(t, (guint)pos) : nullptr;
    char *title = n ? g_strdup(n->title.c_str()) : nullptr;
    fire_context(o, title, sx, sy, n ? n->data : nullptr);
    g_free(title);
}

void on_right_press(GtkGestureClick *g, int, double x, double y, gpointer h)
{
    Tree *t = tree_of((HWND)GPOINTER_TO_UINT(h));
    if (!t) return;
    GtkWidget *view = gtk_event_controller_get_widget(GTK_EVENT_CONTROLLER(g));
    long pos = list_row_at(view, x, y);
    if (has_conn(get(t->handle), S_CONTAINER_CONTEXT)) {
        int sx, sy;
        screen_point(view, x, y, &sx, &sy);
        context_at(t, pos, sx, sy);
    }
    /* as a click would: the row under the pointer is chosen */
    Node *n = pos >= 0 && (t = tree_of((HWND)GPOINTER_TO_UINT(h))) ? node_at(t, (guint)pos) : nullptr;
    if (n) {
        gtk_widget_grab_focus(t->view);
        choose(t, (guint)pos, n);
    }
}

/* Shift+F10 or the Menu key: the context event at the cursor's row (the
   focused one), at that row's left end */
gboolean on_menu_key(GtkWidget *view, GVariant *, gpointer h)
{
    Tree *t = tree_of((HWND)GPOINTER_TO_UINT(h));
    if (!t || !has_conn(get(t->handle), S_CONTAINER_CONTEXT)) return FALSE;
    double rx, ry;
    long pos = list_focus_row(view, &rx, &ry);
    int sx, sy;
    screen_point(view, rx, ry, &sx, &sy);
    context_at(t, pos, sx, sy);
    return TRUE;
}

void free_tree(void *p)
{
    Tree *t = static_cast<Tree *>(static_cast<TreeModel *>(p));
    tree_kill_handles(t->root);
    /* the view, if it is still there, hears that the rows are gone */
    if (t->telling) g_source_remove(t->telling);
    for (VantelTreeKids *k : t->untold) g_object_unref(k);
    size_t n = t->top->told;
    Node *root = t->root;
    t->root = nullptr;
    {
        Quiet q;
        if (n) g_list_model_items_changed(G_LIST_MODEL(t->top), 0, (guint)n, 0);
    }
    root->kids.clear();
    g_signal_handlers_disconnect_by_func(t->selection, (gpointer)on_selection_changed, GUINT_TO_POINTER(t->handle));
    tree_free_nodes(root, t->release);
    g_object_unref(t->selection);
    g_object_unref(t->top);
    delete t;
}

/* GTK asks again whether the row of n can open (it asks once per row). */
void renew_row(Tree *t, Node *n)
{
    VantelTreeKids *k = n->parent ? static_cast<VantelTreeKids *>(n->parent->peer) : nullptr;
    if (!k || n->index >= k->told) return;
    GtkTreeListRow *row = row_of(t, n);
    guint pos = row ? gtk_tree_list_row_get_position(row) : GTK_INVALID_LIST_POSITION;
    if (row) g_object_unref(row);
    bool selected = pos != GTK_INVALID_LIST_POSITION && gtk_single_selection_get_selected(t->selection) == pos;
    g_list_model_items_changed(G_LIST_MODEL(k), (guint)n->index, 1, 1);
    if (selected) gtk_single_selection_set_selected(t->selection, pos);
}

}  // namespace

HWND dw_tree_new(unsigned long id)
{
    DW_ON_GUI(dw_tree_new, id);
    if (!ready()) return 0;
    tree_hook_signals();
    Tree *t = new Tree{};
    t->root = tree_root(0);
    t->top = kids_new(0, 0, 0);
    t->root->peer = t->top;
    t->rows = gtk_tree_list_model_new(G_LIST_MODEL(g_object_ref(t->top)), FALSE, FALSE, children_of, nullptr, nullptr);
    t->selection = gtk_single_selection_new(G_LIST_MODEL(t->rows));
    gtk_single_selection_set_autoselect(t->selection, FALSE);
    gtk_single_selection_set_can_unselect(t->selection, TRUE);
    GtkListItemFactory *factory = gtk_signal_list_item_factory_new();
    t->view = gtk_list_view_new(GTK_SELECTION_MODEL(g_object_ref(t->selection)), factory);
    GtkWidget *scroller = gtk_scrolled_window_new();
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroller), GTK_POLICY_AUTOMATIC, GTK_POLICY_AUTOMATIC);
    gtk_scrolled_window_set_has_frame(GTK_SCROLLED_WINDOW(scroller), TRUE);
    gtk_scrolled_window_set_child(GTK_SCROLLED_WINDOW(scroller), t->view);
    HWND h = add(K_TREE, scroller, t->view, static_cast<TreeModel *>(t), free_tree);
    if (!h) return 0;
    get(h)->id = id;
    t->handle = t->root->tree = t->top->tree = h;
    g_signal_connect(factory, "setup", G_CALLBACK(on_setup), nullptr);
    g_signal_connect(factory, "bind", G_CALLBACK(on_bind), GUINT_TO_POINTER(h));
    g_signal_connect(factory, "unbind", G_CALLBACK(on_unbind), GUINT_TO_POINTER(h));
    g_signal_connect(t->selection, "selection-changed", G_CALLBACK(on_selection_changed), GUINT_TO_POINTER(h));
    add_context_input(t->view, on_right_press, on_menu_key, GUINT_TO_POINTER(h));
    return h;
}

/* ---- the peer hooks: the model changed ------------------------------------ */

void dwi::backend_tree_inserted(TreeModel *m, Node *n)
{
    Tree *t = view_of(m);
    if (!t) return;
    Node *p = n->parent;
    if (VantelTreeKids *k = static_cast<VantelTreeKids *>(p->peer)) {
        if (n->index < k->told) {
            k->told++;
            g_list_model_items_changed(G_LIST_MODEL(k), (guint)n->index, 0, 1);
        } else if (std::find(t->untold.begin(), t->untold.end(), k) == t->untold.end()) {
            t->untold.push_back(static_cast<VantelTreeKids *>(g_object_ref(k)));
            if (!t->telling) t->telling = g_idle_add_full(G_PRIORITY_HIGH_IDLE, tell_later, GUINT_TO_POINTER(t->handle), nullptr);
        }
    } else if (p->kids.size() == 1) {
        renew_row(t, p);
    }
}

void dwi::backend_tree_removed(TreeModel *m, Node *parent, size_t index)
{
    Tree *t = view_of(m);
    if (!t) return;
    VantelTreeKids *k = static_cast<VantelTreeKids *>(parent->peer);
    if (k && index < k->told) {
        k->told--;
        g_list_model_items_changed(G_LIST_MODEL(k), (guint)index, 1, 0);
    }
    if (parent->parent && parent->kids.empty()) renew_row(t, parent);
}

void dwi::backend_tree_changed(TreeModel *m, Node *n)
{
    Tree *t = view_of(m);
    if (!t) return;
    auto found = t->shown.find(n->handle);
    if (found != t->shown.end()) show_node(t, found->second, n);
}

void dwi::backend_tree_expand(TreeModel *m, Node *n, bool open)
{
    Tree *t = view_of(m);
    if (!t) return;
    if (!open) {
        if (GtkTreeListRow *row = row_of(t, n)) {
            gtk_tree_list_row_set_expanded(row, FALSE);
            g_object_unref(row);
        }
        return;
    }
    std::vector<Node *> chain;
    for (Node *a = n->kids.empty() ? n->parent : n; a && a->parent; a = a->parent) chain.push_back(a);
    for (auto a = chain.rbegin(); a != chain.rend(); ++a) {
        GtkTreeListRow *row = row_of(t, *a);
        if (!row) return;
        gtk_tree_list_row_set_expanded(row, TRUE);
        g_object_unref(row);
    }
}

void dwi::backend_tree_select(TreeModel *m, Node *n)
{
    Tree *t = view_of(m);
    if (!t) return;
    GtkTreeListRow *row = row_of(t, n);
    if (!row) return;
    guint pos = gtk_tree_list_row_get_position(row);
    g_object_unref(row);
    choose(t, pos, n);
}
