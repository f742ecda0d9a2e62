/*
 * functable.cpp - composes the function table from the family lists.
 *
 * Every family keeps its rows next to its code; this file puts them in the
 * package's registration order (function_order.def).  Functions that no
 * family provides have no row.
 */
#include "functable.h"
#include "../rexxpkg/rxcall.h"

#include <cctype>
#include <string>
#include <unordered_map>

namespace {

const char *const order[] = {
#define X(name) #name,
#include "function_order.def"
#undef X
};
constexpr int order_count = sizeof order / sizeof order[0];

const FamilyRow *const families[] = {
    control_rows, event_rows, window_rows, box_rows, control_widget_rows, listbox_rows,
    selector_rows, tree_rows, mle_rows, notebook_rows, menu_rows, misc_rows,
};

RxFunctionTableEntry table[order_count + 1];
std::string upper[order_count];
int table_size = -1;
const char *stray = nullptr;

void compose()
{
    std::unordered_map<std::string, RexxFunctionHandler *> rows;
    for (const FamilyRow *f : families)
        for (; f->mixed_name; ++f) rows[f->mixed_name] = f->handler;
    int n = 0;
    for (int i = 0; i < order_count; ++i) {
        auto it = rows.find(order[i]);
        if (it == rows.end()) continue;
        upper[n] = order[i];
        for (char &ch : upper[n]) ch = (char)toupper((unsigned char)ch);
        table[n] = {upper[n].c_str(), it->second, order[i]};
        rows.erase(it);
        ++n;
    }
    table[n] = {nullptr, nullptr, nullptr};
    table_size = n;
    if (!rows.empty()) {
        static std::string name = rows.begin()->first;
        stray = name.c_str();
    }
}

}  // namespace

const RxFunctionTableEntry *FunctionTable(void)
{
    if (table_size < 0) compose();
    return table;
}

int FunctionTableSize(void)
{
    if (table_size < 0) compose();
    return table_size;
}

const char *FunctionTableStrayRow(void)
{
    if (table_size < 0) compose();
    return stray;
}
