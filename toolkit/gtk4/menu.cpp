/*
 * menu.cpp - the GTK 4 view of the menus' model (toolkit/generic/menu.h).
 *
 * GTK 4 makes menus only from a GMenuModel with actions, so every menu of
 * the model has a GMenu of its own that the view fills from the model's
 * items: separators split it into sections, an item that opens a submenu
 * is a submenu link to that menu's GMenu, every other item names its
 * action in one action group of the toolkit ("vantel.i<handle>"), which
 * carries its enabled state and, for a checkable item, its check mark (a
 * boolean state).  The action's "activate" is the user's choice.
 *
 * A menu bar is a GtkPopoverMenuBar at the top of its window's box; its
 * top-level items must be submenus, so one without a submenu opens an
 * empty one.  A pop-up menu is a GtkPopoverMenu at a point of the
 * parent's window.  Menus and items are objects without widgets.
 */
#include "internal.h"

#include "../generic/menu.h"

#include <map>
#include <string>

#ifdef GDK_WINDOWING_X11
#include <gdk/x11/gdkx.h>
#endif

using namespace dwi;

namespace {

const char GROUP[] = "vantel";

struct View {
    GMenu *model = nullptr;
    std::string made;               /* what the model was made from */
    GtkWidget *popover = nullptr;   /* a pop-up shown now */
    GtkWidget *anchor = nullptr;    /* the window it is shown in */
    gulong anchor_gone = 0;         /* that window's "destroy" handler */
};

std::map<HMENUI, View> views;
void (*menu_release_of_model)(void *) = nullptr;
void (*item_release_of_model)(void *) = nullptr;

GSimpleActionGroup *actions()
{
    static GSimpleActionGroup *group = g_simple_action_group_new();
    return group;
}

std::string action_name(HWND item) { return "i" + std::to_string(item); }

/* Menus and menu items take their look from GTK 3's: rows of the text's
   height with little room, so that a menu looks (and lies) as it did. */
void ensure_style()
{
    static bool done = false;
    if (done) return;
    done = true;
    GtkCssProvider *css = gtk_css_provider_new();
    gtk_css_provider_load_from_data(css,
                                    "popover.menu > contents { padding: 0; border-radius: 0; box-shadow: none; }"
                                    "popover.menu modelbutton { min-height: 24px; min-width: 70px; padding: 0 8px; border-radius: 0; }"
                                    "popover.menu modelbutton arrow { margin-left: 40px; }"
                                    "popover.menu separator { margin: 4px 0; }"
                                    "popover.menu > arrow { min-height: 0; min-width: 0; }"
                                    "popover.menu { margin: 0; padding: 0; }"
                                    "menubar > item { padding: 4px 8px; }",
                                    -1);
    gtk_style_context_add_provider_for_display(gdk_display_get_default(), GTK_STYLE_PROVIDER(css),
                                               GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    g_object_unref(css);
}

void on_action(GSimpleAction *, GVariant *, gpointer item)
{
    menu_item_chosen((HWND)GPOINTER_TO_UINT(item));
}

/* The GMenu of a menu from its items, again. */
void rebuild(HMENUI menu)
{
    Menu *m = menu_of(menu);
    auto v = views.find(menu);
    if (!m || v == views.end()) return;
    /* made again only when what it shows changed: a menu shown keeps its
       place and size through state changes */
    std::string made;
    for (HWND h : m->items)
        if (MenuItem *it = menu_item_of(h))
            made += std::to_string(h) + (it->separator ? "|" : ":") + std::to_string(it->submenu) + ":" +
                    (views.count(it->submenu) ? "s" : "") + it->title + '\n';
    if (made == v->second.made && !made.empty()) return;
    v->second.made = made;
    GMenu *model = v->second.model;
    g_menu_remove_all(model);
    GMenu *section = nullptr;
    bool sections = false;
    for (HWND h : m->items)
        if (MenuItem *it = menu_item_of(h)) sections |= it->separator;
    for (HWND h : m->items) {
        MenuItem *it = menu_item_of(h);
        if (!it) continue;
        if (it->separator) {
            if (section) g_object_unref(section);
            section = nullptr;
            continue;
        }
        GMenu *into = model;
        if (sections) {
            if (!section) {
                section = g_menu_new();
                g_menu_append_section(model, nullptr, G_MENU_MODEL(section));
            }
            into = section;
        }
        std::string label = menu_mnemonic(it->title);
        auto sub = views.find(it->submenu);
        GMenuItem *gi;
        if (sub != views.end() && menu_of(it->submenu)) {
            gi = g_menu_item_new_submenu(label.c_str(), G_MENU_MODEL(sub->second.model));
        } else if (m->bar) {
            GMenu *empty = g_menu_new();
            gi = g_menu_item_new_submenu(label.c_str(), G_MENU_MODEL(empty));
            g_object_unref(empty);
        } else {
            std::string detailed = std::string(GROUP) + "." + action_name(h);
            gi = g_menu_item_new(label.c_str(), detailed.c_str());
        }
        g_menu_append_item(into, gi);
        g_object_unref(gi);
    }
    if (section) g_object_unref(section);
}

void free_menu(void *p)
{
    Menu *m = static_cast<Menu *>(p);
    auto v = views.find(m->handle);
    if (v != views.end()) {
        if (v->second.anchor_gone) g_signal_handler_disconnect(v->second.anchor, v->second.anchor_gone);
        if (v->second.popover) gtk_widget_unparent(v->second.popover);
        g_object_unref(v->second.model);
        views.erase(v);
    }
    HMENUI opener_menu = 0;
    if (MenuItem *opener = menu_item_of(m->opener)) opener_menu = opener->menu;
    menu_release_of_model(p);
    if (opener_menu) rebuild(opener_menu);
}

void free_item(void *p)
{
    MenuItem *it = static_cast<MenuItem *>(p);
    g_action_map_remove_action(G_ACTION_MAP(actions()), action_name(it->handle).c_str());
    HMENUI menu = it->menu;
    item_release_of_model(p);
    rebuild(menu);
}

}  // namespace

HMENUI dwi::backend_menu_new(Menu *m, void (*release)(void *))
{
    ensure_style();
    menu_release_of_model = release;
    GMenu *model = g_menu_new();
    HMENUI h;
    if (m->bar) {
        Obj *w = get(m->window, K_TOPLEVEL);
        if (!w || !GTK_IS_BOX(inner_of(w))) {
            g_object_unref(model);
            release(m);
            return 0;
        }
        GtkWidget *bar = gtk_popover_menu_bar_new_from_model(G_MENU_MODEL(model));
        gtk_widget_insert_action_group(bar, GROUP, G_ACTION_GROUP(actions()));
        gtk_box_prepend(GTK_BOX(inner_of(w)), bar);
        h = add(K_MENUBAR, bar, nullptr, m, free_menu);
    } else {
        h = add(K_MENU, nullptr, nullptr, m, free_menu);
    }
    if (!h) {
        g_object_unref(model);
        return 0;
    }
    m->handle = h;
    views[h].model = model;
    return h;
}

HWND dwi::backend_menu_item_new(MenuItem *it, bool end, void (*release)(void *))
{
    (void)end;
    item_release_of_model = release;
    HWND h = add(K_MENUITEM, nullptr, nullptr, it, free_item);
    if (!h) return 0;
    it->handle = h;
    if (!it->separator) {
        GSimpleAction *a = it->checkable
                               ? g_simple_action_new_stateful(action_name(h).c_str(), nullptr,
                                                              g_variant_new_boolean(it->checked))
                               : g_simple_action_new(action_name(h).c_str(), nullptr);
        g_simple_action_set_enabled(a, it->enabled);
        g_signal_connect(a, "activate", G_CALLBACK(on_action), GUINT_TO_POINTER(h));
        g_action_map_add_action(G_ACTION_MAP(actions()), G_ACTION(a));
        g_object_unref(a);
    }
    return h;
}

void dwi::backend_menu_item_update(MenuItem *it)
{
    GAction *a = g_action_map_lookup_action(G_ACTION_MAP(actions()), action_name(it->handle).c_str());
    if (a) {
        g_simple_action_set_enabled(G_SIMPLE_ACTION(a), it->enabled);
        if (it->checkable) g_simple_action_set_state(G_SIMPLE_ACTION(a), g_variant_new_boolean(it->checked));
    }
    rebuild(it->menu);
}

void dwi::backend_menu_end(Obj *o)
{
    if (o->peer) destroy_widget(o);
    else kill(o->handle);
}

namespace {

gboolean end_popup(gpointer menu)
{
    menu_popup_closed((HMENUI)GPOINTER_TO_UINT(menu));
    return G_SOURCE_REMOVE;
}

void on_closed(GtkPopover *, gpointer menu)
{
    g_idle_add(end_popup, menu);
}

/* The window a pop-up is shown in goes first: the pop-up leaves it (a
   window ends with no widget of ours still on it) and ends. */
void on_anchor_destroy(GtkWidget *, gpointer menu)
{
    auto v = views.find((HMENUI)GPOINTER_TO_UINT(menu));
    if (v == views.end()) return;
    v->second.anchor_gone = 0;
    v->second.anchor = nullptr;
    if (GtkWidget *pop = v->second.popover) {
        v->second.popover = nullptr;
        gtk_popover_popdown(GTK_POPOVER(pop));
        gtk_widget_unparent(pop);
    }
    g_idle_add(end_popup, menu);
}

/* The window a menu pops up in: the parent's, else the active one of the
   program, else the latest shown. */
GtkWidget *popup_anchor(HWND parent)
{
    Obj *p = get(parent);
    GtkWidget *w = p ? widget_of(p) : nullptr;
    GtkWidget *top = w ? GTK_WIDGET(gtk_widget_get_root(w)) : nullptr;
    if (top && GTK_IS_WINDOW(top) && gtk_widget_get_mapped(top)) return top;
    GtkWindow *owner = owner_window();
    return owner ? GTK_WIDGET(owner) : nullptr;
}

}  // namespace

void dwi::backend_menu_popup(Menu *m, HWND parent, int x, int y)
{
    auto v = views.find(m->handle);
    if (v == views.end()) return;
    /* asked for by a taskbar host, which shows it itself */
    if (sni_take_popup(m->handle)) return;
    GtkWidget *top = popup_anchor(parent);
    if (!top || v->second.popover) return;
    rebuild(m->handle);
    /* screen coordinates on X11; of the window where there are none */
    long ox = 0, oy = 0;
    window_origin(top, &ox, &oy);
    GtkWidget *pop = gtk_popover_menu_new_from_model(G_MENU_MODEL(v->second.model));
    gtk_widget_insert_action_group(pop, GROUP, G_ACTION_GROUP(actions()));
    gtk_widget_set_parent(pop, top);
    gtk_popover_set_has_arrow(GTK_POPOVER(pop), FALSE);
    gtk_popover_set_position(GTK_POPOVER(pop), GTK_POS_BOTTOM);
    gtk_widget_set_halign(pop, GTK_ALIGN_START);
    GdkRectangle at = {(int)(x - ox), (int)(y - oy), 1, 1};
    gtk_popover_set_pointing_to(GTK_POPOVER(pop), &at);
    g_signal_connect(pop, "closed", G_CALLBACK(on_closed), GUINT_TO_POINTER(m->handle));
    v->second.popover = pop;
    v->second.anchor = top;
    v->second.anchor_gone = g_signal_connect(top, "destroy", G_CALLBACK(on_anchor_destroy), GUINT_TO_POINTER(m->handle));
    gtk_popover_popup(GTK_POPOVER(pop));
}
