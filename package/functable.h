/*
 * functable.h - the package's function table, in registration order.
 */
#ifndef VANTEL_FUNCTABLE_H
#define VANTEL_FUNCTABLE_H

#include "../rexxpkg/pkgframe.h"

/* The table (terminated by an all-empty row), composed on first use from
   the family lists in the order of function_order.def. */
const RxFunctionTableEntry *FunctionTable(void);
int FunctionTableSize(void);

/* Names of family rows that are missing from the order list (a build fault);
   nullptr when there are none.  Used by the tests. */
const char *FunctionTableStrayRow(void);

/* The package constants (constants.cpp): 266 rows and a terminator. */
extern RxConstantEntry RxPackageConstants[];

/* The package initialiser and terminator that the host and DW_LoadFuncs
   hand to InitDoVidoage and TermDoVidoage: the initialiser hands the
   constants to the framework, then runs the families' start-up hooks
   (families.def). */
int HostInitialiser(DoVidoageContext *ctx);
int HostTerminator(DoVidoageContext *ctx);

#endif
