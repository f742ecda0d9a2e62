/*
 * controls.cpp - push buttons, check boxes, radio buttons, entry fields,
 * static and status texts and percent bars on GTK 4.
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

using namespace dwi;

namespace {

void on_clicked(GtkButton *button, gpointer)
{
    if (quiet()) return;
    if (Obj *o = obj_of(GTK_WIDGET(button))) fire(o, S_CLICKED);
}

void on_toggled(GtkCheckButton *button, gpointer)
{
    if (quiet()) return;
    Obj *o = obj_of(GTK_WIDGET(button));
    if (!o) return;
    if (o->kind == K_RADIOBUTTON && !gtk_check_button_get_active(button)) return;
    fire(o, S_CLICKED);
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
    GtkWidget *label = gtk_label_new(utf8(text).c_str());
    gtk_label_set_xalign(GTK_LABEL(label), 0.0f);
    gtk_label_set_yalign(GTK_LABEL(label), 0.0f);
    if (kind != K_STATUSTEXT) return make(kind, id, label);
    GtkWidget *frame = gtk_frame_new(nullptr);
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
    Quiet q;
    gtk_check_button_set_active(GTK_CHECK_BUTTON(widget_of(o)), value != 0);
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

void dw_percent_set_pos(HWND handle, int position)
{
    DW_ON_GUI(dw_percent_set_pos, handle, position);
    Obj *o = ready() ? get(handle, K_PERCENT) : nullptr;
    if (!o || !GTK_IS_PROGRESS_BAR(inner_of(o))) return;
    if (position == -1) {   /* indeterminate: one step per call here (the GTK 3 half pulses by itself) */
        gtk_progress_bar_pulse(GTK_PROGRESS_BAR(inner_of(o)));
        return;
    }
    int p = position < 0 ? 0 : position > 100 ? 100 : position;
    gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(inner_of(o)), p / 100.0);
}
