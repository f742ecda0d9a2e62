/*
 * messagebox.cpp - the modal message box on GTK 4.  GTK 4 has no
 * gtk_dialog_run: the box is shown modal above the program's window and
 * the toolkit's own loop (run_until) turns until it answers, is closed or
 * the toolkit is interrupted.  Return answers with the first button,
 * Escape and the close button close it (the style's "closed" answer:
 * Cancel where there is one, else No, else OK).
 */
#include "internal.h"

#include <vector>

namespace {

/* The answer, once there is one. */
struct Reply {
    int answer;
    bool given;
    bool closed;             /* closed without a button (Escape, the close button) */
};

const char ANSWER_KEY[] = "vantel-answer";

void on_button(GtkButton *b, gpointer p)
{
    Reply *r = static_cast<Reply *>(p);
    r->answer = GPOINTER_TO_INT(g_object_get_data(G_OBJECT(b), ANSWER_KEY));
    r->given = true;
}

/* the window's close button: no answer; the box stays until we end it */
gboolean on_close(GtkWindow *, gpointer p)
{
    Reply *r = static_cast<Reply *>(p);
    r->given = r->closed = true;
    return TRUE;
}

gboolean on_key(GtkEventControllerKey *, guint keyval, guint, GdkModifierType, gpointer p)
{
    if (keyval != GDK_KEY_Escape) return FALSE;
    Reply *r = static_cast<Reply *>(p);
    r->given = r->closed = true;
    return TRUE;
}

void on_gone(GtkWidget *, gpointer p)
{
    Reply *r = static_cast<Reply *>(p);
    r->given = r->closed = true;
}

/* The icon of a style, or null. */
GtkWidget *style_icon(int flags)
{
    const char *name = nullptr;
    switch (flags & 0x70) {
    case DW_MB_QUESTION: name = "dialog-question"; break;
    case DW_MB_WARNING: name = "dialog-warning"; break;
    case DW_MB_INFORMATION: name = "dialog-information"; break;
    case DW_MB_ERROR: name = "dialog-error"; break;
    default: return nullptr;
    }
    GtkWidget *icon = gtk_image_new_from_icon_name(name);
    gtk_image_set_icon_size(GTK_IMAGE(icon), GTK_ICON_SIZE_LARGE);
    gtk_widget_set_valign(icon, GTK_ALIGN_START);
    return icon;
}

struct Choice {
    const char *label;
    int answer;
};

}  // namespace

GtkWindow *dwi::owner_window()
{
    GListModel *all = gtk_window_get_toplevels();
    GtkWindow *active = nullptr, *latest = nullptr;
    for (guint i = 0, n = g_list_model_get_n_items(all); i < n; i++) {
        GtkWindow *w = GTK_WINDOW(g_list_model_get_item(all, i));
        g_object_unref(w);         /* the list keeps it */
        dwi::Obj *o = dwi::obj_of(GTK_WIDGET(w));
        if (!o || o->kind != dwi::K_TOPLEVEL || !gtk_widget_get_visible(GTK_WIDGET(w))) continue;
        if (gtk_window_is_active(w)) active = w;
        latest = w;
    }
    return active ? active : latest;
}

int dwi::backend_message_box(const char *title, int flags, const char *text)
{
    DW_ON_GUI(dwi::backend_message_box, title, flags, text);
    if (!dwi::ready()) return DW_MB_RETURN_OK;
    /* a window of our own (GTK 4's GtkDialog wants a parent window, and is
       going away): the style's icon beside the text, the buttons below */
    GtkWidget *box = gtk_window_new();
    gtk_window_set_title(GTK_WINDOW(box), dwi::utf8(title).c_str());
    gtk_window_set_resizable(GTK_WINDOW(box), FALSE);
    gtk_window_set_modal(GTK_WINDOW(box), TRUE);
    if (GtkWindow *owner = owner_window()) gtk_window_set_transient_for(GTK_WINDOW(box), owner);
    GtkWidget *column = gtk_box_new(GTK_ORIENTATION_VERTICAL, 18);
    gtk_widget_set_margin_top(column, 18);
    gtk_widget_set_margin_bottom(column, 12);
    gtk_widget_set_margin_start(column, 18);
    gtk_widget_set_margin_end(column, 18);
    GtkWidget *row = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 12);
    if (GtkWidget *icon = style_icon(flags)) gtk_box_append(GTK_BOX(row), icon);
    GtkWidget *label = gtk_label_new(dwi::utf8(text).c_str());
    gtk_label_set_wrap(GTK_LABEL(label), TRUE);
    gtk_label_set_max_width_chars(GTK_LABEL(label), 60);
    gtk_label_set_xalign(GTK_LABEL(label), 0.0f);
    gtk_box_append(GTK_BOX(row), label);
    gtk_box_append(GTK_BOX(column), row);
    GtkWidget *buttons = gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 6);
    gtk_widget_set_halign(buttons, GTK_ALIGN_END);
    gtk_box_append(GTK_BOX(column), buttons);
    gtk_window_set_child(GTK_WINDOW(box), column);

    /* the buttons of each style, and what closing the box answers */
    int style = flags & 0x0F;
    bool yes_no = style == DW_MB_YESNO || style == DW_MB_YESNOCANCEL;
    bool cancel = style == DW_MB_OKCANCEL || style == DW_MB_YESNOCANCEL;
    int closed = cancel ? DW_MB_RETURN_CANCEL : yes_no ? DW_MB_RETURN_NO : DW_MB_RETURN_OK;
    static const Choice yes_no_choices[] = {{"_Yes", DW_MB_RETURN_YES}, {"_No", DW_MB_RETURN_NO}};
    static const Choice ok_choices[] = {{"_OK", DW_MB_RETURN_OK}};
    static const Choice cancel_choice = {"_Cancel", DW_MB_RETURN_CANCEL};
    std::vector<Choice> choices(yes_no ? yes_no_choices : ok_choices, yes_no ? yes_no_choices + 2 : ok_choices + 1);
    if (cancel) choices.push_back(cancel_choice);

    Reply reply = {closed, false, false};
    GtkWidget *first = nullptr;
    for (const Choice &c : choices) {
        GtkWidget *b = gtk_button_new_with_mnemonic(c.label);
        g_object_set_data(G_OBJECT(b), ANSWER_KEY, GINT_TO_POINTER(c.answer));
        g_signal_connect(b, "clicked", G_CALLBACK(on_button), &reply);
        gtk_box_append(GTK_BOX(buttons), b);
        if (!first) first = b;
    }
    /* Return answers with the first button */
    gtk_window_set_default_widget(GTK_WINDOW(box), first);
    gtk_window_set_focus(GTK_WINDOW(box), first);
    GtkEventController *keys = gtk_event_controller_key_new();
    g_signal_connect(keys, "key-pressed", G_CALLBACK(on_key), &reply);
    gtk_widget_add_controller(box, keys);

    g_object_ref(box);
    g_signal_connect(box, "close-request", G_CALLBACK(on_close), &reply);
    g_signal_connect(box, "destroy", G_CALLBACK(on_gone), &reply);
    gtk_window_present(GTK_WINDOW(box));
    dwi::run_until(reply.given);
    g_signal_handlers_disconnect_by_data(box, &reply);
    for (GtkWidget *b = gtk_widget_get_first_child(buttons); b; b = gtk_widget_get_next_sibling(b))
        g_signal_handlers_disconnect_by_data(b, &reply);
    g_signal_handlers_disconnect_by_data(keys, &reply);
    gtk_window_destroy(GTK_WINDOW(box));
    g_object_unref(box);
    /* off the screen at once, also when the program goes on working */
    gdk_display_flush(gdk_display_get_default());
    return reply.closed || !reply.given ? closed : reply.answer;
}
