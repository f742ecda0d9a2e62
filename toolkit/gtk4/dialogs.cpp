/*
 * dialogs.cpp - the running of every dialog of the GTK 4 backend (the file,
 * colour and font choosers), and the file chooser.  GTK 4.8 has no
 * gtk_dialog_run: a dialog (a GtkDialog still) is shown modal above the
 * program's window and the toolkit's own loop (run_until) turns until it
 * answers, is closed or the toolkit is interrupted.  What the file chooser
 * shows (its mode, filters and starting point) is the generic half's
 * (generic/controls.h).
 */
#include "internal.h"

#include <cerrno>
#include <functional>
#include <string>

using namespace dwi;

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

void on_gone(GtkWidget *, gpointer p) { static_cast<Reply *>(p)->given = true; }

/* A button label in the user's language, from GTK's own translations. */
const char *stock_label(const char *label) { return g_dgettext("gtk40", label); }

}  // namespace

int dwi::run_dialog(GtkWidget *dialog, const std::function<void(int)> &take)
{
    gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
    /* a dialog belongs to a window: the program's, else one of the
       toolkit's own that is never shown */
    static GtkWidget *stand_in = nullptr;
    GtkWindow *owner = owner_window();
    if (!owner) {
        if (!stand_in) {
            stand_in = GTK_WIDGET(g_object_ref_sink(gtk_window_new()));
            gtk_window_set_title(GTK_WINDOW(stand_in), "");
        }
        owner = GTK_WINDOW(stand_in);
    }
    gtk_window_set_transient_for(GTK_WINDOW(dialog), owner);
    Reply reply = {GTK_RESPONSE_NONE, false};
    g_object_ref(dialog);
    g_signal_connect(dialog, "response", G_CALLBACK(on_response), &reply);
    g_signal_connect(dialog, "destroy", G_CALLBACK(on_gone), &reply);
    gtk_window_present(GTK_WINDOW(dialog));
    run_until(reply.given);
    g_signal_handlers_disconnect_by_data(dialog, &reply);
    if (take) take(reply.response);
    gtk_window_destroy(GTK_WINDOW(dialog));
    g_object_unref(dialog);
    /* off the screen at once, also when the program goes on working */
    gdk_display_flush(gdk_display_get_default());
    return reply.response;
}

/* ---- the file chooser ---------------------------------------------------- */

char *dw_file_browse(const char *title, const char *defpath, const char *ext, int flags)
{
    DW_ON_GUI(dw_file_browse, title, defpath, ext, flags);
    if (!ready()) return nullptr;
    /* the chooser notes the file chosen among the recent ones, under the
       program's name (GTK 3 took it from the command line) */
    if (!g_get_prgname()) g_set_prgname(program_invocation_short_name);
    static const GtkFileChooserAction actions[] = {GTK_FILE_CHOOSER_ACTION_OPEN, GTK_FILE_CHOOSER_ACTION_SAVE,
                                                   GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER};
    ChooserPlan plan = file_chooser_plan(defpath, ext, flags);
    GtkWidget *d = gtk_file_chooser_dialog_new(utf8(title).c_str(), nullptr, actions[plan.mode], stock_label("_Cancel"),
                                               GTK_RESPONSE_CANCEL, stock_label(plan.accept), GTK_RESPONSE_ACCEPT,
                                               nullptr);
    GtkFileChooser *fc = GTK_FILE_CHOOSER(d);
    gtk_dialog_set_default_response(GTK_DIALOG(d), GTK_RESPONSE_ACCEPT);
    for (const ChooserFilter &cf : plan.filters) {
        GtkFileFilter *f = gtk_file_filter_new();
        gtk_file_filter_set_name(f, cf.name.c_str());
        gtk_file_filter_add_pattern(f, cf.pattern.c_str());
        gtk_file_chooser_add_filter(fc, f);
        if (&cf == &plan.filters.front()) gtk_file_chooser_set_filter(fc, f);
        g_object_unref(f);
    }
    /* where it starts: a folder, a name to propose, a file to select */
    const BrowseStart &start = plan.start;
    GFile *place[] = {start.folder.empty() ? nullptr : g_file_new_for_path(start.folder.c_str()),
                      start.file.empty() ? nullptr : g_file_new_for_path(start.file.c_str())};
    if (place[0]) gtk_file_chooser_set_current_folder(fc, place[0], nullptr);
    if (!start.name.empty() && g_utf8_validate(start.name.c_str(), -1, nullptr))
        gtk_file_chooser_set_current_name(fc, start.name.c_str());
    if (place[1]) gtk_file_chooser_set_file(fc, place[1], nullptr);
    for (GFile *f : place)
        if (f) g_object_unref(f);
    char *name = nullptr;
    run_dialog(d, [&](int response) {
        if (response != GTK_RESPONSE_ACCEPT) return;
        if (GFile *file = gtk_file_chooser_get_file(fc)) {
            if (char *path = g_file_get_path(file)) {
                name = dup_text(path);
                g_free(path);
            }
            g_object_unref(file);
        }
    });
    return name;
}
