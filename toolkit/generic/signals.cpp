/*
 * signals.cpp - connecting programs to the events of their windows.
 *
 * A connection is stored on its object (Obj::conns).  The backend's handler
 * of a generic event is connected the first time a program connects that
 * signal on the object (Obj::hooked); before that, family hooks get the
 * chance to raise the signal themselves.
 */
#include "toolkit.h"

#include <cstring>

using namespace dwi;

namespace {

const char *const names[S_COUNT] = {
#define SIGNAL_NAME(number, id, event, name, shape) name,
    DW_SIGNAL_LIST(SIGNAL_NAME)
#undef SIGNAL_NAME
};

/* The rows of DW_SIGNAL_LIST are numbered 0, 1, 2, ... in order. */
constexpr int numbers[] = {
#define SIGNAL_NUMBER(number, id, event, name, shape) number,
    DW_SIGNAL_LIST(SIGNAL_NUMBER)
#undef SIGNAL_NUMBER
};
constexpr bool numbered_in_order()
{
    for (int i = 0; i < S_COUNT; ++i)
        if (numbers[i] != i) return false;
    return true;
}
static_assert(numbered_in_order(), "DW_SIGNAL_LIST rows are numbered in order from 0");
static_assert(S_COUNT <= 32, "Obj::hooked keeps one bit per signal");

int signal_of(const char *name)
{
    if (!name) return -1;
    for (int i = 0; i < S_COUNT; ++i)
        if (strcmp(names[i], name) == 0) return i;
    return -1;
}

}  // namespace

int dw_signal_connect(HWND window, const char *signame, void *sigfunc, void *data)
{
    DW_ON_GUI(dw_signal_connect, window, signame, sigfunc, data);
    return dw_signal_connect_release(window, signame, sigfunc, data, nullptr);
}

int dw_signal_connect_release(HWND window, const char *signame, void *sigfunc, void *data,
                              void (*release)(void *data))
{
    DW_ON_GUI(dw_signal_connect_release, window, signame, sigfunc, data, release);
    Obj *o = ready() ? widget_obj(window) : nullptr;
    int signal = signal_of(signame);
    if (!o || signal < 0 || !sigfunc) return DW_ERROR_GENERAL;
    o->conns.push_back(Conn{signal, sigfunc, data, release});
    uint32_t bit = 1u << signal;
    if (!(o->hooked & bit) && (run_signal_hooks(o, signal) || backend_hook_signal(o, signal)))
        o->hooked |= bit;
    return DW_ERROR_NONE;
}

void dw_signal_disconnect_by_name(HWND window, const char *signame)
{
    DW_ON_GUI(dw_signal_disconnect_by_name, window, signame);
    Obj *o = ready() ? widget_obj(window) : nullptr;
    int signal = signal_of(signame);
    if (!o || signal < 0) return;
    drop_connections(o, [signal](const Conn &c) { return c.signal == signal; });
}

void dw_signal_disconnect_by_window(HWND window)
{
    DW_ON_GUI(dw_signal_disconnect_by_window, window);
    Obj *o = ready() ? widget_obj(window) : nullptr;
    if (o) drop_connections(o, [](const Conn &) { return true; });
}
