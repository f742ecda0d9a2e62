/*
 * glib_loop.cpp - the backend's loop where the platform runs on GLib's
 * default main context (both GTK backends): one turn with a deadline, the
 * kick that serves calls handed over from other threads, the wake-up, the
 * timers' sources, the watch on the interruption pipe, and the ends of
 * objects that wait for the deliveries to return.  It goes into
 * the backend module with the backend (as sni.cpp does), so that the
 * program itself loads no GLib.
 */
#include "toolkit.h"

#include <glib-object.h>
#include <glib-unix.h>
#include <glib.h>

#include <unistd.h>
#include <vector>

using namespace dwi;

namespace {

inline gboolean turn(gboolean block) { return g_main_context_iteration(nullptr, block); }

gboolean set_flag(gpointer p)
{
    *static_cast<bool *>(p) = true;
    return G_SOURCE_REMOVE;
}

gboolean serve_source(gpointer)
{
    serve_handovers();
    return G_SOURCE_REMOVE;
}

/* dw_interrupt writes into the pipe: the loop wakes up, drains it, and
   the loops test the flag after the turn. */
gboolean on_wake(gint fd, GIOCondition, gpointer)
{
    char drain[64];
    while (read(fd, drain, sizeof drain) > 0) {
    }
    return G_SOURCE_CONTINUE;
}

gboolean timer_tick(gpointer timer) { return timer_fire(timer) ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE; }

/* ---- ends inside deliveries ------------------------------------------------
   A program may destroy an object from inside one of its own events: a
   notebook from its switch-page procedure, a slider from its value_changed,
   a window from its expose.  The platform is then still inside the
   emission (and in the function that raised it), and would go on with a
   freed or half-destroyed widget.  So every delivery holds a reference on
   its widget (backend_hold), and a widget ended while any delivery runs
   loses its handle at once (dies_in_delivery) but is ended, and its
   records freed, only once no delivery runs any more, from an idle
   callback of the loop. */

struct Doomed {
    gpointer instance;           /* referenced */
    void (*end)(void *instance);
};

std::vector<Doomed> doomed;
guint doomed_source = 0;

gboolean end_doomed(gpointer)
{
    doomed_source = 0;
    if (delivering()) return G_SOURCE_REMOVE;   /* the end of the delivery asks again */
    std::vector<Doomed> now;
    now.swap(doomed);
    for (const Doomed &d : now) {
        d.end(d.instance);
        g_object_unref(d.instance);
    }
    return G_SOURCE_REMOVE;
}

}  // namespace

namespace dwi {

void watch_interruptions()
{
    static bool watched = false;
    int fd = interrupt_wake_fd();
    if (watched || fd < 0) return;
    watched = true;
    g_unix_fd_add(fd, G_IO_IN, on_wake, nullptr);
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

uintptr_t backend_timer_start(unsigned interval, void *timer)
{
    return g_timeout_add_full(G_PRIORITY_DEFAULT, interval, timer_tick, timer, timer_release);
}

void backend_timer_stop(uintptr_t source) { g_source_remove((guint)source); }

/* What backend_hold took: a reference on a GObject. */
void backend_unhold(void *held)
{
    if (held) g_object_unref(held);
}

void end_after_deliveries(void *instance, void (*end)(void *instance))
{
    doomed.push_back(Doomed{g_object_ref(instance), end});   /* held: a parent may go first */
}

void backend_deliveries_done()
{
    if (!doomed_source && !doomed.empty())
        doomed_source = g_idle_add_full(G_PRIORITY_DEFAULT, end_doomed, nullptr, nullptr);
}

bool session_bus_reachable()
{
    if (g_getenv("DBUS_SESSION_BUS_ADDRESS")) return true;
    const char *runtime = g_getenv("XDG_RUNTIME_DIR");
    if (!runtime) return false;
    gchar *bus = g_build_filename(runtime, "bus", nullptr);
    bool found = g_file_test(bus, G_FILE_TEST_EXISTS);
    g_free(bus);
    return found;
}

}  // namespace dwi
