/*
 * core.cpp - start-up and the small helpers the family sources share
 * (colours, keys, icons).  The loops are the generic half's (loop.cpp)
 * over GLib's default context (glib_loop.cpp).
 */
#include "internal.h"

#include <gdk/gdkwayland.h>

#include <clocale>
#include <cstdlib>
#include <mutex>

using namespace dwi;

namespace {

bool wayland_display = false;      /* dw_init opened a Wayland compositor's display */
std::mutex init_lock;

/* GTK's dialogs save settings (the colour chooser its custom colours)
   through dconf, which needs a session bus; without one every save would
   print warnings (or start a bus).  Then the settings live for the run. */
void keep_settings_in_memory_without_bus()
{
    if (!g_getenv("GSETTINGS_BACKEND") && !session_bus_reachable()) g_setenv("GSETTINGS_BACKEND", "memory", FALSE);
}

}  // namespace

namespace dwi {

bool on_wayland() { return wayland_display; }
/* on X a window's picture is the server's */
bool own_window_buffers() { return wayland_display; }

}  // namespace dwi

/* ---- start-up ------------------------------------------------------------ */

int dw_init(int newthread, int argc, char *argv[])
{
    (void)newthread;
    std::lock_guard<std::mutex> lk(init_lock);
    if (gui_started()) return DW_ERROR_NONE;
    int n = argc > 0 && argv ? argc : 0;
    char **v = n ? argv : nullptr;
    keep_settings_in_memory_without_bus();
    /* Nothing of ours draws with GL, but GDK sets GL up to choose its
       visuals when it opens a display, which loads the GL driver (tens of MB
       and tens of ms on a software renderer).  Unless the user chose with
       GDK_GL, it is off for our display only: the variable goes again once
       GTK has read it, so programs the REXX program starts do not inherit it. */
    bool gl_off = !getenv("GDK_GL") && setenv("GDK_GL", "disable", 0) == 0;
    gboolean opened = gtk_init_check(&n, &v);
    if (gl_off) unsetenv("GDK_GL");
    if (!opened) return DW_ERROR_NON_INIT;
    wayland_display = GDK_IS_WAYLAND_DISPLAY(gdk_display_get_default());
    gui_opened();
    register_window_texts();
    /* GTK took the user's locale; numbers keep the C form ("%f" results, CSS) */
    setlocale(LC_NUMERIC, "C");
    watch_interruptions();
    return DW_ERROR_NONE;
}

/* ---- shared helpers ----------------------------------------------------- */

namespace dwi {

GdkRGBA color_of(unsigned long dwcolor, bool *is_default)
{
    Rgba c = rgba_of(dwcolor, is_default);
    return {c.red, c.green, c.blue, c.alpha};
}

int key_state(guint gdk_state)
{
    return ((gdk_state & GDK_SHIFT_MASK) ? DW_KC_SHIFT_ : 0) |
           ((gdk_state & GDK_CONTROL_MASK) ? DW_KC_CTRL_ : 0) |
           ((gdk_state & GDK_MOD1_MASK) ? DW_KC_ALT_ : 0);
}


}  // namespace dwi
