/*
 * messagebox.cpp - the modal message box on GTK 4.  GTK 4 has no
 * gtk_dialog_run: the box is shown modal above the program's window and
 * the toolkit's own loop (run_until) turns until it answers, is closed or
 * the toolkit is interrupted.
 */
#include "internal.h"

namespace {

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

/* Closed (Escape, the window's close button): no answer; the box stays
   until we end it. */
gboolean on_close(GtkWindow *, gpointer p)
{
    static_cast<Reply *>(p)->given = true;
    return TRUE;
}

void on_gone(GtkWidget *, gpointer p) { static_cast<Reply *>(p)->given = true; }

struct Answer {
    int response;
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
    GtkMessageType type = GTK_MESSAGE_OTHER;
    switch (flags & 0x70) {
    case DW_MB_QUESTION: type = GTK_MESSAGE_QUESTION; break;
    case DW_MB_WARNING: type = GTK_MESSAGE_WARNING; break;
    case DW_MB_INFORMATION: type = GTK_MESSAGE_INFO; break;
    case DW_MB_ERROR: type = GTK_MESSAGE_ERROR; break;
    }
    GtkWindow *owner = owner_window();
    GtkWidget *box = gtk_message_dialog_new(owner, GTK_DIALOG_MODAL, type, GTK_BUTTONS_NONE, "%s",
                                            dwi::utf8(text).c_str());
    gtk_window_set_title(GTK_WINDOW(box), dwi::utf8(title).c_str());
    gtk_window_set_resizable(GTK_WINDOW(box), FALSE);

    int buttons = flags & 0x0F;
    bool yes_no = buttons == DW_MB_YESNO || buttons == DW_MB_YESNOCANCEL;
    int closed = yes_no ? DW_MB_RETURN_NO : DW_MB_RETURN_OK;
    if (yes_no) {
        gtk_dialog_add_button(GTK_DIALOG(box), "_Yes", GTK_RESPONSE_YES);
        gtk_dialog_add_button(GTK_DIALOG(box), "_No", GTK_RESPONSE_NO);
    } else {
        gtk_dialog_add_button(GTK_DIALOG(box), "_OK", GTK_RESPONSE_OK);
    }
    if (buttons == DW_MB_OKCANCEL || buttons == DW_MB_YESNOCANCEL) {
        gtk_dialog_add_button(GTK_DIALOG(box), "_Cancel", GTK_RESPONSE_CANCEL);
        closed = DW_MB_RETURN_CANCEL;
    }
    gtk_dialog_set_default_response(GTK_DIALOG(box), yes_no ? GTK_RESPONSE_YES : GTK_RESPONSE_OK);

    Reply reply = {GTK_RESPONSE_NONE, false};
    g_object_ref(box);
    g_signal_connect(box, "response", G_CALLBACK(on_response), &reply);
    g_signal_connect(box, "close-request", G_CALLBACK(on_close), &reply);
    g_signal_connect(box, "destroy", G_CALLBACK(on_gone), &reply);
    gtk_window_present(GTK_WINDOW(box));
    dwi::run_until(reply.given);
    g_signal_handlers_disconnect_by_data(box, &reply);
    gtk_window_destroy(GTK_WINDOW(box));
    g_object_unref(box);
    gdk_display_flush(gdk_display_get_default());

    static const Answer answers[] = {
        {GTK_RESPONSE_OK, DW_MB_RETURN_OK},
        {GTK_RESPONSE_YES, DW_MB_RETURN_YES},
        {GTK_RESPONSE_NO, DW_MB_RETURN_NO},
        {GTK_RESPONSE_CANCEL, DW_MB_RETURN_CANCEL},
    };
    for (const Answer &a : answers)
        if (a.response == reply.response) return a.answer;
    return closed;
}
