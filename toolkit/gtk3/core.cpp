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

int vk_of(guint keyval)
{
    struct Row { guint key; int vk; };
    static const Row rows[] = {
        {GDK_KEY_Cancel, 4}, {GDK_KEY_BackSpace, 5}, {GDK_KEY_Tab, 6}, {GDK_KEY_ISO_Left_Tab, 6},
        {GDK_KEY_Clear, 57}, {GDK_KEY_Return, 8}, {GDK_KEY_KP_Enter, 8}, {GDK_KEY_Menu, 41},
        {GDK_KEY_Pause, 13}, {GDK_KEY_Caps_Lock, 14}, {GDK_KEY_Escape, 15}, {GDK_KEY_space, 16},
        {GDK_KEY_Page_Up, 17}, {GDK_KEY_Page_Down, 18}, {GDK_KEY_End, 19}, {GDK_KEY_Home, 20},
        {GDK_KEY_Left, 21}, {GDK_KEY_Up, 22}, {GDK_KEY_Right, 23}, {GDK_KEY_Down, 24},
        {GDK_KEY_Select, 133}, {GDK_KEY_Print, 135}, {GDK_KEY_Execute, 134}, {GDK_KEY_Insert, 26},
        {GDK_KEY_Delete, 27}, {GDK_KEY_Help, 136}, {GDK_KEY_Super_L, 137}, {GDK_KEY_Super_R, 138},
        {GDK_KEY_KP_Multiply, 170}, {GDK_KEY_KP_Add, 171}, {GDK_KEY_KP_Separator, 141},
        {GDK_KEY_KP_Subtract, 173}, {GDK_KEY_KP_Decimal, 174}, {GDK_KEY_KP_Divide, 175},
        {GDK_KEY_Num_Lock, 29}, {GDK_KEY_Scroll_Lock, 28}, {GDK_KEY_Shift_L, 9},
        {GDK_KEY_Shift_R, 147}, {GDK_KEY_Control_L, 10}, {GDK_KEY_Control_R, 149},
        {GDK_KEY_Alt_L, 41}, {GDK_KEY_Alt_R, 41},
        {GDK_KEY_KP_Home, 20}, {GDK_KEY_KP_End, 19}, {GDK_KEY_KP_Left, 21}, {GDK_KEY_KP_Up, 22},
        {GDK_KEY_KP_Right, 23}, {GDK_KEY_KP_Down, 24}, {GDK_KEY_KP_Page_Up, 17},
        {GDK_KEY_KP_Page_Down, 18}, {GDK_KEY_KP_Insert, 26}, {GDK_KEY_KP_Delete, 27},
    };
    if (keyval >= GDK_KEY_KP_0 && keyval <= GDK_KEY_KP_9) return 176 + (int)(keyval - GDK_KEY_KP_0);
    if (keyval >= GDK_KEY_F1 && keyval <= GDK_KEY_F24) return 32 + (int)(keyval - GDK_KEY_F1);
    for (const Row &r : rows)
        if (r.key == keyval) return r.vk;
    return 0;
}

int key_state(guint gdk_state)
{
    return ((gdk_state & GDK_SHIFT_MASK) ? DW_KC_SHIFT_ : 0) |
           ((gdk_state & GDK_CONTROL_MASK) ? DW_KC_CTRL_ : 0) |
           ((gdk_state & GDK_MOD1_MASK) ? DW_KC_ALT_ : 0);
}

int button_of(guint gdk_button)
{
    switch (gdk_button) {
    case 1: return 1;
    case 3: return 2;
    case 2: return 3;
    default: return (int)gdk_button;
    }
}

}  // namespace dwi
