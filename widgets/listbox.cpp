/*
 * listbox.cpp - list boxes.
 */
#include "../common/rxcall.h"
#include "../toolkit/dw.h"

const FamilyRow listbox_rows[] = {
    {nullptr, nullptr},
};
