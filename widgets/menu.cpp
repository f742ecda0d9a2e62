/*
 * menu.cpp - menus.
 */
#include "../common/rxcall.h"
#include "../toolkit/dw.h"

const FamilyRow menu_rows[] = {
    {nullptr, nullptr},
};
