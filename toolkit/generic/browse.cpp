/*
 * browse.cpp - dw_browse: a URL opened in the user's handler for it, through
 * GIO's default handler, else xdg-open.  It calls GLib and GIO only, no
 * display system: it is linked into every backend module (beside
 * sni.cpp), so that the program itself loads no GLib.
 */
#include "toolkit.h"

#include <gio/gio.h>

using namespace dwi;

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

