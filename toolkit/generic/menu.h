/*
 * menu.h - the menus' model: menus, menu bars and their items as records
 * of the toolkit, with no platform in them.  The public dw_menu_ functions
 * (menu.cpp) validate, keep the records and ask the backend's view to
 * follow through the peer hooks below; the view raises "clicked" through
 * menu_item_chosen.  The taskbar icon's menu (sni.cpp) is read from here.
 *
 * Every menu, bar and item is an object of the handle table (K_MENU,
 * K_MENUBAR, K_MENUITEM) whose ext is its record; the backend makes the
 * object (with its view, if the view has a widget for it) and the record
 * goes with the object.  A submenu hangs from one item only and never from
 * a menu below itself; deleting an item ends its submenu.
 */
#ifndef VANTEL_TOOLKIT_GENERIC_MENU_H
#define VANTEL_TOOLKIT_GENERIC_MENU_H

#include "toolkit.h"

#include <string>
#include <vector>

namespace dwi {

struct Menu {
    HMENUI handle = 0;
    bool bar = false;
    HWND window = 0;             /* a bar's window */
    HWND opener = 0;             /* the item it hangs from as a submenu, 0 when none */
    bool popped = false;         /* shown as a pop-up: it goes once closed */
    std::vector<HWND> items;     /* in the order shown */
};

struct MenuItem {
    HWND handle = 0;
    HMENUI menu = 0;             /* the menu it is in */
    unsigned long id = 0;
    std::string title;           /* valid UTF-8, "~" before the mnemonic; "" for a separator */
    bool separator = false, checkable = false, checked = false, enabled = true;
    HMENUI submenu = 0;
};

Menu *menu_of(HMENUI h);             /* a menu or a bar, or null */
MenuItem *menu_item_of(HWND h);      /* an item, or null */
/* The item with this id in the menu or, failing that, in its submenus. */
MenuItem *menu_find(HMENUI menu, unsigned long id);
/* True when menu is sub or hangs (through items and their menus) below it. */
bool menu_below(HMENUI menu, HMENUI sub);
/* The state bits of dw_menu_item_set_state on a record; true when it
   changed. */
bool menu_apply_state(MenuItem *item, unsigned long state);
/* The record ends of the objects (their objects' free_ext). */
void menu_record_free(void *menu);
void menu_item_record_free(void *item);
/* A new record's place in its menu (the item's handle is set): at the end
   or at the start. */
void menu_link(Menu *m, MenuItem *item, bool end);
/* The title as GTK writes mnemonics ("_" before it, "__" for "_"). */
std::string menu_mnemonic(const std::string &title);

/* The view's part of a choice: the user chose the item (a click, a key, a
   host's event): a checkable one flips its mark (told to the view), and
   "clicked" is raised unless it only opens its submenu or is disabled. */
void menu_item_chosen(HWND item);
/* A pop-up menu closed by the user: it ends (the view calls this once it
   is done with it). */
void menu_popup_closed(HMENUI menu);

/* The taskbar host's view of a menu (sni.cpp). */
bool menu_entries(HMENUI menu, std::vector<MenuEntry> *entries);
void menu_activate(HWND item);
void menu_release(HMENUI menu);

/* ---- the backend's view (peer hooks, backend.def) ---- */

/* Makes the object of a new menu or bar (m->bar, m->window given) with its
   view, ext m freed by release; its handle, 0 when it cannot. */
HMENUI backend_menu_new(Menu *m, void (*release)(void *));
/* Makes the object of a new item (item->menu, title and states given;
   not yet linked), ext item freed by release; its handle, 0 when none.
   end: after the menu's items, else before them. */
HWND backend_menu_item_new(MenuItem *item, bool end, void (*release)(void *));
/* The item's title or states changed. */
void backend_menu_item_update(MenuItem *item);
/* Ends the object of a menu, bar or item and its view (an item: with its
   submenu). */
void backend_menu_end(Obj *o);
/* Shows a pop-up menu at x, y (screen; on Wayland of the parent's window). */
void backend_menu_popup(Menu *m, HWND parent, int x, int y);

}  // namespace dwi

#endif
