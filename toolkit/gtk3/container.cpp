/*
 * container.cpp - the view of containers and filesystem views on GTK 3
 * (the model and the calls are the generic half's: generic/container.cpp).
 *
 * A container is a GtkTreeView in fixed-height mode inside a scroller, over
 * a flat model of our own (listmodel.cpp) that serves the cells straight out
 * of the rows: texts as they were set, numbers, dates and times as numbers
 * that are formatted only when the view draws the row.  Each declared column
 * has two model columns, an image and a text, and one more model column
 * holds the stripe colour of the row.
 *
 * A large insert or delete is told by detaching the model and attaching it
 * again, which lets the view build its row tree in one pass; the selection
 * of the rows that stay is kept.
 */
#include "internal.h"
#include "../generic/container_rows.h"

#include <cairo-gobject.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

using namespace dwi;

namespace {

constexpr size_t SWAP_BATCH = 2000; /* changes at least this large re-attach the model */

/* The view of a container over its model (container_rows.h); the
   object's record is the model, this is what it is within the GTK half. */
struct Container : ContainerModel {
    GtkTreeView *view;
    GtkTreeSelection *selection;
    GtkTreeModel *model;
    std::vector<GtkTreeViewColumn *> view_columns;       /* one per model column */
    size_t shown;                                        /* rows the view has been told of */
    IconSurfaces icons{CELL_ICON_SIZE};
    PangoLayout *layout;                                 /* for measuring, made on demand */
};

Container *view_of(ContainerModel *c) { return static_cast<Container *>(c); }

/* ------------------------------------------------------------------ */
/* Cells as the view sees them                                         */
/* ------------------------------------------------------------------ */

inline gint stripe_column(const Container *c) { return (gint)(2 * c->columns.size()); }

size_t cont_rows(void *p) { return ((Container *)p)->shown; }
gint cont_columns(void *p) { return stripe_column((Container *)p) + 1; }

GType cont_column_type(void *p, gint col)
{
    if (col == stripe_column((Container *)p)) return GDK_TYPE_RGBA;
    return col % 2 == 0 ? CAIRO_GOBJECT_TYPE_SURFACE : G_TYPE_STRING;
}

/* The icon as a cell shows it: no higher than CELL_ICON_SIZE, drawn from
   its dense image on a dense screen. */
cairo_surface_t *cell_icon(Container *c, HICN icon)
{
    return c->icons.get(icon, gtk_widget_get_scale_factor(GTK_WIDGET(c->view)));
}

void cont_get_value(void *p, size_t row, gint col, GValue *value)
{
    Container *c = (Container *)p;
    if (col == stripe_column(c)) {
        g_value_init(value, GDK_TYPE_RGBA);
        const RowColour &s = row_stripe(c, row);
        if (s.set) {
            GdkRGBA rgba = {s.red / 255.0, s.green / 255.0, s.blue / 255.0, 1.0};
            g_value_set_boxed(value, &rgba);
        }
        return;
    }
    size_t k = (size_t)col / 2;
    const ColumnType &column = c->columns[k];
    /* while deleted rows are told one by one the view may see more rows
       than there are */
    const Cell &cell = row < c->rows.size() ? cell_at(c->rows[row], k) : BLANK_CELL;
    if (col % 2 == 0) {
        g_value_init(value, CAIRO_GOBJECT_TYPE_SURFACE);
        if (column_has_icon(column) && cell.set) g_value_set_boxed(value, cell_icon(c, cell.n));
        return;
    }
    g_value_init(value, G_TYPE_STRING);
    char buf[128];
    const char *text = cell_text(column.type, cell, buf, sizeof buf);
    if (text == buf) g_value_set_string(value, buf);
    else g_value_set_static_string(value, text);   /* the view copies what it keeps */
}

const ListModelOps container_ops = {cont_rows, cont_columns, cont_column_type, cont_get_value};

void free_container(void *p)
{
    Container *c = view_of(static_cast<ContainerModel *>(p));
    kill_blocks(c);
    g_signal_handlers_disconnect_by_data(c->view, c);
    for (GtkTreeViewColumn *col : c->view_columns) g_signal_handlers_disconnect_by_data(col, c);
    list_model_orphan(c->model);
    g_object_unref(c->model);
    g_object_unref(c->selection);
    if (c->layout) g_object_unref(c->layout);
    delete c;
}

/* A GTK path for row i, freed with its holder. */
struct Path {
    GtkTreePath *p;
    explicit Path(size_t i) : p(gtk_tree_path_new_from_indices((gint)i, -1)) {}
    ~Path() { gtk_tree_path_free(p); }
    Path(const Path &) = delete;
    Path &operator=(const Path &) = delete;
    operator GtkTreePath *() const { return p; }
};

void collect_selected(GtkTreeModel *, GtkTreePath *path, GtkTreeIter *, gpointer data)
{
    ((std::vector<size_t> *)data)->push_back((size_t)gtk_tree_path_get_indices(path)[0]);
}

/* The view forgets its rows and learns them anew in one pass; the
   selected rows below keep stay selected, and the scroll position stays. */
void reattach(Container *c, size_t keep)
{
    std::vector<size_t> sel;
    if (keep) gtk_tree_selection_selected_foreach(c->selection, collect_selected, &sel);
    GtkAdjustment *vadj = gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(c->view));
    double top = vadj && keep ? gtk_adjustment_get_value(vadj) : 0;
    g_object_ref(c->model);
    gtk_tree_view_set_model(c->view, nullptr);
    c->shown = c->rows.size();
    gtk_tree_view_set_model(c->view, c->model);
    g_object_unref(c->model);
    for (size_t i : sel)
        if (i < keep) gtk_tree_selection_select_path(c->selection, Path(i));
    if (vadj && top > 0) gtk_adjustment_set_value(vadj, top);
}

/* ------------------------------------------------------------------ */
/* Columns                                                             */
/* ------------------------------------------------------------------ */

void on_column_clicked(GtkTreeViewColumn *col, gpointer data)
{
    Container *c = (Container *)data;
    for (size_t k = 0; k < c->columns.size(); ++k)
        if (c->view_columns[k] == col) container_column_clicked(c, k);
}

int measure(ContainerModel *m, const char *text)
{
    Container *c = view_of(m);
    if (!c->layout) c->layout = gtk_widget_create_pango_layout(GTK_WIDGET(c->view), nullptr);
    int w = 0, h = 0;
    pango_layout_set_text(c->layout, text, -1);
    pango_layout_get_pixel_size(c->layout, &w, &h);
    return w;
}

void add_column(Container *c, size_t k)
{
    const ColumnType &column = c->columns[k];
    GtkTreeViewColumn *col = gtk_tree_view_column_new();
    gtk_tree_view_column_set_title(col, column.title.c_str());
    gint stripe = stripe_column(c);
    float xalign = column_xalign(column);
    if (column_has_icon(column)) {
        GtkCellRenderer *pix = gtk_cell_renderer_pixbuf_new();
        gtk_tree_view_column_pack_start(col, pix, FALSE);
        gtk_tree_view_column_set_attributes(col, pix, "surface", (gint)(2 * k), "cell-background-rgba", stripe,
                                            nullptr);
        if (!column.file) g_object_set(pix, "xalign", xalign, nullptr);
    }
    if (column_has_text(column)) {
        GtkCellRenderer *text = gtk_cell_renderer_text_new();
        g_object_set(text, "xalign", xalign, nullptr);
        gtk_tree_view_column_pack_start(col, text, TRUE);
        gtk_tree_view_column_set_attributes(col, text, "text", (gint)(2 * k + 1), "cell-background-rgba", stripe,
                                            nullptr);
    }
    gtk_tree_view_column_set_alignment(col, xalign);
    /* fixed sizing on every column lets the view take one row height for all */
    gtk_tree_view_column_set_sizing(col, GTK_TREE_VIEW_COLUMN_FIXED);
    gtk_tree_view_column_set_fixed_width(col, first_column_width(column, measure, c));
    gtk_tree_view_column_set_resizable(col, TRUE);
    gtk_tree_view_column_set_clickable(col, TRUE);
    g_signal_connect(col, "clicked", G_CALLBACK(on_column_clicked), c);
    c->view_columns[k] = col;
    gtk_tree_view_append_column(c->view, col);
}

/* ------------------------------------------------------------------ */
/* Events                                                              */
/* ------------------------------------------------------------------ */

void on_row_activated(GtkTreeView *, GtkTreePath *path, GtkTreeViewColumn *, gpointer data)
{
    container_entered((Container *)data, (size_t)gtk_tree_path_get_indices(path)[0]);
}

gboolean on_button_press(GtkWidget *w, GdkEventButton *e, gpointer data)
{
    if (quiet() || e->type != GDK_BUTTON_PRESS || e->button != 3) return FALSE;
    Container *c = (Container *)data;
    long row = -1;
    GtkTreePath *path = nullptr;
    if (e->window == gtk_tree_view_get_bin_window(GTK_TREE_VIEW(w)) &&
        gtk_tree_view_get_path_at_pos(GTK_TREE_VIEW(w), (gint)e->x, (gint)e->y, &path, nullptr, nullptr, nullptr)) {
        row = gtk_tree_path_get_indices(path)[0];
        gtk_tree_path_free(path);
    }
    container_context(c, row, (int)e->x_root, (int)e->y_root);
    return FALSE;
}

/* Shift+F10 or the Menu key: the context event at the row under the
   cursor, at that row's left end */
gboolean on_popup_menu(GtkWidget *w, gpointer data)
{
    Container *c = (Container *)data;
    Obj *o = get(c->handle);
    if (quiet() || !o || !has_conn(o, S_CONTAINER_CONTEXT)) return FALSE;
    GtkTreePath *path;
    int x, y;
    if (!cursor_row_point(GTK_TREE_VIEW(w), &path, &x, &y)) return FALSE;
    long row = -1;
    if (path) {
        row = gtk_tree_path_get_indices(path)[0];
        gtk_tree_path_free(path);
    }
    container_context(c, row, x, y);
    return TRUE;
}

/* Height of one row, 0 before the view has laid any out. */
int row_height(Container *c)
{
    if (c->rows.empty() || !gtk_widget_get_realized(GTK_WIDGET(c->view))) return 0;
    GdkRectangle area;
    gtk_tree_view_get_background_area(c->view, Path(0), nullptr, &area);
    return area.height;
}

}  // namespace

/* ---- the peer hooks (generic/container_rows.h) ----------------------------- */

HWND dwi::backend_container_new(bool multi)
{
    Container *c = new Container{};
    c->model = list_model_new(&container_ops, c);
    GtkWidget *view = gtk_tree_view_new_with_model(c->model);
    c->view = GTK_TREE_VIEW(view);
    gtk_tree_view_set_enable_search(c->view, FALSE);
    gtk_tree_view_set_fixed_height_mode(c->view, TRUE);
    c->selection = GTK_TREE_SELECTION(g_object_ref(gtk_tree_view_get_selection(c->view)));
    gtk_tree_selection_set_mode(c->selection, multi ? GTK_SELECTION_MULTIPLE : GTK_SELECTION_SINGLE);
    g_signal_connect(view, "row-activated", G_CALLBACK(on_row_activated), c);
    g_signal_connect(view, "button-press-event", G_CALLBACK(on_button_press), c);
    g_signal_connect(view, "popup-menu", G_CALLBACK(on_popup_menu), c);
    GtkWidget *scroller = scrolled(view, GTK_SHADOW_IN);
    return add(K_CONTAINER, scroller, view, static_cast<ContainerModel *>(c), free_container);
}

void dwi::backend_container_columns(ContainerModel *m)
{
    Container *c = view_of(m);
    g_object_ref(c->model);
    gtk_tree_view_set_model(c->view, nullptr);
    while (GtkTreeViewColumn *col = gtk_tree_view_get_column(c->view, 0)) gtk_tree_view_remove_column(c->view, col);
    c->shown = 0;
    if (c->layout) g_object_unref(c->layout);
    c->layout = nullptr;
    c->view_columns.assign(c->columns.size(), nullptr);
    for (size_t k = 0; k < c->columns.size(); ++k) add_column(c, k);
    bool vert = c->lines & DW_CFA_SEPARATOR, horz = c->lines & DW_CFA_HORZSEPARATOR;
    gtk_tree_view_set_grid_lines(c->view, vert && horz ? GTK_TREE_VIEW_GRID_LINES_BOTH
                                          : vert       ? GTK_TREE_VIEW_GRID_LINES_VERTICAL
                                          : horz       ? GTK_TREE_VIEW_GRID_LINES_HORIZONTAL
                                                       : GTK_TREE_VIEW_GRID_LINES_NONE);
    gtk_tree_view_set_model(c->view, c->model);
    g_object_unref(c->model);
}

void dwi::backend_container_rows_inserted(ContainerModel *m, size_t first, size_t n)
{
    Container *c = view_of(m);
    if (n >= SWAP_BATCH && 4 * n >= first + n) {
        reattach(c, first);
        return;
    }
    while (c->shown < c->rows.size()) list_row_signal(c->model, c->shown++, ROW_INSERTED);
}

void dwi::backend_container_rows_deleted(ContainerModel *m, size_t first, size_t n)
{
    Container *c = view_of(m);
    if (c->rows.empty() || (n >= SWAP_BATCH && first == 0)) {
        reattach(c, 0);
        return;
    }
    /* last of them first: no row moves up while they go */
    for (size_t i = first + n; i-- > first;) {
        --c->shown;
        list_row_signal(c->model, i, ROW_DELETED);
    }
}

void dwi::backend_container_row_changed(ContainerModel *m, size_t row)
{
    list_row_signal(view_of(m)->model, row, ROW_CHANGED);
}

void dwi::backend_container_selected(ContainerModel *m, std::vector<size_t> *rows)
{
    gtk_tree_selection_selected_foreach(view_of(m)->selection, collect_selected, rows);
}

long dwi::backend_container_cursor_row(ContainerModel *m)
{
    GtkTreePath *path = nullptr;
    gtk_tree_view_get_cursor(view_of(m)->view, &path, nullptr);
    if (!path) return -1;
    long i = gtk_tree_path_get_indices(path)[0];
    gtk_tree_path_free(path);
    return i;
}

void dwi::backend_container_set_cursor(ContainerModel *m, size_t row)
{
    Container *c = view_of(m);
    Path path(row);
    gtk_tree_view_set_cursor(c->view, path, nullptr, FALSE);
    if (gtk_widget_get_realized(GTK_WIDGET(c->view))) gtk_tree_view_scroll_to_cell(c->view, path, nullptr, FALSE, 0, 0);
}

bool dwi::backend_container_scroll_range(ContainerModel *m, double *lower, double *upper, double *value, double *row)
{
    Container *c = view_of(m);
    GtkAdjustment *vadj = gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(c->view));
    if (!vadj) return false;
    *lower = gtk_adjustment_get_lower(vadj);
    *upper = gtk_adjustment_get_upper(vadj) - gtk_adjustment_get_page_size(vadj);
    *value = gtk_adjustment_get_value(vadj);
    *row = (double)row_height(c);
    return true;
}

void dwi::backend_container_scroll_to(ContainerModel *m, double y)
{
    gtk_adjustment_set_value(gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(view_of(m)->view)), y);
}

void dwi::backend_container_column_width(ContainerModel *m, size_t column, int width)
{
    gtk_tree_view_column_set_fixed_width(view_of(m)->view_columns[column], width);
}

int dwi::backend_container_text_width(ContainerModel *m, const char *text) { return measure(m, text); }

int dwi::backend_container_icon_width(ContainerModel *m, HICN icon)
{
    Container *c = view_of(m);
    return c->icons.width(icon, gtk_widget_get_scale_factor(GTK_WIDGET(c->view)));
}

void dwi::backend_container_redraw(ContainerModel *m) { gtk_widget_queue_draw(GTK_WIDGET(view_of(m)->view)); }
