/*
 * dialogs.cpp - dialog waiting points: dw_dialog_wait turns the GUI loop
 * (or, on another thread, sleeps on the dialog's semaphore) until
 * dw_dialog_dismiss hands it a result.
 */
#include "toolkit.h"

using namespace dwi;

namespace {

struct Dialog {
    void *data;
    void *result;
    bool done;
    bool waiting;
    HEV dismissed;     /* posted by the dismissal: a wait on another thread sleeps on it */
};

void dialog_free(void *p)
{
    Dialog *d = static_cast<Dialog *>(p);
    dw_event_close(d->dismissed);
    delete d;
}

/* Turns the GUI loop until done is set (true) or the toolkit is
   interrupted (false). */
bool run_turns(const bool &done)
{
    while (!done && !interrupt_pending()) backend_turn_until(-1);
    return done;
}

}  // namespace

DWDialog dw_dialog_new(void *data)
{
    DW_ON_GUI(dw_dialog_new, data);
    if (!ready()) return 0;
    return add_object(K_DIALOG, nullptr, new Dialog{data, nullptr, false, false, dw_event_new()},
                      dialog_free);
}

int dw_dialog_dismiss(DWDialog dialog, void *result)
{
    DW_ON_GUI(dw_dialog_dismiss, dialog, result);
    Obj *o = ready() ? get(dialog, K_DIALOG) : nullptr;
    if (!o) return DW_ERROR_GENERAL;
    Dialog *d = static_cast<Dialog *>(o->ext);
    if (d->done) return DW_ERROR_GENERAL;
    d->result = result;
    d->done = true;
    dw_event_post(d->dismissed);   /* wakes a wait on another thread */
    backend_wake_gui();
    return DW_ERROR_NONE;
}

/* The GUI-thread halves of a wait on another thread: claim the dialog (its
   semaphore, 0 when it cannot be waited for), then take its result. */
static HEV dialog_claim(DWDialog dialog)
{
    Obj *o = ready() ? get(dialog, K_DIALOG) : nullptr;
    Dialog *d = o ? static_cast<Dialog *>(o->ext) : nullptr;
    if (!d || d->waiting) return 0;
    d->waiting = true;
    return d->dismissed;
}

static void *dialog_take(DWDialog dialog)
{
    Obj *o = ready() ? get(dialog, K_DIALOG) : nullptr;
    if (!o) return nullptr;
    void *result = static_cast<Dialog *>(o->ext)->result;
    kill(dialog);
    return result;
}

static void dialog_release(DWDialog dialog)
{
    Obj *o = ready() ? get(dialog, K_DIALOG) : nullptr;
    if (o) static_cast<Dialog *>(o->ext)->waiting = false;
}

void *dw_dialog_wait(DWDialog dialog)
{
    if (away_from_gui()) {
        HEV dismissed = on_gui(dialog_claim, dialog);
        if (!dismissed) return nullptr;
        if (dw_event_wait(dismissed, DW_TIMEOUT_INFINITE) != DW_ERROR_NONE) {
            on_gui(dialog_release, dialog);   /* the wait was cut short: the dialog stays */
            return nullptr;
        }
        return on_gui(dialog_take, dialog);
    }
    Obj *o = ready() ? get(dialog, K_DIALOG) : nullptr;
    if (!o) return nullptr;
    Dialog *d = static_cast<Dialog *>(o->ext);
    if (d->waiting) return nullptr;
    d->waiting = true;
    if (!run_turns(d->done)) {
        d->waiting = false;   /* interrupted: the dialog stays, it may be waited for again */
        return nullptr;
    }
    return dialog_take(dialog);
}
