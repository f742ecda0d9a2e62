/*
 * html.cpp - the HTML view's record and its public calls beside creation:
 * dw_html_raw, dw_html_url and dw_html_action.  The backend makes the view
 * on its web engine (dw_html_new), which loads what it is given
 * (backend_html_load), goes where it is told (backend_html_go) and serves
 * the raw texts back from here (html_raw_text) through the scheme
 * HTML_RAW_SCHEME, one URI per text, so that the history can go back to one.
 * The engine's side of the view is webview.cpp, in the backend module.
 */
#include "controls.h"

#include <cstdio>
#include <cstdlib>

using namespace dwi;

namespace {

void free_view(void *p) { delete static_cast<HtmlView *>(p); }

HtmlView *view_of(Obj *o)
{
    return o && o->kind == K_HTML && o->free_ext == free_view ? static_cast<HtmlView *>(o->ext) : nullptr;
}

Obj *live_view(HWND handle) { return view_of(ready() ? get(handle, K_HTML) : nullptr) ? get(handle) : nullptr; }

/* A load the program asks for: a stop asked for earlier is void. */
void new_load(Obj *o)
{
    HtmlView *v = view_of(o);
    v->started = v->stop_pending = false;
}

const char *search_page()
{
    const char *s = getenv("VANTEL_HTML_SEARCH");
    return s && *s ? s : "https://duckduckgo.com/";
}

/* The actions: what each asks of the view (HtmlGo), -1 for the search page
   (a load of its own), -2 for a stop. */
struct Action {
    int action;
    int go;
};
const Action actions[] = {
    {DW_HTML_GOBACK, HTML_GO_BACK}, {DW_HTML_GOFORWARD, HTML_GO_FORWARD}, {DW_HTML_GOHOME, HTML_GO_HOME},
    {DW_HTML_SEARCH, -1},           {DW_HTML_RELOAD, HTML_GO_RELOAD},     {DW_HTML_STOP, -2},
};

}  // namespace

void dwi::html_attach(Obj *o, void *view)
{
    if (!o || o->kind != K_HTML || o->ext) return;
    HtmlView *v = new HtmlView;
    v->view = view;
    o->ext = v;
    o->free_ext = free_view;
}

const std::string *dwi::html_raw_text(const char *path)
{
    unsigned long handle = 0, n = 0;
    HtmlView *v = nullptr;
    if (path && sscanf(path, "%lu/%lu", &handle, &n) == 2) v = view_of(live_view((HWND)handle));
    return v && n < v->raw.size() ? &v->raw[n] : nullptr;
}

bool dwi::html_load_event(HWND view, bool started)
{
    HtmlView *v = view_of(live_view(view));
    if (!v) return false;
    if (!started) {
        v->started = v->stop_pending = false;
        return false;
    }
    v->started = true;
    bool stop = v->stop_pending;
    v->stop_pending = false;
    return stop;
}

void dw_html_action(HWND handle, int action)
{
    DW_ON_GUI(dw_html_action, handle, action);
    Obj *o = live_view(handle);
    if (!o) return;
    for (const Action &a : actions) {
        if (a.action != action) continue;
        if (a.go == -2) {
            HtmlView *v = view_of(o);
            if (backend_html_loading(o) && !v->started) v->stop_pending = true;
            else backend_html_go(o, HTML_GO_STOP);
            return;
        }
        new_load(o);
        if (a.go == -1) backend_html_load(o, search_page());
        else backend_html_go(o, a.go);
        return;
    }
}

int dw_html_raw(HWND handle, const char *string)
{
    DW_ON_GUI(dw_html_raw, handle, string);
    Obj *o = live_view(handle);
    if (!string || !*string || !o) return DW_ERROR_GENERAL;
    new_load(o);
    HtmlView *v = view_of(o);
    std::string spare;
    v->raw.emplace_back(valid_utf8(string, spare));
    char uri[64];
    snprintf(uri, sizeof uri, "%s:%lu/%zu", HTML_RAW_SCHEME, (unsigned long)handle, v->raw.size() - 1);
    backend_html_load(o, uri);
    return DW_ERROR_NONE;
}

int dw_html_url(HWND handle, const char *url)
{
    DW_ON_GUI(dw_html_url, handle, url);
    Obj *o = live_view(handle);
    if (!url || !*url || !o) return DW_ERROR_GENERAL;
    new_load(o);
    backend_html_load(o, utf8(url).c_str());
    return DW_ERROR_NONE;
}
