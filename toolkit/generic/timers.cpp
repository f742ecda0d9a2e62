/*
 * timers.cpp - the timer table: dw_timer_connect gives each timer an id
 * (counting up, never reused) and the backend a source that calls
 * timer_fire every interval until the timer's function returns 0 or
 * dw_timer_disconnect stops it; the backend calls timer_release once its
 * source is gone, which frees the record (and hands the timer's data to
 * its release function, dw_timer_connect_release).
 */
#include "toolkit.h"

#include <vector>

using namespace dwi;

namespace {

struct Timer {
    DWTimerFunc func;
    void *data;
    uintptr_t source;
    int id;
    void (*release)(void *data);
};

std::vector<Timer *> timers;       /* slot id - 1; null once the timer ended */

}  // namespace

bool dwi::timer_fire(void *timer)
{
    Timer *t = static_cast<Timer *>(timer);
    if (t->func(t->data)) return true;
    if (timers[t->id - 1] == t) timers[t->id - 1] = nullptr;
    t->source = 0;
    return false;
}

void dwi::timer_release(void *timer)
{
    Timer *t = static_cast<Timer *>(timer);
    if (t->release) t->release(t->data);
    delete t;
}

int dw_timer_connect(int interval, void *sigfunc, void *data)
{
    DW_ON_GUI(dw_timer_connect, interval, sigfunc, data);
    return dw_timer_connect_release(interval, sigfunc, data, nullptr);
}

int dw_timer_connect_release(int interval, void *sigfunc, void *data, void (*release)(void *data))
{
    DW_ON_GUI(dw_timer_connect_release, interval, sigfunc, data, release);
    if (!ready() || !sigfunc || interval < 0) return 0;
    Timer *t = new Timer{reinterpret_cast<DWTimerFunc>(sigfunc), data, 0, (int)timers.size() + 1, release};
    timers.push_back(t);
    t->source = backend_timer_start((unsigned)interval, t);
    return t->id;
}

void dw_timer_disconnect(int id)
{
    DW_ON_GUI(dw_timer_disconnect, id);
    if (!ready() || id < 1 || (size_t)id > timers.size()) return;
    Timer *t = timers[id - 1];
    if (!t) return;
    timers[id - 1] = nullptr;
    uintptr_t source = t->source;
    t->source = 0;
    if (source) backend_timer_stop(source);   /* frees t once it is not running */
}
