/*
 * selector.cpp - the listbox selector.
 */
#include "../common/rxcall.h"
#include "../toolkit/dw.h"

const FamilyRow selector_rows[] = {
    {nullptr, nullptr},
};
