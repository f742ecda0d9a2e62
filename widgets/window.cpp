/*
 * window.cpp - window functions: creation, showing, stacking, geometry,
 * style, colours, text and font, tooltip, focus, named data, capture,
 * re-parenting, look-up by id and destruction.
 *
 * Most rows are plain wrap<> calls (rexxpkg/wrap.h): the toolkit function's
 * parameter types say how each REXX argument converts.  The bodies below are
 * the functions that do something of their own.  DW_window_set_data stores
 * text data: the toolkit keeps its own copy until the name is set again or
 * the window goes; DW_window_get_data reads only text values back ("" for
 * a name that holds anything else or nothing).
 */
#include "../rexxpkg/rxcall.h"
#include "../rexxpkg/wrap.h"
#include "../toolkit/dw.h"
#include "selector.h"

#include <cstdio>

namespace {

int window_get_pos_size(Call &c)
{
    HWND w;
    if (!c.handle(1, &w)) return 1;
    long x = 0, y = 0;
    unsigned long width = 0, height = 0;
    dw_window_get_pos_size(w, &x, &y, &width, &height);
    char buf[96];
    snprintf(buf, sizeof buf, "%ld %ld %ld %ld", x, y, (long)width, (long)height);
    return c.string(buf);
}

int window_get_preferred_size(Call &c)
{
    HWND w;
    if (!c.handle(1, &w)) return 1;
    int width = 0, height = 0;
    dw_window_get_preferred_size(w, &width, &height);
    char buf[48];
    snprintf(buf, sizeof buf, "%d %d", width, height);
    return c.string(buf);
}

/* Bit 10 marks the gravity values as given by the caller. */
int window_set_gravity(Call &c)
{
    HWND w;
    unsigned long horz, vert;
    if (!c.handle(1, &w) || !c.ulong_(2, &horz) || !c.ulong_(3, &vert)) return 1;
    dw_window_set_gravity(w, (int)(horz | 1024), (int)(vert | 1024));
    return c.empty();
}

/* Only a second argument that is there and not empty sets a tooltip;
   anything else removes it. */
int window_set_tooltip(Call &c)
{
    HWND w;
    if (!c.handle(1, &w)) return 1;
    dw_window_set_tooltip(w, c.argc == 2 && c.nonempty(2) ? c.text(2) : nullptr);
    return c.empty();
}

/* A listbox selector's record leaves the registry with its window. */
int window_destroy(Call &c)
{
    HWND w;
    if (!c.handle(1, &w)) return 1;
    int status = dw_window_destroy(w);
    DropSelector(c.ctx, w);
    return c.number(status);
}

/* A listbox selector passes the call on to its lists and buttons. */
template <void (*Toolkit)(HWND)>
int window_state(Call &c)
{
    HWND handle;
    if (!c.handle(1, &handle)) return 1;
    HWND parts[SELECTOR_PARTS];
    int n = SelectorParts(c.ctx, handle, parts);
    if (n == 0) Toolkit(handle);
    for (int i = 0; i < n; ++i) Toolkit(parts[i]);
    return c.empty();
}

}  // namespace

extern const FamilyRow window_rows[] = {
    ROW(DW_mdi_new,                    wrap<dw_mdi_new>,                        1, 1),
    ROW(DW_window_capture,             wrap<dw_window_capture>,                 1, 1),
    ROW(DW_window_click_default,       wrap<dw_window_click_default>,           2, 2),
    ROW(DW_window_default,             wrap<dw_window_default>,                 2, 2),
    ROW(DW_window_destroy,             window_destroy,                          1, 1),
    ROW(DW_window_disable,             window_state<dw_window_disable>,         1, 1),
    ROW(DW_window_enable,              window_state<dw_window_enable>,          1, 1),
    ROW(DW_window_from_id,             wrap<dw_window_from_id>,                 2, 2),
    ROW(DW_window_get_data,            wrap<dw_window_get_data_text>,           2, 2),
    ROW(DW_window_get_pos_size,        window_get_pos_size,                     1, 1),
    ROW(DW_window_get_preferred_size,  window_get_preferred_size,               1, 1),
    ROW(DW_window_get_text,            wrap<dw_window_get_text>,                1, 1),
    ROW(DW_window_get_font,            wrap<dw_window_get_font>,                1, 1),
    ROW(DW_window_hide,                wrap<dw_window_hide>,                    1, 1),
    ROW(DW_window_lower,               wrap<dw_window_lower>,                   1, 1),
    ROW(DW_window_minimize,            wrap<dw_window_minimize>,                1, 1),
    ROW(DW_window_new,                 wrap<dw_window_new>,                     3, 3),
    ROW(DW_window_set_pointer,         wrap<dw_window_set_pointer>,             2, 2),
    ROW(DW_window_raise,               wrap<dw_window_raise>,                   1, 1),
    ROW(DW_window_redraw,              wrap<dw_window_redraw>,                  1, 1),
    ROW(DW_window_release,             wrap<dw_window_release>,                 0, 0),
    ROW(DW_window_reparent,            wrap<dw_window_reparent>,                2, 2),
    ROW(DW_window_set_border,          wrap<dw_window_set_border>,              2, 2),
    ROW(DW_window_set_color,           wrap<dw_window_set_color>,               3, 3),
    ROW(DW_window_set_data,            wrap<dw_window_set_data_text>,           3, 3),
    ROW(DW_window_set_focus,           wrap<dw_window_set_focus>,               1, 1),
    ROW(DW_window_set_font,            wrap<dw_window_set_font>,                2, 2),
    ROW(DW_window_set_gravity,         window_set_gravity,                      3, 3),
    ROW(DW_window_set_icon,            wrap<dw_window_set_icon>,                2, 2),
    ROW(DW_window_set_pos,             wrap<dw_window_set_pos>,                 3, 3),
    ROW(DW_window_set_pos_size,        wrap<dw_window_set_pos_size>,            5, 5),
    ROW(DW_window_set_style,           wrap<dw_window_set_style>,               3, 3),
    ROW(DW_window_set_tooltip,         window_set_tooltip,                      1, 2),
    ROW(DW_window_set_text,            wrap<dw_window_set_text>,                2, 2),
    ROW(DW_window_set_size,            wrap<dw_window_set_size>,                3, 3),
    ROW(DW_window_show,                wrap<dw_window_show>,                    1, 1),
    {nullptr, nullptr},
};
