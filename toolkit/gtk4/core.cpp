/*
 * core.cpp - start-up, the renderer's choice, the screen's services and
 * the small helpers the family sources share (keys).  The loops are the
 * generic half's (loop.cpp) over GLib's default context (glib_loop.cpp):
 * GTK 4 has no loop of its own to run (no gtk_main, no gtk_dialog_run).
 */
#include "internal.h"


#ifdef GDK_WINDOWING_X11
#include <X11/Xlib.h>
#endif

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <mutex>

using namespace dwi;

namespace {

std::mutex init_lock;

/* As in the GTK 3 half: without a session bus GTK's settings live in
   memory for the run, instead of warnings from dconf; and GTK 4's
   accessibility, which talks to the desktop over that bus, is off
   instead of warning that there is none. */
/* A session bus that has no accessibility bus and cannot start one (a
   private bus that starts no services): GTK 4's accessibility would warn
   that it finds none. */
bool without_a11y_bus()
{
    GDBusConnection *bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (!bus) return true;
    bool found = false;
    const char *methods[] = {"NameHasOwner", "ListActivatableNames"};
    for (const char *method : methods) {
        bool owner = method == methods[0];
        GVariant *r = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                  "org.freedesktop.DBus", method,
                                                  owner ? g_variant_new("(s)", "org.a11y.Bus") : nullptr,
                                                  G_VARIANT_TYPE(owner ? "(b)" : "(as)"), G_DBUS_CALL_FLAGS_NONE,
                                                  1000, nullptr, nullptr);
        if (!r) {
            found = true;   /* no answer: leave it to GTK */
            break;
        }
        if (owner) {
            gboolean has;
            g_variant_get(r, "(b)", &has);
            found = has;
        } else {
            GVariantIter *names;
            const char *name;
            g_variant_get(r, "(as)", &names);
            while (!found && g_variant_iter_next(names, "&s", &name)) found = !strcmp(name, "org.a11y.Bus");
            g_variant_iter_free(names);
        }
        g_variant_unref(r);
        if (found) break;
    }
    g_object_unref(bus);
    return !found;
}

void do_without_bus()
{
    if (g_getenv("DBUS_SESSION_BUS_ADDRESS")) {
        if (!g_getenv("GTK_A11Y") && without_a11y_bus()) g_setenv("GTK_A11Y", "none", FALSE);
        return;
    }
    if (session_bus_reachable()) return;     /* its socket in the runtime directory */
    g_setenv("GSETTINGS_BACKEND", "memory", FALSE);
    g_setenv("GTK_A11Y", "none", FALSE);
}

/* ---- the renderer -------------------------------------------------------
   GTK 4 draws with GL by default.  On a display without a GPU behind it
   (an X server without DRI3, as Xvfb or a remote X server) the GL it gets
   is Mesa's software renderer: a hello window then takes 150 ms and 156 MB
   instead of 34 ms and 27 MB drawn with cairo.  So on such a display GL is
   off for our display (GDK_DEBUG=gl-disable, which GTK reads when it
   starts: the variable goes again at once, so that programs the REXX
   program starts do not inherit it) and the display's renderer is cairo
   (the display's "gsk-renderer", which GSK asks before anything else, so
   that it does not try GL first).  A user who set GSK_RENDERER or
   GDK_DEBUG chose already: theirs is kept as it is. */
/* The probe's connection stays open until GTK has its own: an X server
   whose last client leaves resets itself, and would refuse GTK's
   connection for that moment. */
struct GpuProbe {
    bool without_gpu = false;
#ifdef GDK_WINDOWING_X11
    Display *d = nullptr;
#endif
    explicit GpuProbe(bool wanted)
    {
#ifdef GDK_WINDOWING_X11
        const char *wayland = getenv("WAYLAND_DISPLAY");
        const char *x = getenv("DISPLAY");
        if (!wanted || (wayland && *wayland) || !x || !*x) return;
        d = XOpenDisplay(nullptr);
        int op, ev, err;
        without_gpu = d && !XQueryExtension(d, "DRI3", &op, &ev, &err);
#endif
    }
    ~GpuProbe()
    {
#ifdef GDK_WINDOWING_X11
        if (d) XCloseDisplay(d);
#endif
    }
};

}  // namespace

namespace dwi {

void backend_version(int *major, int *minor, int *micro)
{
    if (major) *major = (int)gtk_get_major_version();
    if (minor) *minor = (int)gtk_get_minor_version();
    if (micro) *micro = (int)gtk_get_micro_version();
}

}  // namespace dwi

/* ---- start-up ------------------------------------------------------------ */

int dw_init(int newthread, int argc, char *argv[])
{
    (void)newthread;
    (void)argc;
    (void)argv;
    std::lock_guard<std::mutex> lk(init_lock);
    if (gui_started()) return DW_ERROR_NONE;
    do_without_bus();
    bool chosen = getenv("GSK_RENDERER") || getenv("GDK_DEBUG");
    GpuProbe probe(!chosen);
    bool gl_off = !chosen && probe.without_gpu && setenv("GDK_DEBUG", "gl-disable", 0) == 0;
    gboolean opened = gtk_init_check();
    if (gl_off) unsetenv("GDK_DEBUG");
    if (!opened) return DW_ERROR_NON_INIT;
    if (gl_off) g_object_set_data(G_OBJECT(gdk_display_get_default()), "gsk-renderer", (gpointer)"cairo");
    gui_opened();
    register_window_texts();
    setlocale(LC_NUMERIC, "C");
    watch_interruptions();
    return DW_ERROR_NONE;
}

/* ---- small services ---------------------------------------------------- */

namespace {

GdkMonitor *first_monitor()
{
    GdkDisplay *d = gdk_display_get_default();
    GListModel *all = d ? gdk_display_get_monitors(d) : nullptr;
    if (!all || g_list_model_get_n_items(all) == 0) return nullptr;
    GdkMonitor *m = GDK_MONITOR(g_list_model_get_item(all, 0));
    g_object_unref(m);              /* the list keeps it */
    return m;
}

int screen_size(bool height)
{
    GdkMonitor *m = first_monitor();
    if (!m) return 0;
    GdkRectangle r;
    gdk_monitor_get_geometry(m, &r);
    return height ? r.height : r.width;
}

}  // namespace

int dw_screen_width(void)
{
    DW_ON_GUI(dw_screen_width);
    return ready() ? screen_size(false) : 0;
}

int dw_screen_height(void)
{
    DW_ON_GUI(dw_screen_height);
    return ready() ? screen_size(true) : 0;
}

void dw_beep(int freq, int dur)
{
    DW_ON_GUI(dw_beep, freq, dur);
    if (ready()) gdk_display_beep(gdk_display_get_default());
}

void dw_flush(void)
{
    DW_ON_GUI(dw_flush);
    if (ready()) gdk_display_flush(gdk_display_get_default());
}

/* ---- shared helpers ----------------------------------------------------- */

namespace dwi {

int key_state(GdkModifierType state)
{
    return ((state & GDK_SHIFT_MASK) ? DW_KC_SHIFT_ : 0) | ((state & GDK_CONTROL_MASK) ? DW_KC_CTRL_ : 0) |
           ((state & GDK_ALT_MASK) ? DW_KC_ALT_ : 0);
}

}  // namespace dwi
