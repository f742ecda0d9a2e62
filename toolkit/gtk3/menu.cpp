/*
 * menu.cpp - menu bars, pull-down and pop-up menus and their items.
 *
 * A menu is a GtkMenu (K_MENU), a menu bar a GtkMenuBar (K_MENUBAR) placed at
 * the top of its window (above the window's box), and every item, separators
 * included, is a K_MENUITEM whose Obj::id is the item id.  Ids the program
 * leaves to us (0, or the submenu marker ~0) come from a counter of our own.
 *
 * "clicked" on an item comes from GTK's "activate", which every item has
 * connected from its creation; a state change made by the program (which
 * GTK reports as an activation of a check item) is kept quiet, and so is an
 * item that only opens its submenu.
 */
#include "internal.h"

#include <string>

namespace {

const char MENUBAR_KEY[] = "vantel-menubar";
const char POPUP_KEY[] = "vantel-popup";
const char MENU_COLUMN_KEY[] = "vantel-menu-column";

unsigned long next_auto_id = 0x10000;

GtkMenuShell *shell_of(HMENUI menu)
{
    if (!dwi::ready()) return nullptr;
    dwi::Obj *o = dwi::get(menu);
    if (!o || (o->kind != dwi::K_MENU && o->kind != dwi::K_MENUBAR)) return nullptr;
    return GTK_MENU_SHELL(dwi::widget_of(o));
}

/* The item with this id in the shell or, failing that, in its submenus. */
GtkWidget *find_item(GtkMenuShell *shell, unsigned long id)
{
    GList *kids = gtk_container_get_children(GTK_CONTAINER(shell));
    GtkWidget *found = nullptr;
    for (GList *l = kids; l && !found; l = l->next) {
        dwi::Obj *o = dwi::obj_of(GTK_WIDGET(l->data));
        if (o && o->kind == dwi::K_MENUITEM && o->id == id) found = dwi::widget_of(o);
    }
    for (GList *l = kids; l && !found; l = l->next) {
        if (!GTK_IS_MENU_ITEM(l->data)) continue;
        GtkWidget *sub = gtk_menu_item_get_submenu(GTK_MENU_ITEM(l->data));
        if (sub) found = find_item(GTK_MENU_SHELL(sub), id);
    }
    g_list_free(kids);
    return found;
}

/* True when shell is menu or hangs (through items and their menus) from it. */
bool hangs_from(GtkWidget *shell, GtkWidget *menu)
{
    while (shell) {
        if (shell == menu) return true;
        GtkWidget *item = GTK_IS_MENU(shell) ? gtk_menu_get_attach_widget(GTK_MENU(shell)) : nullptr;
        shell = item ? gtk_widget_get_parent(item) : nullptr;
    }
    return false;
}


/* A separator the eye finds: the theme draws a faint hairline without room
   around it (alpha 0.1 of the text colour), so separators get a line of
   their own and some space. */
void style_separator(GtkWidget *item)
{
    static GtkCssProvider *css = nullptr;
    if (!css) {
        css = gtk_css_provider_new();
        gtk_css_provider_load_from_data(
            css, "* { min-height: 1px; margin: 4px 0; background-color: alpha(currentColor, 0.35); }", -1, nullptr);
    }
    gtk_style_context_add_provider(gtk_widget_get_style_context(item), GTK_STYLE_PROVIDER(css),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

void on_activate(GtkMenuItem *item, gpointer)
{
    /* opening a submenu is no click */
    if (dwi::quiet() || gtk_menu_item_get_submenu(item)) return;
    dwi::Obj *o = dwi::obj_of(GTK_WIDGET(item));
    if (o && o->kind == dwi::K_MENUITEM) dwi::fire(o, dwi::S_CLICKED);
}

/* Items raise "clicked" themselves; menus and menu bars have no such signal. */
bool menu_hook(dwi::Obj *o, int signal)
{
    if (signal != dwi::S_CLICKED) return false;
    return o->kind == dwi::K_MENUITEM || o->kind == dwi::K_MENU || o->kind == dwi::K_MENUBAR;
}

void ensure_hook()
{
    static bool hooked = false;
    if (!hooked) {
        dwi::add_signal_hook(menu_hook);
        hooked = true;
    }
}

void apply_state(GtkWidget *item, unsigned long state)
{
    if (state & DW_MIS_DISABLED)
        gtk_widget_set_sensitive(item, FALSE);
    else if (state & DW_MIS_ENABLED)
        gtk_widget_set_sensitive(item, TRUE);
    if (!GTK_IS_CHECK_MENU_ITEM(item)) return;
    dwi::Quiet q;
    if (state & DW_MIS_CHECKED)
        gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(item), TRUE);
    else if (state & DW_MIS_UNCHECKED)
        gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(item), FALSE);
}

/* A popped-up menu goes once it has closed; an item's "activate" follows the
   menu's "deactivate", so the destruction waits for an idle moment. */
gboolean destroy_popup(gpointer handle)
{
    dwi::Obj *o = dwi::get((HWND)GPOINTER_TO_UINT(handle), dwi::K_MENU);
    if (o) dwi::destroy_widget(o);
    return G_SOURCE_REMOVE;
}

void on_popup_closed(GtkMenuShell *shell, gpointer)
{
    dwi::Obj *o = dwi::obj_of(GTK_WIDGET(shell));
    if (o) g_idle_add(destroy_popup, GUINT_TO_POINTER(o->handle));
}

}  // namespace

HMENUI dw_menu_new(unsigned long id)
{
    DW_ON_GUI(dw_menu_new, id);
    if (!dwi::ready()) return 0;
    ensure_hook();
    GtkWidget *menu = gtk_menu_new();
    HMENUI h = dwi::add(dwi::K_MENU, menu);
    dwi::get(h)->id = id;
    return h;
}

HMENUI dw_menubar_new(HWND location)
{
    DW_ON_GUI(dw_menubar_new, location);
    dwi::Obj *w = dwi::ready() ? dwi::get(location, dwi::K_TOPLEVEL) : nullptr;
    if (!w) return 0;
    ensure_hook();
    dwi::Obj *old = dwi::get((HWND)GPOINTER_TO_UINT(g_object_get_data(G_OBJECT(dwi::widget_of(w)), MENUBAR_KEY)),
                             dwi::K_MENUBAR);
    if (old) return old->handle;
    /* the bar goes above the window's own box, in a column of ours, so the
       box's items keep their indexes */
    GtkWidget *column = gtk_widget_get_parent(dwi::inner_of(w));
    if (!column) return 0;
    if (!g_object_get_data(G_OBJECT(column), MENU_COLUMN_KEY)) {
        if (column != dwi::widget_of(w)) return 0;
        column = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
        g_object_set_data(G_OBJECT(column), MENU_COLUMN_KEY, GINT_TO_POINTER(1));
        g_object_ref(dwi::inner_of(w));
        gtk_container_remove(GTK_CONTAINER(dwi::widget_of(w)), dwi::inner_of(w));
        gtk_box_pack_end(GTK_BOX(column), dwi::inner_of(w), TRUE, TRUE, 0);
        g_object_unref(dwi::inner_of(w));
        gtk_container_add(GTK_CONTAINER(dwi::widget_of(w)), column);
        gtk_widget_show(column);
    }
    GtkWidget *bar = gtk_menu_bar_new();
    gtk_box_pack_start(GTK_BOX(column), bar, FALSE, FALSE, 0);
    gtk_widget_show(bar);
    HMENUI h = dwi::add(dwi::K_MENUBAR, bar);
    g_object_set_data(G_OBJECT(dwi::widget_of(w)), MENUBAR_KEY, GUINT_TO_POINTER(h));
    return h;
}

HWND dw_menu_append_item(HMENUI menu, const char *title, unsigned long id, unsigned long flags,
                         int end, int check, HMENUI submenu)
{
    DW_ON_GUI(dw_menu_append_item, menu, title, id, flags, end, check, submenu);
    GtkMenuShell *shell = shell_of(menu);
    if (!shell) return 0;
    ensure_hook();
    GtkWidget *sub = nullptr;
    if (submenu) {
        dwi::Obj *s = dwi::get(submenu, dwi::K_MENU);
        /* a submenu hangs from one item only, and never from itself */
        if (s && !gtk_menu_get_attach_widget(GTK_MENU(dwi::widget_of(s))) && !hangs_from(GTK_WIDGET(shell), dwi::widget_of(s)))
            sub = dwi::widget_of(s);
    }
    id &= 0xFFFFFFFFUL;
    if (id == 0 || id == 0xFFFFFFFFUL) id = next_auto_id++;

    GtkWidget *item;
    dwi::utf8 valid(title);
    title = valid.c_str();
    if (!*title) {
        item = gtk_separator_menu_item_new();
        style_separator(item);
    } else if (check) {
        item = gtk_check_menu_item_new_with_mnemonic(dwi::mnemonic_of(title).c_str());
    } else {
        item = gtk_menu_item_new_with_mnemonic(dwi::mnemonic_of(title).c_str());
    }
    if (end)
        gtk_menu_shell_append(shell, item);
    else
        gtk_menu_shell_prepend(shell, item);
    if (sub) gtk_menu_item_set_submenu(GTK_MENU_ITEM(item), sub);
    apply_state(item, flags);
    gtk_widget_show(item);
    g_signal_connect(item, "activate", G_CALLBACK(on_activate), nullptr);

    HWND h = dwi::add(dwi::K_MENUITEM, item);
    dwi::get(h)->id = id;
    return h;
}

int dw_menu_delete_item(HMENUI menu, unsigned long id)
{
    DW_ON_GUI(dw_menu_delete_item, menu, id);
    GtkMenuShell *shell = shell_of(menu);
    GtkWidget *item = shell ? find_item(shell, id) : nullptr;
    if (!item) return DW_ERROR_GENERAL;
    dwi::destroy_widget(dwi::obj_of(item));
    return DW_ERROR_NONE;
}

void dw_menu_item_set_state(HMENUI menu, unsigned long id, unsigned long state)
{
    DW_ON_GUI(dw_menu_item_set_state, menu, id, state);
    GtkMenuShell *shell = shell_of(menu);
    GtkWidget *item = shell ? find_item(shell, id) : nullptr;
    if (item) apply_state(item, state);
}

namespace {

/* The window a menu pops up in on Wayland: the parent's top-level, else the
   active one of the program, else any shown one; null when none is shown. */
GdkWindow *popup_anchor(HWND parent)
{
    GtkWidget *top = nullptr;
    if (dwi::Obj *p = dwi::get(parent)) top = gtk_widget_get_toplevel(dwi::widget_of(p));
    if (!top || !GTK_IS_WINDOW(top) || !gtk_widget_get_mapped(top)) {
        top = nullptr;
        GList *all = gtk_window_list_toplevels();
        for (GList *l = all; l; l = l->next) {
            GtkWidget *w = GTK_WIDGET(l->data);
            if (!gtk_widget_get_mapped(w) || gtk_window_get_window_type(GTK_WINDOW(w)) != GTK_WINDOW_TOPLEVEL)
                continue;
            if (!top || gtk_window_is_active(GTK_WINDOW(w))) top = w;
        }
        g_list_free(all);
    }
    return top ? gtk_widget_get_window(top) : nullptr;
}

}  // namespace

void dw_menu_popup(HMENUI *menu, HWND parent, int x, int y)
{
    DW_ON_GUI(dw_menu_popup, menu, parent, x, y);
    if (!menu || !dwi::ready()) return;
    dwi::Obj *o = dwi::get(*menu, dwi::K_MENU);
    *menu = 0;
    if (!o || gtk_menu_get_attach_widget(GTK_MENU(dwi::widget_of(o)))) return;
    /* asked for by a taskbar host, which shows it itself */
    if (dwi::sni_take_popup(o->handle)) return;
    GtkMenu *m = GTK_MENU(dwi::widget_of(o));
    if (!g_object_get_data(G_OBJECT(m), POPUP_KEY)) {
        g_object_set_data(G_OBJECT(m), POPUP_KEY, GINT_TO_POINTER(1));
        g_signal_connect(m, "deactivate", G_CALLBACK(on_popup_closed), nullptr);
    }
    GdkWindow *root = gdk_screen_get_root_window(gdk_screen_get_default());
    /* Wayland has no screen coordinates: there a menu pops up at x, y of
       the parent's window (else of the program's active window) */
    if (dwi::on_wayland()) root = popup_anchor(parent);
    if (!root) return;
    GdkRectangle rect = {x, y, 1, 1};
    /* GTK wants the event that asked for the menu; a program may ask outside
       of any event, so stand in a press of our own then */
    GdkEvent *trigger = gtk_get_current_event();
    if (!trigger) {
        trigger = gdk_event_new(GDK_BUTTON_PRESS);
        trigger->button.window = GDK_WINDOW(g_object_ref(root));
        trigger->button.time = GDK_CURRENT_TIME;
        trigger->button.button = 3;
        GdkSeat *seat = gdk_display_get_default_seat(gdk_display_get_default());
        if (seat) gdk_event_set_device(trigger, gdk_seat_get_pointer(seat));
    }
    gtk_menu_popup_at_rect(m, root, &rect, GDK_GRAVITY_NORTH_WEST, GDK_GRAVITY_NORTH_WEST, trigger);
    gdk_event_free(trigger);
}

void dw_menu_destroy(HMENUI *menu)
{
    DW_ON_GUI(dw_menu_destroy, menu);
    if (!menu) return;
    GtkMenuShell *shell = shell_of(*menu);
    *menu = 0;
    if (shell) dwi::destroy_widget(dwi::obj_of(GTK_WIDGET(shell)));
}

/* ---- the menu a taskbar host shows (toolkit/generic/sni.cpp) ---- */

namespace {

void add_entries(GtkMenuShell *shell, int parent, int depth, std::vector<dwi::MenuEntry> *entries)
{
    GList *kids = gtk_container_get_children(GTK_CONTAINER(shell));
    for (GList *l = kids; l; l = l->next) {
        GtkWidget *w = GTK_WIDGET(l->data);
        dwi::Obj *o = dwi::obj_of(w);
        if (!o || o->kind != dwi::K_MENUITEM || !GTK_IS_MENU_ITEM(w)) continue;
        dwi::MenuEntry e;
        e.item = o->handle;
        e.parent = parent;
        e.separator = GTK_IS_SEPARATOR_MENU_ITEM(w);
        const char *label = e.separator ? nullptr : gtk_menu_item_get_label(GTK_MENU_ITEM(w));
        e.label = label ? label : "";
        e.enabled = gtk_widget_get_sensitive(w);
        e.visible = gtk_widget_get_visible(w);
        e.checkable = GTK_IS_CHECK_MENU_ITEM(w);
        e.checked = e.checkable && gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(w));
        GtkWidget *sub = e.separator ? nullptr : gtk_menu_item_get_submenu(GTK_MENU_ITEM(w));
        e.submenu = sub != nullptr;
        entries->push_back(e);
        /* submenus hang from one item each and never from themselves
           (dw_menu_append_item); the depth is a guard all the same */
        if (sub && depth < 32) add_entries(GTK_MENU_SHELL(sub), (int)entries->size() - 1, depth + 1, entries);
    }
    g_list_free(kids);
}

}  // namespace

bool dwi::backend_menu_entries(HMENUI menu, std::vector<MenuEntry> *entries)
{
    dwi::Obj *o = dwi::get(menu, dwi::K_MENU);
    if (!o) return false;
    entries->clear();
    add_entries(GTK_MENU_SHELL(dwi::widget_of(o)), -1, 0, entries);
    return true;
}

void dwi::backend_menu_activate(HWND item)
{
    dwi::Obj *o = dwi::get(item, dwi::K_MENUITEM);
    if (o && GTK_IS_MENU_ITEM(dwi::widget_of(o))) gtk_menu_item_activate(GTK_MENU_ITEM(dwi::widget_of(o)));
}

void dwi::backend_menu_release(HMENUI menu)
{
    dwi::Obj *o = dwi::get(menu, dwi::K_MENU);
    if (o && !gtk_menu_get_attach_widget(GTK_MENU(dwi::widget_of(o)))) dwi::destroy_widget(o);
}
