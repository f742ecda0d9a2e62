/*
 * entry.h - the entry points of libvantel.so.
 *
 * Stock regina calls a function added with
 *     call RxFuncAdd 'DW_init', 'vantel', 'DW_init'
 * through the symbol of that name.  Each function that has a table row gets
 * one such symbol (entry_points.cpp, written at build time by vantel_rows
 * from the composed table); it forwards to the row's handler.
 */
#ifndef VANTEL_ENTRY_H
#define VANTEL_ENTRY_H

#include "../rexxpkg/pkgframe.h"

/* The handler of the row named mixed_name; the first call in the process
   also starts the package (see entry.cpp). */
RexxFunctionHandler *EntryHandler(const char *mixed_name);

#define VANTEL_ENTRY(mixed)                                                              \
    extern "C" __attribute__((visibility("default"))) APIRET APIENTRY mixed(             \
        PCSZ name, ULONG argc, PRXSTRING argv, PCSZ queue, PRXSTRING result)             \
    {                                                                                    \
        static RexxFunctionHandler *const handler = EntryHandler(#mixed);                \
        return handler(name, argc, argv, queue, result);                                 \
    }

#endif
