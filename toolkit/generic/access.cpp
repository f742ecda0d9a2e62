/*
 * access.cpp - the public calls of accessible names and descriptions and of
 * text labels linked to their controls: which objects may be named or
 * linked (any widget; a text label to a control that is neither a
 * top-level window nor the label itself; 0 unlinks); the backend gives the
 * names and relations to its platform's accessibility objects
 * (backend_access_name, backend_access_description, backend_label_for).
 */
#include "controls.h"

using namespace dwi;

namespace {

Obj *live(HWND h) { return ready() ? widget_obj(h) : nullptr; }

int status(bool done) { return done ? DW_ERROR_NONE : DW_ERROR_GENERAL; }

}  // namespace

int dw_window_set_accessible_name(HWND handle, const char *name)
{
    DW_ON_GUI(dw_window_set_accessible_name, handle, name);
    Obj *o = live(handle);
    return status(o && backend_access_name(o, utf8(name).c_str()));
}

int dw_window_set_accessible_description(HWND handle, const char *text)
{
    DW_ON_GUI(dw_window_set_accessible_description, handle, text);
    Obj *o = live(handle);
    return status(o && backend_access_description(o, utf8(text).c_str()));
}

int dw_text_set_label_for(HWND text, HWND control)
{
    DW_ON_GUI(dw_text_set_label_for, text, control);
    Obj *t = live(text);
    if (!t || t->kind != K_TEXT) return DW_ERROR_GENERAL;
    Obj *c = nullptr;
    if (control) {
        c = live(control);
        if (!c || c == t || c->kind == K_TOPLEVEL) return DW_ERROR_GENERAL;
    }
    return status(backend_label_for(t, c));
}
