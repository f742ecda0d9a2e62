// The menus' model (toolkit/generic/menu.h), without a display: items
// found by id through submenus, submenu loops refused, the state bits, the
// entries a taskbar host is shown, a user's choice, and what ends with a
// menu or an item.
#include "toolkit/generic/menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace dwi;

namespace {

HMENUI menu()
{
    Menu *m = new Menu;
    m->handle = add_object(K_MENU, nullptr, m, menu_record_free);
    return m->handle;
}

HWND item(HMENUI in, const char *title, unsigned long id, bool checkable = false, HMENUI submenu = 0)
{
    MenuItem *it = new MenuItem;
    it->menu = in;
    it->id = id;
    it->title = title;
    it->separator = !*title;
    it->checkable = checkable;
    it->submenu = submenu;
    it->handle = add_object(K_MENUITEM, nullptr, it, menu_item_record_free);
    get(it->handle)->id = id;
    menu_link(menu_of(in), it, true);
    if (submenu) menu_of(submenu)->opener = it->handle;
    return it->handle;
}

int clicks = 0;
HWND clicked = 0;
int on_click(HWND h, void *)
{
    clicks++;
    clicked = h;
    return 0;
}

void listen(HWND h) { get(h)->conns.push_back(Conn{S_CLICKED, (void *)on_click, nullptr, nullptr}); }

}  // namespace

TEST(MenuModel, ItemsAreFoundByIdInTheMenuBeforeItsSubmenus)
{
    HMENUI top = menu(), sub = menu(), deeper = menu();
    HWND a = item(top, "A", 1);
    item(top, "Sub", 2, false, sub);
    HWND b = item(sub, "B", 3);
    HWND twin = item(sub, "Twin", 1);
    item(sub, "Deeper", 4, false, deeper);
    HWND c = item(deeper, "C", 5);
    EXPECT_EQ(menu_find(top, 1)->handle, a);   /* the menu's own first */
    EXPECT_EQ(menu_find(sub, 1)->handle, twin);
    EXPECT_EQ(menu_find(top, 3)->handle, b);
    EXPECT_EQ(menu_find(top, 5)->handle, c);
    EXPECT_EQ(menu_find(top, 6), nullptr);
    EXPECT_EQ(menu_find(a, 1), nullptr);       /* an item is no menu */
    EXPECT_EQ(menu_find(0xFFFFFFF0u, 1), nullptr);
    kill(top);
}

TEST(MenuModel, AMenuIsBelowItselfAndTheMenusItHangsFrom)
{
    HMENUI a = menu(), b = menu(), c = menu(), other = menu();
    item(a, "To B", 1, false, b);
    item(b, "To C", 2, false, c);
    EXPECT_TRUE(menu_below(a, a));
    EXPECT_TRUE(menu_below(c, a));   /* hanging c from an item of a... */
    EXPECT_TRUE(menu_below(c, b));
    EXPECT_FALSE(menu_below(a, c));  /* ...would be a loop; a under c is none */
    EXPECT_FALSE(menu_below(other, a));
    kill(a);
    kill(other);
}

TEST(MenuModel, StateBits)
{
    struct Case {
        bool checkable, enabled, checked;
        unsigned long state;
        bool enabled_after, checked_after, changed;
    } cases[] = {
        {true, true, false, DW_MIS_CHECKED, true, true, true},
        {true, true, true, DW_MIS_UNCHECKED, true, false, true},
        {true, true, true, DW_MIS_CHECKED | DW_MIS_UNCHECKED, true, true, false},   /* checked wins */
        {true, true, true, DW_MIS_ENABLED, true, true, false},                    /* the mark stays */
        {true, true, false, DW_MIS_DISABLED | DW_MIS_ENABLED, false, false, true},  /* disabled wins */
        {false, true, false, DW_MIS_CHECKED, true, false, false},                 /* not checkable */
        {false, false, false, DW_MIS_ENABLED, true, false, true},
        {false, true, false, 0, true, false, false},
    };
    for (const Case &c : cases) {
        MenuItem it;
        it.checkable = c.checkable;
        it.enabled = c.enabled;
        it.checked = c.checked;
        bool changed = menu_apply_state(&it, c.state);
        EXPECT_EQ(it.enabled, c.enabled_after) << c.state;
        EXPECT_EQ(it.checked, c.checked_after) << c.state;
        EXPECT_EQ(changed, c.changed) << c.state;
    }
}

TEST(MenuModel, EntriesForATaskbarHost)
{
    HMENUI m = menu(), sub = menu();
    HWND open = item(m, "~Open_it", 1);
    item(m, "", 2);
    HWND check = item(m, "Check", 3, true);
    menu_item_of(check)->checked = true;
    HWND more = item(m, "More", 4, false, sub);
    HWND deep = item(sub, "Deep", 5);
    menu_item_of(deep)->enabled = false;
    std::vector<MenuEntry> e;
    ASSERT_TRUE(menu_entries(m, &e));
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[0].item, open);
    EXPECT_EQ(e[0].label, "_Open__it");
    EXPECT_EQ(e[0].parent, -1);
    EXPECT_TRUE(e[1].separator);
    EXPECT_TRUE(e[2].checkable && e[2].checked);
    EXPECT_EQ(e[3].item, more);
    EXPECT_TRUE(e[3].submenu);
    EXPECT_EQ(e[4].item, deep);
    EXPECT_EQ(e[4].parent, 3);
    EXPECT_FALSE(e[4].enabled);
    EXPECT_FALSE(menu_entries(open, &e));
    kill(m);
}

TEST(MenuModel, AChoiceFlipsTheMarkAndClicksOnlyWhatCanBeClicked)
{
    HMENUI m = menu(), sub = menu();
    HWND plain = item(m, "Plain", 1);
    HWND check = item(m, "Check", 2, true);
    HWND sep = item(m, "", 3);
    HWND opener = item(m, "Sub", 4, false, sub);
    HWND off = item(m, "Off", 5);
    menu_item_of(off)->enabled = false;
    for (HWND h : {plain, check, sep, opener, off}) listen(h);
    clicks = 0;
    menu_item_chosen(check);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(clicked, check);
    EXPECT_TRUE(menu_item_of(check)->checked);
    menu_activate(check);   /* a host's click */
    EXPECT_FALSE(menu_item_of(check)->checked);
    menu_item_chosen(plain);
    EXPECT_EQ(clicks, 3);
    for (HWND h : {sep, opener, off, (HWND)0xFFFFFFF0u}) menu_item_chosen(h);
    EXPECT_EQ(clicks, 3);
    {
        Quiet q;   /* a change the program makes */
        menu_item_chosen(plain);
    }
    EXPECT_EQ(clicks, 3);
    kill(m);
}

TEST(MenuModel, WhatEndsWithAMenuOrAnItem)
{
    HMENUI m = menu(), sub = menu(), deeper = menu();
    HWND keep = item(m, "Keep", 1);
    HWND gone = item(m, "Gone", 2, false, sub);
    HWND in_sub = item(sub, "In sub", 3, false, deeper);
    HWND in_deeper = item(deeper, "In deeper", 4);
    /* an item ends with its submenu and all below it */
    kill(gone);
    EXPECT_EQ(menu_of(m)->items, std::vector<HWND>{keep});
    for (HWND h : {sub, in_sub, deeper, in_deeper}) EXPECT_EQ(get(h), nullptr) << h;
    /* a submenu ended on its own leaves its item a plain one */
    HMENUI sub2 = menu();
    HWND opener = item(m, "Opener", 5, false, sub2);
    kill(sub2);
    EXPECT_EQ(menu_item_of(opener)->submenu, 0u);
    /* a menu ends with its items */
    kill(m);
    EXPECT_EQ(get(keep), nullptr);
    EXPECT_EQ(get(opener), nullptr);
}
