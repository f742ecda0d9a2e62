/*
 * core.cpp - start-up, the main loop, dialogs, timers, and the small helpers
 * the family sources share (colours, keys, buttons, icons).
 *
 * Main loops nest: dw_main pushes a loop on a stack and runs until
 * dw_main_quit marks the innermost one, or until an interruption
 * (dw_interrupt) ends every loop.  A dialog wait runs its own loop until
 * the dialog is dismissed; it is not a main loop, so dw_main_quit inside it
 * ends the dw_main around it once the dialog returns.
 */
#include "internal.h"

#include <gdk/gdkwayland.h>
#include <glib-unix.h>

#include <atomic>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>
#include <vector>

using namespace dwi;

namespace {

bool wayland_display = false;      /* dw_init opened a Wayland compositor's display */
std::mutex init_lock;
std::vector<bool *> loops;         /* quit marks of the running dw_main calls, innermost last */

/* ---- interruption ------------------------------------------------------
   The loop watches the read end of the toolkit's wake-up pipe
   (interrupt_wake_fd), into which dw_interrupt writes, so a loop blocked in
   poll wakes up; the loops test the flag after every turn. */

gboolean on_wake(gint fd, GIOCondition, gpointer)
{
    char drain[64];
    while (read(fd, drain, sizeof drain) > 0) {
    }
    return G_SOURCE_CONTINUE;
}

void watch_wake()
{
    static bool watched = false;
    int fd = interrupt_wake_fd();
    if (watched || fd < 0) return;
    watched = true;
    g_unix_fd_add(fd, G_IO_IN, on_wake, nullptr);
}

/* One turn of the GLib loop. */
inline gboolean turn(gboolean block)
{
    return g_main_context_iteration(nullptr, block);
}

gboolean set_flag(gpointer p)
{
    *static_cast<bool *>(p) = true;
    return G_SOURCE_REMOVE;
}

/* GTK's dialogs save settings (the colour chooser its custom colours)
   through dconf, which needs a session bus; without one every save would
   print warnings (or start a bus).  Then the settings live for the run. */
void keep_settings_in_memory_without_bus()
{
    if (g_getenv("GSETTINGS_BACKEND") || g_getenv("DBUS_SESSION_BUS_ADDRESS")) return;
    const char *runtime = g_getenv("XDG_RUNTIME_DIR");
    if (runtime) {
        gchar *bus = g_build_filename(runtime, "bus", nullptr);
        bool found = g_file_test(bus, G_FILE_TEST_EXISTS);
        g_free(bus);
        if (found) return;
    }
    g_setenv("GSETTINGS_BACKEND", "memory", FALSE);
}

}  // namespace

namespace dwi {

bool on_wayland() { return wayland_display; }

static gboolean serve_source(gpointer)
{
    serve_handovers();
    return G_SOURCE_REMOVE;
}

/* A first call goes before everything; calls that keep coming go after
   the events, timers and redraws that are ready on that turn. */
void backend_kick_gui(bool behind_others)
{
    g_idle_add_full(behind_others ? G_PRIORITY_DEFAULT_IDLE : G_PRIORITY_HIGH, serve_source, nullptr, nullptr);
}

void backend_wake_gui()
{
    if (gui_started()) g_main_context_wakeup(nullptr);
}

void backend_turn_until(int64_t deadline_us)
{
    if (deadline_us < 0) {
        turn(TRUE);
        return;
    }
    int64_t left = deadline_us - g_get_monotonic_time();
    if (left <= 0) {
        turn(FALSE);
        return;
    }
    bool fired = false;
    guint wait = g_timeout_add((guint)((left + 999) / 1000), set_flag, &fired);
    turn(TRUE);
    if (!fired) g_source_remove(wait);
}

bool run_until(const bool &done)
{
    while (!done && !interrupt_pending()) turn(TRUE);
    return done;
}

}  // namespace dwi

/* ---- start-up and main loop ------------------------------------------- */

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
    watch_wake();
    return DW_ERROR_NONE;
}

/* Other threads get no events (those are the GUI thread's): there dw_main
   returns at once, and dw_main_iteration and dw_main_sleep only wait, in a
   way that dw_thread_interrupt cuts short. */
static void sleep_away(int milliseconds)
{
    thread_local HEV never_posted = dw_event_new();
    dw_event_wait(never_posted, milliseconds > 0 ? (unsigned long)milliseconds : 0);
}

void dw_main(void)
{
    if (!ready()) return;
    bool quit = false;
    loops.push_back(&quit);
    run_until(quit);
    loops.pop_back();
}

void dw_main_iteration(void)
{
    if (away_from_gui()) return sleep_away(10);
    if (!ready()) return;
    if (turn(FALSE)) return;
    bool fired = false;
    guint wait = g_timeout_add(10, set_flag, &fired);
    turn(TRUE);
    if (!fired) g_source_remove(wait);
}

void dw_main_quit(void)
{
    DW_ON_GUI(dw_main_quit);
    if (!ready() || loops.empty()) return;
    *loops.back() = true;
    g_main_context_wakeup(nullptr);
}

void dw_main_sleep(int milliseconds)
{
    if (away_from_gui()) return sleep_away(milliseconds);
    if (!ready()) return;
    if (milliseconds <= 0) {
        turn(FALSE);
        return;
    }
    bool done = false;
    guint source = g_timeout_add((guint)milliseconds, set_flag, &done);
    if (!run_until(done)) g_source_remove(source);   /* interrupted: the flag is about to go */
}

/* ---- timers: the platform's sources behind the generic timer table ----- */

namespace {

gboolean timer_tick(gpointer timer) { return timer_fire(timer) ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE; }

}  // namespace

uintptr_t dwi::backend_timer_start(unsigned interval, void *timer)
{
    return g_timeout_add_full(G_PRIORITY_DEFAULT, interval, timer_tick, timer, timer_release);
}

void dwi::backend_timer_stop(uintptr_t source) { g_source_remove((guint)source); }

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
