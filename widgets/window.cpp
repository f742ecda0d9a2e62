/*
 * window.cpp - window functions.
 */
#include "../common/rxcall.h"
#include "../toolkit/dw.h"

const FamilyRow window_rows[] = {
    {nullptr, nullptr},
};
