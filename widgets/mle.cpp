/*
 * mle.cpp - multi-line edits.
 */
#include "../common/rxcall.h"
#include "../toolkit/dw.h"

const FamilyRow mle_rows[] = {
    {nullptr, nullptr},
};
