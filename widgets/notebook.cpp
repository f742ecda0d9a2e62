/*
 * notebook.cpp - notebooks.
 */
#include "../common/rxcall.h"
#include "../toolkit/dw.h"

const FamilyRow notebook_rows[] = {
    {nullptr, nullptr},
};
