/*
 * controls.cpp - buttons, entry fields and value controls.
 */
#include "../common/rxcall.h"
#include "../toolkit/dw.h"

const FamilyRow control_widget_rows[] = {
    {nullptr, nullptr},
};
