/*
 * loop.h - what the unit tests share for running the toolkit's event loop:
 * until something has happened (with a time limit), or for a while.
 */
#ifndef VANTEL_TESTS_LOOP_H
#define VANTEL_TESTS_LOOP_H

#include "toolkit/dw.h"

#include <glib.h>

#include <functional>

/* Handles events until done() holds: true, or false after ms milliseconds. */
inline bool pump_until(const std::function<bool()> &done, int ms = 3000)
{
    gint64 end = g_get_monotonic_time() + ms * 1000;
    while (!done()) {
        if (g_get_monotonic_time() > end) return false;
        dw_main_iteration();
    }
    return true;
}

/* Handles events for ms milliseconds. */
inline void pump(int ms)
{
    gint64 end = g_get_monotonic_time() + ms * 1000;
    while (g_get_monotonic_time() < end) dw_main_iteration();
}

#endif
