/*
 * menu.cpp - the GTK 3 view of the menus' model (toolkit/generic/menu.h):
 * a menu is a GtkMenu (K_MENU), a menu bar a GtkMenuBar (K_MENUBAR) placed
 * at the top of its window (above the window's box), and every item,
 * separators included, is a GtkMenuItem (K_MENUITEM).
 *
 * GTK's "activate" of an item is the user's choice (menu_item_chosen); a
 * state the model sets is set under a Quiet guard (GTK reports it as an
 * activation of a check item).
 */
#include "internal.h"

#include "../generic/menu.h"

#include <utility>
#include <vector>

namespace {

const char POPUP_KEY[] = "vantel-popup";
const char MENU_COLUMN_KEY[] = "vantel-menu-column";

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
    if (dwi::quiet()) return;
    if (dwi::Obj *o = dwi::obj_of(GTK_WIDGET(item))) dwi::menu_item_chosen(o->handle);
}

/* A popped-up menu goes once it has closed; an item's "activate" follows the
   menu's "deactivate", so the end waits for an idle moment. */
gboolean end_popup(gpointer handle)
{
    dwi::menu_popup_closed((HMENUI)GPOINTER_TO_UINT(handle));
    return G_SOURCE_REMOVE;
}

void on_popup_closed(GtkMenuShell *shell, gpointer)
{
    dwi::Obj *o = dwi::obj_of(GTK_WIDGET(shell));
    if (o) g_idle_add(end_popup, GUINT_TO_POINTER(o->handle));
}

/* The column above the window's box that holds its bar, made on the first. */
GtkWidget *bar_column(dwi::Obj *w)
{
    GtkWidget *column = gtk_widget_get_parent(dwi::inner_of(w));
    if (!column) return nullptr;
    if (g_object_get_data(G_OBJECT(column), MENU_COLUMN_KEY)) return column;
    if (column != dwi::widget_of(w)) return nullptr;
    /* a column of ours, so the box's items keep their indexes */
    column = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    g_object_set_data(G_OBJECT(column), MENU_COLUMN_KEY, GINT_TO_POINTER(1));
    g_object_ref(dwi::inner_of(w));
    gtk_container_remove(GTK_CONTAINER(dwi::widget_of(w)), dwi::inner_of(w));
    gtk_box_pack_end(GTK_BOX(column), dwi::inner_of(w), TRUE, TRUE, 0);
    g_object_unref(dwi::inner_of(w));
    gtk_container_add(GTK_CONTAINER(dwi::widget_of(w)), column);
    gtk_widget_show(column);
    return column;
}

}  // namespace

HMENUI dwi::backend_menu_new(Menu *m, void (*release)(void *))
{
    if (!m->bar) return add(K_MENU, gtk_menu_new(), nullptr, m, release);
    Obj *w = get(m->window, K_TOPLEVEL);
    GtkWidget *column = w ? bar_column(w) : nullptr;
    if (!column) {
        release(m);
        return 0;
    }
    GtkWidget *bar = gtk_menu_bar_new();
    gtk_box_pack_start(GTK_BOX(column), bar, FALSE, FALSE, 0);
    gtk_widget_show(bar);
    return add(K_MENUBAR, bar, nullptr, m, release);
}

HWND dwi::backend_menu_item_new(MenuItem *it, bool end, void (*release)(void *))
{
    Obj *menu = get(it->menu);
    GtkWidget *item;
    if (it->separator) {
        item = gtk_separator_menu_item_new();
        style_separator(item);
    } else if (it->checkable) {
        item = gtk_check_menu_item_new_with_mnemonic(mnemonic_of(it->title.c_str()).c_str());
    } else {
        item = gtk_menu_item_new_with_mnemonic(mnemonic_of(it->title.c_str()).c_str());
    }
    GtkMenuShell *shell = GTK_MENU_SHELL(widget_of(menu));
    if (end) gtk_menu_shell_append(shell, item);
    else gtk_menu_shell_prepend(shell, item);
    if (Obj *sub = get(it->submenu, K_MENU)) gtk_menu_item_set_submenu(GTK_MENU_ITEM(item), widget_of(sub));
    gtk_widget_show(item);
    HWND h = add(K_MENUITEM, item, nullptr, it, release);
    it->handle = h;
    g_signal_connect(item, "activate", G_CALLBACK(on_activate), nullptr);
    return h;
}

void dwi::backend_menu_item_update(MenuItem *it)
{
    GtkWidget *item = widget_of(get(it->handle, K_MENUITEM));
    if (!item) return;
    gtk_widget_set_sensitive(item, it->enabled);
    if (!it->separator && gtk_menu_item_get_use_underline(GTK_MENU_ITEM(item))) {
        std::string label = mnemonic_of(it->title.c_str());
        const char *now = gtk_menu_item_get_label(GTK_MENU_ITEM(item));
        if (!now || label != now) gtk_menu_item_set_label(GTK_MENU_ITEM(item), label.c_str());
    }
    if (!GTK_IS_CHECK_MENU_ITEM(item)) return;
    Quiet q;
    if (gtk_check_menu_item_get_active(GTK_CHECK_MENU_ITEM(item)) != (gboolean)it->checked)
        gtk_check_menu_item_set_active(GTK_CHECK_MENU_ITEM(item), it->checked);
}

void dwi::backend_menu_end(Obj *o)
{
    destroy_widget(o);
}

namespace {

/* The window a menu pops up in on Wayland: the parent's top-level, else the
   active one of the program, else any shown one; null when none is shown. */
GtkWidget *popup_anchor(HWND parent)
{
    GtkWidget *top = nullptr;
    if (dwi::Obj *p = dwi::get(parent)) top = dwi::widget_of(p) ? gtk_widget_get_toplevel(dwi::widget_of(p)) : nullptr;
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
    return top;
}

/* The pop-ups shown, with the window each belongs to. */
std::vector<std::pair<GtkWidget *, GtkWidget *>> shown;

void on_popup_hidden(GtkWidget *menu, gpointer)
{
    for (auto it = shown.begin(); it != shown.end();)
        it = it->first == menu ? shown.erase(it) : it + 1;
}

}  // namespace

void dwi::backend_menu_popup(Menu *menu, HWND parent, int x, int y)
{
    Obj *o = get(menu->handle, K_MENU);
    if (!o) return;
    /* asked for by a taskbar host, which shows it itself */
    if (sni_take_popup(o->handle)) return;
    GtkMenu *m = GTK_MENU(widget_of(o));
    if (!g_object_get_data(G_OBJECT(m), POPUP_KEY)) {
        g_object_set_data(G_OBJECT(m), POPUP_KEY, GINT_TO_POINTER(1));
        g_signal_connect(m, "deactivate", G_CALLBACK(on_popup_closed), nullptr);
    }
    GdkWindow *root = gdk_screen_get_root_window(gdk_screen_get_default());
    GtkWidget *top = popup_anchor(parent);
    /* Wayland has no screen coordinates: there a menu pops up at x, y of
       the parent's window (else of the program's active window) */
    if (on_wayland()) root = top ? gtk_widget_get_window(top) : nullptr;
    if (!root) return;
    if (top) {
        on_popup_hidden(GTK_WIDGET(m), nullptr);
        shown.emplace_back(GTK_WIDGET(m), top);
        if (!g_object_get_data(G_OBJECT(m), "vantel-shown")) {
            g_object_set_data(G_OBJECT(m), "vantel-shown", GINT_TO_POINTER(1));
            g_signal_connect(m, "hide", G_CALLBACK(on_popup_hidden), nullptr);
            g_signal_connect(m, "destroy", G_CALLBACK(on_popup_hidden), nullptr);
        }
    }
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

/* The window a pop-up belongs to goes off the screen (hidden, destroyed):
   the pop-up closes first (and so ends), as it would on Escape. */
void dwi::close_popups(GtkWidget *top)
{
    std::vector<GtkWidget *> closing;
    for (auto &p : shown)
        if (p.second == top) closing.push_back(p.first);
    for (GtkWidget *menu : closing)
        if (gtk_widget_get_mapped(menu)) gtk_menu_shell_deactivate(GTK_MENU_SHELL(menu));
}
