/*
 * handover.h - running toolkit calls on the GUI thread.
 *
 * The GUI thread is the thread that opened the display (dw_init).  Only it
 * ever touches GTK and the handle table.  Every public toolkit function that
 * does GUI work starts with one line:
 *
 *     void dw_window_set_text(HWND handle, const char *text)
 *     {
 *         DW_ON_GUI(dw_window_set_text, handle, text);
 *         ...
 *     }
 *
 * On the GUI thread (and before dw_init, when there is no GUI thread yet)
 * the line does nothing.  On any other thread it hands the same call, with
 * the same arguments, to the GUI thread, waits until it has run there and
 * returns its result.  Pointers that the call reads or fills stay valid
 * because the caller waits.
 *
 * The GUI thread runs handed-over calls whenever it turns its loop: inside
 * dw_main, dw_main_iteration, dw_main_sleep, dw_dialog_wait, a message box,
 * and in dw_event_wait, dw_mutex_lock and dw_thread_wait (which keep the
 * windows served while they wait).  A call handed over while the GUI thread
 * is busy elsewhere waits until it next turns its loop.
 *
 * This is the platform-neutral half; the backend supplies the GUI thread's
 * identity and loop (backend_kick_gui, backend_wake_gui, backend_turn_until,
 * at the end of toolkit.h).  A family file of a new backend, or a new
 * function of a family, needs nothing but the one line above.
 */
#ifndef VANTEL_TOOLKIT_HANDOVER_H
#define VANTEL_TOOLKIT_HANDOVER_H

#include <cstdint>
#include <type_traits>

namespace dwi {

/* True on a thread other than the GUI thread once there is one
   (the backend knows; toolkit.h). */
bool away_from_gui();

/* Runs job(arg) on the GUI thread; returns once it has run. */
void run_on_gui(void (*job)(void *), void *arg);
/* GUI thread: runs the calls handed over so far (not those that come in
   while it runs: they wait for a later turn of the loop). */
void serve_handovers();

template <typename C>
void run_closure(void *c)
{
    (*static_cast<C *>(c))();
}

template <typename R, typename... A, typename... P>
R on_gui(R (*f)(A...), P... p)
{
    if constexpr (std::is_void_v<R>) {
        auto call = [&] { f(p...); };
        run_on_gui(run_closure<decltype(call)>, &call);
    } else {
        R r{};
        auto call = [&] { r = f(p...); };
        run_on_gui(run_closure<decltype(call)>, &call);
        return r;
    }
}

}  // namespace dwi

#define DW_ON_GUI(f, ...)                                                   \
    do {                                                                    \
        if (dwi::away_from_gui()) return dwi::on_gui(f, ##__VA_ARGS__);    \
    } while (0)

#endif
