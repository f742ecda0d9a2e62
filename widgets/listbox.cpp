/*
 * listbox.cpp - list boxes (and the list of a combo box).
 *
 * Most functions are plain wrappers.  Three do more: the stem append reads
 * the items out of a REXX stem, the insert counts positions from 1, and
 * get_text lets the toolkit write straight into the interpreter's result
 * buffer.
 */
#include "../rexxpkg/rxcall.h"
#include "../toolkit/dw.h"
#include "../rexxpkg/wrap.h"

#include <cstring>

namespace {

/* The result buffer the interpreter hands every external function. */
constexpr unsigned int RESULT_BUFFER = 256;

int listbox_list_append(Call &c)
{
    HWND lb;
    if (!c.handle(1, &lb)) return 1;
    char **items = nullptr;
    int n = RxStemToCharArray(c.ctx, c.arg(2), &items);
    if (n < 0) {
        c.error("*ERROR* Unable to convert Text stem: \"%s\".", c.text(2));
        return 1;
    }
    dw_listbox_list_append(lb, items, n);
    /* the toolkit keeps copies; the array goes back with its texts */
    if (n > 0) RxFreeArray(c.ctx, items, n);
    return c.empty();
}

int listbox_insert(Call &c)
{
    HWND lb;
    int pos;
    if (!c.handle(1, &lb)) return 1;
    const char *text = c.text(2);
    if (!c.int_(3, &pos)) return 1;
    /* positions count from 1; 0 and below append, as the toolkit's -1 does */
    dw_listbox_insert(lb, text, pos > 0 ? pos - 1 : -1);
    return c.empty();
}

int listbox_get_text(Call &c)
{
    HWND lb;
    unsigned int index;
    if (!c.handle(1, &lb) || !c.uint_(2, &index)) return 1;
    unsigned int size = c.result->strptr && c.result->strlength < RESULT_BUFFER
                            ? (unsigned int)c.result->strlength : RESULT_BUFFER;
    if (!c.result->strptr || size == 0) return c.empty();
    dw_listbox_get_text(lb, index, c.result->strptr, size);
    c.result->strlength = strlen(c.result->strptr);
    return RxReturn(c.ctx, c.result);
}

}  // namespace

extern const FamilyRow listbox_rows[] = {
    ROW(DW_listbox_append,         wrap<dw_listbox_append>,         2, 2),
    ROW(DW_listbox_list_append,    listbox_list_append,             2, 2),
    ROW(DW_listbox_clear,          wrap<dw_listbox_clear>,          1, 1),
    ROW(DW_listbox_count,          wrap<dw_listbox_count>,          1, 1),
    ROW(DW_listbox_delete,         wrap<dw_listbox_delete>,         2, 2),
    ROW(DW_listbox_insert,         listbox_insert,                  3, 3),
    ROW(DW_listbox_new,            wrap<dw_listbox_new>,            2, 2),
    ROW(DW_listbox_get_text,       listbox_get_text,                2, 2),
    ROW(DW_listbox_select,         wrap<dw_listbox_select>,         3, 3),
    ROW(DW_listbox_selected,       wrap<dw_listbox_selected>,       1, 1),
    ROW(DW_listbox_selected_multi, wrap<dw_listbox_selected_multi>, 2, 2),
    ROW(DW_listbox_set_text,       wrap_uint<dw_listbox_set_text>,  3, 3),
    ROW(DW_listbox_set_top,        wrap<dw_listbox_set_top>,        2, 2),
    {nullptr, nullptr},
};
