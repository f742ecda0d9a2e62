/*
 * html.cpp - the HTML view, on WebKit2GTK 4.1 when the build found it.
 *
 * WebKit is loaded when the first view is made, not with the program: it
 * is large, and its JavaScript engine starts threads as it loads, which a
 * terminating signal could then reach instead of the interpreter's own
 * thread (the signal handler of a thread-safe Regina finds no interpreter
 * there and crashes).  The termination signals are blocked while WebKit
 * loads and makes its first view, so the threads it starts then never take
 * them.
 *
 * Without WebKit at build time (VANTEL_HAVE_WEBKIT undefined), or when its
 * library cannot be loaded, the view cannot be made: dw_html_new returns 0
 * and dw_html_missing says why; the other calls fail as they do for any
 * handle that is not a view.
 */
#include "internal.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace dwi;

#ifdef VANTEL_HAVE_WEBKIT

#include <webkit2/webkit2.h>

#include <dlfcn.h>
#include <pthread.h>
#include <csignal>

/* The WebKit calls the view makes, resolved when WebKit is loaded. */
#define WEBKIT_CALLS(X) \
    X(webkit_web_view_new) \
    X(webkit_web_context_get_default) \
    X(webkit_web_context_register_uri_scheme) \
    X(webkit_uri_scheme_request_get_path) \
    X(webkit_uri_scheme_request_finish) \
    X(webkit_uri_scheme_request_finish_error) \
    X(webkit_web_view_get_back_forward_list) \
    X(webkit_back_forward_list_get_back_list) \
    X(webkit_web_view_go_to_back_forward_list_item) \
    X(webkit_web_view_go_back) \
    X(webkit_web_view_go_forward) \
    X(webkit_web_view_load_uri) \
    X(webkit_web_view_reload) \
    X(webkit_web_view_stop_loading) \
    X(webkit_web_view_is_loading)

namespace wk {
#define WK_POINTER(name) decltype(&::name) name = nullptr;
WEBKIT_CALLS(WK_POINTER)
#undef WK_POINTER
}  // namespace wk

namespace {

const char WEBKIT_LIBRARY[] = "libwebkit2gtk-4.1.so.0";
const char WEBKIT_PACKAGE[] = "libwebkit2gtk-4.1-0";   /* the Debian package that has it */
std::string load_failure;        /* why WebKit could not be loaded; "" when it was */

/* The termination signals blocked on this thread while one lives (threads
   started meanwhile inherit the mask). */
struct TerminationBlocked {
    sigset_t before;
    TerminationBlocked()
    {
        sigset_t set;
        sigemptyset(&set);
        for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&set, sig);
        pthread_sigmask(SIG_BLOCK, &set, &before);
    }
    ~TerminationBlocked() { pthread_sigmask(SIG_SETMASK, &before, nullptr); }
    TerminationBlocked(const TerminationBlocked &) = delete;
    TerminationBlocked &operator=(const TerminationBlocked &) = delete;
};

/* Loads WebKit and resolves its calls; false (load_failure says why) when
   that fails.  Tried once. */
bool load_webkit()
{
    static int state = 0;   /* 0 not tried, 1 loaded, -1 failed */
    if (state) return state > 0;
    state = -1;
    void *lib = dlopen(WEBKIT_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
    if (!lib) {
        const char *why = dlerror();
        load_failure = std::string("This program cannot show HTML: WebKit2GTK 4.1 could not be loaded (install the package ") +
                       WEBKIT_PACKAGE + "): " + (why ? why : WEBKIT_LIBRARY) + ".";
        return false;
    }
#define WK_RESOLVE(name) \
    if (!(wk::name = reinterpret_cast<decltype(wk::name)>(dlsym(lib, #name)))) { \
        load_failure = std::string("This program cannot show HTML: ") + WEBKIT_LIBRARY + " has no " #name "."; \
        return false; \
    }
    WEBKIT_CALLS(WK_RESOLVE)
#undef WK_RESOLVE
    state = 1;
    return true;
}

/* Raw HTML is shown through a scheme of our own, "vantel-raw:", one URI per
   text given, so the view's history can go back to it: WebKit asks for the
   text again and the view's record still has it. */
const char RAW_SCHEME[] = "vantel-raw";

/* WebKit ignores a stop that comes before the load has reached its web
   process (load-changed STARTED), and the view then stays loading for good;
   such a stop waits for STARTED. */
struct View {
    std::vector<std::string> raw;   /* the texts given, in order */
    bool started = false;           /* the load in progress has STARTED */
    bool stop_pending = false;      /* a stop waits for STARTED */
};

void free_view(void *p) { delete static_cast<View *>(p); }

WebKitWebView *view_of(HWND handle, View **record = nullptr)
{
    Obj *o = ready() ? get(handle, K_HTML) : nullptr;
    if (record) *record = o ? static_cast<View *>(o->ext) : nullptr;
    return o ? reinterpret_cast<WebKitWebView *>(inner_of(o)) : nullptr;
}

/* vantel-raw:VIEW/N -> the view's Nth text */
void serve_raw(WebKitURISchemeRequest *request, gpointer)
{
    unsigned long handle = 0, n = 0;
    View *v = nullptr;
    const char *path = wk::webkit_uri_scheme_request_get_path(request);
    if (path && sscanf(path, "%lu/%lu", &handle, &n) == 2) view_of((HWND)handle, &v);
    if (!v || n >= v->raw.size()) {
        GError *err = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "no such page");
        wk::webkit_uri_scheme_request_finish_error(request, err);
        g_error_free(err);
        return;
    }
    const std::string &text = v->raw[n];
    GInputStream *in = g_memory_input_stream_new_from_data(g_memdup2(text.data(), text.size()),
                                                           (gssize)text.size(), g_free);
    wk::webkit_uri_scheme_request_finish(request, in, (gint64)text.size(), "text/html");
    g_object_unref(in);
}

void on_load_changed(WebKitWebView *v, WebKitLoadEvent event, gpointer h)
{
    View *record;
    if (!view_of((HWND)GPOINTER_TO_UINT(h), &record)) return;
    if (event == WEBKIT_LOAD_FINISHED) {
        record->started = record->stop_pending = false;
    } else if (event == WEBKIT_LOAD_STARTED) {
        record->started = true;
        if (record->stop_pending) {
            record->stop_pending = false;
            wk::webkit_web_view_stop_loading(v);
        }
    }
}

/* A load the program asks for: a stop asked for earlier is void. */
WebKitWebView *new_load(HWND handle)
{
    View *record;
    WebKitWebView *v = view_of(handle, &record);
    if (v) record->started = record->stop_pending = false;
    return v;
}

/* The first page of the view's history, or null. */
WebKitBackForwardListItem *first_page(WebKitWebView *v)
{
    GList *back = wk::webkit_back_forward_list_get_back_list(wk::webkit_web_view_get_back_forward_list(v));
    GList *oldest = g_list_last(back);   /* the list runs from the page before the current one */
    WebKitBackForwardListItem *item = oldest ? static_cast<WebKitBackForwardListItem *>(oldest->data) : nullptr;
    g_list_free(back);
    return item;
}

const char *search_page()
{
    const char *s = getenv("VANTEL_HTML_SEARCH");
    return s && *s ? s : "https://duckduckgo.com/";
}

/* The first view.  Our display is opened without GL (core.cpp) unless the
   user chose otherwise; WebKit would find that out itself and warn on
   standard error, so it is told beforehand to draw without compositing.
   The variable is there only while WebKit reads it (the first view), so
   programs the REXX program starts do not inherit it. */
GtkWidget *first_view()
{
    bool told = false;
    if (!getenv("WEBKIT_DISABLE_COMPOSITING_MODE")) {
        GError *err = nullptr;
        GdkGLContext *gl = gdk_window_create_gl_context(gdk_get_default_root_window(), &err);
        if (gl) g_object_unref(gl);
        g_clear_error(&err);
        told = !gl && setenv("WEBKIT_DISABLE_COMPOSITING_MODE", "1", 0) == 0;
    }
    wk::webkit_web_context_register_uri_scheme(wk::webkit_web_context_get_default(), RAW_SCHEME, serve_raw, nullptr,
                                           nullptr);
    GtkWidget *view = wk::webkit_web_view_new();
    if (told) unsetenv("WEBKIT_DISABLE_COMPOSITING_MODE");
    return view;
}

}  // namespace

HWND dw_html_new(unsigned long id)
{
    DW_ON_GUI(dw_html_new, id);
    if (!ready()) return 0;
    static bool first = true;
    GtkWidget *view;
    if (first) {
        TerminationBlocked quiet_threads;
        if (!load_webkit()) return 0;
        view = first_view();
        first = false;
    } else {
        view = wk::webkit_web_view_new();
    }
    gtk_widget_show(view);
    HWND h = add(K_HTML, view, nullptr, new View, free_view);
    Obj *o = get(h);
    if (!o) return 0;
    o->id = id;
    g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), GUINT_TO_POINTER(h));
    return h;
}

const char *dw_html_missing(void)
{
    DW_ON_GUI(dw_html_missing);
    return load_failure.empty() ? nullptr : load_failure.c_str();
}

void dw_html_action(HWND handle, int action)
{
    DW_ON_GUI(dw_html_action, handle, action);
    View *record;
    WebKitWebView *v = view_of(handle, &record);
    if (!v) return;
    if (action == DW_HTML_STOP) {
        if (wk::webkit_web_view_is_loading(v) && !record->started) record->stop_pending = true;
        else wk::webkit_web_view_stop_loading(v);
        return;
    }
    new_load(handle);
    switch (action) {
    case DW_HTML_GOBACK: wk::webkit_web_view_go_back(v); break;
    case DW_HTML_GOFORWARD: wk::webkit_web_view_go_forward(v); break;
    case DW_HTML_GOHOME:
        if (WebKitBackForwardListItem *home = first_page(v)) wk::webkit_web_view_go_to_back_forward_list_item(v, home);
        break;
    case DW_HTML_SEARCH: wk::webkit_web_view_load_uri(v, search_page()); break;
    case DW_HTML_RELOAD: wk::webkit_web_view_reload(v); break;
    }
}

int dw_html_raw(HWND handle, const char *string)
{
    DW_ON_GUI(dw_html_raw, handle, string);
    View *record;
    if (!string || !*string || !view_of(handle, &record)) return DW_ERROR_GENERAL;
    WebKitWebView *v = new_load(handle);
    std::string spare;
    record->raw.emplace_back(valid_utf8(string, spare));
    char uri[64];
    snprintf(uri, sizeof uri, "%s:%lu/%zu", RAW_SCHEME, (unsigned long)handle, record->raw.size() - 1);
    wk::webkit_web_view_load_uri(v, uri);
    return DW_ERROR_NONE;
}

int dw_html_url(HWND handle, const char *url)
{
    DW_ON_GUI(dw_html_url, handle, url);
    if (!url || !*url) return DW_ERROR_GENERAL;
    WebKitWebView *v = new_load(handle);
    if (!v) return DW_ERROR_GENERAL;
    std::string spare;
    wk::webkit_web_view_load_uri(v, valid_utf8(url, spare));
    return DW_ERROR_NONE;
}

#else

HWND dw_html_new(unsigned long id)
{
    DW_ON_GUI(dw_html_new, id);
    return 0;
}

const char *dw_html_missing(void)
{
    DW_ON_GUI(dw_html_missing);
    return "This build has no HTML view: it was built without WebKit2GTK 4.1 (libwebkit2gtk-4.1-dev).";
}

void dw_html_action(HWND handle, int action)
{
    DW_ON_GUI(dw_html_action, handle, action);
}

int dw_html_raw(HWND handle, const char *string)
{
    DW_ON_GUI(dw_html_raw, handle, string);
    return DW_ERROR_GENERAL;
}

int dw_html_url(HWND handle, const char *url)
{
    DW_ON_GUI(dw_html_url, handle, url);
    return DW_ERROR_GENERAL;
}

#endif
