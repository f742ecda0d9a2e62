/*
 * listbox.cpp - list boxes.
 *
 * A list box is a GtkTreeView in fixed-height mode inside a scroller, over a
 * flat model of our own (listmodel.cpp) that serves the rows straight out of
 * one block of texts (RowTexts, generic/rowtexts.h): no per-row store or allocation, no copies
 * when the view asks for a cell.
 *
 * Appends are cheap: the text goes into the vector and the view hears about
 * new rows in one go, from an idle step that runs before the next layout and
 * paint (or at once, before any call that needs the view to agree with the
 * rows).  The model only shows the rows the view has been told about, so the
 * two never disagree.  A large batch is announced by detaching the model and
 * attaching it again, which lets the view build its row tree in one pass
 * instead of one signal per row; the selection and the scroll position are
 * kept across that.
 *
 * "item-select" carries the index of the row the user selected (in a
 * multiple-selection list the row the user just clicked).  Changes made by
 * the program do not raise it.
 *
 * The calls, their checks and the rows are generic/listbox.cpp's; this is
 * the view and its peer hooks (backend_listbox_*).
 */
#include "internal.h"
#include "../generic/listbox.h"

#include <algorithm>
#include <cstring>
#include <new>

using namespace dwi;

namespace {

/* A batch of new rows is announced by re-attaching the model when it has at
   least this many rows and is at least a quarter of the list (re-attaching
   rebuilds the view's tree for every row); otherwise row by row. */
constexpr size_t SWAP_BATCH = 2000;

struct Listbox : ListboxModel {
    size_t shown;                 /* rows the view knows about: rows[0 .. shown) */
    GtkTreeView *view;
    GtkTreeSelection *selection;
    GtkTreeModel *model;
    guint idle;                   /* pending announcement, 0 when none */
    int pending_top;              /* row to scroll to the top once laid out, -1 none */
    double pending_y;             /* scroll position to restore once laid out, -1 none */
    bool sel_valid;               /* sel_cache holds the selected rows, ascending */
    std::vector<int> sel_cache;
};

/* ------------------------------------------------------------------ */
/* The rows as the view sees them (a flat model, listmodel.cpp)        */
/* ------------------------------------------------------------------ */

size_t rows_shown(void *p) { return std::min(((Listbox *)p)->shown, ((Listbox *)p)->rows.size()); }
gint rows_columns(void *) { return 1; }
GType rows_column_type(void *, gint) { return G_TYPE_STRING; }

void rows_get_value(void *p, size_t i, gint, GValue *value)
{
    g_value_init(value, G_TYPE_STRING);
    if (i >= ((Listbox *)p)->rows.size()) return;
    const char *row = ((Listbox *)p)->rows[i];
    /* the view copies the text into its renderer at once; rows keep the
       program's bytes, the view gets valid UTF-8 */
    if (g_utf8_validate(row, -1, nullptr)) g_value_set_static_string(value, row);
    else g_value_take_string(value, g_utf8_make_valid(row, -1));
}

const ListModelOps rows_ops = {rows_shown, rows_columns, rows_column_type, rows_get_value};

/* ------------------------------------------------------------------ */
/* Keeping the view in step                                            */
/* ------------------------------------------------------------------ */

bool valid_row(Listbox *lb, long i) { return i >= 0 && (size_t)i < lb->rows.size(); }

GtkTreePath *path_of(long i) { return gtk_tree_path_new_from_indices((gint)i, -1); }

void row_signal(Listbox *lb, long i, ListRowChange what) { list_row_signal(lb->model, (size_t)i, what); }

std::vector<int> &selected_rows(Listbox *lb);

/* Detach the model, let fn change the rows, attach it again: the view
   rebuilds its row tree in one pass.  Selected rows below keep (the rows
   that survive) are selected again and the scroll position is kept. */
template <typename Fn>
void reattach(Listbox *lb, size_t keep, Fn fn)
{
    std::vector<int> sel;
    for (int i : selected_rows(lb))
        if ((size_t)i < keep) sel.push_back(i);
    GtkAdjustment *vadj = gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(lb->view));
    double top = vadj && keep > 0 ? gtk_adjustment_get_value(vadj) : 0;
    Quiet q;
    g_object_ref(lb->model);
    gtk_tree_view_set_model(lb->view, nullptr);
    fn();
    lb->shown = lb->rows.size();
    gtk_tree_view_set_model(lb->view, lb->model);
    g_object_unref(lb->model);
    for (int i : sel) {
        GtkTreePath *path = path_of(i);
        gtk_tree_selection_select_path(lb->selection, path);
        gtk_tree_path_free(path);
    }
    if (top > 0 && lb->pending_top < 0) {
        /* the view is not sized yet: it scrolls back when it is */
        lb->pending_y = top;
        gtk_widget_queue_resize(GTK_WIDGET(lb->view));
    }
    lb->sel_valid = false;
}

/* Tell the view about the rows appended since the last time. */
void announce(Listbox *lb)
{
    if (lb->idle) {
        g_source_remove(lb->idle);
        lb->idle = 0;
    }
    size_t n = lb->rows.size();
    if (lb->shown >= n) return;
    size_t batch = n - lb->shown;
    if (batch >= SWAP_BATCH && 4 * batch >= n) {
        reattach(lb, lb->shown, [] {});
        return;
    }
    while (lb->shown < n) {
        ++lb->shown;
        row_signal(lb, (long)lb->shown - 1, ROW_INSERTED);
    }
}

gboolean announce_idle(gpointer data)
{
    Listbox *lb = (Listbox *)data;
    lb->idle = 0;
    try {
        announce(lb);
    } catch (const std::bad_alloc &) {
        /* nothing changed yet; the next call on the list box announces */
    }
    return G_SOURCE_REMOVE;
}

void schedule(Listbox *lb)
{
    if (!lb->idle && lb->rows.size() > lb->shown)
        lb->idle = g_idle_add_full(G_PRIORITY_HIGH_IDLE, announce_idle, lb, nullptr);
}

void collect_selected(GtkTreeModel *, GtkTreePath *path, GtkTreeIter *, gpointer data)
{
    ((std::vector<int> *)data)->push_back(gtk_tree_path_get_indices(path)[0]);
}

/* The selected rows in ascending order, cached until the selection or the
   rows change. */
std::vector<int> &selected_rows(Listbox *lb)
{
    if (!lb->sel_valid) {
        lb->sel_cache.clear();
        if (gtk_tree_view_get_model(lb->view))
            gtk_tree_selection_selected_foreach(lb->selection, collect_selected, &lb->sel_cache);
        std::sort(lb->sel_cache.begin(), lb->sel_cache.end());
        lb->sel_valid = true;
    }
    return lb->sel_cache;
}

void on_selection_changed(GtkTreeSelection *, gpointer data)
{
    Listbox *lb = (Listbox *)data;
    lb->sel_valid = false;
    if (quiet()) return;
    int index = -1;
    if (lb->multi) {
        GtkTreePath *path = nullptr;
        gtk_tree_view_get_cursor(lb->view, &path, nullptr);
        if (path) {
            index = gtk_tree_path_get_indices(path)[0];
            gtk_tree_path_free(path);
        }
    } else {
        std::vector<int> &sel = selected_rows(lb);
        if (!sel.empty()) index = sel.front();
    }
    if (index < 0) return;
    fire_int(get(lb->handle), S_ITEM_SELECT, index);
}

/* The adjustment of a view laid out with every row, or null (then the
   position of a row is not known yet). */
GtkAdjustment *laid_out(Listbox *lb)
{
    if (!gtk_widget_get_realized(GTK_WIDGET(lb->view)) || lb->shown == 0) return nullptr;
    GtkAdjustment *vadj = gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(lb->view));
    if (!vadj) return nullptr;
    GtkTreePath *path = path_of(0);
    GdkRectangle area;
    gtk_tree_view_get_background_area(lb->view, path, nullptr, &area);
    gtk_tree_path_free(path);
    /* rows all the same height: a view laid out with every row is that tall */
    if (area.height <= 0 || gtk_adjustment_get_upper(vadj) < (double)lb->shown * area.height) return nullptr;
    return vadj;
}

/* Scrolls to y at once (scroll_to_cell would glide there). */
void scroll_y(GtkAdjustment *vadj, double y)
{
    gtk_adjustment_set_value(vadj, std::min(y, gtk_adjustment_get_upper(vadj) - gtk_adjustment_get_page_size(vadj)));
}

/* Puts row top at the top of a laid-out view; false when not laid out. */
bool jump_to(Listbox *lb, int top)
{
    GtkAdjustment *vadj = valid_row(lb, top) && (size_t)top < lb->shown ? laid_out(lb) : nullptr;
    if (!vadj) return false;
    GtkTreePath *path = path_of(top);
    GdkRectangle area;
    int tx, ty;
    gtk_tree_view_get_background_area(lb->view, path, nullptr, &area);
    gtk_tree_path_free(path);
    gtk_tree_view_convert_bin_window_to_tree_coords(lb->view, 0, area.y, &tx, &ty);
    scroll_y(vadj, ty);
    return true;
}

/* A scroll that waited for the layout. */
void on_view_allocated(GtkWidget *, GdkRectangle *, gpointer data)
{
    Listbox *lb = (Listbox *)data;
    if (lb->pending_top >= 0) {
        if (jump_to(lb, lb->pending_top)) lb->pending_top = -1;
    } else if (lb->pending_y >= 0) {
        if (GtkAdjustment *vadj = laid_out(lb)) {
            scroll_y(vadj, lb->pending_y);
            lb->pending_y = -1;
        }
    }
}

/* The view of a model, or null (a model without one). */
Listbox *view_of(ListboxModel *l) { return l && l->peer ? static_cast<Listbox *>(l) : nullptr; }

void free_listbox(void *p)
{
    Listbox *lb = view_of(static_cast<ListboxModel *>(p));
    if (lb->idle) g_source_remove(lb->idle);
    /* the view may still drop its selection while it goes */
    g_signal_handlers_disconnect_by_data(lb->selection, lb);
    g_signal_handlers_disconnect_by_data(lb->view, lb);
    g_object_unref(lb->selection);
    list_model_orphan(lb->model);
    g_object_unref(lb->model);
    delete lb;
}

/* The context event: the row's text (also as its data), at a screen point;
   "" off the rows. */
void fire_row_context(Listbox *lb, GtkTreePath *path, int x, int y)
{
    Obj *o = get(lb->handle, K_LISTBOX);
    if (!o || !has_conn(o, S_CONTAINER_CONTEXT)) return;
    char *text = nullptr;
    if (path) {
        size_t i = (size_t)gtk_tree_path_get_indices(path)[0];
        if (i < lb->shown && i < lb->rows.size()) text = g_strdup(lb->rows[i]);
    }
    fire_context(o, text, x, y, text);
    g_free(text);
}

/* A right click: the row under the pointer. */
gboolean on_list_button(GtkWidget *w, GdkEventButton *e, gpointer data)
{
    if (quiet() || e->type != GDK_BUTTON_PRESS || e->button != 3) return FALSE;
    Listbox *lb = (Listbox *)data;
    GtkTreePath *path = nullptr;
    if (e->window == gtk_tree_view_get_bin_window(GTK_TREE_VIEW(w)))
        gtk_tree_view_get_path_at_pos(GTK_TREE_VIEW(w), (gint)e->x, (gint)e->y, &path, nullptr, nullptr, nullptr);
    fire_row_context(lb, path, (int)e->x_root, (int)e->y_root);
    if (path) gtk_tree_path_free(path);
    return FALSE;
}

/* Shift+F10 or the Menu key: the row under the cursor, at its left end. */
gboolean on_list_popup_menu(GtkWidget *w, gpointer data)
{
    Listbox *lb = (Listbox *)data;
    Obj *o = get(lb->handle, K_LISTBOX);
    if (quiet() || !o || !has_conn(o, S_CONTAINER_CONTEXT)) return FALSE;
    GtkTreePath *path;
    int x, y;
    if (!cursor_row_point(GTK_TREE_VIEW(w), &path, &x, &y)) return FALSE;
    fire_row_context(lb, path, x, y);
    if (path) gtk_tree_path_free(path);
    return TRUE;
}

}  // namespace

HWND dw_listbox_new(unsigned long id, int multi)
{
    DW_ON_GUI(dw_listbox_new, id, multi);
    if (!ready()) return 0;
    listbox_hook_signals();
    Listbox *lb = new Listbox{};
    lb->multi = multi != 0;
    lb->peer = lb;
    lb->pending_top = -1;
    lb->pending_y = -1;
    lb->model = list_model_new(&rows_ops, lb);

    GtkWidget *view = gtk_tree_view_new_with_model(lb->model);
    lb->view = GTK_TREE_VIEW(view);
    gtk_tree_view_set_headers_visible(lb->view, FALSE);
    gtk_tree_view_set_enable_search(lb->view, FALSE);
    GtkCellRenderer *cell = gtk_cell_renderer_text_new();
    GtkTreeViewColumn *col = gtk_tree_view_column_new_with_attributes("", cell, "text", 0, nullptr);
    gtk_tree_view_column_set_sizing(col, GTK_TREE_VIEW_COLUMN_FIXED);
    gtk_tree_view_column_set_expand(col, TRUE);
    gtk_tree_view_append_column(lb->view, col);
    gtk_tree_view_set_fixed_height_mode(lb->view, TRUE);

    lb->selection = GTK_TREE_SELECTION(g_object_ref(gtk_tree_view_get_selection(lb->view)));
    gtk_tree_selection_set_mode(lb->selection, lb->multi ? GTK_SELECTION_MULTIPLE : GTK_SELECTION_SINGLE);
    g_signal_connect(lb->selection, "changed", G_CALLBACK(on_selection_changed), lb);
    g_signal_connect_after(view, "size-allocate", G_CALLBACK(on_view_allocated), lb);
    g_signal_connect(view, "button-press-event", G_CALLBACK(on_list_button), lb);
    g_signal_connect(view, "popup-menu", G_CALLBACK(on_list_popup_menu), lb);

    GtkWidget *scroller = scrolled(view, GTK_SHADOW_IN);

    HWND h = add(K_LISTBOX, scroller, view, static_cast<ListboxModel *>(lb), free_listbox);
    Obj *o = get(h);
    if (o) o->id = id;
    lb->handle = h;
    return h;
}

/* ---- the peer hooks ----------------------------------------------------- */

/* Rows told of at once, where the view has rows after them; at the end,
   from the idle step (all the rows appended until then in one go). */
void dwi::backend_listbox_rows_inserted(ListboxModel *l, size_t first, size_t n)
{
    Listbox *lb = view_of(l);
    if (!lb) return;
    if (first < lb->shown) {
        lb->sel_valid = false;
        for (size_t i = 0; i < n; ++i) {
            ++lb->shown;
            row_signal(lb, (long)(first + i), ROW_INSERTED);
        }
    }
    schedule(lb);
}

void dwi::backend_listbox_rows_deleted(ListboxModel *l, size_t first, size_t n)
{
    Listbox *lb = view_of(l);
    if (!lb) return;
    lb->sel_valid = false;
    for (size_t i = 0; i < n && first < lb->shown; ++i) {
        --lb->shown;
        row_signal(lb, (long)first, ROW_DELETED);
    }
}

void dwi::backend_listbox_row_changed(ListboxModel *l, size_t row)
{
    Listbox *lb = view_of(l);
    if (!lb) return;
    if (row < lb->shown) row_signal(lb, (long)row, ROW_CHANGED);
}

void dwi::backend_listbox_rows_reset(ListboxModel *l)
{
    Listbox *lb = view_of(l);
    if (!lb) return;
    if (lb->idle) {
        g_source_remove(lb->idle);
        lb->idle = 0;
    }
    reattach(lb, 0, [] {});
}

void dwi::backend_listbox_select(ListboxModel *l, size_t row, bool on)
{
    Listbox *lb = view_of(l);
    if (!lb) return;
    announce(lb);
    GtkTreePath *path = path_of((long)row);
    if (on) gtk_tree_selection_select_path(lb->selection, path);
    else gtk_tree_selection_unselect_path(lb->selection, path);
    gtk_tree_path_free(path);
}

bool dwi::backend_listbox_next_selected(ListboxModel *l, long after, size_t *row)
{
    Listbox *lb = view_of(l);
    if (!lb) return false;
    announce(lb);
    std::vector<int> &sel = selected_rows(lb);
    auto it = std::upper_bound(sel.begin(), sel.end(), (int)std::min(after, (long)INT32_MAX));
    if (it == sel.end()) return false;
    *row = (size_t)*it;
    return true;
}

void dwi::backend_listbox_set_top(ListboxModel *l, size_t row)
{
    Listbox *lb = view_of(l);
    if (!lb) return;
    announce(lb);
    lb->pending_top = -1;
    lb->pending_y = -1;
    if (!jump_to(lb, (int)row)) {
        lb->pending_top = (int)row;
        gtk_widget_queue_resize(GTK_WIDGET(lb->view));
    }
}
