/*
 * taskbar.cpp - icons in the desktop's notification area.
 *
 * Where the session bus has a StatusNotifierWatcher (KDE Plasma, GNOME
 * with its AppIndicator extension, Xfce, waybar) the icon is a
 * StatusNotifierItem, which the neutral half keeps (toolkit/generic/sni.cpp);
 * this file gives it the icon's pixels and the tray icon to fall back on.
 * That one is a GtkStatusIcon: it docks into any XEmbed system tray (the
 * owner of the _NET_SYSTEM_TRAY_S0 selection: the panels of Xfce, MATE,
 * LXDE/LXQt and Cinnamon, KDE through its XEmbed proxy, GNOME with a tray
 * extension) and hands over real button presses with their position on the
 * icon and the button.  It is shown while no watcher holds the item, on X11
 * only: without a watcher, an icon on Wayland waits unseen for one.
 */
#include "internal.h"

#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif

#include <algorithm>
#include <map>

using namespace dwi;

G_GNUC_BEGIN_IGNORE_DEPRECATIONS

namespace {

/* A carrier's tray icon: what it shows, and the status icon while it is
   shown.  The status icon is made when it is to be shown and dropped when
   a watcher takes the item (a status icon made hidden and shown later
   trips GDK's frozen-updates count once a tray docks it). */
struct Tray {
    GdkPixbuf *pixbuf = nullptr;   /* own reference; null: the stock icon */
    bool has_tip = false;
    std::string tip;
    GtkStatusIcon *si = nullptr;
};

std::map<HWND, Tray> trays;   /* by carrier */

gboolean on_press(GtkStatusIcon *, GdkEventButton *e, gpointer h)
{
    if (e->type != GDK_BUTTON_PRESS) return FALSE;
    Obj *o = get((HWND)GPOINTER_TO_UINT(h));
    if (o) fire_3int(o, S_BUTTON_PRESS, (int)e->x, (int)e->y, button_of(e->button));
    return FALSE;
}

void hide_status_icon(Tray &t)
{
    if (!t.si) return;
    gtk_status_icon_set_visible(t.si, FALSE);
    g_object_unref(t.si);
    t.si = nullptr;
}

/* XEmbed trays are X11's: on another display system (Wayland) there is none
   to dock into, and a status icon there has no window to stand in (GTK
   complains when it is made) */
bool x11_display()
{
#ifdef GDK_WINDOWING_X11
    return GDK_IS_X11_DISPLAY(gdk_display_get_default());
#else
    return false;
#endif
}

void show_status_icon(HWND carrier, Tray &t)
{
    if (t.si || !x11_display()) return;
    t.si = t.pixbuf ? gtk_status_icon_new_from_pixbuf(t.pixbuf)
                    : gtk_status_icon_new_from_icon_name("application-x-executable");
    if (t.has_tip) gtk_status_icon_set_tooltip_text(t.si, t.tip.c_str());
    gtk_status_icon_set_title(t.si, "vantel");
    g_signal_connect(t.si, "button-press-event", G_CALLBACK(on_press), GUINT_TO_POINTER(carrier));
}

void drop_tray(HWND carrier)
{
    auto it = trays.find(carrier);
    if (it == trays.end()) return;
    hide_status_icon(it->second);
    if (it->second.pixbuf) g_object_unref(it->second.pixbuf);
    trays.erase(it);
}

void remove_icon(HWND carrier)
{
    drop_tray(carrier);
    sni_remove(carrier);
}

void on_carrier_destroy(GtkWidget *, gpointer h) { remove_icon((HWND)GPOINTER_TO_UINT(h)); }

}  // namespace

int dw_taskbar_insert(HWND handle, HICN icon, const char *bubble)
{
    DW_ON_GUI(dw_taskbar_insert, handle, icon, bubble);
    Obj *o = ready() ? widget_obj(handle) : nullptr;
    if (!o) return DW_ERROR_GENERAL;
    drop_tray(handle);
    Tray &t = trays[handle];
    t.pixbuf = pixbuf_of(icon);
    if (t.pixbuf) g_object_ref(t.pixbuf);
    std::string spare;
    t.has_tip = bubble != nullptr;
    if (bubble) t.tip = valid_utf8(bubble, spare);
    if (!g_object_get_data(G_OBJECT(widget_of(o)), "vantel-tray")) {   /* once per carrier */
        g_signal_connect(widget_of(o), "destroy", G_CALLBACK(on_carrier_destroy), GUINT_TO_POINTER(handle));
        g_object_set_data(G_OBJECT(widget_of(o)), "vantel-tray", GINT_TO_POINTER(1));
    }
    /* the status icon is shown where no watcher takes the item */
    sni_insert(handle, icon, bubble);
    return DW_ERROR_NONE;
}

int dw_taskbar_delete(HWND handle, HICN icon)
{
    DW_ON_GUI(dw_taskbar_delete, handle, icon);
    (void)icon;
    if (!ready() || trays.find(handle) == trays.end()) return DW_ERROR_GENERAL;
    remove_icon(handle);
    return DW_ERROR_NONE;
}

void dwi::backend_tray_fallback(HWND carrier, bool shown)
{
    auto it = trays.find(carrier);
    if (it == trays.end()) return;
    if (shown)
        show_status_icon(carrier, it->second);
    else
        hide_status_icon(it->second);
}

GtkStatusIcon *dwi::taskbar_icon(HWND carrier)
{
    auto it = trays.find(carrier);
    return it == trays.end() ? nullptr : it->second.si;
}

int dw_taskbar_embedded(HWND handle)
{
    DW_ON_GUI(dw_taskbar_embedded, handle);
    auto it = ready() ? trays.find(handle) : trays.end();
    return it != trays.end() && it->second.si && gtk_status_icon_is_embedded(it->second.si) ? 1 : 0;
}

G_GNUC_END_IGNORE_DEPRECATIONS
