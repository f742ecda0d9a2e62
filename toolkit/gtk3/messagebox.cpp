/*
 * messagebox.cpp - the modal message box.
 */
#include "internal.h"

#include <cstdarg>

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

}  // namespace

int dw_messagebox(const char *title, int flags, const char *format, ...)
{
    if (!dwi::ready() || !format) return DW_MB_RETURN_OK;
    va_list ap;
    va_start(ap, format);
    char *text = g_strdup_vprintf(format, ap);
    va_end(ap);

    GtkMessageType type = GTK_MESSAGE_OTHER;
    switch (flags & 0x70) {
    case DW_MB_QUESTION: type = GTK_MESSAGE_QUESTION; break;
    case DW_MB_WARNING: type = GTK_MESSAGE_WARNING; break;
    case DW_MB_INFORMATION: type = GTK_MESSAGE_INFO; break;
    case DW_MB_ERROR: type = GTK_MESSAGE_ERROR; break;
    }
    GtkWidget *box = gtk_message_dialog_new(nullptr, GTK_DIALOG_MODAL, type, GTK_BUTTONS_NONE, "%s",
                                            dwi::utf8(text).c_str());
    g_free(text);
    gtk_window_set_title(GTK_WINDOW(box), dwi::utf8(title).c_str());

    /* the buttons of each style, and what closing the box answers */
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
    /* Return answers with the first button */
    gtk_dialog_set_default_response(GTK_DIALOG(box), yes_no ? GTK_RESPONSE_YES : GTK_RESPONSE_OK);
    static const Answer answers[] = {
        {GTK_RESPONSE_OK, DW_MB_RETURN_OK},
        {GTK_RESPONSE_YES, DW_MB_RETURN_YES},
        {GTK_RESPONSE_NO, DW_MB_RETURN_NO},
        {GTK_RESPONSE_CANCEL, DW_MB_RETURN_CANCEL},
    };
    /* the toolkit's own loop (not gtk_dialog_run's), so that an
       interruption ends the wait like any other */
    Reply reply = {GTK_RESPONSE_NONE, false};
    g_object_ref(box);
    g_signal_connect(box, "response", G_CALLBACK(on_response), &reply);
    g_signal_connect(box, "delete-event", G_CALLBACK(on_delete), &reply);
    g_signal_connect(box, "destroy", G_CALLBACK(on_gone), &reply);
    gtk_widget_show(box);
    dwi::run_until(reply.given);
    g_signal_handlers_disconnect_by_data(box, &reply);
    gtk_widget_destroy(box);
    g_object_unref(box);
    int response = reply.response;
    for (const Answer &a : answers)
        if (a.response == response) return a.answer;
    return closed;
}
