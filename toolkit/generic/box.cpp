/*
 * box.cpp - the packing model of boxes (dw_box_pack_*, dw_box_unpack*,
 * dw_box_is_box): which objects may go into a box, where an item goes
 * among the items there, and the checks of indexes.  The backend holds the
 * items in its view and packs, lists and takes them through the box hooks.
 *
 * Items packed at the start follow each other from the left (top); items
 * packed at the end follow each other from the right (bottom).  Indexes
 * count the items as they appear on the screen, from the left (top);
 * packing at an index past the items packs as at the start.  An item is
 * packed with an initial size (DW_SIZE_AUTO for its natural size), an
 * expand flag per direction and a pad around it; packing handle 0 puts an
 * empty space of the given size.
 */
#include "toolkit.h"

using namespace dwi;

namespace dwi {

Placement place_item(const std::vector<bool> &ends, PackWhere where, int index)
{
    int n = (int)ends.size();
    int nstart = 0;
    while (nstart < n && !ends[(size_t)nstart]) ++nstart;
    if (where != PACK_INDEX) return Placement{where == PACK_END, nstart};   /* after the start items, before the end items */
    if (index < 0 || index >= n) index = nstart;                             /* past the items: as at the start */
    return Placement{index > nstart, index};
}

Obj *packable(HWND item, Obj *box)
{
    Obj *o = ready() ? widget_obj(item) : nullptr;
    if (!o || o == box) return nullptr;
    switch (o->kind) {
    case K_TOPLEVEL: case K_MENU: case K_MENUBAR: case K_MENUITEM:
        return nullptr;
    default:
        return backend_box_may_hold(box, o) ? o : nullptr;
    }
}

}  // namespace dwi

namespace {

/* The box of a handle and its items' end marks in screen order, or null. */
Obj *box_of(HWND h, std::vector<bool> *ends)
{
    Obj *o = ready() ? widget_obj(h) : nullptr;
    return o && is_container(o->kind) && backend_box_items(o, ends) ? o : nullptr;
}

void pack(HWND box, HWND item, PackWhere where, int index, int width, int height, int hsize, int vsize, int pad)
{
    std::vector<bool> ends;
    Obj *b = box_of(box, &ends);
    if (!b) return;
    Obj *i = nullptr;
    if (item != 0 && !(i = packable(item, b))) return;
    Placement at = place_item(ends, where, index);
    backend_box_pack(b, i, Packing{width, height, hsize != 0, vsize != 0, pad, at.end, at.index});
}

}  // namespace

void dw_box_pack_start(HWND box, HWND item, int width, int height, int hsize, int vsize, int pad)
{
    DW_ON_GUI(dw_box_pack_start, box, item, width, height, hsize, vsize, pad);
    pack(box, item, PACK_START, 0, width, height, hsize, vsize, pad);
}

void dw_box_pack_end(HWND box, HWND item, int width, int height, int hsize, int vsize, int pad)
{
    DW_ON_GUI(dw_box_pack_end, box, item, width, height, hsize, vsize, pad);
    pack(box, item, PACK_END, 0, width, height, hsize, vsize, pad);
}

void dw_box_pack_at_index(HWND box, HWND item, int index, int width, int height, int hsize, int vsize, int pad)
{
    DW_ON_GUI(dw_box_pack_at_index, box, item, index, width, height, hsize, vsize, pad);
    pack(box, item, PACK_INDEX, index, width, height, hsize, vsize, pad);
}

int dw_box_is_box(HWND handle)
{
    DW_ON_GUI(dw_box_is_box, handle);
    std::vector<bool> ends;
    return box_of(handle, &ends) ? 1 : 0;
}

int dw_box_unpack(HWND item)
{
    DW_ON_GUI(dw_box_unpack, item);
    Obj *o = ready() ? widget_obj(item) : nullptr;
    if (!o || o->kind == K_MENUBAR) return DW_ERROR_GENERAL;
    return backend_box_unpack(o) ? DW_ERROR_NONE : DW_ERROR_GENERAL;
}

HWND dw_box_unpack_at_index(HWND box, int index)
{
    DW_ON_GUI(dw_box_unpack_at_index, box, index);
    std::vector<bool> ends;
    Obj *b = box_of(box, &ends);
    if (!b || index < 0 || index >= (int)ends.size()) return 0;
    return backend_box_take(b, index);
}
