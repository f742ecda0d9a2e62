/*
 * functable.cpp - composes the function table from the family lists, and
 * the package initialiser that hands the constants to the framework and
 * runs the families' start-up hooks.
 *
 * Every family keeps its rows next to its code; families.def names the
 * lists, and this file puts their rows in the package's registration order
 * (function_order.def).  Functions that no family provides have no row.
 */
#include "functable.h"
#include "../rexxpkg/rxcall.h"

#include <cctype>
#include <malloc.h>
#include <string>
#include <unordered_map>

#define FAMILY(list) extern const FamilyRow list[];
#define START(hook) int hook(DoVidoageContext *);
#include "families.def"
#undef FAMILY
#undef START

namespace {

const char *const order[] = {
#define X(name) #name,
#include "function_order.def"
#undef X
};
constexpr int order_count = sizeof order / sizeof order[0];

#define FAMILY(list) list,
#define START(hook)
const FamilyRow *const families[] = {
#include "families.def"
};
#undef FAMILY
#undef START

#define FAMILY(list)
#define START(hook) hook,
const PackageInitialiser starts[] = {
#include "families.def"
};
#undef FAMILY
#undef START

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

/* The interpreter copies a string at every function result and assignment,
   so a large text (a file read whole, an MLE's 10 MB) passes through several
   blocks of its size.  With the C library's defaults each block of 128 KB
   or more is mapped on its own and unmapped when freed, and each copy then
   takes its pages fresh from the system: exporting a 10 MB MLE into a
   variable took 7,682 page faults (the package's buffer and the
   interpreter's two copies) and a third of its time.  The library raises
   that threshold itself once such a block is freed (to the block's size,
   with twice that as the trim threshold); the package starts at the
   library's own upper limit instead: blocks below 32 MB come from the heap,
   and freed memory stays for the next copy until 64 MB lie free at its top
   (2,562 faults for the same export).  The same keeps a thread's memory for
   the next worker: a worker's interpreter allocates about a megabyte and
   frees it when its thread ends, and with the defaults each new worker took
   a hundred or more page faults to get it back. */
void KeepLargeBlocks()
{
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

int HostInitialiser(DoVidoageContext *ctx)
{
    static bool kept = (KeepLargeBlocks(), true);
    (void)kept;
    RxUsePackageConstants(RxPackageConstants);
    for (PackageInitialiser start : starts)
        if (int rc = start(ctx)) return rc;
    return 0;
}

int HostTerminator(DoVidoageContext *) { return 0; }
