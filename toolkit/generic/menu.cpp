/*
 * menu.cpp - the menus' model and the public dw_menu_ functions (menu.h):
 * validation, item ids, titles and states, submenus and the one menu bar of
 * a window; the backend's view follows through the peer hooks.
 *
 * Ids the program leaves to us (0, or the submenu marker ~0) come from a
 * counter of our own.  "clicked" on an item comes from the view
 * (menu_item_chosen); a change made by the program raises nothing, nor does
 * an item that only opens its submenu.
 */
#include "menu.h"

#include <algorithm>
#include <map>

using namespace dwi;

namespace {

unsigned long next_auto_id = 0x10000;
/* each window's menu bar */
std::map<HWND, HMENUI> &bars = *new std::map<HWND, HMENUI>;

/* Items raise "clicked" themselves; menus and menu bars have no such signal. */
bool menu_hook(Obj *o, int signal)
{
    if (signal != S_CLICKED) return false;
    return o->kind == K_MENUITEM || o->kind == K_MENU || o->kind == K_MENUBAR;
}

void set_item_text(Obj *o, const char *text)
{
    MenuItem *it = static_cast<MenuItem *>(o->ext);
    if (!it || it->separator) return;
    it->title = text;
    backend_menu_item_update(it);
}

char *get_item_text(Obj *o)
{
    MenuItem *it = static_cast<MenuItem *>(o->ext);
    return it ? dup_text(it->title.c_str()) : nullptr;
}

void ensure_hook()
{
    static bool hooked = false;
    if (hooked) return;
    add_signal_hook(menu_hook);
    register_text(K_MENUITEM, set_item_text, get_item_text);
    hooked = true;
}

/* An object without a view of its own (the view keeps it in its owner's)
   ends with its owner; one with a widget ends with the widget's owner. */
void end_dependent(HWND h)
{
    Obj *o = get(h);
    if (o && !o->peer) kill(h);
}

void add_entries(const Menu *m, int parent, int depth, std::vector<MenuEntry> *entries)
{
    for (HWND h : m->items) {
        const MenuItem *it = menu_item_of(h);
        if (!it) continue;
        MenuEntry e;
        e.item = h;
        e.parent = parent;
        e.separator = it->separator;
        e.label = it->separator ? "" : menu_mnemonic(it->title);
        e.enabled = it->enabled;
        e.visible = true;
        e.checkable = it->checkable;
        e.checked = it->checkable && it->checked;
        const Menu *sub = it->separator ? nullptr : menu_of(it->submenu);
        e.submenu = sub != nullptr;
        entries->push_back(e);
        /* submenus hang from one item each and never from themselves
           (dw_menu_append_item); the depth is a guard all the same */
        if (sub && depth < 32) add_entries(sub, (int)entries->size() - 1, depth + 1, entries);
    }
}

MenuItem *find_in(const Menu *m, unsigned long id, int depth)
{
    for (HWND h : m->items)
        if (MenuItem *it = menu_item_of(h))
            if (it->id == id) return it;
    if (depth >= 64) return nullptr;
    for (HWND h : m->items) {
        MenuItem *it = menu_item_of(h);
        const Menu *sub = it ? menu_of(it->submenu) : nullptr;
        if (MenuItem *found = sub ? find_in(sub, id, depth + 1) : nullptr) return found;
    }
    return nullptr;
}

}  // namespace

/* ---- the records ---------------------------------------------------- */

Menu *dwi::menu_of(HMENUI h)
{
    Obj *o = get(h);
    return o && (o->kind == K_MENU || o->kind == K_MENUBAR) ? static_cast<Menu *>(o->ext) : nullptr;
}

MenuItem *dwi::menu_item_of(HWND h)
{
    Obj *o = get(h, K_MENUITEM);
    return o ? static_cast<MenuItem *>(o->ext) : nullptr;
}

MenuItem *dwi::menu_find(HMENUI menu, unsigned long id)
{
    const Menu *m = menu_of(menu);
    return m ? find_in(m, id, 0) : nullptr;
}

bool dwi::menu_below(HMENUI menu, HMENUI sub)
{
    for (int depth = 0; menu && depth < 1000; depth++) {
        if (menu == sub) return true;
        const Menu *m = menu_of(menu);
        const MenuItem *opener = m ? menu_item_of(m->opener) : nullptr;
        menu = opener ? opener->menu : 0;
    }
    return false;
}

bool dwi::menu_apply_state(MenuItem *item, unsigned long state)
{
    bool enabled = item->enabled, checked = item->checked;
    if (state & DW_MIS_DISABLED) item->enabled = false;
    else if (state & DW_MIS_ENABLED) item->enabled = true;
    if (item->checkable) {
        if (state & DW_MIS_CHECKED) item->checked = true;
        else if (state & DW_MIS_UNCHECKED) item->checked = false;
    }
    return enabled != item->enabled || checked != item->checked;
}

void dwi::menu_link(Menu *m, MenuItem *item, bool end)
{
    item->menu = m->handle;
    if (end) m->items.push_back(item->handle);
    else m->items.insert(m->items.begin(), item->handle);
}

void dwi::menu_record_free(void *p)
{
    Menu *m = static_cast<Menu *>(p);
    if (m->bar) {
        auto it = bars.find(m->window);
        if (it != bars.end() && it->second == m->handle) bars.erase(it);
    }
    if (MenuItem *opener = menu_item_of(m->opener)) {
        if (opener->submenu == m->handle) opener->submenu = 0;
    }
    std::vector<HWND> items;
    items.swap(m->items);
    for (HWND h : items) {
        if (MenuItem *it = menu_item_of(h)) it->menu = 0;
        end_dependent(h);
    }
    delete m;
}

void dwi::menu_item_record_free(void *p)
{
    MenuItem *it = static_cast<MenuItem *>(p);
    if (Menu *m = menu_of(it->menu)) m->items.erase(std::remove(m->items.begin(), m->items.end(), it->handle), m->items.end());
    HMENUI sub = it->submenu;
    if (Menu *s = menu_of(sub)) {
        if (s->opener == it->handle) s->opener = 0;
        end_dependent(sub);
    }
    delete it;
}

std::string dwi::menu_mnemonic(const std::string &title)
{
    std::string out;
    for (char c : title) {
        if (c == '~') out += '_';
        else if (c == '_') out += "__";
        else out += c;
    }
    return out;
}

/* ---- what the view reports -------------------------------------------- */

void dwi::menu_item_chosen(HWND item)
{
    MenuItem *it = menu_item_of(item);
    if (!it || quiet() || it->separator || !it->enabled || menu_of(it->submenu)) return;
    if (it->checkable) {
        it->checked = !it->checked;
        Quiet q;
        backend_menu_item_update(it);
    }
    if (Obj *o = get(item, K_MENUITEM)) fire(o, S_CLICKED);
}

void dwi::menu_popup_closed(HMENUI menu)
{
    Obj *o = get(menu, K_MENU);
    if (o) backend_menu_end(o);
}

bool dwi::menu_entries(HMENUI menu, std::vector<MenuEntry> *entries)
{
    Obj *o = get(menu, K_MENU);
    if (!o) return false;
    entries->clear();
    add_entries(static_cast<Menu *>(o->ext), -1, 0, entries);
    return true;
}

void dwi::menu_activate(HWND item)
{
    menu_item_chosen(item);
}

void dwi::menu_release(HMENUI menu)
{
    Obj *o = get(menu, K_MENU);
    if (o && !static_cast<Menu *>(o->ext)->opener) backend_menu_end(o);
}

/* ---- the public functions --------------------------------------------- */

HMENUI dw_menu_new(unsigned long id)
{
    DW_ON_GUI(dw_menu_new, id);
    if (!ready()) return 0;
    ensure_hook();
    Menu *m = new Menu;
    HMENUI h = backend_menu_new(m, menu_record_free);
    if (!h) return 0;
    m->handle = h;
    get(h)->id = id;
    return h;
}

HMENUI dw_menubar_new(HWND location)
{
    DW_ON_GUI(dw_menubar_new, location);
    Obj *w = ready() ? get(location, K_TOPLEVEL) : nullptr;
    if (!w) return 0;
    ensure_hook();
    auto it = bars.find(location);
    if (it != bars.end() && get(it->second, K_MENUBAR)) return it->second;
    Menu *m = new Menu;
    m->bar = true;
    m->window = location;
    HMENUI h = backend_menu_new(m, menu_record_free);
    if (!h) return 0;
    m->handle = h;
    bars[location] = h;
    return h;
}

HWND dw_menu_append_item(HMENUI menu, const char *title, unsigned long id, unsigned long flags, int end, int check,
                         HMENUI submenu)
{
    DW_ON_GUI(dw_menu_append_item, menu, title, id, flags, end, check, submenu);
    Menu *m = ready() ? menu_of(menu) : nullptr;
    if (!m) return 0;
    ensure_hook();
    Obj *so = submenu ? get(submenu, K_MENU) : nullptr;
    Menu *s = so ? static_cast<Menu *>(so->ext) : nullptr;
    /* a submenu hangs from one item only, never from itself or below itself,
       and a pop-up shown is no submenu */
    if (s && (s->opener || s->popped || menu_below(menu, submenu))) s = nullptr;
    id &= 0xFFFFFFFFUL;
    if (id == 0 || id == 0xFFFFFFFFUL) id = next_auto_id++;

    MenuItem *it = new MenuItem;
    it->menu = menu;
    it->id = id;
    it->title = utf8(title).c_str();
    it->separator = it->title.empty();
    it->checkable = check && !it->separator;
    it->submenu = s && !it->separator ? submenu : 0;
    menu_apply_state(it, flags);
    HWND h = backend_menu_item_new(it, end != 0, menu_item_record_free);
    if (!h) return 0;
    it->handle = h;
    get(h)->id = id;
    menu_link(m, it, end != 0);
    if (it->submenu) s->opener = h;
    Quiet q;
    backend_menu_item_update(it);
    return h;
}

int dw_menu_delete_item(HMENUI menu, unsigned long id)
{
    DW_ON_GUI(dw_menu_delete_item, menu, id);
    MenuItem *it = ready() ? menu_find(menu, id) : nullptr;
    Obj *o = it ? get(it->handle, K_MENUITEM) : nullptr;
    if (!o) return DW_ERROR_GENERAL;
    backend_menu_end(o);
    return DW_ERROR_NONE;
}

void dw_menu_item_set_state(HMENUI menu, unsigned long id, unsigned long state)
{
    DW_ON_GUI(dw_menu_item_set_state, menu, id, state);
    MenuItem *it = ready() ? menu_find(menu, id) : nullptr;
    if (!it || !menu_apply_state(it, state)) return;
    Quiet q;
    backend_menu_item_update(it);
}

void dw_menu_popup(HMENUI *menu, HWND parent, int x, int y)
{
    DW_ON_GUI(dw_menu_popup, menu, parent, x, y);
    if (!menu || !ready()) return;
    Obj *o = get(*menu, K_MENU);
    *menu = 0;
    Menu *m = o ? static_cast<Menu *>(o->ext) : nullptr;
    if (!m || m->opener) return;
    m->popped = true;
    backend_menu_popup(m, parent, x, y);
}

void dw_menu_destroy(HMENUI *menu)
{
    DW_ON_GUI(dw_menu_destroy, menu);
    if (!menu) return;
    Obj *o = ready() && menu_of(*menu) ? get(*menu) : nullptr;
    *menu = 0;
    if (o) backend_menu_end(o);
}
