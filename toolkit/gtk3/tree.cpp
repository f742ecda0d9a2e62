/*
 * tree.cpp - the tree's view on GTK 3.
 *
 * A tree is a GtkTreeView in fixed-height mode inside a scroller, over a
 * GtkTreeModel of our own (VantelTreeItems) that serves the rows straight
 * from the tree's model (tree_nodes.h): each row is a Node that keeps its
 * children in a vector and its own index among its siblings, so appending a
 * row, finding a row's path and finding the n-th child all cost no walk
 * along the siblings (GtkTreeStore walks them, which makes 10,000 rows under
 * one parent cost seconds).  The model's calls are generic/tree.cpp; this
 * file makes the view and hears of every change through the peer hooks
 * (backend_tree_*).  The nodes belong to the GtkTreeModel once the tree
 * object goes: the view may still ask about rows while it is being
 * destroyed, and the model frees them when it goes.
 *
 * "tree-select" carries the item, its title and its item data when the user
 * selects a row; "container-context" carries the title, the pointer's screen
 * position and the item data (title and data empty when the right click is
 * on no row).  Changes made by the program raise neither.
 */
#include "internal.h"
#include "../generic/tree_nodes.h"

#include <cstring>
#include <string>
#include <vector>

using namespace dwi;

namespace {

enum { COL_ICON, COL_TITLE, COL_COUNT };

/* ------------------------------------------------------------------ */
/* The model                                                           */
/* ------------------------------------------------------------------ */

struct VantelTreeItems {
    GObject parent;
    Node *root;                        /* the tree's model's, freed here */
    gint stamp;
    void (*release)(void *itemdata);   /* the model's, once the tree object is gone */
};
struct VantelTreeItemsClass {
    GObjectClass parent;
};

void items_model_init(GtkTreeModelIface *iface);

G_DEFINE_TYPE_WITH_CODE(VantelTreeItems, vantel_tree_items, G_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(GTK_TYPE_TREE_MODEL, items_model_init))

void items_finalize(GObject *obj)
{
    tree_free_nodes(((VantelTreeItems *)obj)->root, ((VantelTreeItems *)obj)->release);
    G_OBJECT_CLASS(vantel_tree_items_parent_class)->finalize(obj);
}

void vantel_tree_items_class_init(VantelTreeItemsClass *klass) { G_OBJECT_CLASS(klass)->finalize = items_finalize; }

void vantel_tree_items_init(VantelTreeItems *self)
{
    self->root = nullptr;
    self->release = nullptr;
    self->stamp = g_random_int() | 1;
}

inline VantelTreeItems *items(GtkTreeModel *m) { return (VantelTreeItems *)m; }

inline gboolean set_iter(GtkTreeModel *m, GtkTreeIter *iter, Node *n)
{
    iter->stamp = n ? items(m)->stamp : 0;
    iter->user_data = n;
    return n != nullptr;
}

/* The node of an iterator (null: the root stands for "no parent"). */
inline Node *node_of(GtkTreeModel *m, GtkTreeIter *iter)
{
    if (!iter) return items(m)->root;
    return iter->stamp == items(m)->stamp ? (Node *)iter->user_data : nullptr;
}

GtkTreeModelFlags items_get_flags(GtkTreeModel *) { return GTK_TREE_MODEL_ITERS_PERSIST; }
gint items_get_n_columns(GtkTreeModel *) { return COL_COUNT; }
GType items_get_column_type(GtkTreeModel *, gint col) { return col == COL_ICON ? GDK_TYPE_PIXBUF : G_TYPE_STRING; }

gboolean items_get_iter(GtkTreeModel *m, GtkTreeIter *iter, GtkTreePath *path)
{
    Node *n = items(m)->root;
    gint depth = 0;
    gint *idx = gtk_tree_path_get_indices_with_depth(path, &depth);
    for (gint i = 0; i < depth; ++i) {
        if (idx[i] < 0 || (size_t)idx[i] >= n->kids.size()) return set_iter(m, iter, nullptr);
        n = n->kids[idx[i]];
    }
    return set_iter(m, iter, depth ? n : nullptr);
}

GtkTreePath *path_of(Node *n)
{
    GtkTreePath *path = gtk_tree_path_new();
    for (; n && n->parent; n = n->parent) gtk_tree_path_prepend_index(path, (gint)n->index);
    return path;
}

/* A row's path for one statement or block, freed when it goes. */
struct RowPath {
    GtkTreePath *path;
    explicit RowPath(Node *n) : path(path_of(n)) {}
    ~RowPath() { gtk_tree_path_free(path); }
    RowPath(const RowPath &) = delete;
    RowPath &operator=(const RowPath &) = delete;
    operator GtkTreePath *() const { return path; }
};

GtkTreePath *items_get_path(GtkTreeModel *m, GtkTreeIter *iter)
{
    Node *n = node_of(m, iter);
    return n && n->parent ? path_of(n) : gtk_tree_path_new();
}

void items_get_value(GtkTreeModel *m, GtkTreeIter *iter, gint col, GValue *value)
{
    Node *n = node_of(m, iter);
    if (col == COL_ICON) {
        g_value_init(value, GDK_TYPE_PIXBUF);
        if (n) g_value_set_object(value, n->icon ? pixbuf_of(n->icon) : nullptr);
    } else {
        g_value_init(value, G_TYPE_STRING);
        if (n) g_value_set_static_string(value, n->title.c_str());   /* the view copies what it keeps */
    }
}

Node *sibling(Node *n, long step)
{
    if (!n || !n->parent) return nullptr;
    long i = (long)n->index + step;
    return i >= 0 && (size_t)i < n->parent->kids.size() ? n->parent->kids[i] : nullptr;
}

gboolean items_iter_next(GtkTreeModel *m, GtkTreeIter *iter) { return set_iter(m, iter, sibling(node_of(m, iter), 1)); }
gboolean items_iter_previous(GtkTreeModel *m, GtkTreeIter *iter) { return set_iter(m, iter, sibling(node_of(m, iter), -1)); }

gboolean items_iter_nth_child(GtkTreeModel *m, GtkTreeIter *iter, GtkTreeIter *parent, gint n)
{
    Node *p = node_of(m, parent);
    return set_iter(m, iter, p && n >= 0 && (size_t)n < p->kids.size() ? p->kids[n] : nullptr);
}

gboolean items_iter_children(GtkTreeModel *m, GtkTreeIter *iter, GtkTreeIter *parent)
{
    return items_iter_nth_child(m, iter, parent, 0);
}

gboolean items_iter_has_child(GtkTreeModel *m, GtkTreeIter *iter)
{
    Node *n = node_of(m, iter);
    return n && !n->kids.empty();
}

gint items_iter_n_children(GtkTreeModel *m, GtkTreeIter *iter)
{
    Node *n = node_of(m, iter);
    return n ? (gint)n->kids.size() : 0;
}

gboolean items_iter_parent(GtkTreeModel *m, GtkTreeIter *iter, GtkTreeIter *child)
{
    Node *n = node_of(m, child);
    return set_iter(m, iter, n && n->parent && n->parent->parent ? n->parent : nullptr);
}

void items_model_init(GtkTreeModelIface *iface)
{
    iface->get_flags = items_get_flags;
    iface->get_n_columns = items_get_n_columns;
    iface->get_column_type = items_get_column_type;
    iface->get_iter = items_get_iter;
    iface->get_path = items_get_path;
    iface->get_value = items_get_value;
    iface->iter_next = items_iter_next;
    iface->iter_previous = items_iter_previous;
    iface->iter_children = items_iter_children;
    iface->iter_has_child = items_iter_has_child;
    iface->iter_n_children = items_iter_n_children;
    iface->iter_nth_child = items_iter_nth_child;
    iface->iter_parent = items_iter_parent;
}

/* ------------------------------------------------------------------ */
/* Rows                                                                */
/* ------------------------------------------------------------------ */

/* Rows show their icons at the icons' own size. */
constexpr int ICON_MOST = 4096;

struct Tree : TreeModel {
    GtkTreeModel *model;     /* our own reference */
    GtkTreeView *view;
    IconSurfaces icons{ICON_MOST};   /* the rows' icons as the view draws them */
};

Tree *tree_of(HWND handle)
{
    Obj *o = get(handle, K_TREE);
    return o && o->peer ? static_cast<Tree *>(static_cast<TreeModel *>(o->ext)) : nullptr;
}

/* The view of a model, or null when its tree has none. */
Tree *view_of(TreeModel *m) { return m ? tree_of(m->handle) : nullptr; }

/* A row's icon, drawn from its dense image on a dense screen. */
void show_icon(GtkTreeViewColumn *, GtkCellRenderer *cell, GtkTreeModel *m, GtkTreeIter *iter, gpointer p)
{
    Tree *t = static_cast<Tree *>(p);
    Node *n = node_of(m, iter);
    cairo_surface_t *s = n ? t->icons.get(n->icon, gtk_widget_get_scale_factor(GTK_WIDGET(t->view))) : nullptr;
    g_object_set(cell, "surface", s, nullptr);
}

/* The nodes go to the GtkTreeModel, which frees them when it goes. */
void free_tree(void *p)
{
    Tree *t = static_cast<Tree *>(static_cast<TreeModel *>(p));
    tree_kill_handles(t->root);
    items(t->model)->release = t->release;
    g_object_unref(t->model);
    delete t;
}

void emit(GtkTreeModel *m, Node *n, void (*signal)(GtkTreeModel *, GtkTreePath *, GtkTreeIter *))
{
    GtkTreeIter it;
    set_iter(m, &it, n);
    signal(m, RowPath(n), &it);
}

void fire_select(Obj *o, Node *n)
{
    char *title = g_strdup(n->title.c_str());
    fire_tree(o, n->handle, title, n->data);
    g_free(title);
}

/* True while GTK handles a click on the view or a key for it: the
   selection changes because the user acts there. */
bool user_input(GtkWidget *view)
{
    GdkEvent *e = gtk_get_current_event();
    if (!e) return false;
    bool on_view = gtk_get_event_widget(e) == view;
    GdkEventType type = e->type;
    gdk_event_free(e);
    switch (type) {
    case GDK_BUTTON_PRESS: case GDK_2BUTTON_PRESS: case GDK_3BUTTON_PRESS: case GDK_BUTTON_RELEASE:
    case GDK_TOUCH_BEGIN: case GDK_TOUCH_END:
        return on_view;
    case GDK_KEY_PRESS: case GDK_KEY_RELEASE:
        return gtk_widget_is_focus(view);
    default:
        return false;
    }
}

/* Only the user and dw_tree_item_select choose rows.  GTK also selects a row
   by itself now and then (the first time the view gets the focus, or when
   rows come and go); that choice is taken back at once. */
void on_selection_changed(GtkTreeSelection *sel, gpointer handle)
{
    Tree *t = tree_of(GPOINTER_TO_UINT(handle));
    if (!t || quiet()) return;
    if (!user_input(GTK_WIDGET(t->view))) {
        Quiet q;
        gtk_tree_selection_unselect_all(sel);
        return;
    }
    Obj *o = get(t->handle);
    if (!has_conn(o, S_TREE_SELECT)) return;
    GtkTreeIter it;
    if (!gtk_tree_selection_get_selected(sel, nullptr, &it)) return;
    Node *n = node_of(t->model, &it);
    if (n && n->handle) fire_select(o, n);
}

/* The user opens and closes rows: the model keeps which are open. */
void on_row_expanded(GtkTreeView *, GtkTreeIter *it, GtkTreePath *, gpointer handle)
{
    Tree *t = tree_of(GPOINTER_TO_UINT(handle));
    if (Node *n = t ? node_of(t->model, it) : nullptr) n->expanded = true;
}

void on_row_collapsed(GtkTreeView *, GtkTreeIter *it, GtkTreePath *, gpointer handle)
{
    Tree *t = tree_of(GPOINTER_TO_UINT(handle));
    if (Node *n = t ? node_of(t->model, it) : nullptr) each_below(n, [](Node *d) { d->expanded = false; });
}

/* Shift+F10 or the Menu key: the context event at the row under the
   cursor, at that row's left end */
gboolean on_popup_menu(GtkWidget *w, gpointer handle)
{
    Tree *t = tree_of(GPOINTER_TO_UINT(handle));
    Obj *o = t ? get(t->handle) : nullptr;
    if (!t || !has_conn(o, S_CONTAINER_CONTEXT)) return FALSE;
    GtkTreePath *path;
    int x, y;
    if (!cursor_row_point(GTK_TREE_VIEW(w), &path, &x, &y)) return FALSE;
    char *title = nullptr;
    void *data = nullptr;
    GtkTreeIter it;
    if (path && gtk_tree_model_get_iter(t->model, &it, path)) {
        Node *n = node_of(t->model, &it);
        title = g_strdup(n->title.c_str());
        data = n->data;
    }
    if (path) gtk_tree_path_free(path);
    fire_context(o, title, x, y, data);
    g_free(title);
    return TRUE;
}

gboolean on_button_press(GtkWidget *w, GdkEventButton *e, gpointer handle)
{
    if (e->type != GDK_BUTTON_PRESS || e->button != 3) return FALSE;
    Tree *t = tree_of(GPOINTER_TO_UINT(handle));
    Obj *o = t ? get(t->handle) : nullptr;
    if (!t || !has_conn(o, S_CONTAINER_CONTEXT)) return FALSE;
    char *title = nullptr;
    void *data = nullptr;
    GtkTreePath *path = nullptr;
    if (e->window == gtk_tree_view_get_bin_window(GTK_TREE_VIEW(w)) &&
        gtk_tree_view_get_path_at_pos(GTK_TREE_VIEW(w), (gint)e->x, (gint)e->y, &path, nullptr,
                                      nullptr, nullptr)) {
        GtkTreeIter it;
        if (gtk_tree_model_get_iter(t->model, &it, path)) {
            Node *n = node_of(t->model, &it);
            title = g_strdup(n->title.c_str());
            data = n->data;
        }
        gtk_tree_path_free(path);
    }
    fire_context(o, title, (int)e->x_root, (int)e->y_root, data);
    g_free(title);
    return FALSE;
}

/* A tree view that tells its scroller it has no border.  Our trees never
   show their headers, but a GtkTreeView in fixed-height mode reports its
   hidden header's height as a top border on its first allocation; the
   scroller then gives its vertical bar that much less, which in a slot a
   few rows high is below the bar's minimum (GTK's critical
   "gtk_box_gadget_distribute: assertion 'size >= 0' failed"). */
struct HeaderlessView {
    GtkTreeView parent;
};
struct HeaderlessViewClass {
    GtkTreeViewClass parent;
};

gboolean headerless_get_border(GtkScrollable *, GtkBorder *) { return FALSE; }
void headerless_scrollable_init(GtkScrollableInterface *iface) { iface->get_border = headerless_get_border; }

G_DEFINE_TYPE_WITH_CODE(HeaderlessView, headerless_view, GTK_TYPE_TREE_VIEW,
                        G_IMPLEMENT_INTERFACE(GTK_TYPE_SCROLLABLE, headerless_scrollable_init))

void headerless_view_class_init(HeaderlessViewClass *) {}
void headerless_view_init(HeaderlessView *) {}

}  // namespace

HWND dw_tree_new(unsigned long id)
{
    DW_ON_GUI(dw_tree_new, id);
    if (!ready()) return 0;
    tree_hook_signals();
    GtkTreeModel *model = GTK_TREE_MODEL(g_object_new(vantel_tree_items_get_type(), nullptr));
    Tree *t = new Tree{};
    t->model = model;
    t->root = items(model)->root = tree_root(0);
    GtkWidget *view = GTK_WIDGET(g_object_new(headerless_view_get_type(), "model", model, nullptr));
    GtkTreeView *tv = GTK_TREE_VIEW(view);
    gtk_tree_view_set_headers_visible(tv, FALSE);

    GtkTreeViewColumn *col = gtk_tree_view_column_new();
    GtkCellRenderer *icon = gtk_cell_renderer_pixbuf_new();
    gtk_tree_view_column_pack_start(col, icon, FALSE);
    gtk_tree_view_column_set_cell_data_func(col, icon, show_icon, t, nullptr);
    GtkCellRenderer *text = gtk_cell_renderer_text_new();
    gtk_tree_view_column_pack_start(col, text, TRUE);
    gtk_tree_view_column_add_attribute(col, text, "text", COL_TITLE);
    /* fixed sizing on every column lets the view take one row height for all */
    gtk_tree_view_column_set_sizing(col, GTK_TREE_VIEW_COLUMN_FIXED);
    gtk_tree_view_column_set_fixed_width(col, 50);
    gtk_tree_view_column_set_expand(col, TRUE);
    gtk_tree_view_append_column(tv, col);
    gtk_tree_view_set_expander_column(tv, col);
    gtk_tree_view_set_fixed_height_mode(tv, TRUE);

    GtkWidget *scroll = scrolled(view, GTK_SHADOW_ETCHED_IN);

    t->view = tv;
    HWND h = add(K_TREE, scroll, view, static_cast<TreeModel *>(t), free_tree);
    if (!h) return 0;
    get(h)->id = id;
    t->handle = t->root->tree = h;
    GtkTreeSelection *sel = gtk_tree_view_get_selection(tv);
    gtk_tree_selection_set_mode(sel, GTK_SELECTION_SINGLE);
    g_signal_connect(sel, "changed", G_CALLBACK(on_selection_changed), GUINT_TO_POINTER(h));
    g_signal_connect(view, "button-press-event", G_CALLBACK(on_button_press), GUINT_TO_POINTER(h));
    g_signal_connect(view, "popup-menu", G_CALLBACK(on_popup_menu), GUINT_TO_POINTER(h));
    g_signal_connect(view, "row-expanded", G_CALLBACK(on_row_expanded), GUINT_TO_POINTER(h));
    g_signal_connect(view, "row-collapsed", G_CALLBACK(on_row_collapsed), GUINT_TO_POINTER(h));
    return h;
}


/* ---- the peer hooks: the model changed ------------------------------------ */

void dwi::backend_tree_inserted(TreeModel *m, Node *n)
{
    Tree *t = view_of(m);
    if (!t) return;
    emit(t->model, n, gtk_tree_model_row_inserted);
    if (n->parent->parent && n->parent->kids.size() == 1) emit(t->model, n->parent, gtk_tree_model_row_has_child_toggled);
}

void dwi::backend_tree_removed(TreeModel *m, Node *parent, size_t index)
{
    Tree *t = view_of(m);
    if (!t) return;
    RowPath path(parent);
    gtk_tree_path_append_index(path, (gint)index);
    gtk_tree_model_row_deleted(t->model, path);
    if (parent->parent && parent->kids.empty()) emit(t->model, parent, gtk_tree_model_row_has_child_toggled);
}

void dwi::backend_tree_changed(TreeModel *m, Node *n)
{
    if (Tree *t = view_of(m)) emit(t->model, n, gtk_tree_model_row_changed);
}

void dwi::backend_tree_expand(TreeModel *m, Node *n, bool open)
{
    Tree *t = view_of(m);
    if (!t) return;
    if (open) gtk_tree_view_expand_to_path(t->view, RowPath(n));
    else gtk_tree_view_collapse_row(t->view, RowPath(n));
}

void dwi::backend_tree_select(TreeModel *m, Node *n)
{
    Tree *t = view_of(m);
    if (!t) return;
    RowPath path(n);
    gtk_tree_view_set_cursor(t->view, path, nullptr, FALSE);
    gtk_tree_selection_select_path(gtk_tree_view_get_selection(t->view), path);
}
