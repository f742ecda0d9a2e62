/*
 * controls.cpp - buttons, entry fields and value controls.
 */
#include "../common/rxcall.h"
#include "../toolkit/dw.h"

#include <cstring>

namespace {

/* (caption, id) -> handle: the shape of most creation calls */
template <HWND (*Create)(const char *, unsigned long)>
int text_id_new(Call &c)
{
    const char *text = c.text(1);
    unsigned long id;
    if (!c.ulong_(2, &id)) return 1;
    return c.unumber(Create(text, id));
}

/* The toolkit keeps this label's text beyond the call: it gets its own copy,
   which stays for the life of the process. */
int text_new(Call &c)
{
    const char *text = c.text(1);
    unsigned long id;
    if (!c.ulong_(2, &id)) return 1;
    return c.unumber(dw_text_new(strdup(text), id));
}

}  // namespace

const FamilyRow control_widget_rows[] = {
    ROW(DW_button_new,                 text_id_new<dw_button_new>,              2, 2),
    ROW(DW_text_new,                   text_new,                                2, 2),
    {nullptr, nullptr},
};
