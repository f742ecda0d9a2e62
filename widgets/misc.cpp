/*
 * misc.cpp - colour values and bit operations.
 */
#include "../common/rxcall.h"
#include "../toolkit/dw.h"

const FamilyRow misc_rows[] = {
    {nullptr, nullptr},
};
