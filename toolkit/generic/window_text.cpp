/*
 * window_text.cpp - dw_window_set_text and dw_window_get_text: the text of
 * a widget, set and read through the functions the backend registered for
 * its kind (register_text).
 */
#include "toolkit.h"

using namespace dwi;

namespace {

struct KindText {
    TextSetter set;
    TextGetter get;
};

KindText texts[K_WIDGET_LAST + 1];

Obj *live(HWND h) { return ready() ? widget_obj(h) : nullptr; }

}  // namespace

void dwi::register_text(Kind kind, TextSetter set, TextGetter get)
{
    if (is_widget(kind)) texts[kind] = KindText{set, get};
}

void dw_window_set_text(HWND handle, const char *text)
{
    DW_ON_GUI(dw_window_set_text, handle, text);
    Obj *o = live(handle);
    if (!o || !texts[o->kind].set) return;
    texts[o->kind].set(o, utf8(text).c_str());
}

char *dw_window_get_text(HWND handle)
{
    DW_ON_GUI(dw_window_get_text, handle);
    Obj *o = live(handle);
    if (!o || !texts[o->kind].get) return nullptr;
    return texts[o->kind].get(o);
}
