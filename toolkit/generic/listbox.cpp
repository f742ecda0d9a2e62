/*
 * listbox.cpp - the list box's calls on its model (listbox.h): rows
 * appended, inserted, replaced, deleted and cleared, their texts, the
 * selection and the row at the top.  Every call checks the handle and the
 * row before it touches anything, changes the model and then tells the
 * view (the peer hooks backend_listbox_*).  dw_listbox_new is the
 * backend's: it makes the view around a model.
 *
 * Rows appended at the end may reach the view later (once the loop turns):
 * a view serves only the rows it was told of, and tells itself of the rest
 * before any hook that needs them.  The program's own changes run under
 * Quiet: the selection changes they cause raise nothing.
 *
 * Every dw_listbox_ call also works on a combo box: it goes to the combo
 * box's items (controls.cpp).
 */
#include "controls.h"
#include "listbox.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

using namespace dwi;

namespace {

bool valid_row(const ListboxModel *l, long i) { return i >= 0 && (size_t)i < l->rows.size(); }

Obj *combo_obj(HWND handle) { return get(handle, K_COMBOBOX); }

/* As much of the text as fits with its NUL, never ending inside a UTF-8
   character. */
void copy_text(char *buffer, unsigned int length, const char *s)
{
    size_t size = strlen(s);
    size_t n = std::min(size, (size_t)length - 1);
    if (n < size)
        while (n > 0 && ((unsigned char)s[n] & 0xC0) == 0x80) --n;
    memcpy(buffer, s, n);
    buffer[n] = '\0';
}

/* The first selected row after row `after` (-1: the first), or -1. */
int selected_after(ListboxModel *l, long after)
{
    size_t row = 0;
    if (!backend_listbox_next_selected(l, std::max(after, -1L), &row)) return -1;
    return valid_row(l, (long)row) && row <= (size_t)INT32_MAX ? (int)row : -1;
}

}  // namespace

void dw_listbox_append(HWND handle, const char *text)
{
    DW_ON_GUI(dw_listbox_append, handle, text);
    if (ListboxModel *l = listbox_model(handle)) {
        l->rows.push_back(text ? text : "");
        backend_listbox_rows_inserted(l, l->rows.size() - 1, 1);
    } else if (Obj *c = combo_obj(handle)) {
        combo_append(c, text ? text : "");
    }
}

void dw_listbox_list_append(HWND handle, char **text, int count)
{
    DW_ON_GUI(dw_listbox_list_append, handle, text, count);
    if (count <= 0 || !text) return;
    if (ListboxModel *l = listbox_model(handle)) {
        size_t first = l->rows.size();
        l->rows.reserve((size_t)count, (size_t)count * 12);
        for (int i = 0; i < count; ++i) l->rows.push_back(text[i] ? text[i] : "");
        backend_listbox_rows_inserted(l, first, (size_t)count);
    } else if (Obj *c = combo_obj(handle)) {
        combo_list_append(c, text, count);
    }
}

/* pos out of range: at the end. */
void dw_listbox_insert(HWND handle, const char *text, int pos)
{
    DW_ON_GUI(dw_listbox_insert, handle, text, pos);
    if (ListboxModel *l = listbox_model(handle)) {
        size_t at = pos < 0 || (size_t)pos > l->rows.size() ? l->rows.size() : (size_t)pos;
        l->rows.insert(at, text ? text : "");
        Quiet q;
        backend_listbox_rows_inserted(l, at, 1);
    } else if (Obj *c = combo_obj(handle)) {
        combo_insert(c, text ? text : "", pos);
    }
}

void dw_listbox_delete(HWND handle, int index)
{
    DW_ON_GUI(dw_listbox_delete, handle, index);
    if (ListboxModel *l = listbox_model(handle)) {
        if (!valid_row(l, index)) return;
        l->rows.erase((size_t)index);
        Quiet q;
        backend_listbox_rows_deleted(l, (size_t)index, 1);
    } else if (Obj *c = combo_obj(handle)) {
        combo_delete(c, index);
    }
}

void dw_listbox_clear(HWND handle)
{
    DW_ON_GUI(dw_listbox_clear, handle);
    if (ListboxModel *l = listbox_model(handle)) {
        l->rows.clear();
        Quiet q;
        backend_listbox_rows_reset(l);
    } else if (Obj *c = combo_obj(handle)) {
        combo_clear(c);
    }
}

int dw_listbox_count(HWND handle)
{
    DW_ON_GUI(dw_listbox_count, handle);
    if (ListboxModel *l = listbox_model(handle)) return (int)std::min(l->rows.size(), (size_t)INT32_MAX);
    if (Obj *c = combo_obj(handle)) return combo_count(c);
    return 0;
}

void dw_listbox_get_text(HWND handle, unsigned int index, char *buffer, unsigned int length)
{
    DW_ON_GUI(dw_listbox_get_text, handle, index, buffer, length);
    if (!buffer || !length) return;
    buffer[0] = '\0';
    if (ListboxModel *l = listbox_model(handle)) {
        if (index < l->rows.size()) copy_text(buffer, length, l->rows[index]);
    } else if (Obj *c = combo_obj(handle)) {
        if (char *t = index <= INT32_MAX ? combo_get_text(c, (int)index) : nullptr) {
            copy_text(buffer, length, t);
            dw_free(t);
        }
    }
}

void dw_listbox_set_text(HWND handle, unsigned int index, const char *buffer)
{
    DW_ON_GUI(dw_listbox_set_text, handle, index, buffer);
    if (ListboxModel *l = listbox_model(handle)) {
        if (index >= l->rows.size()) return;
        l->rows.set(index, buffer ? buffer : "");
        Quiet q;
        backend_listbox_row_changed(l, index);
    } else if (Obj *c = combo_obj(handle)) {
        if (index <= INT32_MAX) combo_set_text(c, (int)index, buffer ? buffer : "");
    }
}

void dw_listbox_select(HWND handle, int index, int state)
{
    DW_ON_GUI(dw_listbox_select, handle, index, state);
    if (ListboxModel *l = listbox_model(handle)) {
        if (!valid_row(l, index)) return;
        Quiet q;
        backend_listbox_select(l, (size_t)index, state != 0);
    } else if (Obj *c = combo_obj(handle)) {
        combo_select(c, index, state);
    }
}

int dw_listbox_selected(HWND handle)
{
    DW_ON_GUI(dw_listbox_selected, handle);
    if (ListboxModel *l = listbox_model(handle)) return selected_after(l, -1);
    if (Obj *c = combo_obj(handle)) return combo_selected(c);
    return -1;
}

/* The first selected row after row where; where below 0: the first. */
int dw_listbox_selected_multi(HWND handle, int where)
{
    DW_ON_GUI(dw_listbox_selected_multi, handle, where);
    if (ListboxModel *l = listbox_model(handle)) return selected_after(l, where);
    if (Obj *c = combo_obj(handle)) {
        int sel = combo_selected(c);
        return sel > where ? sel : -1;
    }
    return -1;
}

void dw_listbox_set_top(HWND handle, int top)
{
    DW_ON_GUI(dw_listbox_set_top, handle, top);
    ListboxModel *l = listbox_model(handle);
    if (l && valid_row(l, top)) backend_listbox_set_top(l, (size_t)top);
}
