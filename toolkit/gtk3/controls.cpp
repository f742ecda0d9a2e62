/*
 * controls.cpp - push buttons, bitmap buttons, check boxes, radio buttons,
 * entry fields, combo boxes, static and status texts, spin buttons, sliders,
 * scroll bars, percent bars and calendars.
 *
 * Signals raised here report what the user did: "clicked" on buttons, check
 * boxes and radio buttons, "value_changed" (with the new value) on spin
 * buttons, sliders and scroll bars, "item-select" (with the index) on combo
 * boxes.  Changes a program makes itself through the set calls raise none,
 * so a callback may set a control's value without calling itself again.
 *
 * Radio buttons packed into the same box form one group: a radio button that
 * is put into a box joins the group of the radio buttons already in it.
 */
#include "internal.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

using namespace dwi;

namespace {


/* ---- signals ---------------------------------------------------------- */

void on_clicked(GtkButton *button, gpointer)
{
    // Set calls here hold a Quiet while they touch a widget. GTK emits the signal inside that same
    // call, so this test sees the Quiet and drops the report.
    if (quiet()) return;
    Obj *o = obj_of(GTK_WIDGET(button));
    // The creators connect handlers before make() registers the widget, so a widget without an
    // object has to be tolerated.
    if (!o) return;
    /* a click that moves a radio group's choice also "clicks" the button that
       loses it; only the chosen one reports */
    if (o->kind == K_RADIOBUTTON && !gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(button))) return;
    fire(o, S_CLICKED);
}

void on_value_changed(GtkWidget *w, gpointer)
{
    Obj *o = obj_of(w);
    if (!o) return;
    GtkAdjustment *adj = GTK_IS_SPIN_BUTTON(w) ? gtk_spin_button_get_adjustment(GTK_SPIN_BUTTON(w))
                                               : gtk_range_get_adjustment(GTK_RANGE(w));
    range_user_set(o, lround(gtk_adjustment_get_value(adj)));
}

void on_combo_changed(GtkComboBox *combo, gpointer)
{
    if (quiet()) return;
    // GTK gives -1 when no row is active. Editing the entry after a choice drops the active row,
    // which also emits "changed", so the index has to be tested before anything is fired.
    int index = gtk_combo_box_get_active(combo);
    if (index < 0) return;     /* typing into the entry */
    if (Obj *o = obj_of(GTK_WIDGET(combo))) fire_int(o, S_ITEM_SELECT, index);
}

/* The handlers above are connected when a control is made; a connection
   made with dw_signal_connect needs nothing more for these. */
bool controls_hook(Obj *o, int signal)
{
    switch (o->kind) {
    case K_BUTTON: case K_BITMAPBUTTON: case K_CHECKBOX: case K_RADIOBUTTON:
        return signal == S_CLICKED;
    case K_SPINBUTTON: case K_SLIDER: case K_SCROLLBAR:
        return signal == S_VALUE_CHANGED;
    case K_COMBOBOX:
        return signal == S_ITEM_SELECT;
    // Entry fields, texts, percent bars and calendars have no handler of their own here, so the
    // hook claims none of their signals.
    default:
        return false;
    }
}

// Called from make() for each control, but the static flag lets only the first call add the hook;
// otherwise it would be added again with every control.
void hook_once()
{
    static bool done = false;
    if (!done) {
        add_signal_hook(controls_hook);
        done = true;
    }
}

/* Every creation ends here: registers the control with its id. */
HWND make(Kind kind, unsigned long id, GtkWidget *widget, GtkWidget *inner = nullptr,
          void *ext = nullptr, void (*free_ext)(void *) = nullptr)
{
    hook_once();
    HWND h = add(kind, widget, inner, ext, free_ext);
    Obj *o = get(h);
    if (!o) {
        // Without an object nothing would own the widget, so it is disposed of here. Taking a
        // reference first keeps it valid through gtk_widget_destroy; the unref then lets it go.
        // The caller gets handle 0.
        g_object_ref_sink(widget);
        gtk_widget_destroy(widget);
        g_object_unref(widget);
        return 0;
    }
    o->id = id;
    // Shows inner widgets too, such as the label inside the frame of a status text.
    gtk_widget_show_all(widget);
    return h;
}

/* ---- radio groups ----------------------------------------------------- */

/* The radio button that a box child is, or null. */
GtkRadioButton *radio_in(GtkWidget *child)
{
    Obj *o = obj_of(child);
    // The child must be the object's own outer widget, not some part of a control. The GTK type
    // test keeps the cast below valid.
    if (!o || o->kind != K_RADIOBUTTON || widget_of(o) != child || !GTK_IS_RADIO_BUTTON(child)) return nullptr;
    return GTK_RADIO_BUTTON(child);
}

/* A radio button put into a box joins the group of the radio buttons
   already there; one put where there are none stands alone. */
void on_radio_parent_set(GtkWidget *radio, GtkWidget *, gpointer)
{
    GtkWidget *box = gtk_widget_get_parent(radio);
    // GTK emits "parent-set" on removal as well, with no parent left. A button taken out of a box
    // therefore keeps its group until it is put into another one.
    if (!box || gtk_widget_in_destruction(radio)) return;
    GtkRadioButton *self = GTK_RADIO_BUTTON(radio);
    GtkRadioButton *mate = nullptr;
    if (GTK_IS_CONTAINER(box)) {
        // Only direct children are looked at, so radio buttons in a nested box form a group of
        // their own. The list is a fresh copy that must be freed; its widgets are not owned.
        GList *kids = gtk_container_get_children(GTK_CONTAINER(box));
        for (GList *l = kids; l; l = l->next) {
            GtkRadioButton *r = radio_in(GTK_WIDGET(l->data));
            // The new button may already be in the list, hence the test against self. The last
            // match wins, but any would do, since those in one box share a group: with A and B
            // present, C finds B and joins both.
            if (r && r != self) mate = r;
        }
        g_list_free(kids);
    }
    // A radio button that stands alone is switched on, and joining a group switches it off through
    // a "clicked" emission. Without the Quiet, packing a box would look like user clicks.
    Quiet q;
    if (mate) {
        if (gtk_radio_button_get_group(self) != gtk_radio_button_get_group(mate))
            gtk_radio_button_join_group(self, mate);
    } else if (g_slist_length(gtk_radio_button_get_group(self)) > 1) {
        // Reached when a button grouped in its former box moves to one without radio buttons.
        // Joining null takes it out of the old group, so choosing it no longer switches off the
        // buttons left behind.
        gtk_radio_button_join_group(self, nullptr);
    }
}

/* ---- images ----------------------------------------------------------- */

/* A bitmap button shows the image; its text is the tooltip. */
HWND bitmapbutton(const char *text, unsigned long id, GdkPixbuf *pb)
{
    GtkWidget *b = gtk_button_new();
    if (pb) {
        gtk_button_set_image(GTK_BUTTON(b), gtk_image_new_from_pixbuf(pb));
        gtk_button_set_always_show_image(GTK_BUTTON(b), TRUE);
        g_object_unref(pb);
    }
    if (text && *text) gtk_widget_set_tooltip_text(b, utf8(text).c_str());
    set_default_name(b, text);   /* the text names the button, not only its tooltip */
    g_signal_connect(b, "clicked", G_CALLBACK(on_clicked), nullptr);
    return make(K_BITMAPBUTTON, id, b);
}

/* ---- texts ------------------------------------------------------------ */

struct TextExt {
    // The DW_DT_ bits now in force. They are kept so that text_set_style can change some bits and
    // leave the others alone.
    unsigned long style;
};

void free_text_ext(void *p) { delete (TextExt *)p; }

void apply_text_style(GtkLabel *label, unsigned long style)
{
    gtk_label_set_xalign(label, style & DW_DT_RIGHT ? 1.0f : style & DW_DT_CENTER ? 0.5f : 0.0f);
    gtk_label_set_yalign(label, style & DW_DT_BOTTOM ? 1.0f : style & DW_DT_VCENTER ? 0.5f : 0.0f);
    gtk_label_set_justify(label, style & DW_DT_RIGHT ? GTK_JUSTIFY_RIGHT
                                 : style & DW_DT_CENTER ? GTK_JUSTIFY_CENTER : GTK_JUSTIFY_LEFT);
    gtk_label_set_line_wrap(label, (style & DW_DT_WORDBREAK) != 0);
    gtk_label_set_use_underline(label, (style & DW_DT_MNEMONIC) != 0 ||
                                           g_object_get_data(G_OBJECT(label), "vantel-tilde"));
    PangoAttrList *attrs = pango_attr_list_new();
    if (style & DW_DT_UNDERSCORE) pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (style & DW_DT_STRIKEOUT) pango_attr_list_insert(attrs, pango_attr_strikethrough_new(TRUE));
    gtk_label_set_attributes(label, attrs);
    pango_attr_list_unref(attrs);
}

HWND label_new(Kind kind, const char *text, unsigned long id)
{
    if (!ready()) return 0;
    GtkWidget *label = gtk_label_new(nullptr);
    utf8 valid(text);
    bool marked = false;
    std::string gtk_form = kind == K_TEXT ? text_mnemonic_of(valid.c_str(), &marked) : std::string();
    if (marked) {
        /* "~" marks the mnemonic as in buttons: it focuses the linked control */
        gtk_label_set_text_with_mnemonic(GTK_LABEL(label), gtk_form.c_str());
        g_object_set_data(G_OBJECT(label), "vantel-tilde", GINT_TO_POINTER(1));
    } else {
        gtk_label_set_text(GTK_LABEL(label), valid.c_str());
    }
    apply_text_style(GTK_LABEL(label), 0);
    GtkWidget *outer = label;
    if (kind == K_STATUSTEXT) {
        outer = gtk_frame_new(nullptr);
        gtk_frame_set_shadow_type(GTK_FRAME(outer), GTK_SHADOW_IN);
        gtk_container_add(GTK_CONTAINER(outer), label);
        set_status_role(outer);
    }
    return make(kind, id, outer, label, new TextExt{0}, free_text_ext);
}

/* ---- helpers for the value controls ----------------------------------- */

Obj *toggle_obj(HWND handle)
{
    Obj *o = get(handle);
    if (!o || (o->kind != K_CHECKBOX && o->kind != K_RADIOBUTTON)) return nullptr;
    return GTK_IS_TOGGLE_BUTTON(widget_of(o)) ? o : nullptr;
}

// Covers all kinds with an editable text. A combo box registers its child entry as the inner
// widget, and a GTK 3 spin button is itself a GtkEntry.
Obj *entry_obj(HWND handle)
{
    Obj *o = get(handle);
    if (!o || (o->kind != K_ENTRYFIELD && o->kind != K_COMBOBOX && o->kind != K_SPINBUTTON)) return nullptr;
    return GTK_IS_ENTRY(inner_of(o)) ? o : nullptr;
}

/* Every value control ends here: its model, then the view shown from it. */
HWND range_make(Kind kind, unsigned long id, GtkWidget *widget, long lower, long top, long value, long page)
{
    HWND h = make(kind, id, widget);
    Obj *o = get(h);
    Range *r = o ? range_attach(o, lower, top, value, page) : nullptr;
    if (r) backend_range_show(o, *r);
    g_signal_connect(widget, "value-changed", G_CALLBACK(on_value_changed), nullptr);
    return h;
}

/* ---- percent bars ----------------------------------------------------- */

struct PercentExt {
    guint pulse;     /* timeout source while indeterminate, 0 otherwise */
};

void free_percent_ext(void *p)
{
    PercentExt *e = (PercentExt *)p;
    // The timeout must go with the control, or it would keep firing for a percent bar that no
    // longer exists.
    if (e->pulse) g_source_remove(e->pulse);
    delete e;
}

// Gets the handle as a number, not an Obj pointer, and looks it up on each tick. If the control
// has gone, the lookup fails and the timeout ends itself instead of touching freed memory.
gboolean pulse_tick(gpointer handle)
{
    Obj *o = get((HWND)GPOINTER_TO_UINT(handle), K_PERCENT);
    if (!o || !o->ext) return G_SOURCE_REMOVE;
    gtk_progress_bar_pulse(GTK_PROGRESS_BAR(widget_of(o)));
    return G_SOURCE_CONTINUE;
}

/* ---- combo boxes (their items: generic/controls.cpp) -------------------- */

GtkComboBoxText *combo_box(Obj *o)
{
    return GTK_IS_COMBO_BOX_TEXT(widget_of(o)) ? GTK_COMBO_BOX_TEXT(widget_of(o)) : nullptr;
}

GtkListStore *combo_store(Obj *o)
{
    GtkComboBoxText *c = combo_box(o);
    GtkTreeModel *m = c ? gtk_combo_box_get_model(GTK_COMBO_BOX(c)) : nullptr;
    return m && GTK_IS_LIST_STORE(m) ? GTK_LIST_STORE(m) : nullptr;
}

bool combo_iter(Obj *o, int index, GtkTreeIter *it)
{
    GtkListStore *s = combo_store(o);
    return s && gtk_tree_model_iter_nth_child(GTK_TREE_MODEL(s), it, nullptr, index);
}

}  // namespace

/* ---- the combo box's view ---------------------------------------------- */

namespace dwi {

void backend_combo_insert(Obj *o, int index, const char *text)
{
    if (GtkComboBoxText *c = combo_box(o)) gtk_combo_box_text_insert_text(c, index, text);
}

void backend_combo_change(Obj *o, int index, const char *text)
{
    GtkTreeIter it;
    if (combo_iter(o, index, &it))
        gtk_list_store_set(combo_store(o), &it, gtk_combo_box_get_entry_text_column(GTK_COMBO_BOX(combo_box(o))), text, -1);
}

void backend_combo_delete(Obj *o, int index)
{
    GtkTreeIter it;
    if (combo_iter(o, index, &it)) gtk_list_store_remove(combo_store(o), &it);
}

void backend_combo_clear(Obj *o)
{
    if (GtkListStore *s = combo_store(o)) gtk_list_store_clear(s);
}

void backend_combo_choose(Obj *o, int index)
{
    if (GtkComboBoxText *c = combo_box(o)) gtk_combo_box_set_active(GTK_COMBO_BOX(c), index);
}

int backend_combo_chosen(Obj *o)
{
    GtkComboBoxText *c = combo_box(o);
    return c ? gtk_combo_box_get_active(GTK_COMBO_BOX(c)) : -1;
}

bool text_set_style(Obj *o, unsigned long style, unsigned long mask)
{
    if (!o || (o->kind != K_TEXT && o->kind != K_STATUSTEXT) || !o->ext || !GTK_IS_LABEL(inner_of(o)))
        return false;
    TextExt *e = (TextExt *)o->ext;
    // Bits in the mask come from style, the rest stay: with 0110 stored, mask 0011 and style 0001,
    // the result is 0101. Bits of style outside the mask have no effect.
    e->style = (e->style & ~mask) | (style & mask);
    apply_text_style(GTK_LABEL(inner_of(o)), e->style);
    return true;
}

}  // namespace dwi

/* ---- buttons ---------------------------------------------------------- */

HWND dw_button_new(const char *text, unsigned long id)
{
    DW_ON_GUI(dw_button_new, text, id);
    if (!ready()) return 0;
    GtkWidget *b = gtk_button_new_with_mnemonic(mnemonic_of(utf8(text).c_str()).c_str());
    g_signal_connect(b, "clicked", G_CALLBACK(on_clicked), nullptr);
    return make(K_BUTTON, id, b);
}

HWND dw_bitmapbutton_new_from_file(const char *text, unsigned long id, const char *filename)
{
    DW_ON_GUI(dw_bitmapbutton_new_from_file, text, id, filename);
    if (!ready()) return 0;
    /* the image as a bitmap control's: an SVG drawing drawn at the screen's scale */
    HWND h = bitmapbutton(text, id, nullptr);
    dw_window_set_bitmap(h, 0, filename);
    return h;
}

HWND dw_bitmapbutton_new_from_data(const char *text, unsigned long id, const char *data, int len)
{
    DW_ON_GUI(dw_bitmapbutton_new_from_data, text, id, data, len);
    if (!ready()) return 0;
    HWND h = bitmapbutton(text, id, nullptr);
    dw_window_set_bitmap_from_data(h, 0, data, len);
    return h;
}

HWND dw_checkbox_new(const char *text, unsigned long id)
{
    DW_ON_GUI(dw_checkbox_new, text, id);
    if (!ready()) return 0;
    GtkWidget *b = gtk_check_button_new_with_mnemonic(mnemonic_of(utf8(text).c_str()).c_str());
    g_signal_connect(b, "clicked", G_CALLBACK(on_clicked), nullptr);
    return make(K_CHECKBOX, id, b);
}

int dw_checkbox_get(HWND handle)
{
    DW_ON_GUI(dw_checkbox_get, handle);
    Obj *o = toggle_obj(handle);
    return o ? gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(widget_of(o))) != 0 : 0;
}

void dw_checkbox_set(HWND handle, int value)
{
    DW_ON_GUI(dw_checkbox_set, handle, value);
    Obj *o = toggle_obj(handle);
    if (!o) return;
    // Switching on a radio button also switches off another in its group, and both emit "clicked";
    // the Quiet covers the two. Setting the chosen button of a group to 0 leaves it on, since GTK
    // only moves the choice when another button is switched on.
    Quiet q;
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(widget_of(o)), value != 0);
}

HWND dw_radiobutton_new(const char *text, unsigned long id)
{
    DW_ON_GUI(dw_radiobutton_new, text, id);
    if (!ready()) return 0;
    // Starts without a group. The "parent-set" handler connected below finds its group once the
    // button is put into a box.
    GtkWidget *b = gtk_radio_button_new_with_mnemonic(nullptr, mnemonic_of(utf8(text).c_str()).c_str());
    g_signal_connect(b, "clicked", G_CALLBACK(on_clicked), nullptr);
    g_signal_connect(b, "parent-set", G_CALLBACK(on_radio_parent_set), nullptr);
    return make(K_RADIOBUTTON, id, b);
}

/* ---- entry fields and combo boxes ------------------------------------- */

static HWND entry_new(const char *text, unsigned long id, bool password)
{
    if (!ready()) return 0;
    GtkWidget *e = gtk_entry_new();
    gtk_entry_set_text(GTK_ENTRY(e), utf8(text).c_str());
    // Hides only what is drawn; the entry still holds the real text.
    if (password) gtk_entry_set_visibility(GTK_ENTRY(e), FALSE);
    return make(K_ENTRYFIELD, id, e);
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
    // Combo boxes and spin buttons pass this check too, so the limit works on their entries as
    // well.
    Obj *o = entry_obj(handle);
    if (!o) return;
    /* GTK keeps at most 65535 characters in an entry; 0 is no limit */
    gtk_entry_set_max_length(GTK_ENTRY(inner_of(o)), limit > 65535 ? 65535 : (gint)limit);
}

HWND dw_combobox_new(const char *text, unsigned long id)
{
    DW_ON_GUI(dw_combobox_new, text, id);
    if (!ready()) return 0;
    GtkWidget *c = gtk_combo_box_text_new_with_entry();
    GtkWidget *entry = gtk_bin_get_child(GTK_BIN(c));
    gtk_entry_set_text(GTK_ENTRY(entry), utf8(text).c_str());
    g_signal_connect(c, "changed", G_CALLBACK(on_combo_changed), nullptr);
    HWND h = make(K_COMBOBOX, id, c, entry);
    combo_attach(get(h));
    return h;
}

/* ---- texts ------------------------------------------------------------ */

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

/* ---- spin buttons, sliders, scroll bars (their model: generic/controls.cpp) */

HWND dw_spinbutton_new(const char *text, unsigned long id)
{
    DW_ON_GUI(dw_spinbutton_new, text, id);
    if (!ready()) return 0;
    GtkAdjustment *adj = gtk_adjustment_new(0, -65536, 65536, 1, 10, 0);
    GtkWidget *s = gtk_spin_button_new(adj, 1, 0);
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
    if (vertical) gtk_range_set_inverted(GTK_RANGE(s), TRUE);
    return range_make(K_SLIDER, id, s, 0, increments > 1 ? increments - 1 : 0, 0, 1);
}

HWND dw_scrollbar_new(int vertical, unsigned long id)
{
    DW_ON_GUI(dw_scrollbar_new, vertical, id);
    if (!ready()) return 0;
    GtkWidget *s = gtk_scrollbar_new(vertical ? GTK_ORIENTATION_VERTICAL : GTK_ORIENTATION_HORIZONTAL, nullptr);
    gtk_range_set_round_digits(GTK_RANGE(s), 0);
    return range_make(K_SCROLLBAR, id, s, 0, 99, 0, 1);
}

void dwi::backend_range_show(Obj *o, const Range &r)
{
    GtkWidget *w = widget_of(o);
    GtkAdjustment *adj = GTK_IS_SPIN_BUTTON(w) ? gtk_spin_button_get_adjustment(GTK_SPIN_BUTTON(w))
                         : GTK_IS_RANGE(w)     ? gtk_range_get_adjustment(GTK_RANGE(w))
                                               : nullptr;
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

/* ---- percent bars ----------------------------------------------------- */

HWND dw_percent_new(unsigned long id)
{
    DW_ON_GUI(dw_percent_new, id);
    if (!ready()) return 0;
    GtkWidget *p = gtk_progress_bar_new();
    return make(K_PERCENT, id, p, nullptr, new PercentExt{0}, free_percent_ext);
}

void dwi::backend_percent_show(Obj *o, int position)
{
    if (!o->ext || !GTK_IS_PROGRESS_BAR(widget_of(o))) return;
    PercentExt *e = (PercentExt *)o->ext;
    GtkProgressBar *bar = GTK_PROGRESS_BAR(widget_of(o));
    if (position == -1) {
        if (!e->pulse) {
            gtk_progress_bar_set_pulse_step(bar, 0.05);
            gtk_progress_bar_pulse(bar);
            e->pulse = g_timeout_add(100, pulse_tick, GUINT_TO_POINTER(o->handle));
        }
        return;
    }
    if (e->pulse) {
        g_source_remove(e->pulse);
        e->pulse = 0;
    }
    gtk_progress_bar_set_fraction(bar, position / 100.0);
}

/* ---- calendars (the dates a program may set: generic/controls.cpp) ----- */

HWND dw_calendar_new(unsigned long id)
{
    DW_ON_GUI(dw_calendar_new, id);
    if (!ready()) return 0;
    GtkWidget *c = gtk_calendar_new();
    return make(K_CALENDAR, id, c);
}

void dwi::backend_calendar_show(Obj *o, unsigned year, unsigned month, unsigned day)
{
    if (!GTK_IS_CALENDAR(widget_of(o))) return;
    GtkCalendar *cal = GTK_CALENDAR(widget_of(o));
    gtk_calendar_select_day(cal, 0);
    gtk_calendar_select_month(cal, month - 1, year);
    gtk_calendar_select_day(cal, day);
}

bool dwi::backend_calendar_read(Obj *o, unsigned *year, unsigned *month, unsigned *day)
{
    if (!GTK_IS_CALENDAR(widget_of(o))) return false;
    guint y = 0, m = 0, d = 0;
    gtk_calendar_get_date(GTK_CALENDAR(widget_of(o)), &y, &m, &d);
    *year = y;
    *month = m + 1;
    *day = d;
    return true;
}
