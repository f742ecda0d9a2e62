/*
 * window_style.cpp - the neutral part of the window functions
 * (window_style.h).
 */
#include "window_style.h"

#include "drawing.h"

#include <cmath>
#include <cstdio>

using namespace dwi;

void dwi::set_gravity(WindowState &s, int horz, int vert)
{
    // Only the low four bits are kept, so a flag set higher up in horz or vert is dropped and
    // gravity_place can compare the rest with ==.
    s.grav_h = horz & 0xf;
    s.grav_v = vert & 0xf;
}

// On entry x and y hold the program's offsets, on return the window's top left corner. With sw
// 1000, w 200 and x 10, centre gives 400 + 10 = 410 and right gives 1000 - 200 - 10 = 790; with
// other gravities x stays 10. A window larger than the screen can get a negative place.
void dwi::gravity_place(const WindowState &s, long sw, long sh, long w, long h, long *x, long *y)
{
    if (s.grav_h == DW_GRAV_CENTER) *x = (sw - w) / 2 + *x;
    else if (s.grav_h == DW_GRAV_RIGHT) *x = sw - w - *x;
    if (s.grav_v == DW_GRAV_CENTER) *y = (sh - h) / 2 + *y;
    else if (s.grav_v == DW_GRAV_BOTTOM) *y = sh - h - *y;
}

namespace {

/* The colour of a DW_ colour value as rgb(...), or "" for none. */
std::string css_rgb(unsigned long c)
{
    bool none;
    Rgba v = rgba_of(c, &none);
    if (none) return "";
    char buf[32];
    // Channels run from 0 to 1 and are rounded, not cut off: 0.5 becomes 128. lround returns a
    // long, hence %ld.
    snprintf(buf, sizeof buf, "rgb(%ld,%ld,%ld)", std::lround(v.red * 255), std::lround(v.green * 255),
             std::lround(v.blue * 255));
    return buf;
}

}  // namespace

std::string dwi::color_css(unsigned long fore, unsigned long back)
{
    std::string decls, f = css_rgb(fore), b = css_rgb(back);
    if (!f.empty()) decls += "color: " + f + ";";
    // A background image is painted over the background colour, so one set by a theme would hide
    // the colour unless it is removed here.
    if (!b.empty()) decls += "background-color: " + b + "; background-image: none;";
    return decls;
}

const char *dwi::pointer_name(int type)
{
    return type == DW_POINTER_ARROW      ? "default"
           : type == DW_POINTER_CLOCK    ? "wait"
           : type == DW_POINTER_QUESTION ? "help"
                                         : nullptr;
}

Reparent dwi::reparent_rule(const Obj *o, const Obj *p)
{
    if (!o || !p || o == p) return Reparent::NOTHING;
    /* menus live in their bars and pop-ups, never in a box */
    if (o->kind == K_MENUBAR || o->kind == K_MENU || o->kind == K_MENUITEM) return Reparent::NOTHING;
    if (o->kind == K_TOPLEVEL) return p->kind == K_TOPLEVEL ? Reparent::TRANSIENT : Reparent::NOTHING;
    return is_container(p->kind) ? Reparent::PACK : Reparent::NOTHING;
}

void dwi::text_alignment(unsigned long style, unsigned long mask, float *x, float *y)
{
    unsigned long s = style & mask;
    *x = *y = -1;
    // The mask decides whether an axis changes, the style what it becomes: with both bits in the
    // mask, a style of DW_DT_RIGHT gives 1.0, neither bit gives 0.0 (left), and centre wins over
    // right.
    if (mask & (DW_DT_RIGHT | DW_DT_CENTER)) *x = (s & DW_DT_CENTER) ? 0.5f : (s & DW_DT_RIGHT) ? 1.0f : 0.0f;
    if (mask & DW_DT_VCENTER) *y = (s & DW_DT_VCENTER) ? 0.5f : 0.0f;
}

/* ---- the public functions that need no platform ------------------------ */

namespace {

Obj *live(HWND h)
{
    Obj *o = ready() ? widget_obj(h) : nullptr;
    return o && o->peer ? o : nullptr;
}

}  // namespace

void dw_window_set_gravity(HWND handle, int horz, int vert)
{
    DW_ON_GUI(dw_window_set_gravity, handle, horz, vert);
    Obj *o = live(handle);
    WindowState *s = o && o->kind == K_TOPLEVEL ? backend_window_state(o) : nullptr;
    if (s) set_gravity(*s, horz, vert);
}

void dw_window_default(HWND window, HWND defaultitem)
{
    DW_ON_GUI(dw_window_default, window, defaultitem);
    Obj *o = live(window);
    // A default item of 0 is accepted and stored; a handle that is not 0 must be live, or the old
    // default stays.
    if (!o || (defaultitem && !live(defaultitem))) return;
    WindowState *s = backend_window_state(o);
    if (!s) return;
    s->default_item = defaultitem;
    if (Obj *item = live(defaultitem)) backend_focus_shown(item);
}

void dw_window_click_default(HWND window, HWND next)
{
    DW_ON_GUI(dw_window_click_default, window, next);
    Obj *o = live(window);
    if (!o || (next && !live(next))) return;
    WindowState *s = backend_window_state(o);
    if (!s) return;
    s->click_next = next;
    backend_watch_enter(o);
}

namespace {

int stack(HWND handle, int how)
{
    Obj *o = live(handle);
    // Raising and lowering take any live object, minimising only a top-level. The hook returns
    // nothing, so DW_ERROR_NONE means just that the request was passed on.
    if (!o || (how == STACK_MINIMIZE && o->kind != K_TOPLEVEL)) return DW_ERROR_GENERAL;
    backend_window_stack(o, how);
    return DW_ERROR_NONE;
}

}  // namespace

int dw_window_raise(HWND handle)
{
    DW_ON_GUI(dw_window_raise, handle);
    return stack(handle, STACK_RAISE);
}

int dw_window_lower(HWND handle)
{
    DW_ON_GUI(dw_window_lower, handle);
    return stack(handle, STACK_LOWER);
}

int dw_window_minimize(HWND handle)
{
    DW_ON_GUI(dw_window_minimize, handle);
    return stack(handle, STACK_MINIMIZE);
}
