/*
 * box.cpp - boxes and packing.
 */
#include "../common/rxcall.h"
#include "../toolkit/dw.h"

const FamilyRow box_rows[] = {
    {nullptr, nullptr},
};
