/*
 * system.cpp - the toolkit's services beside the windows: the file chooser,
 * the URL handler, starting programs, the clipboard, the screen and the
 * pointer, directories, the environment record, the bell and debug output.
 * (Shared modules are platform-neutral: toolkit/generic/modules.cpp.)
 */
#include "internal.h"

#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace dwi;

/* ---- file chooser ------------------------------------------------------- */

namespace dwi {

GtkWidget *file_chooser_new(const char *title, const char *defpath, const char *ext, int flags)
{
    static const GtkFileChooserAction actions[] = {GTK_FILE_CHOOSER_ACTION_OPEN, GTK_FILE_CHOOSER_ACTION_SAVE,
                                                   GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER};
    ChooserPlan plan = file_chooser_plan(defpath, ext, flags);
    std::string spare;
    GtkWidget *d = gtk_file_chooser_dialog_new(valid_utf8(title, spare), nullptr, actions[plan.mode],
                                               stock_label("_Cancel"), GTK_RESPONSE_CANCEL,
                                               stock_label(plan.accept), GTK_RESPONSE_ACCEPT, nullptr);
    GtkFileChooser *fc = GTK_FILE_CHOOSER(d);
    gtk_dialog_set_default_response(GTK_DIALOG(d), GTK_RESPONSE_ACCEPT);
    gtk_file_chooser_set_local_only(fc, TRUE);
    if (plan.mode == 1) gtk_file_chooser_set_do_overwrite_confirmation(fc, TRUE);
    for (const ChooserFilter &cf : plan.filters) {
        GtkFileFilter *f = gtk_file_filter_new();
        gtk_file_filter_set_name(f, cf.name.c_str());
        gtk_file_filter_add_pattern(f, cf.pattern.c_str());
        gtk_file_chooser_add_filter(fc, f);
        if (&cf == &plan.filters.front()) gtk_file_chooser_set_filter(fc, f);
    }
    const BrowseStart &start = plan.start;
    if (!start.folder.empty()) gtk_file_chooser_set_current_folder(fc, start.folder.c_str());
    if (!start.name.empty() && g_utf8_validate(start.name.c_str(), -1, nullptr))
        gtk_file_chooser_set_current_name(fc, start.name.c_str());
    if (!start.file.empty()) gtk_file_chooser_set_filename(fc, start.file.c_str());
    return d;
}

}  // namespace dwi

namespace {

/* GTK 3.24's file chooser drops path texts of its location completion
   (g_strconcat) while it is up.  A sanitizer build does not count what is
   allocated on this thread while one of these lives as leaked. */
struct LibraryLeaksIgnored {
#if defined(__SANITIZE_ADDRESS__)
    LibraryLeaksIgnored() { __lsan_disable(); }
    ~LibraryLeaksIgnored() { __lsan_enable(); }
#else
    ~LibraryLeaksIgnored() {}
#endif
};

}  // namespace

char *dw_file_browse(const char *title, const char *defpath, const char *ext, int flags)
{
    DW_ON_GUI(dw_file_browse, title, defpath, ext, flags);
    if (!ready()) return nullptr;
    GtkWidget *d = file_chooser_new(title, defpath, ext, flags);
    char *name = nullptr;
    {
        LibraryLeaksIgnored while_up;
        run_dialog(d, [&](int response) {
            if (response == GTK_RESPONSE_ACCEPT) name = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(d));
        });
    }
    return name;
}

/* ---- clipboard (its calls: generic/services.cpp) ------------------------ */

namespace {

void clip_get(GtkClipboard *, GtkSelectionData *sd, guint info, gpointer)
{
    const std::string &text = clipboard_offered();
    if (info == 1) {
        /* STRING is Latin-1: convert when the text allows it */
        gsize n = 0;
        gchar *latin = g_convert(text.data(), (gssize)text.size(), "ISO-8859-1", "UTF-8", nullptr, &n, nullptr);
        if (latin) {
            gtk_selection_data_set(sd, gtk_selection_data_get_target(sd), 8, (const guchar *)latin, (gint)n);
            g_free(latin);
            return;
        }
    }
    gtk_selection_data_set(sd, gtk_selection_data_get_target(sd), 8, (const guchar *)text.data(), (gint)text.size());
}

void clip_clear(GtkClipboard *, gpointer) {}

}  // namespace

void dwi::backend_clipboard_offer()
{
    static const GtkTargetEntry targets[] = {
        {const_cast<gchar *>("UTF8_STRING"), 0, 0},
        {const_cast<gchar *>("text/plain;charset=utf-8"), 0, 0},
        {const_cast<gchar *>("TEXT"), 0, 0},
        {const_cast<gchar *>("STRING"), 0, 1},
        {const_cast<gchar *>("text/plain"), 0, 1},
    };
    GtkClipboard *cb = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
    gtk_clipboard_set_with_data(cb, targets, G_N_ELEMENTS(targets), clip_get, clip_clear, nullptr);
    gtk_clipboard_set_can_store(cb, targets, 2);
    /* the claim reaches the display now, not at the next turn of the loop:
       a text another program sets after this call is the newer one */
    gdk_display_flush(gdk_display_get_default());
}

bool dwi::backend_clipboard_request(ClipRequest *r, int attempt)
{
    GtkClipboard *cb = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
    if (attempt == 0) {
        /* the UTF-8 text as it is, NUL bytes and all */
        gtk_clipboard_request_contents(cb, gdk_atom_intern_static_string("UTF8_STRING"),
            [](GtkClipboard *, GtkSelectionData *sd, gpointer p) {
                gint n = sd ? gtk_selection_data_get_length(sd) : -1;
                clip_answer(static_cast<ClipRequest *>(p),
                            n >= 0 ? (const char *)gtk_selection_data_get_data(sd) : nullptr, n >= 0 ? (size_t)n : 0);
            }, r);
        return true;
    }
    if (attempt == 1) {
        /* owners that offer other text forms only: GTK converts them */
        gtk_clipboard_request_text(cb, [](GtkClipboard *, const gchar *t, gpointer p) {
            clip_answer(static_cast<ClipRequest *>(p), t, t ? strlen(t) : 0);
        }, r);
        return true;
    }
    return false;
}

/* ---- screen and pointer ------------------------------------------------- */

namespace {

GdkWindow *root() { return ready() ? gdk_get_default_root_window() : nullptr; }

GdkDevice *pointer()
{
    GdkSeat *seat = ready() ? gdk_display_get_default_seat(gdk_display_get_default()) : nullptr;
    return seat ? gdk_seat_get_pointer(seat) : nullptr;
}

/* Wayland has no root window with a size: there the screen is what the
   monitors cover together */
GdkRectangle monitors_area()
{
    GdkRectangle all = {0, 0, 0, 0};
    GdkDisplay *d = gdk_display_get_default();
    for (int i = 0, n = gdk_display_get_n_monitors(d); i < n; i++) {
        GdkRectangle r;
        gdk_monitor_get_geometry(gdk_display_get_monitor(d, i), &r);
        if (i == 0) all = r;
        else gdk_rectangle_union(&all, &r, &all);
    }
    return all;
}

}  // namespace

int dw_screen_width(void)
{
    DW_ON_GUI(dw_screen_width);
    if (ready() && on_wayland()) return monitors_area().width;
    return root() ? gdk_window_get_width(root()) : 0;
}

int dw_screen_height(void)
{
    DW_ON_GUI(dw_screen_height);
    if (ready() && on_wayland()) return monitors_area().height;
    return root() ? gdk_window_get_height(root()) : 0;
}

void dw_pointer_query_pos(long *x, long *y)
{
    DW_ON_GUI(dw_pointer_query_pos, x, y);
    int px = 0, py = 0;
    if (GdkDevice *p = pointer()) gdk_device_get_position(p, nullptr, &px, &py);
    if (x) *x = px;
    if (y) *y = py;
}

void dw_pointer_set_pos(long x, long y)
{
    DW_ON_GUI(dw_pointer_set_pos, x, y);
    GdkDevice *p = pointer();
    if (!p) return;
    gdk_device_warp(p, gdk_screen_get_default(), (gint)x, (gint)y);
    gdk_display_flush(gdk_display_get_default());
}

/* ---- the environment ------------------------------------------------------ */

void dwi::backend_version(int *major, int *minor, int *micro)
{
    *major = GTK_MAJOR_VERSION;
    *minor = GTK_MINOR_VERSION;
    *micro = GTK_MICRO_VERSION;
}

/* ---- bell, debug output, flush ------------------------------------------ */

void dw_beep(int freq, int dur)
{
    DW_ON_GUI(dw_beep, freq, dur);
    (void)freq;
    (void)dur;
    if (ready()) gdk_display_beep(gdk_display_get_default());
}

void dw_flush(void)
{
    DW_ON_GUI(dw_flush);
    if (ready()) gdk_display_flush(gdk_display_get_default());
}
