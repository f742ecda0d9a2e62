/*
 * messagebox.cpp - the modal message box, and the running of every modal
 * dialog of the toolkit (run_dialog, also for the file, colour and font
 * choosers).
 *
 * It looks like GTK's own message dialogs: an icon by style (error,
 * warning, question, information), a dialog window without minimise and
 * maximise buttons, kept above the program's active window (transient for
 * it) and off the task bar.
 */
#include "internal.h"

#include <functional>
#include <string>

namespace {

struct Answer {
    int response;
    int answer;
};

struct Reply {
    int response;
    bool given;
};

void on_response(GtkDialog *, gint response, gpointer p)
{
    Reply *r = static_cast<Reply *>(p);
    r->response = response;
    r->given = true;
}

/* Closed (Escape, the window's close button): no answer, the box stays
   until we destroy it. */
gboolean on_delete(GtkWidget *, GdkEvent *, gpointer p)
{
    static_cast<Reply *>(p)->given = true;
    return TRUE;
}

void on_gone(GtkWidget *, gpointer p) { static_cast<Reply *>(p)->given = true; }

/* The icon of a style; the themed name, or its symbolic form where the
   theme has only that (Adwaita). */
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
    std::string icon = name;
    if (!gtk_icon_theme_has_icon(gtk_icon_theme_get_default(), name)) icon += "-symbolic";
    return gtk_image_new_from_icon_name(icon.c_str(), GTK_ICON_SIZE_DIALOG);
}

/* The window the box belongs to: the active top-level window, else the
   latest of the program's visible ones. */
GtkWindow *owner_window()
{
    GList *all = gtk_window_list_toplevels();
    GtkWindow *active = nullptr, *latest = nullptr;
    for (GList *l = all; l; l = l->next) {
        GtkWindow *w = GTK_WINDOW(l->data);
        dwi::Obj *o = dwi::obj_of(GTK_WIDGET(w));
        if (!o || o->kind != dwi::K_TOPLEVEL || !gtk_widget_get_visible(GTK_WIDGET(w))) continue;
        if (gtk_window_is_active(w)) active = w;
        latest = w;
    }
    g_list_free(all);
    return active ? active : latest;
}

/* Hides the shown pop-ups that hang on the dialog (the file chooser's list
   of completions): Wayland refuses to take a window away from under its
   pop-up, and GDK warns. */
void hide_popups_of(GtkWidget *dialog)
{
    GList *all = gtk_window_list_toplevels();
    for (GList *l = all; l; l = l->next) {
        GtkWindow *w = GTK_WINDOW(l->data);
        if (gtk_window_get_window_type(w) != GTK_WINDOW_POPUP || !gtk_widget_get_mapped(GTK_WIDGET(w))) continue;
        GtkWidget *on = gtk_window_get_attached_to(w);
        if (gtk_window_get_transient_for(w) == GTK_WINDOW(dialog) || (on && gtk_widget_is_ancestor(on, dialog)))
            gtk_widget_hide(GTK_WIDGET(w));
    }
    g_list_free(all);
}

}  // namespace

int dwi::run_dialog(GtkWidget *dialog, const std::function<void(int)> &take)
{
    gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
    if (GtkWindow *owner = owner_window()) {
        gtk_window_set_transient_for(GTK_WINDOW(dialog), owner);
        gtk_window_set_position(GTK_WINDOW(dialog), GTK_WIN_POS_CENTER_ON_PARENT);
        gtk_window_set_skip_taskbar_hint(GTK_WINDOW(dialog), TRUE);
    }
    /* the toolkit's own loop (not gtk_dialog_run's), so that an
       interruption ends the wait like any other */
    Reply reply = {GTK_RESPONSE_NONE, false};
    g_object_ref(dialog);
    g_signal_connect(dialog, "response", G_CALLBACK(on_response), &reply);
    g_signal_connect(dialog, "delete-event", G_CALLBACK(on_delete), &reply);
    g_signal_connect(dialog, "destroy", G_CALLBACK(on_gone), &reply);
    gtk_widget_show(dialog);
    run_until(reply.given);
    g_signal_handlers_disconnect_by_data(dialog, &reply);
    if (take) take(reply.response);
    hide_popups_of(dialog);
    gtk_widget_destroy(dialog);
    g_object_unref(dialog);
    /* off the screen at once, also when the program goes on working */
    gdk_display_flush(gdk_display_get_default());
    return reply.response;
}

/* The box itself, for the text dw_messagebox formatted (on the GUI thread). */
int dwi::backend_message_box(const char *title, int flags, const char *text)
{
    DW_ON_GUI(dwi::backend_message_box, title, flags, text);
    if (!dwi::ready()) return DW_MB_RETURN_OK;
    GtkMessageType type = GTK_MESSAGE_OTHER;
    switch (flags & 0x70) {
    case DW_MB_QUESTION: type = GTK_MESSAGE_QUESTION; break;
    case DW_MB_WARNING: type = GTK_MESSAGE_WARNING; break;
    case DW_MB_INFORMATION: type = GTK_MESSAGE_INFO; break;
    case DW_MB_ERROR: type = GTK_MESSAGE_ERROR; break;
    }
    GtkWidget *box = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, type, GTK_BUTTONS_NONE, "%s",
                                            dwi::utf8(text).c_str());
    gtk_window_set_title(GTK_WINDOW(box), dwi::utf8(title).c_str());
    gtk_window_set_type_hint(GTK_WINDOW(box), GDK_WINDOW_TYPE_HINT_DIALOG);
    gtk_window_set_resizable(GTK_WINDOW(box), FALSE);
    if (GtkWidget *icon = style_icon(flags)) {
        /* beside the text, as GTK's message dialogs had it */
        GtkWidget *row = gtk_widget_get_parent(gtk_message_dialog_get_message_area(GTK_MESSAGE_DIALOG(box)));
        if (GTK_IS_BOX(row)) {
            gtk_widget_set_valign(icon, GTK_ALIGN_START);
            gtk_box_pack_start(GTK_BOX(row), icon, FALSE, FALSE, 0);
            gtk_box_reorder_child(GTK_BOX(row), icon, 0);
            gtk_widget_show(icon);
        } else {
            g_object_ref_sink(icon);
            g_object_unref(icon);
        }
    }

    /* the buttons of each style, and what closing the box answers */
    int buttons = flags & 0x0F;
    bool yes_no = buttons == DW_MB_YESNO || buttons == DW_MB_YESNOCANCEL;
    int closed = yes_no ? DW_MB_RETURN_NO : DW_MB_RETURN_OK;
    if (yes_no) {
        gtk_dialog_add_button(GTK_DIALOG(box), dwi::stock_label("_Yes"), GTK_RESPONSE_YES);
        gtk_dialog_add_button(GTK_DIALOG(box), dwi::stock_label("_No"), GTK_RESPONSE_NO);
    } else {
        gtk_dialog_add_button(GTK_DIALOG(box), dwi::stock_label("_OK"), GTK_RESPONSE_OK);
    }
    if (buttons == DW_MB_OKCANCEL || buttons == DW_MB_YESNOCANCEL) {
        gtk_dialog_add_button(GTK_DIALOG(box), dwi::stock_label("_Cancel"), GTK_RESPONSE_CANCEL);
        closed = DW_MB_RETURN_CANCEL;
    }
    /* Return answers with the first button */
    gtk_dialog_set_default_response(GTK_DIALOG(box), yes_no ? GTK_RESPONSE_YES : GTK_RESPONSE_OK);
    static const Answer answers[] = {
        {GTK_RESPONSE_OK, DW_MB_RETURN_OK},
        {GTK_RESPONSE_YES, DW_MB_RETURN_YES},
        {GTK_RESPONSE_NO, DW_MB_RETURN_NO},
        {GTK_RESPONSE_CANCEL, DW_MB_RETURN_CANCEL},
    };
    int response = dwi::run_dialog(box, nullptr);
    for (const Answer &a : answers)
        if (a.response == response) return a.answer;
    return closed;
}
