/*
 * html.cpp - the HTML view: a view made in the caller's window that shows
 * HTML text or the page of a URL; without a view in this build the first
 * DW_html_new says why.
 */
#include "../rexxpkg/rxcall.h"
#include "../toolkit/dw.h"
#include "../rexxpkg/wrap.h"

namespace {

/* Without an HTML view in this build, the first call says why. */
int html_new(Call &c)
{
    unsigned long id;
    if (!c.ulong_(1, &id)) return 1;
    HWND view = dw_html_new(id);
    static bool told = false;
    if (!view && dw_html_missing() && !told) {
        told = true;
        c.error("%s", dw_html_missing());
    }
    return c.unumber(view);
}

/* HTML text or a URL, refused when empty; the status leaves unsigned. */
template <int (*Load)(HWND, const char *)>
int html_load(Call &c, const char *empty_message)
{
    HWND view;
    if (!c.handle(1, &view)) return 1;
    if (!c.nonempty(2)) {
        c.error("%s", empty_message);
        return 1;
    }
    const char *text = c.text(2);
    if (Load == dw_html_url && !c.c_string(2, &text)) return 1;   /* a URL is a C string */
    return c.unumber((uint32_t)Load(view, text));
}

int html_raw(Call &c) { return html_load<dw_html_raw>(c, "*ERROR* Supplied HTML data is empty."); }
int html_url(Call &c) { return html_load<dw_html_url>(c, "*ERROR* Supplied URL is empty."); }

}  // namespace

extern const FamilyRow html_rows[] = {
    ROW(DW_html_action, wrap<dw_html_action>, 2, 2),
    ROW(DW_html_new,    html_new,             1, 1),
    ROW(DW_html_raw,    html_raw,             2, 2),
    ROW(DW_html_url,    html_url,             2, 2),
    {nullptr, nullptr},
};
