/*
 * taskbar.cpp - the taskbar icon.
 *
 * DW_taskbar_insert packs a small render area (the carrier) into the
 * caller's box and puts the icon into the notification area on its behalf;
 * a click on the icon arrives as a button-press event on the carrier, with
 * the position, the button and the extra arguments given here.
 */
#include "../rexxpkg/rxcall.h"
#include "../events/events.h"
#include "../toolkit/dw.h"
#include "../rexxpkg/wrap.h"

#include <cstdlib>

namespace {

int taskbar_insert(Call &c)
{
    HWND box;
    HICN icon;
    if (!c.handle(1, &box) || !c.handle(2, &icon)) return 1;
    const char *bubble = c.nonempty(3) ? c.text(3) : nullptr;
    bool connect = c.nonempty(4);
    if (!dw_box_is_box(box)) return c.unumber(0);   /* no carrier, no icon */
    HWND carrier = dw_render_new((unsigned long)rand());
    if (!carrier) return c.unumber(0);
    dw_box_pack_start(box, carrier, 1, 1, 0, 0, 0);
    dw_taskbar_insert(carrier, icon, bubble);
    if (connect) {
        /* the record of a button-press connection: procedure, then arguments 5 to n */
        CallbackRecord *r = BuildCallbackRecord(c, 4, true);
        if (!r) return 1;
        LabelCallbackRecord(r, 2);
        const SignalTableEntry &press = SignalTable[2];
        if (dw_signal_connect_release(carrier, press.signame, press.dispatcher, r, DropCallbackRecord) !=
            DW_ERROR_NONE)
            ReleaseCallbackRecord(r);
    }
    return c.unumber(carrier);
}

}  // namespace

extern const FamilyRow taskbar_rows[] = {
    ROW(DW_taskbar_delete, wrap_empty<dw_taskbar_delete>, 2, 2),
    ROW(DW_taskbar_insert, taskbar_insert,                2, 0),
    {nullptr, nullptr},
};
