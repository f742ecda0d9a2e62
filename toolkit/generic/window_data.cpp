/*
 * window_data.cpp - named data on windows (dw_window_set_data and its
 * kin): a list of named values or texts kept on the handle's record, gone
 * with it.
 */
#include "toolkit.h"

using namespace dwi;

namespace {

Obj *live(HWND h) { return ready() ? widget_obj(h) : nullptr; }

DataItem *find_data(Obj *o, const char *name)
{
    for (DataItem &d : o->data)
        if (d.name == name) return &d;
    return nullptr;
}

/* The item of that name, made empty when there is none yet. */
DataItem &data_slot(Obj *o, const char *name)
{
    if (DataItem *d = find_data(o, name)) return *d;
    o->data.push_back(DataItem{name, false, std::string(), nullptr});
    return o->data.back();
}

void drop_data(Obj *o, const char *name)
{
    for (size_t i = 0; i < o->data.size(); ++i)
        if (o->data[i].name == name) {
            o->data.erase(o->data.begin() + (long)i);
            return;
        }
}

/* Sets the item of that name to a value or a text; null drops it. */
void set_item(HWND handle, const char *dataname, void *value, const char *text, bool is_text)
{
    Obj *o = live(handle);
    if (!o || !dataname) return;
    if (is_text ? !text : !value) {
        drop_data(o, dataname);
        return;
    }
    DataItem &d = data_slot(o, dataname);
    d.is_text = is_text;
    d.text = is_text ? text : "";
    d.value = value;
}

/* The item of that name when it holds a text (is_text) or a value. */
DataItem *item_of(HWND handle, const char *dataname, bool is_text)
{
    Obj *o = live(handle);
    DataItem *d = o && dataname ? find_data(o, dataname) : nullptr;
    return d && d->is_text == is_text ? d : nullptr;
}

}  // namespace

void dw_window_set_data(HWND handle, const char *dataname, void *data)
{
    DW_ON_GUI(dw_window_set_data, handle, dataname, data);
    set_item(handle, dataname, data, nullptr, false);
}

void *dw_window_get_data(HWND handle, const char *dataname)
{
    DW_ON_GUI(dw_window_get_data, handle, dataname);
    DataItem *d = item_of(handle, dataname, false);
    return d ? d->value : nullptr;
}

void dw_window_set_data_text(HWND handle, const char *dataname, const char *text)
{
    DW_ON_GUI(dw_window_set_data_text, handle, dataname, text);
    set_item(handle, dataname, nullptr, text, true);
}

char *dw_window_get_data_text(HWND handle, const char *dataname)
{
    DW_ON_GUI(dw_window_get_data_text, handle, dataname);
    DataItem *d = item_of(handle, dataname, true);
    /* a copy: the caller may be on another thread, and the value may change
       or go as soon as this returns */
    return d ? dup_text(d->text.c_str()) : nullptr;
}
