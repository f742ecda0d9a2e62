/*
 * listmodel.cpp - a flat GtkTreeModel that serves its rows from its owner.
 *
 * The model holds no rows of its own: it asks the owner how many rows the
 * view may see and what a cell holds, so a family keeps its rows in plain
 * vectors and the view reads them without a per-row store.  Iterators carry
 * the row index.
 */
#include "internal.h"

using namespace dwi;

namespace {

// Answers GTK's tree model calls by turning paths into row indexes and indexes into iterators, and
// hands cell reads to the owner through its ops table. The interface calls that yield an iterator
// go through set_iter, which checks the index against the owner's current row count. The owner
// changes its rows first and then calls list_row_signal so that views follow; before it is freed
// it calls list_model_orphan, after which the model reads as empty.
struct VantelList {
    GObject parent;
    const ListModelOps *ops;
    void *owner;                  /* null once the owner is gone */
};
struct VantelListClass {
    GObjectClass parent;
};

constexpr gint STAMP = 0x5a17;

void list_model_iface_init(GtkTreeModelIface *iface);

G_DEFINE_TYPE_WITH_CODE(VantelList, vantel_list, G_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(GTK_TYPE_TREE_MODEL, list_model_iface_init))

void vantel_list_class_init(VantelListClass *) {}
// A null owner keeps ops from being used, so the model answers as empty until list_model_new fills
// in both.
void vantel_list_init(VantelList *self)
{
    self->ops = nullptr;
    self->owner = nullptr;
}

inline VantelList *list(GtkTreeModel *m) { return (VantelList *)m; }

inline size_t rows_of(GtkTreeModel *m)
{
    VantelList *l = list(m);
    return l->owner ? l->ops->n_rows(l->owner) : 0;
}

// Callers pass -1 to mean "no such row": the iterator gets stamp 0 and the call returns FALSE.
inline gboolean set_iter(GtkTreeIter *iter, GtkTreeModel *m, long i)
{
    if (i < 0 || (size_t)i >= rows_of(m)) {
        iter->stamp = 0;
        return FALSE;
    }
    iter->stamp = STAMP;
    iter->user_data = GINT_TO_POINTER((gint)i);
    return TRUE;
}

inline long index_of(GtkTreeIter *iter) { return GPOINTER_TO_INT(iter->user_data); }

// ITERS_PERSIST is not claimed because an iterator is only a position: after an insert at row 2,
// an iterator on row 5 names the former row 4.
GtkTreeModelFlags get_flags(GtkTreeModel *) { return GTK_TREE_MODEL_LIST_ONLY; }

gint get_n_columns(GtkTreeModel *m)
{
    VantelList *l = list(m);
    return l->owner ? l->ops->n_columns(l->owner) : 0;
}

GType get_column_type(GtkTreeModel *m, gint col)
{
    VantelList *l = list(m);
    return l->owner ? l->ops->column_type(l->owner, col) : G_TYPE_STRING;
}

gboolean get_iter(GtkTreeModel *m, GtkTreeIter *iter, GtkTreePath *path)
{
    // Rows have no children, so a path such as 3:0 matches nothing.
    if (gtk_tree_path_get_depth(path) != 1) return set_iter(iter, m, -1);
    return set_iter(iter, m, gtk_tree_path_get_indices(path)[0]);
}

GtkTreePath *get_path(GtkTreeModel *, GtkTreeIter *iter)
{
    return gtk_tree_path_new_from_indices((gint)index_of(iter), -1);
}

void get_value(GtkTreeModel *m, GtkTreeIter *iter, gint col, GValue *value)
{
    VantelList *l = list(m);
    long i = index_of(iter);
    // The owner's callback receives an uninitialised GValue and must initialise it itself; for a
    // row out of range the value is still given its type here.
    if (l->owner && i >= 0 && (size_t)i < rows_of(m)) l->ops->get_value(l->owner, (size_t)i, col, value);
    else g_value_init(value, get_column_type(m, col));
}

// With three rows, stepping on from index 2 asks for 3, which set_iter refuses, ending the walk.
gboolean iter_next(GtkTreeModel *m, GtkTreeIter *iter) { return set_iter(iter, m, index_of(iter) + 1); }
gboolean iter_previous(GtkTreeModel *m, GtkTreeIter *iter) { return set_iter(iter, m, index_of(iter) - 1); }
gboolean iter_children(GtkTreeModel *m, GtkTreeIter *iter, GtkTreeIter *parent)
{
    return set_iter(iter, m, parent ? -1 : 0);
}
gboolean iter_has_child(GtkTreeModel *, GtkTreeIter *) { return FALSE; }
// A null iterator asks about the top level, which holds the rows.
gint iter_n_children(GtkTreeModel *m, GtkTreeIter *iter) { return iter ? 0 : (gint)rows_of(m); }
gboolean iter_nth_child(GtkTreeModel *m, GtkTreeIter *iter, GtkTreeIter *parent, gint n)
{
    return set_iter(iter, m, parent ? -1 : n);
}
gboolean iter_parent(GtkTreeModel *m, GtkTreeIter *iter, GtkTreeIter *) { return set_iter(iter, m, -1); }

void list_model_iface_init(GtkTreeModelIface *iface)
{
    iface->get_flags = get_flags;
    iface->get_n_columns = get_n_columns;
    iface->get_column_type = get_column_type;
    iface->get_iter = get_iter;
    iface->get_path = get_path;
    iface->get_value = get_value;
    iface->iter_next = iter_next;
    iface->iter_previous = iter_previous;
    iface->iter_children = iter_children;
    iface->iter_has_child = iter_has_child;
    iface->iter_n_children = iter_n_children;
    iface->iter_nth_child = iter_nth_child;
    iface->iter_parent = iter_parent;
}

}  // namespace

namespace dwi {

// The caller owns the returned reference; ops is kept by pointer and must outlive its use by the
// model.
GtkTreeModel *list_model_new(const ListModelOps *ops, void *owner)
{
    VantelList *l = (VantelList *)g_object_new(vantel_list_get_type(), nullptr);
    l->ops = ops;
    l->owner = owner;
    return GTK_TREE_MODEL(l);
}

// A view may hold its own reference to the model, so the model can outlive its owner.
void list_model_orphan(GtkTreeModel *model) { list(model)->owner = nullptr; }

void list_row_signal(GtkTreeModel *model, size_t row, ListRowChange what)
{
    GtkTreeIter iter;
    iter.stamp = STAMP;
    iter.user_data = GINT_TO_POINTER((gint)row);
    GtkTreePath *path = gtk_tree_path_new_from_indices((gint)row, -1);
    if (what == ROW_INSERTED) gtk_tree_model_row_inserted(model, path, &iter);
    else if (what == ROW_CHANGED) gtk_tree_model_row_changed(model, path, &iter);
    else gtk_tree_model_row_deleted(model, path);
    gtk_tree_path_free(path);
}

}  // namespace dwi
