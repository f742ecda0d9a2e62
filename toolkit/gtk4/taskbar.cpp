/*
 * taskbar.cpp - the taskbar icon on GTK 4: a StatusNotifierItem only
 * (toolkit/generic/sni.cpp), with its menu exported over
 * com.canonical.dbusmenu.  GTK 4 has no status icon, so there is no XEmbed
 * tray icon to fall back on: while no StatusNotifierWatcher is on the bus
 * the icon waits unseen for one, and dw_taskbar_embedded answers 1 while a
 * watcher holds the item (0 before, and after it went).
 */
#include "internal.h"

#include <set>

using namespace dwi;

namespace {

/* The carriers with an icon. */
std::set<HWND> carriers;

void on_carrier_destroy(GtkWidget *, gpointer h)
{
    HWND carrier = (HWND)GPOINTER_TO_UINT(h);
    if (!carriers.erase(carrier)) return;
    sni_remove(carrier);
}

}  // namespace

int dw_taskbar_insert(HWND handle, HICN icon, const char *bubble)
{
    DW_ON_GUI(dw_taskbar_insert, handle, icon, bubble);
    Obj *o = ready() ? widget_obj(handle) : nullptr;
    if (!o || !widget_of(o)) return DW_ERROR_GENERAL;
    if (!g_object_get_data(G_OBJECT(widget_of(o)), "vantel-tray")) {   /* once per carrier */
        g_signal_connect(widget_of(o), "destroy", G_CALLBACK(on_carrier_destroy), GUINT_TO_POINTER(handle));
        g_object_set_data(G_OBJECT(widget_of(o)), "vantel-tray", GINT_TO_POINTER(1));
    }
    carriers.insert(handle);
    sni_insert(handle, icon, bubble);
    return DW_ERROR_NONE;
}

int dw_taskbar_delete(HWND handle, HICN icon)
{
    DW_ON_GUI(dw_taskbar_delete, handle, icon);
    (void)icon;
    if (!ready() || !carriers.erase(handle)) return DW_ERROR_GENERAL;
    sni_remove(handle);
    return DW_ERROR_NONE;
}

int dw_taskbar_embedded(HWND handle)
{
    DW_ON_GUI(dw_taskbar_embedded, handle);
    return ready() && carriers.count(handle) && sni_held(handle) ? 1 : 0;
}

/* The neutral half shows the backend's own icon while no watcher holds
   the item: GTK 4 has none. */
void dwi::backend_tray_fallback(HWND, bool) {}

