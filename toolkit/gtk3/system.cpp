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

/* The "*.ext" pattern of an extension given as "txt", ".txt" or "*.txt";
   empty for none. */
std::string extension_pattern(const char *ext)
{
    if (!ext) return "";
    while (*ext == '*') ++ext;
    while (*ext == '.') ++ext;
    if (!*ext) return "";
    return std::string("*.") + ext;
}

GtkWidget *file_chooser_new(const char *title, const char *defpath, const char *ext, int flags)
{
    struct Mode { GtkFileChooserAction action; const char *accept; };
    static const Mode modes[] = {
        {GTK_FILE_CHOOSER_ACTION_OPEN, "_Open"},
        {GTK_FILE_CHOOSER_ACTION_SAVE, "_Save"},
        {GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER, "_Select"},
    };
    const Mode &m = modes[flags == DW_FILE_SAVE ? 1 : flags == DW_DIRECTORY_OPEN ? 2 : 0];
    std::string spare;
    GtkWidget *d = gtk_file_chooser_dialog_new(valid_utf8(title, spare), nullptr, m.action,
                                               stock_label("_Cancel"), GTK_RESPONSE_CANCEL,
                                               stock_label(m.accept), GTK_RESPONSE_ACCEPT, nullptr);
    GtkFileChooser *fc = GTK_FILE_CHOOSER(d);
    gtk_dialog_set_default_response(GTK_DIALOG(d), GTK_RESPONSE_ACCEPT);
    gtk_file_chooser_set_local_only(fc, TRUE);
    if (flags == DW_FILE_SAVE) gtk_file_chooser_set_do_overwrite_confirmation(fc, TRUE);

    std::string pattern = extension_pattern(ext);
    if (!pattern.empty() && flags != DW_DIRECTORY_OPEN) {
        GtkFileFilter *f = gtk_file_filter_new();
        gtk_file_filter_set_name(f, valid_utf8(pattern.c_str(), spare));
        gtk_file_filter_add_pattern(f, pattern.c_str());
        gtk_file_chooser_add_filter(fc, f);
        GtkFileFilter *all = gtk_file_filter_new();
        gtk_file_filter_set_name(all, "All files");
        gtk_file_filter_add_pattern(all, "*");
        gtk_file_chooser_add_filter(fc, all);
        gtk_file_chooser_set_filter(fc, f);
    }

    if (defpath && *defpath) {
        if (g_file_test(defpath, G_FILE_TEST_IS_DIR)) {
            gtk_file_chooser_set_current_folder(fc, defpath);
        } else if (flags == DW_FILE_SAVE) {
            gchar *dir = g_path_get_dirname(defpath);
            gchar *base = g_path_get_basename(defpath);
            if (g_file_test(dir, G_FILE_TEST_IS_DIR)) gtk_file_chooser_set_current_folder(fc, dir);
            if (g_utf8_validate(base, -1, nullptr)) gtk_file_chooser_set_current_name(fc, base);
            g_free(dir);
            g_free(base);
        } else if (g_file_test(defpath, G_FILE_TEST_EXISTS)) {
            gtk_file_chooser_set_filename(fc, defpath);
        } else {
            gchar *dir = g_path_get_dirname(defpath);
            if (g_file_test(dir, G_FILE_TEST_IS_DIR)) gtk_file_chooser_set_current_folder(fc, dir);
            g_free(dir);
        }
    }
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

/* ---- the URL handler (programs are started by the generic half) --------- */

namespace {

/* How long xdg-open is given to say whether a handler took the URL.  In a
   desktop session it hands the URL on and ends at once; without one it
   runs the handler itself and waits for it, so one that still runs then
   has taken the URL. */
constexpr int64_t OPENER_ANSWER_US = 3000000;

struct Opener {
    bool ended = false;
    bool abandoned = false;     /* dw_browse stopped waiting: the watch frees it */
    int status = 0;
};

void opener_ended(GPid pid, gint status, gpointer p)
{
    Opener *o = static_cast<Opener *>(p);
    g_spawn_close_pid(pid);
    if (o->abandoned) {
        delete o;
        return;
    }
    o->ended = true;
    o->status = status;
}

}  // namespace

int dw_browse(const char *url)
{
    DW_ON_GUI(dw_browse, url);
    /* nothing that would reach a handler as an option (xdg-open takes no
       "--" and looks for its own options anywhere): a URL never starts so */
    if (!url || !*url || *url == '-') return DW_ERROR_GENERAL;
    GError *err = nullptr;
    if (g_app_info_launch_default_for_uri(url, nullptr, &err)) return DW_ERROR_NONE;
    g_clear_error(&err);
    /* xdg-open's own status says whether a handler took the URL (0) or
       there was none (3, 4); its messages and the handler's are not the
       program's output */
    char opener[] = "xdg-open";
    char *argv[] = {opener, const_cast<char *>(url), nullptr};
    GPid pid = 0;
    GSpawnFlags flags = GSpawnFlags(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD | G_SPAWN_STDIN_FROM_DEV_NULL |
                                    G_SPAWN_STDOUT_TO_DEV_NULL | G_SPAWN_STDERR_TO_DEV_NULL);
    if (!g_spawn_async(nullptr, argv, nullptr, flags, nullptr, nullptr, &pid, nullptr)) return DW_ERROR_GENERAL;
    Opener *o = new Opener;
    g_child_watch_add(pid, opener_ended, o);
    int64_t deadline = backend_now_us() + OPENER_ANSWER_US;
    while (!o->ended && !dw_interrupted() && backend_now_us() < deadline) backend_turn_until(deadline);
    if (!o->ended) {
        o->abandoned = true;   /* still running: a handler has the URL */
        return DW_ERROR_NONE;
    }
    int rc = g_spawn_check_wait_status(o->status, nullptr) ? DW_ERROR_NONE : DW_ERROR_GENERAL;
    delete o;
    return rc;
}

/* ---- clipboard ---------------------------------------------------------- */

namespace {

/* What this program offers on the clipboard, bytes and length exact. */
std::string clip_text;

void clip_get(GtkClipboard *, GtkSelectionData *sd, guint info, gpointer)
{
    if (info == 1) {
        /* STRING is Latin-1: convert when the text allows it */
        gsize n = 0;
        gchar *latin = g_convert(clip_text.data(), (gssize)clip_text.size(), "ISO-8859-1", "UTF-8",
                                 nullptr, &n, nullptr);
        if (latin) {
            gtk_selection_data_set(sd, gtk_selection_data_get_target(sd), 8, (const guchar *)latin, (gint)n);
            g_free(latin);
            return;
        }
    }
    gtk_selection_data_set(sd, gtk_selection_data_get_target(sd), 8, (const guchar *)clip_text.data(),
                           (gint)clip_text.size());
}

void clip_clear(GtkClipboard *, gpointer) {}

}  // namespace

void dw_clipboard_set_text(const char *text, int length)
{
    DW_ON_GUI(dw_clipboard_set_text, text, length);
    if (!ready()) return;
    static const GtkTargetEntry targets[] = {
        {const_cast<gchar *>("UTF8_STRING"), 0, 0},
        {const_cast<gchar *>("text/plain;charset=utf-8"), 0, 0},
        {const_cast<gchar *>("TEXT"), 0, 0},
        {const_cast<gchar *>("STRING"), 0, 1},
        {const_cast<gchar *>("text/plain"), 0, 1},
    };
    clip_text.assign(text ? text : "", text && length > 0 ? (size_t)length : 0);
    GtkClipboard *cb = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
    gtk_clipboard_set_with_data(cb, targets, G_N_ELEMENTS(targets), clip_get, clip_clear, nullptr);
    gtk_clipboard_set_can_store(cb, targets, 2);
    /* the claim reaches the display now, not at the next turn of the loop:
       a text another program sets after this call is the newer one */
    gdk_display_flush(gdk_display_get_default());
}

namespace {

/* One clipboard request, answered by GTK in the toolkit's loop.  When the
   wait is interrupted the request is left to its answer, which frees it. */
struct ClipRequest {
    bool done = false;
    bool abandoned = false;
    bool found = false;
    std::string text;
};

/* Stores what came (data, n bytes; null for nothing) unless nobody waits. */
void clip_answer(ClipRequest *r, const char *data, size_t n)
{
    if (r->abandoned) {
        delete r;
        return;
    }
    if (data) {
        r->found = true;
        r->text.assign(data, n);
    }
    r->done = true;
}

/* Asks with request (which arranges for clip_answer); the text with its
   length, or false when there is none or the wait was interrupted. */
template <typename Request>
bool clip_ask(Request request, std::string *out)
{
    ClipRequest *r = new ClipRequest;
    request(r);
    if (!run_until(r->done)) {
        r->abandoned = true;
        return false;
    }
    bool found = r->found;
    if (found) out->swap(r->text);
    delete r;
    return found;
}

}  // namespace

char *dw_clipboard_get_text(size_t *length)
{
    DW_ON_GUI(dw_clipboard_get_text, length);
    if (length) *length = 0;
    if (!ready()) return nullptr;
    GtkClipboard *cb = gtk_clipboard_get(GDK_SELECTION_CLIPBOARD);
    std::string text;
    /* the UTF-8 text as it is, NUL bytes and all */
    bool found = clip_ask([cb](ClipRequest *r) {
        gtk_clipboard_request_contents(cb, gdk_atom_intern_static_string("UTF8_STRING"),
            [](GtkClipboard *, GtkSelectionData *sd, gpointer p) {
                gint n = sd ? gtk_selection_data_get_length(sd) : -1;
                clip_answer(static_cast<ClipRequest *>(p),
                            n >= 0 ? (const char *)gtk_selection_data_get_data(sd) : nullptr, n >= 0 ? (size_t)n : 0);
            }, r);
    }, &text);
    /* owners that offer other text forms only: GTK converts them */
    if (!found)
        found = clip_ask([cb](ClipRequest *r) {
            gtk_clipboard_request_text(cb, [](GtkClipboard *, const gchar *t, gpointer p) {
                clip_answer(static_cast<ClipRequest *>(p), t, t ? strlen(t) : 0);
            }, r);
        }, &text);
    if (!found) return nullptr;
    char *copy = (char *)g_malloc(text.size() + 1);
    memcpy(copy, text.data(), text.size());
    copy[text.size()] = '\0';
    if (length) *length = text.size();
    return copy;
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
