/*
 * html.cpp - the HTML view on GTK 4: WebKitGTK 6.0's widget, the engine
 * loaded when the first view is made and driven by generic/webview.cpp,
 * the view's record and calls the generic half's (generic/html.cpp).
 */
#include "internal.h"

using namespace dwi;

namespace {

const WebEngine engine = {"libwebkitgtk-6.0.so.4", "WebKitGTK 6.0", "libwebkitgtk-6.0-4", true};

/* Our display may be opened without GL (core.cpp): then WebKit draws
   without compositing. */
bool without_gl()
{
    GError *err = nullptr;
    bool gl = gdk_display_prepare_gl(gdk_display_get_default(), &err);
    g_clear_error(&err);
    return !gl;
}

}  // namespace

HWND dw_html_new(unsigned long id)
{
    DW_ON_GUI(dw_html_new, id);
    if (!ready()) return 0;
    GtkWidget *view = static_cast<GtkWidget *>(web_view_new(engine, without_gl()));
    if (!view) return 0;
    HWND h = add(K_HTML, view);
    Obj *o = get(h);
    if (!o) return 0;
    o->id = id;
    web_view_added(o, view);
    return h;
}

const char *dw_html_missing(void)
{
    DW_ON_GUI(dw_html_missing);
    return web_view_failure();
}
