/*
 * webview.cpp - the HTML view's web engine: WebKitGTK, loaded when the first
 * view is made, not with the program.  The engine's calls the view makes
 * have the same names and shapes in WebKit2GTK 4.1 (GTK 3) and WebKitGTK 6.0
 * (GTK 4): each backend names its library (WebEngine) and adds the widget
 * the engine makes; the rest is here, on GLib and the engine's C calls
 * resolved by name.  Linked into every backend module (beside browse.cpp),
 * never into the program.
 *
 * WebKit is large, and its JavaScript engine starts threads as it loads,
 * which a terminating signal could then reach instead of the interpreter's
 * own thread (the signal handler of a thread-safe Regina finds no
 * interpreter there and crashes): the termination signals are blocked while
 * WebKit loads and makes its first view, so the threads it starts then
 * never take them.
 */
#include "controls.h"

#include <gio/gio.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace dwi;

namespace {

/* The engine's calls, its objects opaque here. */
typedef void *Any;
struct Calls {
    Any (*view_new)();
    Any (*context_default)();
    void (*register_scheme)(Any context, const char *scheme, void (*serve)(Any request, gpointer), gpointer data,
                            GDestroyNotify drop);
    const char *(*request_path)(Any request);
    void (*request_finish)(Any request, GInputStream *in, gint64 length, const char *type);
    void (*request_finish_error)(Any request, GError *err);
    Any (*history)(Any view);
    GList *(*history_back)(Any history);
    void (*go_to)(Any view, Any item);
    void (*go_back)(Any view);
    void (*go_forward)(Any view);
    void (*load_uri)(Any view, const char *uri);
    void (*reload)(Any view);
    void (*stop)(Any view);
    gboolean (*loading)(Any view);
    void (*sandbox_path)(Any context, const char *path, gboolean read_only);
};
Calls wk;

struct Symbol {
    const char *name;
    void **slot;
};
const Symbol symbols[] = {
    {"webkit_web_view_new", reinterpret_cast<void **>(&wk.view_new)},
    {"webkit_web_context_get_default", reinterpret_cast<void **>(&wk.context_default)},
    {"webkit_web_context_register_uri_scheme", reinterpret_cast<void **>(&wk.register_scheme)},
    {"webkit_uri_scheme_request_get_path", reinterpret_cast<void **>(&wk.request_path)},
    {"webkit_uri_scheme_request_finish", reinterpret_cast<void **>(&wk.request_finish)},
    {"webkit_uri_scheme_request_finish_error", reinterpret_cast<void **>(&wk.request_finish_error)},
    {"webkit_web_view_get_back_forward_list", reinterpret_cast<void **>(&wk.history)},
    {"webkit_back_forward_list_get_back_list", reinterpret_cast<void **>(&wk.history_back)},
    {"webkit_web_view_go_to_back_forward_list_item", reinterpret_cast<void **>(&wk.go_to)},
    {"webkit_web_view_go_back", reinterpret_cast<void **>(&wk.go_back)},
    {"webkit_web_view_go_forward", reinterpret_cast<void **>(&wk.go_forward)},
    {"webkit_web_view_load_uri", reinterpret_cast<void **>(&wk.load_uri)},
    {"webkit_web_view_reload", reinterpret_cast<void **>(&wk.reload)},
    {"webkit_web_view_stop_loading", reinterpret_cast<void **>(&wk.stop)},
    {"webkit_web_view_is_loading", reinterpret_cast<void **>(&wk.loading)},
    {"webkit_web_context_add_path_to_sandbox", reinterpret_cast<void **>(&wk.sandbox_path)},
};

int state = 0;                   /* 0 not tried, 1 loaded, -1 failed */
std::string failure;             /* why the engine could not be loaded */

bool load(const WebEngine &engine)
{
    if (state) return state > 0;
    state = -1;
    void *lib = dlopen(engine.library, RTLD_NOW | RTLD_GLOBAL);
    if (!lib) {
        const char *why = dlerror();
        failure = std::string("This program cannot show HTML: ") + engine.title +
                  " could not be loaded (install the package " + engine.package + "): " +
                  (why ? why : engine.library) + ".";
        return false;
    }
    for (const Symbol &s : symbols) {
        if (!(*s.slot = dlsym(lib, s.name))) {
            failure = std::string("This program cannot show HTML: ") + engine.library + " has no " + s.name + ".";
            return false;
        }
    }
    state = 1;
    return true;
}

/* A session bus to reach: the sandbox of the web processes reaches the
   desktop's portals and the accessibility bus through it. */
bool session_bus()
{
    if (getenv("DBUS_SESSION_BUS_ADDRESS")) return true;
    const char *runtime = getenv("XDG_RUNTIME_DIR");
    if (!runtime) return false;
    gchar *bus = g_build_filename(runtime, "bus", nullptr);
    bool found = g_file_test(bus, G_FILE_TEST_EXISTS);
    g_free(bus);
    return found;
}

/* vantel-raw:VIEW/N -> the view's Nth text (html.cpp keeps them) */
void serve_raw(Any request, gpointer)
{
    const std::string *text = html_raw_text(wk.request_path(request));
    if (!text) {
        GError *err = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "no such page");
        wk.request_finish_error(request, err);
        g_error_free(err);
        return;
    }
    GInputStream *in = g_memory_input_stream_new_from_data(g_memdup2(text->data(), text->size()),
                                                           (gssize)text->size(), g_free);
    wk.request_finish(request, in, (gint64)text->size(), "text/html");
    g_object_unref(in);
}

/* The engine's load events: STARTED (0) and FINISHED (3) matter.  The
   engine ignores a stop that comes before the load has reached its web
   process (STARTED): such a stop waits for STARTED. */
void on_load_changed(Any view, int event, gpointer h)
{
    if (event != 0 && event != 3) return;
    if (html_load_event((HWND)GPOINTER_TO_UINT(h), event == 0)) wk.stop(view);
}

/* The view of an object's record. */
Any view_of(Obj *o)
{
    HtmlView *v = o && o->kind == K_HTML ? static_cast<HtmlView *>(o->ext) : nullptr;
    return v ? v->view : nullptr;
}

/* A view's text is its document's title. */
char *title_of(Obj *o)
{
    Any v = view_of(o);
    if (!v) return nullptr;
    gchar *title = nullptr;
    g_object_get(v, "title", &title, nullptr);
    char *copy = dup_text(title ? title : "");
    g_free(title);
    return copy;
}

}  // namespace

void *dwi::web_view_new(const WebEngine &engine, bool without_compositing)
{
    static bool first = true;
    if (!first) return state > 0 ? wk.view_new() : nullptr;
    TerminationBlocked quiet_threads;
    if (!load(engine)) return nullptr;
    first = false;
    /* a display without GL: WebKit would find that out itself and warn on
       standard error, so it is told beforehand to draw without compositing
       (only while it reads the variable, with the first view: programs the
       REXX program starts do not inherit it) */
    bool told = without_compositing && !getenv("WEBKIT_DISABLE_COMPOSITING_MODE") &&
                setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", 0) == 0;
    /* Without a session bus the sandbox has no portals and no
       accessibility bus to hand the web processes (each would warn of
       both on standard error): they run as the GTK 3 backend's do, outside
       a sandbox.  The variable stays for the run (WebKit reads it whenever
       it starts a web process). */
    if (engine.sandboxed && !session_bus()) setenv("WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS", "1", 0);
    wk.register_scheme(wk.context_default(), HTML_RAW_SCHEME, serve_raw, nullptr, nullptr);
    /* a Wayland socket named by its path, outside the runtime directory:
       the web process's sandbox lets it in */
    const char *wayland = getenv("WAYLAND_DISPLAY");
    if (engine.sandboxed && wayland && *wayland == '/') {
        gchar *dir = g_path_get_dirname(wayland);
        wk.sandbox_path(wk.context_default(), dir, TRUE);
        g_free(dir);
    }
    Any view = wk.view_new();
    if (told) unsetenv("WEBKIT_DISABLE_COMPOSITING_MODE");
    return view;
}

const char *dwi::web_view_failure() { return failure.empty() ? nullptr : failure.c_str(); }

void dwi::web_view_added(Obj *o, void *view)
{
    html_attach(o, view);
    register_text(K_HTML, nullptr, title_of);
    g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), GUINT_TO_POINTER(o->handle));
}

/* ---- what html.cpp asks of a view ---------------------------------------- */

void dwi::backend_html_load(Obj *o, const char *uri)
{
    if (Any v = view_of(o)) wk.load_uri(v, uri);
}

bool dwi::backend_html_loading(Obj *o)
{
    Any v = view_of(o);
    return v && wk.loading(v);
}

void dwi::backend_html_go(Obj *o, int go)
{
    Any v = view_of(o);
    if (!v) return;
    switch (go) {
    case HTML_GO_BACK: wk.go_back(v); break;
    case HTML_GO_FORWARD: wk.go_forward(v); break;
    case HTML_GO_HOME: {
        /* the first page of the view's history; the list runs from the page
           before the current one */
        GList *back = wk.history_back(wk.history(v));
        if (GList *oldest = g_list_last(back)) wk.go_to(v, oldest->data);
        g_list_free(back);
        break;
    }
    case HTML_GO_RELOAD: wk.reload(v); break;
    case HTML_GO_STOP: wk.stop(v); break;
    }
}
