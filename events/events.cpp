/*
 * events.cpp - signal connection, event dispatch, timers, main loop and dialogs.
 */
#include "../common/rxcall.h"
#include "../toolkit/dw.h"

const FamilyRow event_rows[] = {
    {nullptr, nullptr},
};
