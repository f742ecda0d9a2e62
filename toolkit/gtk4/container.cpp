/*
 * container.cpp - the view of containers and filesystem views on GTK 4
 * (the model and the calls are the generic half's: generic/container.cpp).
 *
 * A container is a GtkColumnView over a GListModel of our own
 * (VantelCntRows) whose items stand for row numbers of the model: the view
 * asks for the items of the rows it shows and no others, and a cell reads
 * its text straight out of the model's row when it is bound.  A fill
 * touches our rows and tells the view once ("items-changed"); GTK keeps
 * nothing per row.  The items the view holds are known to the container
 * (live), so that a delete moves their row numbers with the rows.
 *
 * The selection is GTK's selection model over ours.  The cursor is the row
 * the user last clicked or moved the focus to (GTK 4.8 gives no cursor of
 * its own), or the one the program set.  Stripes are a style sheet of the
 * container's own on the cells of odd and even rows that are not selected.
 */
#include "internal.h"
#include "../generic/canvas.h"
#include "../generic/container_rows.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

using namespace dwi;

struct VantelCntRow;

namespace {

struct Container;

/* A cell the view has bound to a row: its widgets, for changes. */
struct Bound {
    GtkWidget *box;
    VantelCntRow *item;
    size_t column;
};

struct Container : ContainerModel {
    GListModel *model;                   /* VantelCntRows over the rows */
    GtkSelectionModel *selection;
    GtkColumnView *view;
    GtkEventController *click, *keys;    /* the view's, ours */
    std::vector<GtkColumnViewColumn *> view_columns;
    std::vector<VantelCntRow *> live;    /* the items the view holds */
    std::vector<Bound> bound;            /* the cells on the screen */
    size_t shown;                        /* rows the view has been told of */
    long cursor;                         /* -1: none */
    GtkCssProvider *stripes;             /* made with the first stripe */
    PangoLayout *layout;                 /* for measuring, made on demand */
    IconTextures icons;                  /* the icons shown */
    std::string css_class;               /* "vantel-cnt-<handle>" */
};

Container *view_of(ContainerModel *c) { return static_cast<Container *>(c); }

}  // namespace

/* ---- the rows as a GListModel ---------------------------------------------- */

struct VantelCntRow {
    GObject parent;
    Container *c;                        /* null once the container is gone */
    long index;                          /* the row, -1 once it is deleted */
};

struct VantelCntRowClass {
    GObjectClass parent_class;
};

G_DEFINE_TYPE(VantelCntRow, vantel_cnt_row, G_TYPE_OBJECT)

static void vantel_cnt_row_finalize(GObject *obj)
{
    VantelCntRow *r = reinterpret_cast<VantelCntRow *>(obj);
    if (r->c) {
        auto &live = r->c->live;
        live.erase(std::remove(live.begin(), live.end(), r), live.end());
    }
    G_OBJECT_CLASS(vantel_cnt_row_parent_class)->finalize(obj);
}

static void vantel_cnt_row_class_init(VantelCntRowClass *k) { G_OBJECT_CLASS(k)->finalize = vantel_cnt_row_finalize; }
static void vantel_cnt_row_init(VantelCntRow *r)
{
    r->c = nullptr;
    r->index = -1;
}

struct VantelCntRows {
    GObject parent;
    Container *c;                        /* null once the container is gone: no rows */
};

struct VantelCntRowsClass {
    GObjectClass parent_class;
};

static GType vantel_cnt_rows_item_type(GListModel *) { return vantel_cnt_row_get_type(); }

static guint vantel_cnt_rows_n_items(GListModel *m)
{
    Container *c = reinterpret_cast<VantelCntRows *>(m)->c;
    return c ? (guint)c->shown : 0;
}

/* A row's item, made when the view asks for it (the rows on the screen). */
static gpointer vantel_cnt_rows_get_item(GListModel *m, guint i)
{
    Container *c = reinterpret_cast<VantelCntRows *>(m)->c;
    if (!c || i >= c->shown) return nullptr;
    VantelCntRow *r = reinterpret_cast<VantelCntRow *>(g_object_new(vantel_cnt_row_get_type(), nullptr));
    r->c = c;
    r->index = (long)i;
    c->live.push_back(r);
    return r;
}

static void vantel_cnt_rows_model_init(GListModelInterface *iface)
{
    iface->get_item_type = vantel_cnt_rows_item_type;
    iface->get_n_items = vantel_cnt_rows_n_items;
    iface->get_item = vantel_cnt_rows_get_item;
}

G_DEFINE_TYPE_WITH_CODE(VantelCntRows, vantel_cnt_rows, G_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(G_TYPE_LIST_MODEL, vantel_cnt_rows_model_init))

static void vantel_cnt_rows_class_init(VantelCntRowsClass *) {}
static void vantel_cnt_rows_init(VantelCntRows *r) { r->c = nullptr; }

namespace {

/* ---- cells ----------------------------------------------------------------- */

const char *const STRIPE_CLASS[2] = {"vantel-odd", "vantel-even"};

/* An icon as cells show it (the image scales it to CELL_ICON_SIZE), null
   for none. */
GdkTexture *texture_of(Container *c, HICN icon) { return c->icons.get(icon, GTK_WIDGET(c->view)); }

/* What a bound cell shows: the cell of its row in its column. */
void fill(Container *c, const Bound &b)
{
    long i = b.item->index;
    if (i < 0 || (size_t)i >= c->rows.size() || b.column >= c->columns.size()) return;
    const ColumnType &column = c->columns[b.column];
    const Cell &cell = cell_at(c->rows[(size_t)i], b.column);
    if (column_has_icon(column)) {
        GdkTexture *t = cell.set ? texture_of(c, cell.n) : nullptr;
        gtk_image_set_from_paintable(GTK_IMAGE(gtk_widget_get_first_child(b.box)), GDK_PAINTABLE(t));
    }
    if (column_has_text(column)) {
        char buf[128];
        GtkWidget *label = gtk_widget_get_last_child(b.box);
        gtk_label_set_text(GTK_LABEL(label), cell_text(column.type, cell, buf, sizeof buf));
    }
    /* the stripe on the cell around the box */
    if (GtkWidget *cell_widget = gtk_widget_get_parent(b.box)) {
        int odd = i % 2 == 0 ? 0 : 1;   /* the first row is an odd one */
        gtk_widget_remove_css_class(cell_widget, STRIPE_CLASS[1 - odd]);
        gtk_widget_add_css_class(cell_widget, STRIPE_CLASS[odd]);
    }
}

/* The column's number rides on its factory's signal data. */
void on_setup(GtkSignalListItemFactory *, GtkListItem *item, gpointer k)
{
    GtkWidget *box = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 4);
    gtk_list_item_set_child(item, box);
    g_object_set_data(G_OBJECT(box), "vantel-column", k);
}

Container *container_of_item(GtkListItem *item)
{
    VantelCntRow *r = reinterpret_cast<VantelCntRow *>(gtk_list_item_get_item(item));
    return r ? r->c : nullptr;
}

/* Makes the box's widgets for its column: an image, a label. */
void build_cell(Container *c, GtkWidget *box, size_t k)
{
    if (gtk_widget_get_first_child(box)) return;
    const ColumnType &column = c->columns[k];
    float xalign = column_xalign(column);
    if (column_has_icon(column)) {
        GtkWidget *image = gtk_image_new();
        gtk_image_set_pixel_size(GTK_IMAGE(image), CELL_ICON_SIZE);
        if (!column_has_text(column)) {
            gtk_widget_set_hexpand(image, TRUE);
            gtk_widget_set_halign(image, xalign >= 1.0f ? GTK_ALIGN_END : xalign > 0 ? GTK_ALIGN_CENTER : GTK_ALIGN_START);
        }
        gtk_box_append(GTK_BOX(box), image);
    }
    if (column_has_text(column)) {
        GtkWidget *label = gtk_label_new(nullptr);
        gtk_label_set_xalign(GTK_LABEL(label), xalign);
        gtk_label_set_ellipsize(GTK_LABEL(label), PANGO_ELLIPSIZE_END);
        gtk_label_set_single_line_mode(GTK_LABEL(label), TRUE);
        gtk_widget_set_hexpand(label, TRUE);
        gtk_box_append(GTK_BOX(box), label);
    }
}

void on_bind(GtkSignalListItemFactory *, GtkListItem *item, gpointer k)
{
    Container *c = container_of_item(item);
    GtkWidget *box = gtk_list_item_get_child(item);
    if (!c || !box || (size_t)GPOINTER_TO_SIZE(k) >= c->columns.size()) return;
    build_cell(c, box, (size_t)GPOINTER_TO_SIZE(k));
    Bound b{box, reinterpret_cast<VantelCntRow *>(gtk_list_item_get_item(item)), (size_t)GPOINTER_TO_SIZE(k)};
    g_object_set_data(G_OBJECT(box), "vantel-row", b.item);
    c->bound.push_back(b);
    fill(c, b);
}

void on_unbind(GtkSignalListItemFactory *, GtkListItem *item, gpointer)
{
    GtkWidget *box = gtk_list_item_get_child(item);
    Container *c = container_of_item(item);
    if (box) g_object_set_data(G_OBJECT(box), "vantel-row", nullptr);
    if (!c || !box) return;
    auto &bound = c->bound;
    bound.erase(std::remove_if(bound.begin(), bound.end(), [box](const Bound &b) { return b.box == box; }),
                bound.end());
}

/* ---- rows under the pointer, the focus, the screen ------------------------- */

/* The row widget a widget of the view is in (a cell's box, a row,
   anything inside them), null when none. */
GtkWidget *row_widget(Container *c, GtkWidget *w)
{
    GtkWidget *list = gtk_widget_get_last_child(GTK_WIDGET(c->view));
    while (w && gtk_widget_get_parent(w) != list) w = gtk_widget_get_parent(w);
    return w;
}

/* The row of the model such a widget shows, -1 when none. */
long row_of_widget(Container *c, GtkWidget *w)
{
    GtkWidget *row = row_widget(c, w);
    if (!row) return -1;
    /* the row's cells hold our boxes */
    for (GtkWidget *cell = gtk_widget_get_first_child(row); cell; cell = gtk_widget_get_next_sibling(cell)) {
        GtkWidget *box = gtk_widget_get_first_child(cell);
        auto *r = box ? static_cast<VantelCntRow *>(g_object_get_data(G_OBJECT(box), "vantel-row")) : nullptr;
        if (r) return r->index;
    }
    return -1;
}

/* The cursor follows the focus the user moves in the view. */
void follow_focus(Container *c)
{
    GtkRoot *root = gtk_widget_get_root(GTK_WIDGET(c->view));
    GtkWidget *focus = root ? gtk_root_get_focus(root) : nullptr;
    if (!focus || !gtk_widget_is_ancestor(focus, GTK_WIDGET(c->view))) return;
    long i = row_of_widget(c, focus);
    if (i >= 0) c->cursor = i;
}

/* ---- events ---------------------------------------------------------------- */

void on_activate(GtkColumnView *, guint position, gpointer data)
{
    Container *c = (Container *)data;
    c->cursor = (long)position;
    container_entered(c, position);
}

/* The column whose title is at x, y; -1 when the point is on no title. */
long title_at(Container *c, double x, double y)
{
    GtkWidget *header = gtk_widget_get_first_child(GTK_WIDGET(c->view));
    GtkWidget *hit = gtk_widget_pick(GTK_WIDGET(c->view), x, y, GTK_PICK_DEFAULT);
    while (hit && gtk_widget_get_parent(hit) != header) hit = gtk_widget_get_parent(hit);
    if (!hit) return -1;
    long k = 0;
    for (GtkWidget *t = gtk_widget_get_first_child(header); t && t != hit; t = gtk_widget_get_next_sibling(t)) ++k;
    return k;
}

void on_pressed(GtkGestureClick *g, int n, double x, double y, gpointer data)
{
    Container *c = (Container *)data;
    guint button = gtk_gesture_single_get_current_button(GTK_GESTURE_SINGLE(g));
    long k = title_at(c, x, y);
    if (k >= 0) {
        if (button == GDK_BUTTON_PRIMARY && n == 1) container_column_clicked(c, (size_t)k);
        return;
    }
    GtkWidget *hit = gtk_widget_pick(GTK_WIDGET(c->view), x, y, GTK_PICK_DEFAULT);
    long row = hit ? row_of_widget(c, hit) : -1;
    if (button == GDK_BUTTON_PRIMARY) {
        if (row < 0) return;
        c->cursor = row;
        GdkModifierType state = gtk_event_controller_get_current_event_state(GTK_EVENT_CONTROLLER(g));
        bool ctrl = state & GDK_CONTROL_MASK, shift = state & GDK_SHIFT_MASK;
        if (n != 1 || (!ctrl && (!shift || c->multi))) return;   /* GTK's own */
        /* Ctrl toggles the row; Shift in a single-selection container
           selects it alone */
        if (ctrl && !(shift && c->multi)) {
            if (gtk_selection_model_is_selected(c->selection, (guint)row))
                gtk_selection_model_unselect_item(c->selection, (guint)row);
            else
                gtk_selection_model_select_item(c->selection, (guint)row, !c->multi);
        } else {
            gtk_selection_model_select_item(c->selection, (guint)row, TRUE);
        }
        if (GtkWidget *r = row_widget(c, hit)) gtk_widget_grab_focus(r);
        gtk_gesture_set_state(GTK_GESTURE(g), GTK_EVENT_SEQUENCE_CLAIMED);
        return;
    }
    if (button != GDK_BUTTON_SECONDARY || n != 1) return;
    int sx, sy;
    screen_point(GTK_WIDGET(c->view), x, y, &sx, &sy);
    container_context(c, row, sx, sy);
}

void on_key_released(GtkEventControllerKey *, guint, guint, GdkModifierType, gpointer data)
{
    follow_focus((Container *)data);
}

/* Shift+F10 or the Menu key: the context event at the cursor's row, at the
   view's left edge */
gboolean on_key_pressed(GtkEventControllerKey *, guint keyval, guint, GdkModifierType state, gpointer data)
{
    Container *c = (Container *)data;
    bool menu = keyval == GDK_KEY_Menu || (keyval == GDK_KEY_F10 && (state & GDK_SHIFT_MASK));
    Obj *o = get(c->handle);
    if (!menu || quiet() || !o || !has_conn(o, S_CONTAINER_CONTEXT)) return FALSE;
    follow_focus(c);
    int sx, sy;
    screen_point(GTK_WIDGET(c->view), 0, 0, &sx, &sy);
    container_context(c, c->cursor, sx, sy);
    return TRUE;
}

/* ---- the container --------------------------------------------------------- */

void free_container(void *p)
{
    Container *c = view_of(static_cast<ContainerModel *>(p));
    kill_blocks(c);
    for (VantelCntRow *r : c->live) r->c = nullptr;
    c->live.clear();
    c->bound.clear();
    reinterpret_cast<VantelCntRows *>(c->model)->c = nullptr;
    size_t n = c->shown;
    c->shown = 0;
    {
        Quiet q;
        if (n) g_list_model_items_changed(c->model, 0, (guint)n, 0);
    }
    g_signal_handlers_disconnect_by_data(c->view, c);
    g_signal_handlers_disconnect_by_data(c->click, c);
    g_signal_handlers_disconnect_by_data(c->keys, c);
    if (c->stripes) {
        gtk_style_context_remove_provider_for_display(gdk_display_get_default(), GTK_STYLE_PROVIDER(c->stripes));
        g_object_unref(c->stripes);
    }
    if (c->layout) g_object_unref(c->layout);
    g_object_unref(c->selection);
    g_object_unref(c->model);
    delete c;
}

void refill(Container *c)
{
    for (const Bound &b : c->bound) fill(c, b);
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

void remove_columns(Container *c)
{
    for (GtkColumnViewColumn *col : c->view_columns) gtk_column_view_remove_column(c->view, col);
    c->view_columns.clear();
}

/* The first label in a widget and the widgets below it. */
GtkWidget *label_in(GtkWidget *w)
{
    if (GTK_IS_LABEL(w)) return w;
    for (GtkWidget *k = gtk_widget_get_first_child(w); k; k = gtk_widget_get_next_sibling(k))
        if (GtkWidget *l = label_in(k)) return l;
    return nullptr;
}

/* The titles sit across their columns as the cells do (the header holds
   a title widget per column, in order). */
void align_titles(Container *c)
{
    GtkWidget *header = gtk_widget_get_first_child(GTK_WIDGET(c->view));
    size_t k = 0;
    for (GtkWidget *t = header ? gtk_widget_get_first_child(header) : nullptr; t && k < c->columns.size();
         t = gtk_widget_get_next_sibling(t), ++k)
        if (GtkWidget *label = label_in(t)) {
            gtk_widget_set_hexpand(label, TRUE);
            gtk_label_set_xalign(GTK_LABEL(label), column_xalign(c->columns[k]));
        }
}

}  // namespace

/* ---- the peer hooks (generic/container_rows.h) ----------------------------- */

HWND dwi::backend_container_new(bool multi)
{
    Container *c = new Container{};
    c->cursor = -1;
    VantelCntRows *rows = reinterpret_cast<VantelCntRows *>(g_object_new(vantel_cnt_rows_get_type(), nullptr));
    rows->c = c;
    c->model = G_LIST_MODEL(rows);
    if (multi) {
        c->selection = GTK_SELECTION_MODEL(gtk_multi_selection_new(G_LIST_MODEL(g_object_ref(rows))));
    } else {
        GtkSingleSelection *single = gtk_single_selection_new(G_LIST_MODEL(g_object_ref(rows)));
        gtk_single_selection_set_autoselect(single, FALSE);
        gtk_single_selection_set_can_unselect(single, TRUE);
        c->selection = GTK_SELECTION_MODEL(single);
    }
    /* the view takes a reference of its own on the selection */
    GtkWidget *view = gtk_column_view_new(GTK_SELECTION_MODEL(g_object_ref(c->selection)));
    c->view = GTK_COLUMN_VIEW(view);
    gtk_column_view_set_reorderable(c->view, FALSE);
    g_signal_connect(view, "activate", G_CALLBACK(on_activate), c);
    GtkGesture *click = gtk_gesture_click_new();
    gtk_gesture_single_set_button(GTK_GESTURE_SINGLE(click), 0);
    gtk_event_controller_set_propagation_phase(GTK_EVENT_CONTROLLER(click), GTK_PHASE_CAPTURE);
    g_signal_connect(click, "pressed", G_CALLBACK(on_pressed), c);
    gtk_widget_add_controller(view, GTK_EVENT_CONTROLLER(click));
    c->click = GTK_EVENT_CONTROLLER(click);
    GtkEventController *keys = gtk_event_controller_key_new();
    gtk_event_controller_set_propagation_phase(keys, GTK_PHASE_CAPTURE);
    g_signal_connect(keys, "key-pressed", G_CALLBACK(on_key_pressed), c);
    g_signal_connect(keys, "key-released", G_CALLBACK(on_key_released), c);
    gtk_widget_add_controller(view, keys);
    c->keys = keys;
    GtkWidget *scroller = gtk_scrolled_window_new();
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroller), GTK_POLICY_AUTOMATIC, GTK_POLICY_AUTOMATIC);
    gtk_scrolled_window_set_has_frame(GTK_SCROLLED_WINDOW(scroller), TRUE);
    gtk_scrolled_window_set_child(GTK_SCROLLED_WINDOW(scroller), view);
    HWND h = add(K_CONTAINER, scroller, view, static_cast<ContainerModel *>(c), free_container);
    if (h) {
        c->css_class = "vantel-cnt-" + std::to_string(h);
        gtk_widget_add_css_class(view, c->css_class.c_str());
    }
    return h;
}

void dwi::backend_container_columns(ContainerModel *m)
{
    Container *c = view_of(m);
    size_t n = c->shown;
    c->shown = 0;
    c->cursor = -1;
    for (VantelCntRow *r : c->live) r->index = -1;
    if (n) g_list_model_items_changed(c->model, 0, (guint)n, 0);
    remove_columns(c);
    if (c->layout) g_object_unref(c->layout);
    c->layout = nullptr;
    for (size_t k = 0; k < c->columns.size(); ++k) {
        const ColumnType &column = c->columns[k];
        GtkListItemFactory *factory = gtk_signal_list_item_factory_new();
        g_signal_connect(factory, "setup", G_CALLBACK(on_setup), GSIZE_TO_POINTER(k));
        g_signal_connect(factory, "bind", G_CALLBACK(on_bind), GSIZE_TO_POINTER(k));
        g_signal_connect(factory, "unbind", G_CALLBACK(on_unbind), GSIZE_TO_POINTER(k));
        GtkColumnViewColumn *col = gtk_column_view_column_new(column.title.c_str(), factory);
        gtk_column_view_column_set_resizable(col, TRUE);
        gtk_column_view_column_set_fixed_width(col, first_column_width(column, measure, c));
        /* the last column takes the room left, as on GTK 3 */
        gtk_column_view_column_set_expand(col, k + 1 == c->columns.size());
        gtk_column_view_append_column(c->view, col);
        c->view_columns.push_back(col);
        g_object_unref(col);
    }
    align_titles(c);
    gtk_column_view_set_show_column_separators(c->view, (c->lines & DW_CFA_SEPARATOR) != 0);
    gtk_column_view_set_show_row_separators(c->view, (c->lines & DW_CFA_HORZSEPARATOR) != 0);
}

void dwi::backend_container_rows_inserted(ContainerModel *m, size_t first, size_t n)
{
    Container *c = view_of(m);
    c->shown = c->rows.size();
    g_list_model_items_changed(c->model, (guint)first, 0, (guint)n);
}

void dwi::backend_container_rows_deleted(ContainerModel *m, size_t first, size_t n)
{
    Container *c = view_of(m);
    for (VantelCntRow *r : c->live) {
        if (r->index >= (long)(first + n)) r->index -= (long)n;
        else if (r->index >= (long)first) r->index = -1;
    }
    if (c->cursor >= (long)(first + n)) c->cursor -= (long)n;
    else if (c->cursor >= (long)first) c->cursor = -1;
    c->shown = c->rows.size();
    g_list_model_items_changed(c->model, (guint)first, (guint)n, 0);
    /* the rows that moved up are now odd or even the other way */
    if (n % 2) refill(c);
}

void dwi::backend_container_row_changed(ContainerModel *m, size_t row)
{
    Container *c = view_of(m);
    for (const Bound &b : c->bound)
        if (b.item->index == (long)row) fill(c, b);
}

void dwi::backend_container_selected(ContainerModel *m, std::vector<size_t> *rows)
{
    Container *c = view_of(m);
    GtkBitset *set = gtk_selection_model_get_selection(c->selection);
    GtkBitsetIter it;
    guint value;
    for (bool ok = gtk_bitset_iter_init_first(&it, set, &value); ok; ok = gtk_bitset_iter_next(&it, &value))
        if (value < c->rows.size()) rows->push_back(value);
    gtk_bitset_unref(set);
}

long dwi::backend_container_cursor_row(ContainerModel *m) { return view_of(m)->cursor; }

void dwi::backend_container_set_cursor(ContainerModel *m, size_t row)
{
    Container *c = view_of(m);
    c->cursor = (long)row;
    gtk_selection_model_select_item(c->selection, (guint)row, TRUE);
    /* the keys go on from there when the focus is in the view */
    GtkRoot *root = gtk_widget_get_root(GTK_WIDGET(c->view));
    GtkWidget *focus = root ? gtk_root_get_focus(root) : nullptr;
    if (focus && gtk_widget_is_ancestor(focus, GTK_WIDGET(c->view)))
        for (const Bound &b : c->bound)
            if (b.item->index == (long)row) {
                if (GtkWidget *r = row_widget(c, b.box)) gtk_widget_grab_focus(r);
                break;
            }
    GtkWidget *list = gtk_widget_get_last_child(GTK_WIDGET(c->view));
    if (list && gtk_widget_get_mapped(list)) gtk_widget_activate_action(list, "list.scroll-to-item", "u", (guint)row);
}

bool dwi::backend_container_scroll_range(ContainerModel *m, double *lower, double *upper, double *value, double *row)
{
    Container *c = view_of(m);
    GtkAdjustment *vadj = gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(c->view));
    if (!vadj) return false;
    double whole = gtk_adjustment_get_upper(vadj);
    *lower = gtk_adjustment_get_lower(vadj);
    *upper = whole - gtk_adjustment_get_page_size(vadj);
    *value = gtk_adjustment_get_value(vadj);
    /* the rows are all of one height: a row's share of the whole */
    *row = c->rows.empty() ? 0 : (whole - *lower) / (double)c->rows.size();
    return true;
}

void dwi::backend_container_scroll_to(ContainerModel *m, double y)
{
    if (GtkAdjustment *vadj = gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(view_of(m)->view)))
        gtk_adjustment_set_value(vadj, y);
}

void dwi::backend_container_column_width(ContainerModel *m, size_t column, int width)
{
    Container *c = view_of(m);
    if (column < c->view_columns.size()) gtk_column_view_column_set_fixed_width(c->view_columns[column], width);
}

int dwi::backend_container_text_width(ContainerModel *m, const char *text) { return measure(m, text); }

int dwi::backend_container_icon_width(ContainerModel *, HICN icon)
{
    GdkPixbuf *pb = pixbuf_of(icon);
    if (!pb) return 0;
    int w = gdk_pixbuf_get_width(pb), h = gdk_pixbuf_get_height(pb);
    return h <= CELL_ICON_SIZE ? w : std::max(1, w * CELL_ICON_SIZE / h);
}

void dwi::backend_container_redraw(ContainerModel *m)
{
    Container *c = view_of(m);
    std::string css;
    char rule[160];
    for (int odd = 0; odd < 2; ++odd) {
        const RowColour &s = c->stripe[odd];
        if (!s.set) continue;
        snprintf(rule, sizeof rule, "columnview.%s row:not(:selected) > cell.%s { background-color: rgb(%u,%u,%u); }\n",
                 c->css_class.c_str(), STRIPE_CLASS[odd], s.red, s.green, s.blue);
        css += rule;
    }
    if (!c->stripes && css.empty()) return;
    if (!c->stripes) {
        c->stripes = gtk_css_provider_new();
        gtk_style_context_add_provider_for_display(gdk_display_get_default(), GTK_STYLE_PROVIDER(c->stripes),
                                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    }
    gtk_css_provider_load_from_data(c->stripes, css.c_str(), (gssize)css.size());
    gtk_widget_queue_draw(GTK_WIDGET(c->view));
}
