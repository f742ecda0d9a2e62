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
                                            g_utf8_validate(text, -1, nullptr) ? text : "?");
    g_free(text);
    gtk_window_set_title(GTK_WINDOW(box), title ? title : "");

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
    int response;
    {
        dwi::Waiting waiting;
        response = gtk_dialog_run(GTK_DIALOG(box));
    }
    gtk_widget_destroy(box);
    for (const Answer &a : answers)
        if (a.response == response) return a.answer;
    return closed;
}
