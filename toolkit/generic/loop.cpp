/*
 * loop.cpp - the main loops and every wait of the toolkit, over one turn of
 * the backend's loop at a time (backend_turn_until).
 *
 * Main loops nest: dw_main pushes a loop on a stack and runs until
 * dw_main_quit marks the innermost one, or until an interruption
 * (dw_interrupt) ends every loop.  A dialog wait runs its own loop until
 * the dialog is dismissed; it is not a main loop, so dw_main_quit inside it
 * ends the dw_main around it once the dialog returns.
 *
 * Other threads get no events (those are the GUI thread's): there dw_main
 * returns at once, and dw_main_iteration and dw_main_sleep only wait, in a
 * way that dw_thread_interrupt cuts short.
 */
#include "toolkit.h"

#include <vector>

using namespace dwi;

namespace {

std::vector<bool *> loops;         /* quit marks of the running dw_main calls, innermost last */

constexpr int ITERATION_MS = 10;   /* the longest a dw_main_iteration waits for an event */

void sleep_away(int milliseconds)
{
    thread_local HEV never_posted = dw_event_new();
    dw_event_wait(never_posted, milliseconds > 0 ? (unsigned long)milliseconds : 0);
}

}  // namespace

bool dwi::run_until(const bool &done)
{
    while (!done && !interrupt_pending()) backend_turn_until(-1);
    return done;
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
    if (away_from_gui()) return sleep_away(ITERATION_MS);
    if (!ready()) return;
    backend_turn_until(backend_now_us() + ITERATION_MS * 1000);
}

void dw_main_quit(void)
{
    DW_ON_GUI(dw_main_quit);
    if (!ready() || loops.empty()) return;
    *loops.back() = true;
    backend_wake_gui();
}

void dw_main_sleep(int milliseconds)
{
    if (away_from_gui()) return sleep_away(milliseconds);
    if (!ready()) return;
    if (milliseconds <= 0) {
        backend_turn_until(0);          /* what is ready now, no wait */
        return;
    }
    int64_t deadline = backend_now_us() + (int64_t)milliseconds * 1000;
    while (!interrupt_pending() && backend_now_us() < deadline) backend_turn_until(deadline);
}
