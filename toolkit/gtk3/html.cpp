/*
 * html.cpp - the HTML view, on WebKit2GTK 4.1 when the build found it.
 *
 * Without WebKit (VANTEL_HAVE_WEBKIT undefined) the view cannot be made:
 * dw_html_new returns 0 and dw_html_missing says why; the other calls fail
 * as they do for any handle that is not a view.
 */
#include "internal.h"

#include <cstdlib>

using namespace dwi;

#ifdef VANTEL_HAVE_WEBKIT

#include <webkit2/webkit2.h>

namespace {

WebKitWebView *view_of(HWND handle)
{
    Obj *o = ready() ? get(handle, K_HTML) : nullptr;
    return o ? WEBKIT_WEB_VIEW(inner_of(o)) : nullptr;
}

/* The first page of the view's history, or null. */
WebKitBackForwardListItem *first_page(WebKitWebView *v)
{
    WebKitBackForwardList *list = webkit_web_view_get_back_forward_list(v);
    guint back = webkit_back_forward_list_get_length(list);
    return back ? webkit_back_forward_list_get_nth_item(list, -(gint)back) : nullptr;
}

const char *search_page()
{
    const char *s = getenv("VANTEL_HTML_SEARCH");
    return s && *s ? s : "https://duckduckgo.com/";
}

}  // namespace

HWND dw_html_new(unsigned long id)
{
    if (!ready()) return 0;
    GtkWidget *view = webkit_web_view_new();
    gtk_widget_show(view);
    HWND h = add(K_HTML, view);
    if (Obj *o = get(h)) o->id = id;
    return h;
}

const char *dw_html_missing(void) { return nullptr; }

void dw_html_action(HWND handle, int action)
{
    WebKitWebView *v = view_of(handle);
    if (!v) return;
    switch (action) {
    case DW_HTML_GOBACK: webkit_web_view_go_back(v); break;
    case DW_HTML_GOFORWARD: webkit_web_view_go_forward(v); break;
    case DW_HTML_GOHOME:
        if (WebKitBackForwardListItem *home = first_page(v)) webkit_web_view_go_to_back_forward_list_item(v, home);
        break;
    case DW_HTML_SEARCH: webkit_web_view_load_uri(v, search_page()); break;
    case DW_HTML_RELOAD: webkit_web_view_reload(v); break;
    case DW_HTML_STOP: webkit_web_view_stop_loading(v); break;
    }
}

int dw_html_raw(HWND handle, const char *string)
{
    WebKitWebView *v = view_of(handle);
    if (!v || !string || !*string) return DW_ERROR_GENERAL;
    std::string spare;
    webkit_web_view_load_html(v, valid_utf8(string, spare), nullptr);
    return DW_ERROR_NONE;
}

int dw_html_url(HWND handle, const char *url)
{
    WebKitWebView *v = view_of(handle);
    if (!v || !url || !*url) return DW_ERROR_GENERAL;
    std::string spare;
    webkit_web_view_load_uri(v, valid_utf8(url, spare));
    return DW_ERROR_NONE;
}

#else

HWND dw_html_new(unsigned long) { return 0; }

const char *dw_html_missing(void)
{
    return "This build has no HTML view: WebKit2GTK 4.1 (libwebkit2gtk-4.1-dev) was not found when it was built.";
}

void dw_html_action(HWND, int) {}
int dw_html_raw(HWND, const char *) { return DW_ERROR_GENERAL; }
int dw_html_url(HWND, const char *) { return DW_ERROR_GENERAL; }

#endif
