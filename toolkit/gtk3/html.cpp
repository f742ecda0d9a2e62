/*
 * html.cpp - the HTML view, on WebKit2GTK 4.1 when the build found it: the
 * view is the web engine's widget (generic/webview.cpp loads the engine
 * when the first view is made and drives it), its record and calls are the
 * generic half's (generic/html.cpp).
 *
 * Without WebKit at build time (VANTEL_HAVE_WEBKIT undefined), or when its
 * library cannot be loaded, the view cannot be made: dw_html_new returns 0
 * and dw_html_missing says why; the other calls fail as they do for any
 * handle that is not a view.
 */
#include "internal.h"

using namespace dwi;

#ifdef VANTEL_HAVE_WEBKIT

namespace {

const WebEngine engine = {"libwebkit2gtk-4.1.so.0", "WebKit2GTK 4.1", "libwebkit2gtk-4.1-0", false};

/* Our display is opened without GL (core.cpp) unless the user chose
   otherwise: then WebKit draws without compositing. */
bool without_gl()
{
    GError *err = nullptr;
    GdkGLContext *gl = gdk_window_create_gl_context(gdk_get_default_root_window(), &err);
    if (gl) g_object_unref(gl);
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
    gtk_widget_show(view);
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

#endif
