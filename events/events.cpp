/*
 * events.cpp - signal connection, timers, the main loop, dialogs and the
 * program-level calls.  Dispatch lives in dispatch.cpp, the records and the
 * widget registry in registry.cpp.
 */
#include "events.h"
#include "../rexxpkg/keep.h"
#include "../rexxpkg/wrap.h"

#include <cstdlib>
#include <new>

namespace {

/* An event number from REXX, 0 to 15. */
bool SignalNumber(Call &c, ULONG i, unsigned int *n)
{
    if (!c.uint_(i, n)) return false;
    if (*n > SIGNAL_LAST) {
        c.error("*ERROR* Signal number invalid. Must be <= %d.", (int)SIGNAL_LAST);
        return false;
    }
    return true;
}

/* ---- signals ---- */

int signal_connect(Call &c)
{
    HWND w;
    unsigned int ev;
    if (!c.handle(1, &w) || !SignalNumber(c, 2, &ev)) return 1;
    CallbackRecord *r = BuildCallbackRecord(c, 3, true);
    if (!r) return 1;
    LabelCallbackRecord(r, (int)ev);
    if (dw_signal_connect_release(w, SignalTable[ev].signame, SignalTable[ev].dispatcher, r,
                                  DropCallbackRecord) != DW_ERROR_NONE)
        ReleaseCallbackRecord(r);   /* nothing was connected: no event can bring it back */
    return c.empty();
}

int signal_disconnect(Call &c)
{
    HWND w;
    unsigned int ev;
    if (!c.handle(1, &w) || !SignalNumber(c, 2, &ev)) return 1;
    dw_signal_disconnect_by_name(w, SignalTable[ev].signame);
    return c.empty();
}

int callback_get_timestamp(Call &c)
{
    EventState *es = GetEventState(c.ctx);
    return c.unumber(es ? __atomic_load_n(&es->last_event_time, __ATOMIC_RELAXED) : 0);
}

/* ---- timers ---- */

int timer_connect(Call &c)
{
    int interval;
    if (!c.int_(1, &interval)) return 1;
    CallbackRecord *r = BuildCallbackRecord(c, 2, false);
    if (!r) return 1;
    LabelCallbackRecord(r, EVENT_TIMER);
    /* the record goes with the timer */
    int id = dw_timer_connect_release(interval, reinterpret_cast<void *>(TimerDispatcher), r, DropCallbackRecord);
    if (id == 0) ReleaseCallbackRecord(r);   /* no timer: no tick can bring it back */
    return c.number(id);
}

/* ---- main loop and program-level calls ---- */

int init(Call &c)
{
    char **argv = (char **)malloc((c.argc + 2) * sizeof(char *));
    if (!argv) throw std::bad_alloc();
    static char program[] = "vantel";
    argv[0] = program;
    for (ULONG i = 1; i <= c.argc; ++i) {
        argv[i] = KeepForRun(CopyArgument(c, i));   /* kept for the toolkit */
    }
    argv[c.argc + 1] = nullptr;
    int rc = dw_init(1, (int)c.argc + 1, argv);
    free(argv);
    return c.number(rc);
}

int main_iteration(Call &c)
{
    dw_main_iteration();
    c.result->strlength = 0;
    if (!DirectDelivery()) TakePendingEvent(c.ctx, c.result);
    return RxReturn(c.ctx, c.result);
}

/* Running threads end first, so that none is cut off halfway. */
int exit_(Call &c)
{
    int code;
    if (!c.int_(1, &code)) return 1;
    EndThreads(END_THREADS_MS);
    dw_exit(code);
    return c.empty();
}

/* ---- dialogs ---- */

int dialog_new(Call &c)
{
    return c.pointer_number((long)dw_dialog_new(nullptr));
}

int dialog_dismiss(Call &c)
{
    DWDialog d;
    if (!c.handle(1, &d)) return 1;
    char *text = KeepForRun(CopyArgument(c, 2));   /* the dialog's result; the waiting side reads it */
    return c.number(dw_dialog_dismiss(d, text));
}

int dialog_wait(Call &c)
{
    DWDialog d;
    if (!c.handle(1, &d)) return 1;
    /* Results are only ever set by DW_dialog_dismiss: always its text copy. */
    const char *text = (const char *)dw_dialog_wait(d);
    return c.string(text ? text : "");
}

}  // namespace

/* Rows that only convert their arguments and make one toolkit call are
   wrap<> rows (rexxpkg/wrap.h). */
extern const FamilyRow event_rows[] = {
    ROW(DW_init,                        init,                        0, 10),
    ROW(DW_main,                        wrap<dw_main>,               0, 0),
    ROW(DW_main_iteration,              main_iteration,              0, 0),
    ROW(DW_main_quit,                   wrap<dw_main_quit>,          0, 0),
    ROW(DW_main_sleep,                  wrap<dw_main_sleep>,         1, 1),
    ROW(DW_exit,                        exit_,                       1, 1),
    ROW(DW_shutdown,                    wrap<dw_shutdown>,           0, 0),
    ROW(DW_signal_connect,              signal_connect,              3, 0),
    ROW(DW_signal_disconnect,           signal_disconnect,           2, 2),
    ROW(DW_signal_disconnect_by_window, wrap<dw_signal_disconnect_by_window>, 1, 1),
    ROW(DW_callback_get_timestamp,      callback_get_timestamp,      0, 0),
    ROW(DW_timer_connect,               timer_connect,               2, 0),
    ROW(DW_timer_disconnect,            wrap<dw_timer_disconnect>,   1, 1),
    ROW(DW_dialog_new,                  dialog_new,                  0, 0),
    ROW(DW_dialog_dismiss,              dialog_dismiss,              2, 2),
    ROW(DW_dialog_wait,                 dialog_wait,                 1, 1),
    {nullptr, nullptr},
};
