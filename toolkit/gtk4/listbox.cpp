/*
 * listbox.cpp - list boxes on GTK 4: a GtkListView over a GListModel of our
 * own (VantelRows) that serves the rows straight out of the list box's
 * model (RowTexts, generic/rowtexts.h).  The view makes widgets for the
 * rows on the screen only, and asks the model for those rows' texts; a
 * fill touches our rows and nothing else (one "items-changed" for a whole
 * batch), so its cost does not grow with what GTK keeps per row: GTK
 * keeps nothing per row.  Rows appended one by one reach the view together
 * too, once the program lets the loop turn (or before any other call that
 * needs the view): the model serves the rows it told of (told), so that
 * GTK never sees a row it was not told of.  Told one by one, each costs the
 * list view a walk of its own: 10^6 single appends took 13 s.
 *
 * The selection is GTK's selection model over ours (a bit set per list,
 * GtkMultiSelection, or GtkSingleSelection that selects nothing by
 * itself).  "item-select" carries the index of the row the user selected;
 * changes made by the program do not raise it.
 *
 * The calls, their checks and the rows are generic/listbox.cpp's; this is
 * the view and its peer hooks (backend_listbox_*).  GTK 4.8's list view
 * scrolls no row to the top: the set_top hook sets the scroll position
 * from the rows' common height, once the view is laid out with all the
 * rows.
 */
#include "internal.h"
#include "../generic/listbox.h"

#include <algorithm>
#include <cstring>

using namespace dwi;

namespace {

struct Listbox : ListboxModel {
    GListModel *model;            /* VantelRows over rows */
    GtkSelectionModel *selection;
    GtkWidget *view;
    GtkAdjustment *vadj;          /* the view's, once it has one (held) */
    size_t laid_rows;             /* the rows the view was last laid out with */
    size_t told;                  /* the rows the view was told of: the first ones */
    guint telling;                /* the idle source that tells the rest, or 0 */
    long pending_top;             /* row to put at the top once laid out, -1 none */
};

/* The view of a model, or null (a model without one). */
Listbox *view_of(ListboxModel *l) { return l && l->peer ? static_cast<Listbox *>(l) : nullptr; }

}  // namespace

/* ---- the rows as a GListModel ---------------------------------------------- */

struct VantelRows {
    GObject parent;
    Listbox *lb;                  /* null once the list box is gone: no rows */
};

struct VantelRowsClass {
    GObjectClass parent_class;
};

static GType vantel_rows_item_type(GListModel *) { return GTK_TYPE_STRING_OBJECT; }

static guint vantel_rows_n_items(GListModel *m)
{
    Listbox *lb = reinterpret_cast<VantelRows *>(m)->lb;
    return lb ? (guint)std::min(lb->told, lb->rows.size()) : 0;
}

/* A row's item, made when the view asks for it (the rows on the screen). */
static gpointer vantel_rows_get_item(GListModel *m, guint i)
{
    Listbox *lb = reinterpret_cast<VantelRows *>(m)->lb;
    if (!lb || i >= lb->told || i >= lb->rows.size()) return nullptr;
    return gtk_string_object_new(utf8(lb->rows[i]).c_str());
}

static void vantel_rows_model_init(GListModelInterface *iface)
{
    iface->get_item_type = vantel_rows_item_type;
    iface->get_n_items = vantel_rows_n_items;
    iface->get_item = vantel_rows_get_item;
}

G_DEFINE_TYPE_WITH_CODE(VantelRows, vantel_rows, G_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(G_TYPE_LIST_MODEL, vantel_rows_model_init))

static void vantel_rows_class_init(VantelRowsClass *) {}
static void vantel_rows_init(VantelRows *r) { r->lb = nullptr; }

namespace {

/* The view hears of a change of the rows it was told of. */
void changed(Listbox *lb, size_t at, size_t removed, size_t added)
{
    lb->told = lb->told - removed + added;
    if (removed || added) g_list_model_items_changed(lb->model, (guint)at, (guint)removed, (guint)added);
}

/* The view hears of the rows appended since it was last told. */
void tell(Listbox *lb)
{
    if (lb->telling) g_source_remove(lb->telling);
    lb->telling = 0;
    size_t from = lb->told;
    if (lb->rows.size() > from) changed(lb, from, 0, lb->rows.size() - from);
}

gboolean tell_later(gpointer p)
{
    Listbox *lb = static_cast<Listbox *>(p);
    lb->telling = 0;
    tell(lb);
    return G_SOURCE_REMOVE;
}

/* ---- the view -------------------------------------------------------------- */

void on_setup(GtkSignalListItemFactory *, GtkListItem *item, gpointer)
{
    GtkWidget *label = gtk_label_new(nullptr);
    gtk_label_set_xalign(GTK_LABEL(label), 0.0f);
    gtk_label_set_ellipsize(GTK_LABEL(label), PANGO_ELLIPSIZE_END);
    g_object_set_data(G_OBJECT(label), "list-item", item);
    gtk_list_item_set_child(item, label);
}

void on_bind(GtkSignalListItemFactory *, GtkListItem *item, gpointer)
{
    GtkStringObject *s = GTK_STRING_OBJECT(gtk_list_item_get_item(item));
    gtk_label_set_text(GTK_LABEL(gtk_list_item_get_child(item)), s ? gtk_string_object_get_string(s) : "");
}

void on_selection_changed(GtkSelectionModel *sel, guint position, guint n, gpointer h)
{
    if (quiet()) return;
    Obj *o = get((HWND)GPOINTER_TO_UINT(h), K_LISTBOX);
    if (!o || !o->ext) return;
    /* the row the user chose: the selected one of the rows that changed;
       in a multiple-selection list also one the user just deselected */
    Listbox *lb = view_of(static_cast<ListboxModel *>(o->ext));
    if (lb->multi && n == 1) {
        fire_int(o, S_ITEM_SELECT, (int)position);
        return;
    }
    for (guint i = position; i < position + n; i++) {
        if (gtk_selection_model_is_selected(sel, i)) {
            fire_int(o, S_ITEM_SELECT, (int)i);
            return;
        }
    }
}

/* The rows are all of one height: a row's place is its share of the
   whole, once the view is laid out with every row. */
void apply_top(Listbox *lb)
{
    if (lb->pending_top < 0 || !lb->vadj || lb->laid_rows != lb->told) return;
    double upper = gtk_adjustment_get_upper(lb->vadj);
    if ((size_t)lb->pending_top >= lb->told) lb->pending_top = -1;
    if (upper <= 0 || lb->pending_top < 0) return;
    /* within the range: a place past the last row is none the view knows */
    double most = upper - gtk_adjustment_get_page_size(lb->vadj);
    double y = upper * (double)lb->pending_top / (double)lb->told;
    gtk_adjustment_set_value(lb->vadj, y < most ? y : most > 0 ? most : 0);
    lb->pending_top = -1;
}

gboolean apply_top_later(gpointer h)
{
    Obj *o = get((HWND)GPOINTER_TO_UINT(h), K_LISTBOX);
    if (o && o->ext) apply_top(view_of(static_cast<ListboxModel *>(o->ext)));
    return G_SOURCE_REMOVE;
}

/* The view sets its scroll range when it lays out; the position is ours
   once it has done so (set inside, the view would put its own back). */
void on_laid_out(GtkAdjustment *, gpointer p)
{
    Listbox *lb = static_cast<Listbox *>(p);
    lb->laid_rows = lb->told;
    if (lb->pending_top >= 0) g_idle_add(apply_top_later, GUINT_TO_POINTER(lb->handle));
}

/* The context event: the row's text (also as its data), at a point of
   the view; "" off the rows. */
void fire_row_context(Listbox *lb, long pos, double x, double y)
{
    Obj *o = get(lb->handle, K_LISTBOX);
    if (!o || !has_conn(o, S_CONTAINER_CONTEXT)) return;
    char *text = pos >= 0 && (size_t)pos < lb->told && (size_t)pos < lb->rows.size() ? g_strdup(lb->rows[pos]) : nullptr;
    int sx, sy;
    screen_point(lb->view, x, y, &sx, &sy);
    fire_context(o, text, sx, sy, text);
    g_free(text);
}

/* A right click: the row under the pointer; then, as a click would, the
   row is selected (in a multiple-selection list alone, unless it is
   selected already) and the focus goes to the list. */
void on_right_press(GtkGestureClick *g, int, double x, double y, gpointer h)
{
    Obj *o = get((HWND)GPOINTER_TO_UINT(h), K_LISTBOX);
    if (quiet() || !o || !o->ext) return;
    Listbox *lb = view_of(static_cast<ListboxModel *>(o->ext));
    GtkWidget *view = gtk_event_controller_get_widget(GTK_EVENT_CONTROLLER(g));
    long pos = list_row_at(view, x, y);
    fire_row_context(lb, pos, x, y);
    /* the handler may have destroyed the list box */
    o = get((HWND)GPOINTER_TO_UINT(h), K_LISTBOX);
    if (!o || !o->ext || pos < 0) return;
    lb = view_of(static_cast<ListboxModel *>(o->ext));
    if ((size_t)pos >= lb->told) return;
    gtk_widget_grab_focus(lb->view);
    if (!gtk_selection_model_is_selected(lb->selection, (guint)pos))
        gtk_selection_model_select_item(lb->selection, (guint)pos, TRUE);
}

/* Shift+F10 or the Menu key: the focused row, at its left end. */
gboolean on_menu_key(GtkWidget *view, GVariant *, gpointer h)
{
    Obj *o = get((HWND)GPOINTER_TO_UINT(h), K_LISTBOX);
    if (quiet() || !o || !o->ext || !has_conn(o, S_CONTAINER_CONTEXT)) return FALSE;
    double x, y;
    long pos = list_focus_row(view, &x, &y);
    fire_row_context(view_of(static_cast<ListboxModel *>(o->ext)), pos, x, y);
    return TRUE;
}

void free_listbox(void *p)
{
    Listbox *lb = view_of(static_cast<ListboxModel *>(p));
    if (lb->telling) g_source_remove(lb->telling);
    /* the view, if it is still there, hears that the rows are gone */
    size_t n = lb->told;
    reinterpret_cast<VantelRows *>(lb->model)->lb = nullptr;
    {
        Quiet q;
        changed(lb, 0, n, 0);
    }
    g_signal_handlers_disconnect_by_func(lb->selection, (gpointer)on_selection_changed,
                                         GUINT_TO_POINTER(lb->handle));
    if (lb->vadj) {
        g_signal_handlers_disconnect_by_func(lb->vadj, (gpointer)on_laid_out, lb);
        g_object_unref(lb->vadj);
    }
    g_object_unref(lb->selection);
    g_object_unref(lb->model);
    delete lb;
}

/* List boxes take their rows' height from GTK 3's: 23 pixels for the
   default font (rows of a taller font grow), with little room beside the
   text. */
void ensure_style()
{
    static bool done = false;
    if (done) return;
    done = true;
    GtkCssProvider *css = gtk_css_provider_new();
    gtk_css_provider_load_from_data(css, "listview.vantel-listbox > row { min-height: 23px; padding: 0 4px; }", -1);
    gtk_style_context_add_provider_for_display(gdk_display_get_default(), GTK_STYLE_PROVIDER(css),
                                               GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(css);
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
    VantelRows *rows = reinterpret_cast<VantelRows *>(g_object_new(vantel_rows_get_type(), nullptr));
    rows->lb = lb;
    lb->model = G_LIST_MODEL(rows);
    if (lb->multi) {
        lb->selection = GTK_SELECTION_MODEL(gtk_multi_selection_new(G_LIST_MODEL(g_object_ref(rows))));
    } else {
        GtkSingleSelection *single = gtk_single_selection_new(G_LIST_MODEL(g_object_ref(rows)));
        gtk_single_selection_set_autoselect(single, FALSE);
        gtk_single_selection_set_can_unselect(single, TRUE);
        lb->selection = GTK_SELECTION_MODEL(single);
    }
    GtkListItemFactory *factory = gtk_signal_list_item_factory_new();
    g_signal_connect(factory, "setup", G_CALLBACK(on_setup), nullptr);
    g_signal_connect(factory, "bind", G_CALLBACK(on_bind), nullptr);
    /* the view takes a reference of its own on the selection */
    lb->view = gtk_list_view_new(GTK_SELECTION_MODEL(g_object_ref(lb->selection)), factory);
    ensure_style();
    gtk_widget_add_css_class(lb->view, "vantel-listbox");
    GtkWidget *scroller = gtk_scrolled_window_new();
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroller), GTK_POLICY_AUTOMATIC, GTK_POLICY_AUTOMATIC);
    gtk_scrolled_window_set_has_frame(GTK_SCROLLED_WINDOW(scroller), TRUE);
    gtk_scrolled_window_set_child(GTK_SCROLLED_WINDOW(scroller), lb->view);
    HWND h = add(K_LISTBOX, scroller, lb->view, static_cast<ListboxModel *>(lb), free_listbox);
    if (!h) return 0;
    get(h)->id = id;
    lb->handle = h;
    lb->pending_top = -1;
    lb->vadj = gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(lb->view));
    if (lb->vadj) {
        g_object_ref(lb->vadj);
        g_signal_connect(lb->vadj, "changed", G_CALLBACK(on_laid_out), lb);
    }
    g_signal_connect(lb->selection, "selection-changed", G_CALLBACK(on_selection_changed), GUINT_TO_POINTER(h));
    add_context_input(lb->view, on_right_press, on_menu_key, GUINT_TO_POINTER(h));
    return h;
}

/* ---- the peer hooks ------------------------------------------------------ */

/* Rows told of at once, where the view has rows after them; at the end,
   once the loop turns (all the rows appended until then in one go). */
void dwi::backend_listbox_rows_inserted(ListboxModel *l, size_t first, size_t n)
{
    Listbox *lb = view_of(l);
    if (!lb) return;
    if (first < lb->told) changed(lb, first, 0, n);
    if (!lb->telling && lb->rows.size() > lb->told)
        lb->telling = g_idle_add_full(G_PRIORITY_HIGH_IDLE, tell_later, lb, nullptr);
}

void dwi::backend_listbox_rows_deleted(ListboxModel *l, size_t first, size_t n)
{
    Listbox *lb = view_of(l);
    if (!lb) return;
    if (first < lb->told) changed(lb, first, std::min(n, lb->told - first), 0);
}

/* A GListModel tells a new text as a row replaced, which the selection
   forgets: the row keeps its selection. */
void dwi::backend_listbox_row_changed(ListboxModel *l, size_t row)
{
    Listbox *lb = view_of(l);
    if (!lb) return;
    if (row >= lb->told) return;
    bool selected = gtk_selection_model_is_selected(lb->selection, (guint)row);
    changed(lb, row, 1, 1);
    if (selected) gtk_selection_model_select_item(lb->selection, (guint)row, FALSE);
}

void dwi::backend_listbox_rows_reset(ListboxModel *l)
{
    Listbox *lb = view_of(l);
    if (!lb) return;
    if (lb->telling) g_source_remove(lb->telling);
    lb->telling = 0;
    changed(lb, 0, lb->told, 0);
}

void dwi::backend_listbox_select(ListboxModel *l, size_t row, bool on)
{
    Listbox *lb = view_of(l);
    if (!lb) return;
    tell(lb);
    if (on) gtk_selection_model_select_item(lb->selection, (guint)row, !lb->multi);
    else gtk_selection_model_unselect_item(lb->selection, (guint)row);
}

bool dwi::backend_listbox_next_selected(ListboxModel *l, long after, size_t *row)
{
    Listbox *lb = view_of(l);
    if (!lb) return false;
    tell(lb);
    if (after >= (long)G_MAXUINT) return false;
    GtkBitset *set = gtk_selection_model_get_selection(lb->selection);
    GtkBitsetIter it;
    guint value = 0;
    bool found = gtk_bitset_iter_init_at(&it, set, (guint)(after + 1), &value);
    gtk_bitset_unref(set);
    if (found) *row = value;
    return found;
}

void dwi::backend_listbox_set_top(ListboxModel *l, size_t row)
{
    Listbox *lb = view_of(l);
    if (!lb) return;
    tell(lb);
    lb->pending_top = (long)row;
    if (lb->laid_rows == lb->told) apply_top(lb);
}
