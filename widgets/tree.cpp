/*
 * tree.cpp - trees.
 */
#include "../common/rxcall.h"
#include "../toolkit/dw.h"

const FamilyRow tree_rows[] = {
    {nullptr, nullptr},
};
