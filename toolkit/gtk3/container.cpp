/*
 * container.cpp - containers and filesystem views.
 *
 * A container is a GtkTreeView in fixed-height mode inside a scroller, over
 * a flat model of our own (listmodel.cpp) that serves the cells straight out
 * of the rows: texts as they were set, numbers, dates and times as numbers
 * that are formatted only when the view draws the row.  Each declared column
 * has two model columns, an image and a text, and one more model column
 * holds the stripe colour of the row.
 *
 * Rows arrive in blocks.  A block is an object of its own in the handle
 * table (K_ROWBLOCK, no widget) that holds its rows until it is inserted;
 * then its rows move into the container and its handle dies.  A large
 * insert is announced by detaching the model and attaching it again, which
 * lets the view build its row tree in one pass; the selection is kept.
 *
 * Rows are known to programs by their titles: the cursor, delete-by-title
 * and the queries go by title.  The program's own changes run under Quiet
 * and raise no event.
 */
#include "internal.h"
#include "../generic/container_rows.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <string>
#include <unordered_map>
#include <vector>

using namespace dwi;

namespace {

constexpr int TYPE_MASK = DW_CFA_BITMAPORICON | DW_CFA_STRING | DW_CFA_ULONG | DW_CFA_DATE | DW_CFA_TIME;
constexpr int ICON_SIZE = 16;       /* icons in cells are at most this high */
constexpr size_t SWAP_BATCH = 2000; /* inserts at least this large re-attach the model */

/* The view of a container over its model (container_rows.h); the
   object's record is the model, this is what it is within the GTK half. */
struct Container : ContainerModel {
    GtkTreeView *view;
    GtkTreeSelection *selection;
    GtkTreeModel *model;
    std::vector<GtkTreeViewColumn *> view_columns;       /* one per model column */
    size_t shown;                                        /* rows the view has been told of */
    std::unordered_map<HICN, GdkPixbuf *> small_icons;   /* our own references */
    GdkRGBA stripe[2];
    bool striped[2];
};

/* ------------------------------------------------------------------ */
/* Cells as the view sees them                                         */
/* ------------------------------------------------------------------ */

inline gint stripe_column(const Container *c) { return (gint)(2 * c->columns.size()); }

size_t cont_rows(void *p) { return ((Container *)p)->shown; }
gint cont_columns(void *p) { return stripe_column((Container *)p) + 1; }

GType cont_column_type(void *p, gint col)
{
    if (col == stripe_column((Container *)p)) return GDK_TYPE_RGBA;
    return col % 2 == 0 ? GDK_TYPE_PIXBUF : G_TYPE_STRING;
}

/* The icon as a cell shows it: no higher than ICON_SIZE. */
GdkPixbuf *small_icon(Container *c, HICN icon)
{
    GdkPixbuf *pb = icon ? pixbuf_of(icon) : nullptr;
    if (!pb || gdk_pixbuf_get_height(pb) <= ICON_SIZE) return pb;
    auto it = c->small_icons.find(icon);
    if (it != c->small_icons.end()) return it->second;
    int h = gdk_pixbuf_get_height(pb), w = gdk_pixbuf_get_width(pb);
    int sw = std::max(1, w * ICON_SIZE / h);
    GdkPixbuf *small = gdk_pixbuf_scale_simple(pb, sw, ICON_SIZE, GDK_INTERP_BILINEAR);
    c->small_icons[icon] = small;
    return small;
}

void cont_get_value(void *p, size_t row, gint col, GValue *value)
{
    Container *c = (Container *)p;
    if (col == stripe_column(c)) {
        g_value_init(value, GDK_TYPE_RGBA);
        int odd = row % 2 == 0 ? 0 : 1;   /* the first row is an odd one */
        if (c->striped[odd]) g_value_set_boxed(value, &c->stripe[odd]);
        return;
    }
    size_t k = (size_t)col / 2;
    const ColumnType &column = c->columns[k];
    const Cell &cell = cell_at(c->rows[row], k);
    if (col % 2 == 0) {
        g_value_init(value, GDK_TYPE_PIXBUF);
        if ((column.type == DW_CFA_BITMAPORICON || column.file) && cell.set)
            g_value_set_object(value, small_icon(c, cell.n));
        return;
    }
    g_value_init(value, G_TYPE_STRING);
    char buf[128];
    const char *text = cell_text(column.type, cell, buf, sizeof buf);
    if (text == buf) g_value_set_string(value, buf);
    else g_value_set_static_string(value, text);   /* the view copies what it keeps */
}

const ListModelOps container_ops = {cont_rows, cont_columns, cont_column_type, cont_get_value};

/* ------------------------------------------------------------------ */
/* Containers, blocks, rows                                            */
/* ------------------------------------------------------------------ */

Container *container_of(HWND handle) { return static_cast<Container *>(container_model(handle)); }

void free_container(void *p)
{
    Container *c = static_cast<Container *>(static_cast<ContainerModel *>(p));
    kill_blocks(c);
    g_signal_handlers_disconnect_by_data(c->view, c);
    for (GtkTreeViewColumn *col : c->view_columns) g_signal_handlers_disconnect_by_data(col, c);
    list_model_orphan(c->model);
    g_object_unref(c->model);
    g_object_unref(c->selection);
    for (auto &it : c->small_icons) g_object_unref(it.second);
    delete c;
}

/* Stores data in cell k of a row, as column k's type wants it; false when
   the column is not there. */
bool store(const std::vector<ColumnType> &columns, Row &row, size_t k, const void *data)
{
    return k < columns.size() && store_cell(columns[k].type, columns.size(), row, k, data);
}

long find_title(const Container *c, const char *title) { return find_title(c->rows, title); }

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

std::vector<size_t> selected_rows(Container *c)
{
    std::vector<size_t> sel;
    gtk_tree_selection_selected_foreach(c->selection, collect_selected, &sel);
    std::sort(sel.begin(), sel.end());
    return sel;
}

long cursor_row(Container *c)
{
    GtkTreePath *path = nullptr;
    gtk_tree_view_get_cursor(c->view, &path, nullptr);
    if (!path) return -1;
    long i = gtk_tree_path_get_indices(path)[0];
    gtk_tree_path_free(path);
    return i;
}

/* Detach the model, let fn change the rows, attach it again: the view
   rebuilds its row tree in one pass.  The selected rows below keep stay
   selected, and the scroll position stays. */
template <typename Fn>
void reattach(Container *c, size_t keep, Fn fn)
{
    std::vector<size_t> sel;
    for (size_t i : selected_rows(c))
        if (i < keep) sel.push_back(i);
    GtkAdjustment *vadj = gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(c->view));
    double top = vadj && keep ? gtk_adjustment_get_value(vadj) : 0;
    Quiet q;
    g_object_ref(c->model);
    gtk_tree_view_set_model(c->view, nullptr);
    fn();
    c->shown = c->rows.size();
    gtk_tree_view_set_model(c->view, c->model);
    g_object_unref(c->model);
    for (size_t i : sel) gtk_tree_selection_select_path(c->selection, Path(i));
    if (vadj && top > 0) gtk_adjustment_set_value(vadj, top);
}

void remove_row(Container *c, size_t i)
{
    query_forget(c->query, i, 1);
    c->rows.erase(c->rows.begin() + (long)i);
    --c->shown;
    list_row_signal(c->model, i, ROW_DELETED);
}

/* ------------------------------------------------------------------ */
/* Columns                                                             */
/* ------------------------------------------------------------------ */

float xalign_of(uint32_t flags, int type)
{
    if (flags & DW_CFA_CENTER) return 0.5f;
    if (flags & DW_CFA_RIGHT) return 1.0f;
    if (flags & DW_CFA_LEFT) return 0.0f;
    return type == DW_CFA_ULONG ? 1.0f : 0.0f;
}

void on_column_clicked(GtkTreeViewColumn *col, gpointer data)
{
    if (quiet()) return;
    Container *c = (Container *)data;
    for (size_t k = 0; k < c->columns.size(); ++k)
        if (c->view_columns[k] == col) {
            fire_int(get(c->handle), S_COLUMN_CLICK, (int)k);
            return;
        }
}

/* Width of a text in the view's font, in pixels. */
int text_width(PangoLayout *layout, const char *text)
{
    int w = 0, h = 0;
    pango_layout_set_text(layout, text, -1);
    pango_layout_get_pixel_size(layout, &w, &h);
    return w;
}

/* A width to start with: the title, or a typical value for numbers, dates
   and times, whichever is wider, and some room for texts. */
int first_width(Container *c, const ColumnType &col, const char *title)
{
    PangoLayout *layout = gtk_widget_create_pango_layout(GTK_WIDGET(c->view), nullptr);
    int w = text_width(layout, title);
    char buf[128];
    Cell sample = {0, true, std::string()};
    int content = 60;
    switch (col.type) {
    case DW_CFA_ULONG: sample.n = 4294967295u; break;
    case DW_CFA_DATE: sample.n = 2000u << 16 | 12u << 8 | 28u; break;
    case DW_CFA_TIME: sample.n = 23u << 16 | 59u << 8 | 59u; break;
    case DW_CFA_BITMAPORICON: content = ICON_SIZE; break;
    default: content = col.file ? 150 : 100; break;
    }
    if (col.type == DW_CFA_ULONG || col.type == DW_CFA_DATE || col.type == DW_CFA_TIME)
        content = text_width(layout, cell_text(col.type, sample, buf, sizeof buf));
    g_object_unref(layout);
    return std::max(w, content) + 16;
}

void add_column(Container *c, size_t k, uint32_t flags, const char *title)
{
    const ColumnType &column = c->columns[k];
    GtkTreeViewColumn *col = gtk_tree_view_column_new();
    std::string spare;
    gtk_tree_view_column_set_title(col, valid_utf8(title, spare));
    gint stripe = stripe_column(c);
    if (column.type == DW_CFA_BITMAPORICON || column.file) {
        GtkCellRenderer *pix = gtk_cell_renderer_pixbuf_new();
        gtk_tree_view_column_pack_start(col, pix, FALSE);
        gtk_tree_view_column_set_attributes(col, pix, "pixbuf", (gint)(2 * k), "cell-background-rgba", stripe,
                                            nullptr);
        if (!column.file) g_object_set(pix, "xalign", xalign_of(flags, column.type), nullptr);
    }
    if (column.type != DW_CFA_BITMAPORICON) {
        GtkCellRenderer *text = gtk_cell_renderer_text_new();
        g_object_set(text, "xalign", xalign_of(flags, column.type), nullptr);
        gtk_tree_view_column_pack_start(col, text, TRUE);
        gtk_tree_view_column_set_attributes(col, text, "text", (gint)(2 * k + 1), "cell-background-rgba", stripe,
                                            nullptr);
    }
    gtk_tree_view_column_set_alignment(col, xalign_of(flags, column.type));
    /* fixed sizing on every column lets the view take one row height for all */
    gtk_tree_view_column_set_sizing(col, GTK_TREE_VIEW_COLUMN_FIXED);
    gtk_tree_view_column_set_fixed_width(col, first_width(c, column, title ? title : ""));
    gtk_tree_view_column_set_resizable(col, TRUE);
    gtk_tree_view_column_set_clickable(col, TRUE);
    g_signal_connect(col, "clicked", G_CALLBACK(on_column_clicked), c);
    c->view_columns[k] = col;
    gtk_tree_view_append_column(c->view, col);
}

/* Declares the columns; the rows and blocks made for the old ones go. */
int setup(HWND handle, bool filesystem, const uint32_t *flags, char **titles, int count)
{
    Container *c = container_of(handle);
    if (!c || count < 0 || (count > 0 && (!flags || !titles))) return DW_ERROR_GENERAL;
    kill_blocks(c);
    g_object_ref(c->model);
    gtk_tree_view_set_model(c->view, nullptr);
    while (GtkTreeViewColumn *col = gtk_tree_view_get_column(c->view, 0)) gtk_tree_view_remove_column(c->view, col);
    c->rows.clear();
    c->shown = 0;
    c->columns.clear();
    c->view_columns.clear();
    c->query.picked.clear();
    c->filesystem = filesystem;
    if (filesystem) c->columns.push_back({DW_CFA_STRING, true});
    uint32_t lines = 0;
    for (int i = 0; i < count; ++i) {
        int type = (int)(flags[i] & TYPE_MASK);
        /* one type per column; text when none or several are given */
        if (type != DW_CFA_BITMAPORICON && type != DW_CFA_ULONG && type != DW_CFA_DATE && type != DW_CFA_TIME)
            type = DW_CFA_STRING;
        c->columns.push_back({type, false});
        lines |= flags[i];
    }
    c->view_columns.assign(c->columns.size(), nullptr);
    size_t k = 0;
    if (filesystem) add_column(c, k++, 0, "Name");
    for (int i = 0; i < count; ++i) add_column(c, k++, flags[i], titles[i]);
    bool vert = lines & DW_CFA_SEPARATOR, horz = lines & DW_CFA_HORZSEPARATOR;
    gtk_tree_view_set_grid_lines(c->view, vert && horz ? GTK_TREE_VIEW_GRID_LINES_BOTH
                                          : vert       ? GTK_TREE_VIEW_GRID_LINES_VERTICAL
                                          : horz       ? GTK_TREE_VIEW_GRID_LINES_HORIZONTAL
                                                       : GTK_TREE_VIEW_GRID_LINES_NONE);
    gtk_tree_view_set_model(c->view, c->model);
    g_object_unref(c->model);
    return DW_ERROR_NONE;
}

/* Column k of the container's own numbering (filesystem calls pass their
   column + 1). */
void change_item(HWND handle, long k, int row, void *data)
{
    Container *c = container_of(handle);
    if (!c || row < 0 || (size_t)row >= c->rows.size()) return;
    if (store(c->columns, c->rows[(size_t)row], (size_t)k, data)) list_row_signal(c->model, (size_t)row, ROW_CHANGED);
}

/* ------------------------------------------------------------------ */
/* Events                                                              */
/* ------------------------------------------------------------------ */

void on_row_activated(GtkTreeView *, GtkTreePath *path, GtkTreeViewColumn *, gpointer data)
{
    if (quiet()) return;
    Container *c = (Container *)data;
    size_t i = (size_t)gtk_tree_path_get_indices(path)[0];
    if (i >= c->rows.size()) return;
    char *title = g_strdup(c->rows[i].title.c_str());
    fire_text(get(c->handle), S_CONTAINER_SELECT, title);
    g_free(title);
}

gboolean on_button_press(GtkWidget *w, GdkEventButton *e, gpointer data)
{
    if (quiet() || e->type != GDK_BUTTON_PRESS || e->button != 3) return FALSE;
    Container *c = (Container *)data;
    Obj *o = get(c->handle);
    if (!o || !has_conn(o, S_CONTAINER_CONTEXT)) return FALSE;
    char *title = nullptr;
    GtkTreePath *path = nullptr;
    if (e->window == gtk_tree_view_get_bin_window(GTK_TREE_VIEW(w)) &&
        gtk_tree_view_get_path_at_pos(GTK_TREE_VIEW(w), (gint)e->x, (gint)e->y, &path, nullptr, nullptr, nullptr)) {
        size_t i = (size_t)gtk_tree_path_get_indices(path)[0];
        if (i < c->rows.size()) title = g_strdup(c->rows[i].title.c_str());
        gtk_tree_path_free(path);
    }
    /* the row's data is its title */
    fire_context(o, title, (int)e->x_root, (int)e->y_root, title);
    g_free(title);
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
    char *title = nullptr;
    if (path) {
        size_t i = (size_t)gtk_tree_path_get_indices(path)[0];
        if (i < c->rows.size()) title = g_strdup(c->rows[i].title.c_str());
        gtk_tree_path_free(path);
    }
    fire_context(o, title, x, y, title);
    g_free(title);
    return TRUE;
}

/* The three signals are raised by the handlers connected at creation. */
bool container_signal_hook(Obj *o, int signal)
{
    return o->kind == K_CONTAINER &&
           (signal == S_CONTAINER_SELECT || signal == S_CONTAINER_CONTEXT || signal == S_COLUMN_CLICK);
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

HWND dw_container_new(unsigned long id, int multi)
{
    DW_ON_GUI(dw_container_new, id, multi);
    if (!ready()) return 0;
    static bool hooked = false;
    if (!hooked) {
        add_signal_hook(container_signal_hook);
        hooked = true;
    }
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
    HWND h = add(K_CONTAINER, scroller, view, static_cast<ContainerModel *>(c), free_container);
    if (Obj *o = get(h)) o->id = id;
    c->handle = h;
    return h;
}

int dw_container_setup(HWND handle, const uint32_t *flags, char **titles, int count, int separator)
{
    DW_ON_GUI(dw_container_setup, handle, flags, titles, count, separator);
    return setup(handle, false, flags, titles, count);
}

int dw_filesystem_setup(HWND handle, const uint32_t *flags, char **titles, int count)
{
    DW_ON_GUI(dw_filesystem_setup, handle, flags, titles, count);
    return setup(handle, true, flags, titles, count);
}

void dw_container_insert(HWND handle, HCONTBLOCK block, int rowcount)
{
    DW_ON_GUI(dw_container_insert, handle, block, rowcount);
    Container *c = container_of(handle);
    Block *b = c ? block_of(c, block) : nullptr;
    if (!b) return;
    size_t n = rowcount < 0 ? 0 : std::min((size_t)rowcount, b->rows.size());
    size_t first = c->rows.size();
    auto move_rows = [c, b, n] {
        c->rows.reserve(c->rows.size() + n);
        std::move(b->rows.begin(), b->rows.begin() + (long)n, std::back_inserter(c->rows));
    };
    if (n >= SWAP_BATCH && 4 * n >= first + n) {
        reattach(c, first, move_rows);
    } else {
        move_rows();
        while (c->shown < c->rows.size()) list_row_signal(c->model, c->shown++, ROW_INSERTED);
    }
    forget_block(c, block);
}

void dw_container_change_item(HWND handle, int column, int row, void *data)
{
    DW_ON_GUI(dw_container_change_item, handle, column, row, data);
    change_item(handle, column, row, data);
}

void dw_filesystem_change_item(HWND handle, int column, int row, void *data)
{
    DW_ON_GUI(dw_filesystem_change_item, handle, column, row, data);
    Container *c = container_of(handle);
    if (c && c->filesystem && column >= 0) change_item(handle, (long)column + 1, row, data);
}

void dw_filesystem_change_file(HWND handle, int row, const char *filename, HICN icon)
{
    DW_ON_GUI(dw_filesystem_change_file, handle, row, filename, icon);
    Container *c = container_of(handle);
    if (!c || !c->filesystem || row < 0 || (size_t)row >= c->rows.size()) return;
    set_file(c->rows[(size_t)row], c->columns.size(), filename, icon);
    list_row_signal(c->model, (size_t)row, ROW_CHANGED);
}

void dw_container_set_column_width(HWND handle, int column, int width)
{
    DW_ON_GUI(dw_container_set_column_width, handle, column, width);
    Container *c = container_of(handle);
    if (c && column >= 0 && (size_t)column < c->columns.size() && width > 0)
        gtk_tree_view_column_set_fixed_width(c->view_columns[(size_t)column], width);
}

void dw_container_set_stripe(HWND handle, unsigned long oddcolor, unsigned long evencolor)
{
    DW_ON_GUI(dw_container_set_stripe, handle, oddcolor, evencolor);
    Container *c = container_of(handle);
    if (!c) return;
    bool dflt;
    c->stripe[0] = color_of(oddcolor, &dflt);
    c->striped[0] = !dflt;
    c->stripe[1] = color_of(evencolor, &dflt);
    c->striped[1] = !dflt;
    gtk_widget_queue_draw(GTK_WIDGET(c->view));
}

void dw_container_optimize(HWND handle)
{
    DW_ON_GUI(dw_container_optimize, handle);
    Container *c = container_of(handle);
    if (!c) return;
    PangoLayout *layout = gtk_widget_create_pango_layout(GTK_WIDGET(c->view), nullptr);
    for (size_t k = 0; k < c->columns.size(); ++k) {
        const ColumnType &col = c->columns[k];
        GtkTreeViewColumn *view_col = c->view_columns[k];
        int widest = text_width(layout, gtk_tree_view_column_get_title(view_col));
        bool has_icon = col.type == DW_CFA_BITMAPORICON || col.file;
        int icon = 0;
        char buf[128];
        for (const Row &r : c->rows) {
            const Cell &cell = cell_at(r, k);
            if (has_icon && cell.set)
                if (GdkPixbuf *pb = small_icon(c, cell.n)) icon = std::max(icon, gdk_pixbuf_get_width(pb));
            if (col.type != DW_CFA_BITMAPORICON) {
                const char *t = cell_text(col.type, cell, buf, sizeof buf);
                if (*t) widest = std::max(widest, text_width(layout, t) + icon);
            }
        }
        /* cell padding and the room between columns */
        gtk_tree_view_column_set_fixed_width(view_col, std::max(widest, icon) + 16);
    }
    g_object_unref(layout);
}

void dw_container_scroll(HWND handle, int direction, long rows)
{
    DW_ON_GUI(dw_container_scroll, handle, direction, rows);
    Container *c = container_of(handle);
    GtkAdjustment *vadj = c ? gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(c->view)) : nullptr;
    if (!vadj) return;
    double lower = gtk_adjustment_get_lower(vadj);
    double upper = gtk_adjustment_get_upper(vadj) - gtk_adjustment_get_page_size(vadj);
    double y = gtk_adjustment_get_value(vadj);
    switch (direction) {
    case DW_SCROLL_TOP: y = lower; break;
    case DW_SCROLL_BOTTOM: y = upper; break;
    case DW_SCROLL_UP: y -= (double)rows * row_height(c); break;
    case DW_SCROLL_DOWN: y += (double)rows * row_height(c); break;
    default: return;
    }
    gtk_adjustment_set_value(vadj, std::max(lower, std::min(y, upper)));
}

void dw_container_cursor(HWND handle, const char *title)
{
    DW_ON_GUI(dw_container_cursor, handle, title);
    Container *c = container_of(handle);
    long i = c ? find_title(c, title) : -1;
    if (i < 0) return;
    Path path((size_t)i);
    Quiet q;
    gtk_tree_view_set_cursor(c->view, path, nullptr, FALSE);
    if (gtk_widget_get_realized(GTK_WIDGET(c->view))) gtk_tree_view_scroll_to_cell(c->view, path, nullptr, FALSE, 0, 0);
}

void dw_container_delete_row(HWND handle, const char *title)
{
    DW_ON_GUI(dw_container_delete_row, handle, title);
    Container *c = container_of(handle);
    long i = c ? find_title(c, title) : -1;
    if (i >= 0) remove_row(c, (size_t)i);
}

void dw_container_delete(HWND handle, int rowcount)
{
    DW_ON_GUI(dw_container_delete, handle, rowcount);
    Container *c = container_of(handle);
    if (!c || rowcount <= 0) return;
    size_t n = std::min((size_t)rowcount, c->rows.size());
    if (n >= SWAP_BATCH) {
        query_forget(c->query, 0, n);
        reattach(c, 0, [c, n] { c->rows.erase(c->rows.begin(), c->rows.begin() + (long)n); });
        return;
    }
    /* last of them first: no row moves up while they go */
    for (size_t i = n; i-- > 0;) remove_row(c, i);
}

void dw_container_clear(HWND handle, int redraw)
{
    DW_ON_GUI(dw_container_clear, handle, redraw);
    Container *c = container_of(handle);
    if (!c) return;
    reattach(c, 0, [c] {
        c->rows.clear();
        c->rows.shrink_to_fit();
    });
    c->query.picked.clear();
    if (redraw) gtk_widget_queue_draw(GTK_WIDGET(c->view));
}

namespace {

char *query_title(Container *c)
{
    const std::string *title = query_step(c->query, c->rows);
    return title ? g_strdup(title->c_str()) : nullptr;
}

}  // namespace

char *dw_container_query_start(HWND handle, unsigned long flags)
{
    DW_ON_GUI(dw_container_query_start, handle, flags);
    Container *c = container_of(handle);
    if (!c) return nullptr;
    if (flags & DW_CRA_CURSORED) {
        long i = cursor_row(c);
        query_begin(c->query, i >= 0 ? std::vector<size_t>{(size_t)i} : std::vector<size_t>{}, false);
    } else if (flags & DW_CRA_SELECTED) {
        query_begin(c->query, selected_rows(c), false);
    } else {
        query_begin(c->query, {}, true);
    }
    return query_title(c);
}

char *dw_container_query_next(HWND handle, unsigned long flags)
{
    DW_ON_GUI(dw_container_query_next, handle, flags);
    Container *c = container_of(handle);
    return c ? query_title(c) : nullptr;
}
