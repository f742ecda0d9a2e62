/*
 * menu.cpp - menus.
 *
 * An item id (and a menu's id) is a 32-bit value, taken alike by every
 * function: from -2147483648 to 4294967295, a negative number naming the
 * same id as its unsigned twin (-1, the submenu marker, is 4294967295).
 * DW_menu_popup and DW_menu_destroy hand the toolkit a variable of their own
 * holding the handle: the program's copy is never touched.
 */
#include "../rexxpkg/rxcall.h"
#include "../toolkit/dw.h"
#include "../rexxpkg/wrap.h"

static int menu_append_item(Call &c)
{
    HMENUI menu, submenu;
    uint32_t id;
    unsigned long flags;
    int end, check;
    if (!c.handle(1, &menu)) return 1;
    const char *title = c.text(2);
    if (!c.bits32(3, &id) || !c.ulong_(4, &flags) || !c.int_(5, &end) || !c.int_(6, &check) ||
        !c.handle(7, &submenu))
        return 1;
    return c.unumber(dw_menu_append_item(menu, title, id, flags, end, check, submenu));
}

static int menu_item_set_state(Call &c)
{
    HMENUI menu;
    uint32_t id;
    int state;
    if (!c.handle(1, &menu) || !c.bits32(2, &id) || !c.int_(3, &state)) return 1;
    dw_menu_item_set_state(menu, id, (unsigned long)(unsigned int)state);
    return c.empty();
}

static int menu_delete_item(Call &c)
{
    HMENUI menu;
    uint32_t id;
    if (!c.handle(1, &menu) || !c.bits32(2, &id)) return 1;
    dw_menu_delete_item(menu, id);
    return c.empty();
}

static int menu_new(Call &c)
{
    uint32_t id;
    if (!c.bits32(1, &id)) return 1;
    return c.unumber(dw_menu_new(id));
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
    ROW(DW_menu_delete_item,    menu_delete_item,                2, 2),
    ROW(DW_menu_destroy,        menu_destroy,                    1, 1),
    ROW(DW_menu_item_set_state, menu_item_set_state,             3, 3),
    ROW(DW_menu_new,            menu_new,                        1, 1),
    ROW(DW_menu_popup,          menu_popup,                      4, 4),
    ROW(DW_menubar_new,         wrap<dw_menubar_new>,            1, 1),
    {nullptr, nullptr},
};
