/*
 * menu.cpp - menus.
 *
 * DW_menu_append_item takes its item id as a signed long (so that the
 * submenu marker -1 can be written), the other item functions unsigned.
 * DW_menu_popup and DW_menu_destroy hand the toolkit a variable of their own
 * holding the handle: the program's copy is never touched.
 */
#include "../rexxpkg/rxcall.h"
#include "../toolkit/dw.h"
#include "../rexxpkg/wrap.h"

static int menu_append_item(Call &c)
{
    HMENUI menu, submenu;
    long id;
    unsigned long flags;
    int end, check;
    if (!c.handle(1, &menu)) return 1;
    const char *title = c.text(2);
    if (!c.long_(3, &id) || !c.ulong_(4, &flags) || !c.int_(5, &end) || !c.int_(6, &check) ||
        !c.handle(7, &submenu))
        return 1;
    return c.unumber(dw_menu_append_item(menu, title, (unsigned long)id, flags, end, check, submenu));
}

static int menu_item_set_state(Call &c)
{
    HMENUI menu;
    unsigned long id;
    int state;
    if (!c.handle(1, &menu) || !c.ulong_(2, &id) || !c.int_(3, &state)) return 1;
    dw_menu_item_set_state(menu, id, (unsigned long)(unsigned int)state);
    return c.empty();
}

static int menu_popup(Call &c)
{
    HMENUI menu;
    HWND parent;
    int x, y;
    if (!c.handle(1, &menu) || !c.handle(2, &parent) || !c.int_(3, &x) || !c.int_(4, &y)) return 1;
    dw_menu_popup(&menu, parent, x, y);
    return c.empty();
}

static int menu_destroy(Call &c)
{
    HMENUI menu;
    if (!c.handle(1, &menu)) return 1;
    dw_menu_destroy(&menu);
    return c.empty();
}

extern const FamilyRow menu_rows[] = {
    ROW(DW_menu_append_item,    menu_append_item,                7, 7),
    ROW(DW_menu_delete_item,    wrap_empty<dw_menu_delete_item>, 2, 2),
    ROW(DW_menu_destroy,        menu_destroy,                    1, 1),
    ROW(DW_menu_item_set_state, menu_item_set_state,             3, 3),
    ROW(DW_menu_new,            wrap<dw_menu_new>,               1, 1),
    ROW(DW_menu_popup,          menu_popup,                      4, 4),
    ROW(DW_menubar_new,         wrap<dw_menubar_new>,            1, 1),
    {nullptr, nullptr},
};
