/*
 * entry.cpp - what the entry points of libvantel.so share.
 *
 * A program under stock regina either calls DW_LoadFuncs, which registers
 * the whole table and sets HAVE_REXXCALLBACK to 1 (events call its
 * procedures), or adds single functions with RxFuncAdd and never calls
 * DW_LoadFuncs.  In that case the first call of any package function starts
 * the package as DW_LoadFuncs would (trace to standard error, standard
 * constant prefix, VANTEL_DEBUG, constants published), but registers
 * nothing and leaves HAVE_REXXCALLBACK at 0: events are queued and the
 * program polls them with DW_main_iteration.
 */
#include "entry.h"
#include "../rexxpkg/rxcall.h"
#include "../package/functable.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

bool started = false;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
/* A sanitizer build under stock regina runs with the sanitizer's run-time
   preloaded (regina itself is not built with it); the programs that the
   REXX program starts (xdotool in the tests) are not either, and must not
   inherit it. */
__attribute__((constructor)) void ForgetPreload(void) { unsetenv("LD_PRELOAD"); }
#endif

void StartOnFirstUse(void)
{
    DoVidoageContext *ctx = GetDoVidoageContext();
    if (!ctx) return;
    try {
        int init_result = 0;
        InitDoVidoage(ctx, HostInitialiser, PACKAGE_STEM, &init_result);
        SetPackageConstants(ctx, RxPackageConstants, 0);
    } catch (const std::bad_alloc &) {
        /* the function itself still runs and reports what it cannot do */
    }
}

}  // namespace

RexxFunctionHandler *EntryHandler(const char *mixed_name)
{
    const RxFunctionTableEntry *row = FunctionTable();
    while (row->mixed_name && strcmp(row->mixed_name, mixed_name) != 0) ++row;
    if (!row->mixed_name) {
        /* entry_points.cpp is written from this very table */
        fprintf(stderr, "vantel: entry point %s has no table row\n", mixed_name);
        abort();
    }
    if (!started) {
        started = true;
        if (strcmp(mixed_name, "DW_LoadFuncs") != 0) StartOnFirstUse();
    }
    return row->handler;
}
