/*
 * model.h - the C side's minimal custom models (the same kind vantel's list
 * boxes and trees use): a GtkTreeModel that serves rows from plain arrays,
 * with iterators that carry a row index (the list) or a node (the tree), and
 * no per-row store.  fill_gtk.c fills them with the view detached.
 *
 *   BenchList: one text column; bench_list_append copies the text.
 *   BenchTree: an icon (always none), the text and a number; nodes keep their
 *   children in an array and their index in it, so a path costs its depth.
 */
#ifndef BENCH_FILL_MODEL_H
#define BENCH_FILL_MODEL_H

#include <gtk/gtk.h>
#include <string.h>

/* ---- the list ---------------------------------------------------------- */

typedef struct {
    /* rows[0] to rows[n - 1] hold the texts and cap is the number of slots allocated, so n never
       exceeds cap. A row's position in the array is its only identity. */
    GObject parent;
    char **rows;
    gint n, cap;
} BenchList;
typedef struct {
    GObjectClass parent;
} BenchListClass;

/* Declared ahead because the type macro below names it before its body appears. */
static void bench_list_iface(GtkTreeModelIface *iface);
G_DEFINE_TYPE_WITH_CODE(BenchList, bench_list, G_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(GTK_TYPE_TREE_MODEL, bench_list_iface))
static void bench_list_class_init(BenchListClass *c) { (void)c; }
static void bench_list_init(BenchList *l) { l->rows = NULL, l->n = l->cap = 0; }

/* Points an iterator at row i and tells whether that row exists; the other list functions that
   yield an iterator end here. With n = 3, i = 2 gives stamp 1 and TRUE, while i = 3 or i = -1
   gives stamp 0 and FALSE, which is how GTK learns that there is no such row. */
static gboolean list_set(BenchList *l, GtkTreeIter *it, gint i)
{
    it->stamp = (i >= 0 && i < l->n) ? 1 : 0;
    /* The index itself is packed into the pointer, so an iterator needs no allocation and stays
       meaningful when rows is reallocated. */
    it->user_data = GINT_TO_POINTER(i);
    return it->stamp;
}
#define LIST(m) ((BenchList *)(m))
#define ROW(it) GPOINTER_TO_INT((it)->user_data)
static GtkTreeModelFlags list_flags(GtkTreeModel *m) { (void)m; return GTK_TREE_MODEL_LIST_ONLY; }
static gint list_columns(GtkTreeModel *m) { (void)m; return 1; }
static GType list_type(GtkTreeModel *m, gint c) { (void)m, (void)c; return G_TYPE_STRING; }
static gboolean list_iter(GtkTreeModel *m, GtkTreeIter *it, GtkTreePath *p)
{
    /* A list has only top-level rows, so a path of any other depth is turned into -1, which
       list_set rejects. */
    return list_set(LIST(m), it, gtk_tree_path_get_depth(p) == 1 ? gtk_tree_path_get_indices(p)[0] : -1);
}
static GtkTreePath *list_path(GtkTreeModel *m, GtkTreeIter *it) { (void)m; return gtk_tree_path_new_from_indices(ROW(it), -1); }
static void list_value(GtkTreeModel *m, GtkTreeIter *it, gint c, GValue *v)
{
    (void)c;
    g_value_init(v, G_TYPE_STRING);
    /* The value borrows the stored text instead of copying it, so a row's string must outlive the
       values handed out. An index outside the rows leaves the value initialised but NULL. */
    if (ROW(it) >= 0 && ROW(it) < LIST(m)->n) g_value_set_static_string(v, LIST(m)->rows[ROW(it)]);
}
static gboolean list_next(GtkTreeModel *m, GtkTreeIter *it) { return list_set(LIST(m), it, ROW(it) + 1); }
/* Without a parent this is row 0, which fails on an empty list; rows have no children, so any
   parent yields -1. */
static gboolean list_children(GtkTreeModel *m, GtkTreeIter *it, GtkTreeIter *p) { return list_set(LIST(m), it, p ? -1 : 0); }
static gboolean list_has_child(GtkTreeModel *m, GtkTreeIter *it) { (void)m, (void)it; return FALSE; }
static gint list_n_children(GtkTreeModel *m, GtkTreeIter *it) { return it ? 0 : LIST(m)->n; }
static gboolean list_nth(GtkTreeModel *m, GtkTreeIter *it, GtkTreeIter *p, gint n) { return list_set(LIST(m), it, p ? -1 : n); }
static gboolean list_parent(GtkTreeModel *m, GtkTreeIter *it, GtkTreeIter *c) { (void)c; return list_set(LIST(m), it, -1); }
static void bench_list_iface(GtkTreeModelIface *i)
{
    i->get_flags = list_flags, i->get_n_columns = list_columns, i->get_column_type = list_type;
    i->get_iter = list_iter, i->get_path = list_path, i->get_value = list_value, i->iter_next = list_next;
    i->iter_children = list_children, i->iter_has_child = list_has_child;
    i->iter_n_children = list_n_children, i->iter_nth_child = list_nth, i->iter_parent = list_parent;
}

static BenchList *bench_list_new(void) { return g_object_new(bench_list_get_type(), NULL); }
/* Emits no row-inserted signal, so an attached view would not hear of the new row: the caller
   detaches the model, appends, and attaches it again. */
static void bench_list_append(BenchList *l, const char *text)
{
    /* Capacity goes 0, 1024, 2048 and so on, which keeps the copying per append constant on
       average. */
    if (l->n == l->cap) l->rows = g_renew(char *, l->rows, l->cap = l->cap ? 2 * l->cap : 1024);
    l->rows[l->n++] = g_strdup(text);
}

/* ---- the tree ---------------------------------------------------------- */

typedef struct Node {
    /* Only the root has a NULL parent. index is the node's position in parent->kids and stays
       right because nodes are only ever appended. */
    struct Node *parent, **kids;
    gint nkids, cap, index;
    guint data;
    char *title;
} Node;
typedef struct {
    GObject parent;
    /* Embedded and never handed out as a row: it is the parent of the top-level rows, so these
       need no special case when appended or walked. */
    Node root;
} BenchTree;
typedef struct {
    GObjectClass parent;
} BenchTreeClass;

static void bench_tree_iface(GtkTreeModelIface *iface);
G_DEFINE_TYPE_WITH_CODE(BenchTree, bench_tree, G_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(GTK_TYPE_TREE_MODEL, bench_tree_iface))
static void bench_tree_class_init(BenchTreeClass *c) { (void)c; }
static void bench_tree_init(BenchTree *t) { memset(&t->root, 0, sizeof t->root); }

#define TREE(m) ((BenchTree *)(m))
/* GTK passes a NULL iterator to mean the top level, which maps to the root here; tree_nth,
   tree_children and tree_n_children therefore serve both levels with the same code. */
static Node *node_of(GtkTreeModel *m, GtkTreeIter *it) { return it ? (Node *)it->user_data : &TREE(m)->root; }
static gboolean tree_set(GtkTreeIter *it, Node *n)
{
    it->stamp = n ? 1 : 0;
    it->user_data = n;
    return n != NULL;
}
/* Returns NULL for a missing parent or an index out of range, which tree_set then turns into an
   invalid iterator and FALSE. */
static Node *kid(Node *p, gint i) { return p && i >= 0 && i < p->nkids ? p->kids[i] : NULL; }
/* Iterators hold node pointers, and each node is its own allocation, so they survive the growth of
   a kids array. */
static GtkTreeModelFlags tree_flags(GtkTreeModel *m) { (void)m; return GTK_TREE_MODEL_ITERS_PERSIST; }
static gint tree_columns(GtkTreeModel *m) { (void)m; return 3; }
static GType tree_type(GtkTreeModel *m, gint c) { (void)m; return c == 0 ? GDK_TYPE_PIXBUF : c == 1 ? G_TYPE_STRING : G_TYPE_UINT; }
static gboolean tree_iter(GtkTreeModel *m, GtkTreeIter *it, GtkTreePath *p)
{
    gint depth = 0, *idx = gtk_tree_path_get_indices_with_depth(p, &depth);
    Node *n = &TREE(m)->root;
    /* Path 1:2 goes to root.kids[1], then to its kids[2]; a bad index makes n NULL and ends the
       walk. */
    for (gint i = 0; i < depth && n; i++) n = kid(n, idx[i]);
    /* An empty path would leave n at the root, which is not a row, hence the check on depth. */
    return tree_set(it, depth ? n : NULL);
}
static GtkTreePath *tree_path(GtkTreeModel *m, GtkTreeIter *it)
{
    GtkTreePath *p = gtk_tree_path_new();
    /* Climbs from the row to the root, putting each index in front, so kids[2] of top-level row 1
       gives 1:2. The root has no parent and adds nothing. */
    for (Node *n = node_of(m, it); n && n->parent; n = n->parent) gtk_tree_path_prepend_index(p, n->index);
    return p;
}
static void tree_value(GtkTreeModel *m, GtkTreeIter *it, gint c, GValue *v)
{
    Node *n = node_of(m, it);
    g_value_init(v, tree_type(m, c));
    /* The title is borrowed from the node, not copied. Column 0 gets no value beyond its type, so
       the icon is NULL. */
    if (c == 1) g_value_set_static_string(v, n->title);
    else if (c == 2) g_value_set_uint(v, n->data);
}
static gboolean tree_next(GtkTreeModel *m, GtkTreeIter *it)
{
    Node *n = node_of(m, it);
    /* The stored index finds the next sibling without a search; after the last one kid returns
       NULL and the iteration ends. */
    return tree_set(it, kid(n->parent, n->index + 1));
}
static gboolean tree_nth(GtkTreeModel *m, GtkTreeIter *it, GtkTreeIter *p, gint i) { return tree_set(it, kid(node_of(m, p), i)); }
static gboolean tree_children(GtkTreeModel *m, GtkTreeIter *it, GtkTreeIter *p) { return tree_nth(m, it, p, 0); }
static gboolean tree_has_child(GtkTreeModel *m, GtkTreeIter *it) { return node_of(m, it)->nkids > 0; }
static gint tree_n_children(GtkTreeModel *m, GtkTreeIter *it) { return node_of(m, it)->nkids; }
static gboolean tree_parent(GtkTreeModel *m, GtkTreeIter *it, GtkTreeIter *c)
{
    Node *n = node_of(m, c);
    /* A top-level row's parent is the root, recognised by its own NULL parent, and is reported as
       no parent. */
    return tree_set(it, n->parent && n->parent->parent ? n->parent : NULL);
}
static void bench_tree_iface(GtkTreeModelIface *i)
{
    i->get_flags = tree_flags, i->get_n_columns = tree_columns, i->get_column_type = tree_type;
    i->get_iter = tree_iter, i->get_path = tree_path, i->get_value = tree_value, i->iter_next = tree_next;
    i->iter_children = tree_children, i->iter_has_child = tree_has_child;
    i->iter_n_children = tree_n_children, i->iter_nth_child = tree_nth, i->iter_parent = tree_parent;
}

static BenchTree *bench_tree_new(void) { return g_object_new(bench_tree_get_type(), NULL); }
/* Appends a row under parent (NULL: the top level); returns its node. */
static Node *bench_tree_append(BenchTree *t, Node *parent, const char *title, guint data)
{
    Node *p = parent ? parent : &t->root;
    /* A new node starts with no kids array, so leaves cost none; the first child allocates 8
       slots, the ninth grows them to 16. */
    if (p->nkids == p->cap) p->kids = g_renew(Node *, p->kids, p->cap = p->cap ? 2 * p->cap : 8);
    Node *n = g_new0(Node, 1);
    /* index must be taken before nkids is incremented below, so that it matches the slot the node
       is stored in. */
    n->parent = p, n->index = p->nkids, n->data = data, n->title = g_strdup(title);
    p->kids[p->nkids++] = n;
    return n;
}

#endif
