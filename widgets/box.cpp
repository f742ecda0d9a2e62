/*
 * box.cpp - boxes and packing: boxes, group boxes, scroll boxes, split bars,
 * packing at the start, the end or an index, and unpacking.
 */
#include "../rexxpkg/rxcall.h"
#include "../toolkit/dw.h"
#include "../rexxpkg/wrap.h"

#include <cstdlib>
#include <cstring>

namespace {

/* (orientation) -> handle; the box pad is always 0 */
template <HWND (*Create)(int, int)>
int box_create(Call &c)
{
    int type;
    if (!c.int_(1, &type)) return 1;
    return c.unumber(Create(type, 0));
}

/* Style bit 0 appends " Bold" to the group box's font name, bit 1
   " Italic".  A missing font name leaves the font alone. */
void restyle_font(HWND box, int style)
{
    char *font = dw_window_get_font(box);
    if (!font) return;
    size_t len = strlen(font);
    char *name = (char *)malloc(len + 13);
    if (!name) {
        dw_free(font);
        return;
    }
    memcpy(name, font, len + 1);
    dw_free(font);
    if (style & 1) strcat(name, " Bold");
    if (style & 2) strcat(name, " Italic");
    dw_window_set_font(box, name);
    free(name);
}

int groupbox_new(Call &c)
{
    int type;
    if (!c.int_(1, &type)) return 1;
    const char *title = c.text(2);
    int style = 0;
    if (c.argc == 3) {
        if (RxStrToInt(c.ctx, c.arg(3), &style) != 0 || (unsigned)style > 3) {
            c.error("*ERROR* Invalid value for argument %d.", 3);
            return 1;
        }
    }
    HWND box = dw_groupbox_new(type, 0, title);
    if (box && style) restyle_font(box, style);
    return c.unumber(box);
}

}  // namespace

extern const FamilyRow box_rows[] = {
    ROW(DW_box_new,                    box_create<dw_box_new>,                  1, 1),
    ROW(DW_box_pack_at_index,          wrap<dw_box_pack_at_index>,              8, 8),
    ROW(DW_box_pack_end,               wrap<dw_box_pack_end>,                   7, 7),
    ROW(DW_box_pack_start,             wrap<dw_box_pack_start>,                 7, 7),
    ROW(DW_box_unpack,                 wrap_empty<dw_box_unpack>,               1, 1),
    ROW(DW_box_unpack_at_index,        wrap_empty<dw_box_unpack_at_index>,      2, 2),
    ROW(DW_groupbox_new,               groupbox_new,                            2, 3),
    ROW(DW_scrollbox_new,              box_create<dw_scrollbox_new>,            1, 1),
    ROW(DW_splitbar_get,               wrap<dw_splitbar_get>,                   1, 1),
    ROW(DW_splitbar_new,               wrap<dw_splitbar_new>,                   4, 4),
    ROW(DW_splitbar_set,               wrap<dw_splitbar_set>,                   2, 2),
    {nullptr, nullptr},
};
