/*
 * notebook.cpp - notebooks.
 *
 * Page ids leave as unsigned numbers from DW_notebook_page_new but as signed
 * 32-bit numbers from DW_notebook_page_get; DW_notebook_page_set and
 * DW_notebook_page_destroy take theirs through the "unsigned int" converter.
 */
#include "../rexxpkg/rxcall.h"
#include "../toolkit/dw.h"
#include "../rexxpkg/wrap.h"

static int notebook_page_get(Call &c)
{
    HWND nb;
    if (!c.handle(1, &nb)) return 1;
    return c.number((int32_t)(uint32_t)dw_notebook_page_get(nb));
}

extern const FamilyRow notebook_rows[] = {
    ROW(DW_notebook_new,                  wrap<dw_notebook_new>,                  2, 2),
    ROW(DW_notebook_pack,                 wrap<dw_notebook_pack>,                 3, 3),
    ROW(DW_notebook_page_destroy,         wrap_uint<dw_notebook_page_destroy>,   2, 2),
    ROW(DW_notebook_page_new,             wrap<dw_notebook_page_new>,             3, 3),
    ROW(DW_notebook_page_get,             notebook_page_get,                      1, 1),
    ROW(DW_notebook_page_set,             wrap_uint<dw_notebook_page_set>,       2, 2),
    ROW(DW_notebook_page_set_status_text, wrap<dw_notebook_page_set_status_text>, 3, 3),
    ROW(DW_notebook_page_set_text,        wrap<dw_notebook_page_set_text>,        3, 3),
    {nullptr, nullptr},
};
