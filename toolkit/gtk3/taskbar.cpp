/*
 * taskbar.cpp - icons in the desktop's notification area.
 *
 * The icon is a GtkStatusIcon: it docks into any XEmbed system tray (the
 * owner of the _NET_SYSTEM_TRAY_S0 selection: the panels of Xfce, MATE,
 * LXDE/LXQt and Cinnamon, KDE through its XEmbed proxy, GNOME with a tray
 * extension) and hands over real button presses with their position and
 * button, which a program's "button_press_event" needs.  The
 * StatusNotifierItem road (AppIndicator) offers menus only: no press, no
 * position, no button.
 */
#include "internal.h"

#include <map>

using namespace dwi;

G_GNUC_BEGIN_IGNORE_DEPRECATIONS

namespace {

std::map<HWND, GtkStatusIcon *> icons;   /* by carrier */

void remove_icon(HWND carrier)
{
    auto it = icons.find(carrier);
    if (it == icons.end()) return;
    gtk_status_icon_set_visible(it->second, FALSE);
    g_object_unref(it->second);
    icons.erase(it);
}

gboolean on_press(GtkStatusIcon *, GdkEventButton *e, gpointer h)
{
    if (e->type != GDK_BUTTON_PRESS) return FALSE;
    Obj *o = get((HWND)GPOINTER_TO_UINT(h));
    if (o) fire_3int(o, S_BUTTON_PRESS, (int)e->x, (int)e->y, button_of(e->button));
    return FALSE;
}

void on_carrier_destroy(GtkWidget *, gpointer h) { remove_icon((HWND)GPOINTER_TO_UINT(h)); }

}  // namespace

int dw_taskbar_insert(HWND handle, HICN icon, const char *bubble)
{
    DW_ON_GUI(dw_taskbar_insert, handle, icon, bubble);
    Obj *o = ready() ? widget_obj(handle) : nullptr;
    if (!o) return DW_ERROR_GENERAL;
    remove_icon(handle);
    GdkPixbuf *pixbuf = pixbuf_of(icon);
    GtkStatusIcon *si = pixbuf ? gtk_status_icon_new_from_pixbuf(pixbuf)
                               : gtk_status_icon_new_from_icon_name("application-x-executable");
    std::string spare;
    if (bubble) gtk_status_icon_set_tooltip_text(si, valid_utf8(bubble, spare));
    gtk_status_icon_set_title(si, "vantel");
    g_signal_connect(si, "button-press-event", G_CALLBACK(on_press), GUINT_TO_POINTER(handle));
    if (!g_object_get_data(G_OBJECT(widget_of(o)), "vantel-tray")) {   /* once per carrier */
        g_signal_connect(widget_of(o), "destroy", G_CALLBACK(on_carrier_destroy), GUINT_TO_POINTER(handle));
        g_object_set_data(G_OBJECT(widget_of(o)), "vantel-tray", GINT_TO_POINTER(1));
    }
    icons[handle] = si;
    gtk_status_icon_set_visible(si, TRUE);
    return DW_ERROR_NONE;
}

int dw_taskbar_delete(HWND handle, HICN icon)
{
    DW_ON_GUI(dw_taskbar_delete, handle, icon);
    (void)icon;
    if (!ready() || icons.find(handle) == icons.end()) return DW_ERROR_GENERAL;
    remove_icon(handle);
    return DW_ERROR_NONE;
}

GtkStatusIcon *dwi::taskbar_icon(HWND carrier)
{
    auto it = icons.find(carrier);
    return it == icons.end() ? nullptr : it->second;
}

int dw_taskbar_embedded(HWND handle)
{
    DW_ON_GUI(dw_taskbar_embedded, handle);
    auto it = ready() ? icons.find(handle) : icons.end();
    return it != icons.end() && gtk_status_icon_is_embedded(it->second) ? 1 : 0;
}

G_GNUC_END_IGNORE_DEPRECATIONS
