/*
 * controls.cpp - push buttons, check boxes, radio buttons, entry fields,
 * static and status texts, percent bars, combo boxes, spin buttons,
 * sliders, scroll bars, calendars and split bars on GTK 4.  The value
 * controls' ranges, the combo boxes' items, the dates and the split bars'
 * shares are the generic half's models (generic/controls.cpp); here are
 * their views.
 *
 * "clicked" reports what the user did; changes a program makes through the
 * set calls raise none.  A GTK 4 check box is no button: its "toggled"
 * stands for the click.  Radio buttons are check buttons in a group; a
 * radio button put into a box joins the group of the radio buttons already
 * in it (as on GTK 3), and only the one chosen reports the click.  As on
 * GTK 3, a radio button alone is chosen, and one that joins a group
 * leaves the group's choice as it was (the first one packed).
 */
#include "internal.h"

#ifdef GDK_WINDOWING_WAYLAND
#include <gdk/wayland/gdkwayland.h>
#endif

#include <cmath>
#include <cstdlib>

using namespace dwi;

namespace {

void on_clicked(GtkButton *button, gpointer)
{
    if (quiet()) return;
    if (Obj *o = obj_of(GTK_WIDGET(button))) fire(o, S_CLICKED);
}

const char GROUPED_KEY[] = "vantel-grouped";   /* a radio button with mates */

void on_toggled(GtkCheckButton *button, gpointer)
{
    if (quiet()) return;
    Obj *o = obj_of(GTK_WIDGET(button));
    if (!o) return;
    if (o->kind == K_RADIOBUTTON && !gtk_check_button_get_active(button)) {
        /* one that loses a group's choice does not report; one alone is a
           check button to GTK 4, but stays chosen as on GTK 3 (a click on
           it is still a click) */
        if (g_object_get_data(G_OBJECT(button), GROUPED_KEY)) return;
        Quiet q;
        gtk_check_button_set_active(button, TRUE);
    }
    if (!quiet()) fire(o, S_CLICKED);
}

/* Every creation ends here: registers the control with its id. */
HWND make(Kind kind, unsigned long id, GtkWidget *widget, GtkWidget *inner = nullptr)
{
    HWND h = add(kind, widget, inner);
    if (Obj *o = get(h)) o->id = id;
    return h;
}

GtkCheckButton *radio_in(GtkWidget *child)
{
    Obj *o = obj_of(child);
    if (!o || o->kind != K_RADIOBUTTON || widget_of(o) != child) return nullptr;
    return GTK_CHECK_BUTTON(child);
}

/* A radio button put into a box joins the group of the radio buttons
   already there; one put where there are none stands alone. */
void on_radio_parent(GObject *radio, GParamSpec *, gpointer)
{
    GtkWidget *self = GTK_WIDGET(radio);
    GtkWidget *box = gtk_widget_get_parent(self);
    if (!box) return;
    GtkCheckButton *mate = nullptr;
    for (GtkWidget *c = gtk_widget_get_first_child(box); c; c = gtk_widget_get_next_sibling(c))
        if (c != self && radio_in(c)) mate = GTK_CHECK_BUTTON(c);
    Quiet q;
    /* as on GTK 3: a radio button alone is chosen; one that joins a group
       leaves the group's choice as it was */
    gtk_check_button_set_group(GTK_CHECK_BUTTON(self), mate);
    g_object_set_data(G_OBJECT(self), GROUPED_KEY, mate ? GINT_TO_POINTER(1) : nullptr);
    if (mate) g_object_set_data(G_OBJECT(mate), GROUPED_KEY, GINT_TO_POINTER(1));
    gtk_check_button_set_active(GTK_CHECK_BUTTON(self), mate == nullptr);
}

Obj *toggle_obj(HWND handle)
{
    Obj *o = ready() ? get(handle) : nullptr;
    if (!o || (o->kind != K_CHECKBOX && o->kind != K_RADIOBUTTON)) return nullptr;
    return GTK_IS_CHECK_BUTTON(widget_of(o)) ? o : nullptr;
}

HWND label_new(Kind kind, const char *text, unsigned long id)
{
    if (!ready()) return 0;
    utf8 valid(text);
    bool marked = false;
    std::string gtk_form = kind == K_TEXT ? text_mnemonic_of(valid.c_str(), &marked) : std::string();
    /* "~" marks the mnemonic as in buttons: it focuses the linked control */
    GtkWidget *label = marked ? gtk_label_new_with_mnemonic(gtk_form.c_str()) : gtk_label_new(valid.c_str());
    gtk_label_set_xalign(GTK_LABEL(label), 0.0f);
    gtk_label_set_yalign(GTK_LABEL(label), 0.0f);
    if (kind != K_STATUSTEXT) return make(kind, id, label);
    /* the status line is a status bar to assistive technology */
    GtkWidget *frame = GTK_WIDGET(g_object_new(GTK_TYPE_FRAME, "accessible-role", GTK_ACCESSIBLE_ROLE_STATUS, nullptr));
    gtk_frame_set_child(GTK_FRAME(frame), label);
    return make(kind, id, frame, label);
}

HWND entry_new(const char *text, unsigned long id, bool password)
{
    if (!ready()) return 0;
    GtkWidget *e = gtk_entry_new();
    gtk_editable_set_text(GTK_EDITABLE(e), utf8(text).c_str());
    if (password) gtk_entry_set_visibility(GTK_ENTRY(e), FALSE);
    return make(K_ENTRYFIELD, id, e);
}

}  // namespace

HWND dw_button_new(const char *text, unsigned long id)
{
    DW_ON_GUI(dw_button_new, text, id);
    if (!ready()) return 0;
    GtkWidget *b = gtk_button_new_with_mnemonic(mnemonic_of(utf8(text).c_str()).c_str());
    g_signal_connect(b, "clicked", G_CALLBACK(on_clicked), nullptr);
    return make(K_BUTTON, id, b);
}

HWND dw_checkbox_new(const char *text, unsigned long id)
{
    DW_ON_GUI(dw_checkbox_new, text, id);
    if (!ready()) return 0;
    GtkWidget *b = gtk_check_button_new_with_mnemonic(mnemonic_of(utf8(text).c_str()).c_str());
    g_signal_connect(b, "toggled", G_CALLBACK(on_toggled), nullptr);
    return make(K_CHECKBOX, id, b);
}

int dw_checkbox_get(HWND handle)
{
    DW_ON_GUI(dw_checkbox_get, handle);
    Obj *o = toggle_obj(handle);
    return o ? gtk_check_button_get_active(GTK_CHECK_BUTTON(widget_of(o))) != 0 : 0;
}

void dw_checkbox_set(HWND handle, int value)
{
    DW_ON_GUI(dw_checkbox_set, handle, value);
    Obj *o = toggle_obj(handle);
    if (!o) return;
    GtkCheckButton *b = GTK_CHECK_BUTTON(widget_of(o));
    /* as on GTK 3: the chosen radio button stays chosen; choosing another
       one of its group takes the choice */
    if (o->kind == K_RADIOBUTTON && !value) return;
    Quiet q;
    gtk_check_button_set_active(b, value != 0);
}

HWND dw_radiobutton_new(const char *text, unsigned long id)
{
    DW_ON_GUI(dw_radiobutton_new, text, id);
    if (!ready()) return 0;
    GtkWidget *b = gtk_check_button_new_with_mnemonic(mnemonic_of(utf8(text).c_str()).c_str());
    g_signal_connect(b, "toggled", G_CALLBACK(on_toggled), nullptr);
    g_signal_connect(b, "notify::parent", G_CALLBACK(on_radio_parent), nullptr);
    {
        Quiet q;
        gtk_check_button_set_active(GTK_CHECK_BUTTON(b), TRUE);   /* alone: chosen */
    }
    return make(K_RADIOBUTTON, id, b);
}

HWND dw_entryfield_new(const char *text, unsigned long id)
{
    DW_ON_GUI(dw_entryfield_new, text, id);
    return entry_new(text, id, false);
}

HWND dw_entryfield_password_new(const char *text, unsigned long id)
{
    DW_ON_GUI(dw_entryfield_password_new, text, id);
    return entry_new(text, id, true);
}

void dw_entryfield_set_limit(HWND handle, unsigned long limit)
{
    DW_ON_GUI(dw_entryfield_set_limit, handle, limit);
    Obj *o = ready() ? get(handle, K_ENTRYFIELD) : nullptr;
    if (!o || !GTK_IS_ENTRY(inner_of(o))) return;
    /* GTK keeps at most 65535 characters in an entry; 0 is no limit */
    gtk_entry_set_max_length(GTK_ENTRY(inner_of(o)), limit > 65535 ? 65535 : (gint)limit);
}

HWND dw_text_new(const char *text, unsigned long id)
{
    DW_ON_GUI(dw_text_new, text, id);
    return label_new(K_TEXT, text, id);
}

HWND dw_status_text_new(const char *text, unsigned long id)
{
    DW_ON_GUI(dw_status_text_new, text, id);
    return label_new(K_STATUSTEXT, text, id);
}

HWND dw_percent_new(unsigned long id)
{
    DW_ON_GUI(dw_percent_new, id);
    if (!ready()) return 0;
    return make(K_PERCENT, id, gtk_progress_bar_new());
}

void dwi::backend_percent_show(Obj *o, int position)
{
    if (!GTK_IS_PROGRESS_BAR(inner_of(o))) return;
    if (position == -1) {   /* indeterminate: one step per call here (the GTK 3 half pulses by itself) */
        gtk_progress_bar_pulse(GTK_PROGRESS_BAR(inner_of(o)));
        return;
    }
    gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(inner_of(o)), position / 100.0);
}

/* ---- combo boxes -------------------------------------------------------- */

namespace {

GtkComboBox *combo_box(Obj *o) { return GTK_IS_COMBO_BOX_TEXT(widget_of(o)) ? GTK_COMBO_BOX(widget_of(o)) : nullptr; }

GtkListStore *combo_store(Obj *o)
{
    GtkComboBox *c = combo_box(o);
    GtkTreeModel *m = c ? gtk_combo_box_get_model(c) : nullptr;
    return m && GTK_IS_LIST_STORE(m) ? GTK_LIST_STORE(m) : nullptr;
}

bool combo_iter(Obj *o, int index, GtkTreeIter *it)
{
    GtkListStore *s = combo_store(o);
    return s && gtk_tree_model_iter_nth_child(GTK_TREE_MODEL(s), it, nullptr, index);
}

void on_combo_changed(GtkComboBox *combo, gpointer)
{
    if (quiet()) return;
    int index = gtk_combo_box_get_active(combo);
    if (index < 0) return;     /* typing into the entry */
    if (Obj *o = obj_of(GTK_WIDGET(combo))) fire_int(o, S_ITEM_SELECT, index);
}

/* The combo box's list is a popover that takes the focus while it is up.
   On Wayland it is a pop-up of the window, which keeps the keyboard (as
   GTK 3's list there): the focus coming back from it is no new set-focus.
   On X11 GTK 3's list was a window of its own, and the focus coming back
   is one, as it is here. */
const char RETURNING_KEY[] = "vantel-from-popup";

bool on_wayland()
{
#ifdef GDK_WINDOWING_WAYLAND
    return GDK_IS_WAYLAND_DISPLAY(gdk_display_get_default());
#else
    return false;
#endif
}

void on_popup_shown(GObject *combo, GParamSpec *, gpointer entry)
{
    gboolean shown = FALSE;
    g_object_get(combo, "popup-shown", &shown, NULL);
    if (shown || !on_wayland()) return;
    /* the focus comes back as the popover goes; once that is over, a
       focus that did not come back leaves nothing behind */
    g_object_set_data(G_OBJECT(entry), RETURNING_KEY, GINT_TO_POINTER(1));
    g_idle_add_full(G_PRIORITY_LOW, [](gpointer e) -> gboolean {
        g_object_set_data(G_OBJECT(e), RETURNING_KEY, nullptr);
        return G_SOURCE_REMOVE;
    }, g_object_ref(entry), g_object_unref);
}

void on_combo_focus(GtkEventControllerFocus *f, gpointer)
{
    GtkWidget *w = gtk_event_controller_get_widget(GTK_EVENT_CONTROLLER(f));
    if (g_object_get_data(G_OBJECT(w), RETURNING_KEY)) {
        g_object_set_data(G_OBJECT(w), RETURNING_KEY, nullptr);
        return;
    }
    if (Obj *o = obj_of(w)) fire(o, S_SET_FOCUS);
}

/* set-focus on a combo box is the combo box's own (above) */
bool combo_hook(Obj *o, int signal)
{
    if (o->kind != K_COMBOBOX || signal != S_SET_FOCUS || !GTK_IS_COMBO_BOX(widget_of(o)) || !inner_of(o))
        return false;
    GtkEventController *f = gtk_event_controller_focus_new();
    g_signal_connect(f, "enter", G_CALLBACK(on_combo_focus), nullptr);
    gtk_widget_add_controller(inner_of(o), f);
    g_signal_connect(widget_of(o), "notify::popup-shown", G_CALLBACK(on_popup_shown), inner_of(o));
    return true;
}

}  // namespace

HWND dw_combobox_new(const char *text, unsigned long id)
{
    DW_ON_GUI(dw_combobox_new, text, id);
    if (!ready()) return 0;
    static bool hooked = false;
    if (!hooked) {
        add_signal_hook(combo_hook);
        hooked = true;
    }
    GtkWidget *c = gtk_combo_box_text_new_with_entry();
    GtkWidget *entry = gtk_combo_box_get_child(GTK_COMBO_BOX(c));
    if (GTK_IS_EDITABLE(entry)) gtk_editable_set_text(GTK_EDITABLE(entry), utf8(text).c_str());
    g_signal_connect(c, "changed", G_CALLBACK(on_combo_changed), nullptr);
    HWND h = make(K_COMBOBOX, id, c, entry);
    combo_attach(get(h));
    return h;
}

void dwi::backend_combo_insert(Obj *o, int index, const char *text)
{
    if (GtkComboBox *c = combo_box(o)) gtk_combo_box_text_insert_text(GTK_COMBO_BOX_TEXT(c), index, text);
}

void dwi::backend_combo_change(Obj *o, int index, const char *text)
{
    GtkTreeIter it;
    if (combo_iter(o, index, &it))
        gtk_list_store_set(combo_store(o), &it, gtk_combo_box_get_entry_text_column(combo_box(o)), text, -1);
}

void dwi::backend_combo_delete(Obj *o, int index)
{
    GtkTreeIter it;
    if (combo_iter(o, index, &it)) gtk_list_store_remove(combo_store(o), &it);
}

void dwi::backend_combo_clear(Obj *o)
{
    if (GtkListStore *s = combo_store(o)) gtk_list_store_clear(s);
}

void dwi::backend_combo_choose(Obj *o, int index)
{
    if (GtkComboBox *c = combo_box(o)) gtk_combo_box_set_active(c, index);
}

int dwi::backend_combo_chosen(Obj *o)
{
    GtkComboBox *c = combo_box(o);
    return c ? gtk_combo_box_get_active(c) : -1;
}

/* ---- spin buttons, sliders, scroll bars ----------------------------------
   GTK 4's scroll bar is no GtkRange: every value control's adjustment is
   watched itself, and a value the user sets goes to the model. */

namespace {

const char OWNER_KEY[] = "vantel-owner";

GtkAdjustment *adjustment_of(Obj *o)
{
    GtkWidget *w = widget_of(o);
    if (GTK_IS_SPIN_BUTTON(w)) return gtk_spin_button_get_adjustment(GTK_SPIN_BUTTON(w));
    if (GTK_IS_SCROLLBAR(w)) return gtk_scrollbar_get_adjustment(GTK_SCROLLBAR(w));
    if (GTK_IS_RANGE(w)) return gtk_range_get_adjustment(GTK_RANGE(w));
    return nullptr;
}

void on_value_changed(GtkAdjustment *adj, gpointer)
{
    GtkWidget *w = GTK_WIDGET(g_object_get_data(G_OBJECT(adj), OWNER_KEY));
    if (Obj *o = w ? obj_of(w) : nullptr) range_user_set(o, lround(gtk_adjustment_get_value(adj)));
}

HWND range_make(Kind kind, unsigned long id, GtkWidget *widget, long lower, long top, long value, long page)
{
    HWND h = make(kind, id, widget);
    Obj *o = get(h);
    Range *r = o ? range_attach(o, lower, top, value, page) : nullptr;
    GtkAdjustment *adj = o ? adjustment_of(o) : nullptr;
    if (!r || !adj) return h;
    backend_range_show(o, *r);
    g_object_set_data(G_OBJECT(adj), OWNER_KEY, widget);
    g_signal_connect(adj, "value-changed", G_CALLBACK(on_value_changed), nullptr);
    return h;
}

}  // namespace

HWND dw_spinbutton_new(const char *text, unsigned long id)
{
    DW_ON_GUI(dw_spinbutton_new, text, id);
    if (!ready()) return 0;
    GtkWidget *s = gtk_spin_button_new(gtk_adjustment_new(0, -65536, 65536, 1, 10, 0), 1, 0);
    gtk_spin_button_set_numeric(GTK_SPIN_BUTTON(s), TRUE);
    return range_make(K_SPINBUTTON, id, s, -65536, 65536, strtol(text ? text : "", nullptr, 10), 0);
}

HWND dw_slider_new(int vertical, int increments, unsigned long id)
{
    DW_ON_GUI(dw_slider_new, vertical, increments, id);
    if (!ready()) return 0;
    /* positions 0 .. increments - 1 */
    GtkWidget *s = gtk_scale_new(vertical ? GTK_ORIENTATION_VERTICAL : GTK_ORIENTATION_HORIZONTAL, nullptr);
    gtk_scale_set_draw_value(GTK_SCALE(s), FALSE);
    gtk_scale_set_digits(GTK_SCALE(s), 0);
    gtk_range_set_round_digits(GTK_RANGE(s), 0);
    gtk_widget_set_focusable(s, TRUE);
    if (vertical) gtk_range_set_inverted(GTK_RANGE(s), TRUE);
    return range_make(K_SLIDER, id, s, 0, increments > 1 ? increments - 1 : 0, 0, 1);
}

HWND dw_scrollbar_new(int vertical, unsigned long id)
{
    DW_ON_GUI(dw_scrollbar_new, vertical, id);
    if (!ready()) return 0;
    GtkWidget *s = gtk_scrollbar_new(vertical ? GTK_ORIENTATION_VERTICAL : GTK_ORIENTATION_HORIZONTAL,
                                     gtk_adjustment_new(0, 0, 100, 1, 1, 1));
    return range_make(K_SCROLLBAR, id, s, 0, 99, 0, 1);
}

void dwi::backend_range_show(Obj *o, const Range &r)
{
    GtkAdjustment *adj = adjustment_of(o);
    if (!adj) return;
    Quiet q;
    /* a scroll bar's page is what it shows; a spin button pages by ten */
    double page_step = o->kind == K_SPINBUTTON ? 10 : r.page > 0 ? (double)r.page : 1;
    gtk_adjustment_configure(adj, (double)r.value, (double)r.lower, (double)(r.top + r.page), 1, page_step,
                             (double)r.page);
}

void dwi::backend_range_commit(Obj *o)
{
    if (GTK_IS_SPIN_BUTTON(widget_of(o))) gtk_spin_button_update(GTK_SPIN_BUTTON(widget_of(o)));
}

/* ---- calendars ----------------------------------------------------------- */

HWND dw_calendar_new(unsigned long id)
{
    DW_ON_GUI(dw_calendar_new, id);
    if (!ready()) return 0;
    return make(K_CALENDAR, id, gtk_calendar_new());
}

void dwi::backend_calendar_show(Obj *o, unsigned year, unsigned month, unsigned day)
{
    if (!GTK_IS_CALENDAR(widget_of(o))) return;
    GDateTime *when = g_date_time_new_local((gint)year, (gint)month, (gint)day, 12, 0, 0);
    if (!when) return;
    gtk_calendar_select_day(GTK_CALENDAR(widget_of(o)), when);
    g_date_time_unref(when);
}

bool dwi::backend_calendar_read(Obj *o, unsigned *year, unsigned *month, unsigned *day)
{
    if (!GTK_IS_CALENDAR(widget_of(o))) return false;
    GDateTime *when = gtk_calendar_get_date(GTK_CALENDAR(widget_of(o)));
    if (!when) return false;
    *year = (unsigned)g_date_time_get_year(when);
    *month = (unsigned)g_date_time_get_month(when);
    *day = (unsigned)g_date_time_get_day_of_month(when);
    g_date_time_unref(when);
    return true;
}

/* ---- split bars ------------------------------------------------------------
   A GtkPaned: the bar is placed for the model's share whenever the space it
   divides changes (the pane's max-position), and a drag sets the share. */

namespace {

Obj *split_part(HWND h)
{
    Obj *o = ready() ? widget_obj(h) : nullptr;
    if (!o || o->kind == K_TOPLEVEL || o->kind == K_MENU || o->kind == K_MENUBAR || o->kind == K_MENUITEM) return nullptr;
    return gtk_widget_get_parent(widget_of(o)) ? nullptr : o;
}

int max_position(GtkWidget *paned)
{
    int max = 0;
    g_object_get(paned, "max-position", &max, NULL);
    return max;
}

void apply_percent(GtkWidget *paned, Split *s, int max)
{
    s->applying = true;
    gtk_paned_set_position(GTK_PANED(paned), split_position(s, max));
    s->applying = false;
}

void on_split_room(GObject *paned, GParamSpec *, gpointer)
{
    Split *s = split_of(obj_of(GTK_WIDGET(paned)));
    int max = max_position(GTK_WIDGET(paned));
    if (s && max > 0 && max != s->view_max) apply_percent(GTK_WIDGET(paned), s, max);
}

void on_split_moved(GObject *paned, GParamSpec *, gpointer)
{
    if (Split *s = split_of(obj_of(GTK_WIDGET(paned))))
        split_dragged(s, gtk_paned_get_position(GTK_PANED(paned)), max_position(GTK_WIDGET(paned)));
}

}  // namespace

HWND dw_splitbar_new(int type, HWND topleft, HWND bottomright, unsigned long id)
{
    DW_ON_GUI(dw_splitbar_new, type, topleft, bottomright, id);
    if (!ready()) return 0;
    Obj *a = topleft ? split_part(topleft) : nullptr;
    Obj *b = bottomright ? split_part(bottomright) : nullptr;
    if ((topleft && !a) || (bottomright && !b) || (a && a == b)) return 0;
    GtkWidget *paned = gtk_paned_new(type ? GTK_ORIENTATION_VERTICAL : GTK_ORIENTATION_HORIZONTAL);
    if (a) gtk_paned_set_start_child(GTK_PANED(paned), widget_of(a));
    if (b) gtk_paned_set_end_child(GTK_PANED(paned), widget_of(b));
    HWND h = make(K_SPLITBAR, id, paned);
    split_attach(get(h));
    g_signal_connect(paned, "notify::max-position", G_CALLBACK(on_split_room), nullptr);
    g_signal_connect(paned, "notify::position", G_CALLBACK(on_split_moved), nullptr);
    return h;
}

void dwi::backend_split_show(Obj *o, Split *s)
{
    int max = max_position(widget_of(o));
    if (max > 0) apply_percent(widget_of(o), s, max);
}
