/*
 * missing.cpp - the functions of missing.def: each says once, on standard
 * error, that it is not available on the GTK 4 backend yet, and answers
 * its failure value, so that a program finds out instead of seeing a
 * success that did nothing (before dw_init they fail quietly, as every
 * function does then).  Nothing here touches GTK: safe on any thread.
 */
#include "internal.h"

#include <atomic>
#include <cstdio>

namespace {

/* Before dw_init every function fails as on any backend, quietly.  (While
   missing.def has no rows, nothing calls it.) */
[[maybe_unused]] void say_missing(std::atomic_flag &said, const char *name)
{
    if (dwi::gui_started() && !said.test_and_set()) fprintf(stderr, "vantel: %s is not available on the GTK 4 backend yet\n", name);
}

}  // namespace

/* the parameters of a missing function are not looked at */
#pragma GCC diagnostic ignored "-Wunused-parameter"

#define DW_MISSING(ret, name, params, failure)          \
    ret name params                                     \
    {                                                   \
        static std::atomic_flag said = ATOMIC_FLAG_INIT; \
        say_missing(said, #name);                       \
        return failure;                                 \
    }
#include "missing.def"
#undef DW_MISSING
