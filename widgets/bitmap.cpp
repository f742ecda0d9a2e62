/*
 * bitmap.cpp - bitmap controls and icons.
 *
 * Image data comes as the bytes of a REXX string, passed with the string's
 * own length (it may hold NULs); empty data is refused before the toolkit
 * is called.  File names are C strings: one holding a NUL is refused.
 */
#include "../rexxpkg/rxcall.h"
#include "../toolkit/dw.h"
#include "../rexxpkg/wrap.h"
#include "arguments.h"

namespace {

int bitmap_new_from_file(Call &c)
{
    unsigned long id;
    const char *file;
    if (!c.ulong_(1, &id) || !c.c_string(2, &file)) return 1;
    HWND h = dw_bitmap_new(id);
    dw_window_set_bitmap(h, 0, file);
    return c.unumber(h);
}

int bitmap_new_from_data(Call &c)
{
    unsigned long id;
    if (!c.ulong_(1, &id) || !image_data(c, 2)) return 1;
    HWND h = dw_bitmap_new(id);
    dw_window_set_bitmap_from_data(h, 0, c.bytes(2), (int)c.length(2));
    return c.unumber(h);
}

int window_set_bitmap_from_data(Call &c)
{
    HWND h;
    unsigned long id;
    if (!c.handle(1, &h) || !c.ulong_(2, &id) || !image_data(c, 3)) return 1;
    dw_window_set_bitmap_from_data(h, id, c.bytes(3), (int)c.length(3));
    return c.empty();
}

int icon_load_from_data(Call &c)
{
    if (!image_data(c, 1)) return 1;
    return c.unumber(dw_icon_load_from_data(c.bytes(1), (int)c.length(1)));
}

}  // namespace

extern const FamilyRow bitmap_rows[] = {
    ROW(DW_bitmap_new,                  wrap<dw_bitmap_new>,             1, 1),
    ROW(DW_bitmap_new_from_file,        bitmap_new_from_file,            2, 2),
    ROW(DW_bitmap_new_from_data,        bitmap_new_from_data,            2, 2),
    ROW(DW_icon_load_from_data,         icon_load_from_data,             1, 1),
    ROW(DW_icon_load_from_file,         (wrap_names<dw_icon_load_from_file, args(1)>), 1, 1),
    ROW(DW_window_set_bitmap,           (wrap_names<dw_window_set_bitmap, args(3)>), 3, 3),
    ROW(DW_window_set_bitmap_from_data, window_set_bitmap_from_data,     3, 3),
    {nullptr, nullptr},
};
