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
 * Every dw_listbox_ call also works on a combo box: it goes to the combo
 * box's items (generic/controls.cpp).  GTK 4.8's list view scrolls no row to the
 * top: dw_listbox_set_top sets the scroll position from the rows' common
 * height, once the view is laid out with all the rows.
 */
#include "internal.h"
#include "../generic/rowtexts.h"

#include <algorithm>
#include <cstring>

using namespace dwi;

namespace {

struct Listbox {
    RowTexts rows;
    HWND handle;
    GListModel *model;            /* VantelRows over rows */
    GtkSelectionModel *selection;
    GtkWidget *view;
    GtkAdjustment *vadj;          /* the view's, once it has one (held) */
    size_t laid_rows;             /* the rows the view was last laid out with */
    size_t told;                  /* the rows the view was told of: the first ones */
    guint telling;                /* the idle source that tells the rest, or 0 */
    long pending_top;             /* row to put at the top once laid out, -1 none */
    bool multi;
};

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
    Listbox *lb = static_cast<Listbox *>(o->ext);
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
    if (o && o->ext) apply_top(static_cast<Listbox *>(o->ext));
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
    Listbox *lb = static_cast<Listbox *>(o->ext);
    GtkWidget *view = gtk_event_controller_get_widget(GTK_EVENT_CONTROLLER(g));
    long pos = list_row_at(view, x, y);
    fire_row_context(lb, pos, x, y);
    /* the handler may have destroyed the list box */
    o = get((HWND)GPOINTER_TO_UINT(h), K_LISTBOX);
    if (!o || !o->ext || pos < 0) return;
    lb = static_cast<Listbox *>(o->ext);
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
    fire_row_context(static_cast<Listbox *>(o->ext), pos, x, y);
    return TRUE;
}

/* A list box raises "item-select" and "item-context". */
bool listbox_signal_hook(Obj *o, int signal)
{
    return o->kind == K_LISTBOX && (signal == S_ITEM_SELECT || signal == S_CONTAINER_CONTEXT);
}

void free_listbox(void *p)
{
    Listbox *lb = static_cast<Listbox *>(p);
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

/* A combo box: the list box calls go to its items (generic/controls.cpp). */
Obj *combo_obj(HWND handle) { return ready() ? get(handle, K_COMBOBOX) : nullptr; }

Listbox *listbox_of(HWND handle)
{
    Obj *o = ready() ? get(handle, K_LISTBOX) : nullptr;
    return o ? static_cast<Listbox *>(o->ext) : nullptr;
}

/* A list box whose view knows every row, for a call that needs the view. */
Listbox *told_listbox(HWND handle)
{
    Listbox *lb = listbox_of(handle);
    if (lb) tell(lb);
    return lb;
}

bool valid_row(Listbox *lb, long index) { return index >= 0 && (size_t)index < lb->rows.size(); }

void copy_text(char *buffer, unsigned int length, const char *s, size_t size)
{
    size_t n = std::min(size, (size_t)length - 1);
    if (n < size)
        while (n > 0 && ((unsigned char)s[n] & 0xC0) == 0x80) --n;
    memcpy(buffer, s, n);
    buffer[n] = '\0';
}

}  // namespace

HWND dw_listbox_new(unsigned long id, int multi)
{
    DW_ON_GUI(dw_listbox_new, id, multi);
    if (!ready()) return 0;
    static bool hooked = false;
    if (!hooked) {
        add_signal_hook(listbox_signal_hook);
        hooked = true;
    }
    Listbox *lb = new Listbox{};
    lb->multi = multi != 0;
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
    HWND h = add(K_LISTBOX, scroller, lb->view, lb, free_listbox);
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

void dw_listbox_append(HWND handle, const char *text)
{
    DW_ON_GUI(dw_listbox_append, handle, text);
    if (Obj *c = combo_obj(handle)) return combo_append(c, text);
    if (Listbox *lb = listbox_of(handle)) {
        lb->rows.push_back(text ? text : "");
        if (!lb->telling) lb->telling = g_idle_add_full(G_PRIORITY_HIGH_IDLE, tell_later, lb, nullptr);
    }
}

void dw_listbox_list_append(HWND handle, char **text, int count)
{
    DW_ON_GUI(dw_listbox_list_append, handle, text, count);
    if (Obj *c = combo_obj(handle)) return combo_list_append(c, text, count);
    if (count <= 0 || !text) return;
    if (Listbox *lb = listbox_of(handle)) {
        lb->rows.reserve((size_t)count, (size_t)count * 12);
        for (int i = 0; i < count; ++i) lb->rows.push_back(text[i] ? text[i] : "");
        tell(lb);
    }
}

void dw_listbox_insert(HWND handle, const char *text, int pos)
{
    DW_ON_GUI(dw_listbox_insert, handle, text, pos);
    if (Obj *c = combo_obj(handle)) return combo_insert(c, text, pos);
    if (Listbox *lb = told_listbox(handle)) {
        size_t at = pos < 0 || (size_t)pos > lb->rows.size() ? lb->rows.size() : (size_t)pos;
        lb->rows.insert(at, text ? text : "");
        Quiet q;
        changed(lb, at, 0, 1);
    }
}

void dw_listbox_delete(HWND handle, int index)
{
    DW_ON_GUI(dw_listbox_delete, handle, index);
    if (Obj *c = combo_obj(handle)) return combo_delete(c, index);
    Listbox *lb = told_listbox(handle);
    if (!lb || !valid_row(lb, index)) return;
    lb->rows.erase((size_t)index);
    Quiet q;
    changed(lb, (size_t)index, 1, 0);
}

void dw_listbox_clear(HWND handle)
{
    DW_ON_GUI(dw_listbox_clear, handle);
    if (Obj *c = combo_obj(handle)) return combo_clear(c);
    Listbox *lb = listbox_of(handle);
    if (!lb) return;
    if (lb->telling) g_source_remove(lb->telling);
    lb->telling = 0;
    size_t n = lb->told;
    lb->rows.clear();
    Quiet q;
    changed(lb, 0, n, 0);
}

int dw_listbox_count(HWND handle)
{
    DW_ON_GUI(dw_listbox_count, handle);
    if (Obj *c = combo_obj(handle)) return combo_count(c);
    Listbox *lb = listbox_of(handle);
    return lb ? (int)lb->rows.size() : 0;
}

void dw_listbox_get_text(HWND handle, unsigned int index, char *buffer, unsigned int length)
{
    DW_ON_GUI(dw_listbox_get_text, handle, index, buffer, length);
    if (!buffer || !length) return;
    buffer[0] = '\0';
    if (Obj *c = combo_obj(handle)) {
        if (char *t = index <= INT32_MAX ? combo_get_text(c, (int)index) : nullptr) {
            copy_text(buffer, length, t, strlen(t));
            dw_free(t);
        }
        return;
    }
    Listbox *lb = listbox_of(handle);
    if (!lb || index >= lb->rows.size()) return;
    copy_text(buffer, length, lb->rows[index], strlen(lb->rows[index]));
}

void dw_listbox_set_text(HWND handle, unsigned int index, const char *buffer)
{
    DW_ON_GUI(dw_listbox_set_text, handle, index, buffer);
    if (Obj *c = combo_obj(handle)) {
        if (index <= INT32_MAX) combo_set_text(c, (int)index, buffer);
        return;
    }
    Listbox *lb = told_listbox(handle);
    if (!lb || index >= lb->rows.size()) return;
    lb->rows.set(index, buffer ? buffer : "");
    /* a GListModel tells a new text as a row replaced, which the
       selection forgets: the row keeps its selection */
    Quiet q;
    bool selected = gtk_selection_model_is_selected(lb->selection, index);
    changed(lb, index, 1, 1);
    if (selected) gtk_selection_model_select_item(lb->selection, index, FALSE);
}

void dw_listbox_select(HWND handle, int index, int state)
{
    DW_ON_GUI(dw_listbox_select, handle, index, state);
    if (Obj *c = combo_obj(handle)) return combo_select(c, index, state);
    Listbox *lb = told_listbox(handle);
    if (!lb || !valid_row(lb, index)) return;
    Quiet q;
    if (state) gtk_selection_model_select_item(lb->selection, (guint)index, !lb->multi);
    else gtk_selection_model_unselect_item(lb->selection, (guint)index);
}

int dw_listbox_selected(HWND handle)
{
    DW_ON_GUI(dw_listbox_selected, handle);
    if (Obj *c = combo_obj(handle)) return combo_selected(c);
    return dw_listbox_selected_multi(handle, -1);
}

int dw_listbox_selected_multi(HWND handle, int where)
{
    DW_ON_GUI(dw_listbox_selected_multi, handle, where);
    Listbox *lb = told_listbox(handle);
    if (!lb || where < -1) return -1;
    GtkBitset *set = gtk_selection_model_get_selection(lb->selection);
    GtkBitsetIter it;
    guint value = 0;
    bool found = gtk_bitset_iter_init_at(&it, set, (guint)(where + 1), &value);
    gtk_bitset_unref(set);
    return found && value <= (guint)INT32_MAX ? (int)value : -1;
}

void dw_listbox_set_top(HWND handle, int top)
{
    DW_ON_GUI(dw_listbox_set_top, handle, top);
    Listbox *lb = told_listbox(handle);
    if (!lb || !valid_row(lb, top)) return;
    lb->pending_top = top;
    if (lb->laid_rows == lb->told) apply_top(lb);
}
