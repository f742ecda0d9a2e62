/*
 * instore.h - what the unit tests share for running REXX: the package's
 * functions registered with the real embedded Regina, and a program run from
 * storage whose RETURN value comes back as text.
 */
#ifndef VANTEL_TESTS_INSTORE_H
#define VANTEL_TESTS_INSTORE_H

#include "rexxpkg/pkgframe.h"
#include "package/functable.h"

#include <malloc.h>

#include <cstdio>
#include <string>

/* Registers every row of the table and hands the constants to the
   framework, as the package initialiser does; traces go to standard error,
   none on. */
inline void RegisterPackageFunctions()
{
    RxUsePackageConstants(RxPackageConstants);
    for (const RxFunctionTableEntry *f = FunctionTable(); f->upper_name; ++f)
        RexxRegisterFunctionExe(f->upper_name, f->handler);
    DoVidoageContext *ctx = GetDoVidoageContext();
    ctx->trace = stderr;
    ctx->run_flags = 0;
}

/* Runs program as a subroutine named name; "RexxStart N" when it cannot. */
inline std::string RunInStorage(const std::string &program, const char *name)
{
    RXSTRING instore[2];
    MAKERXSTRING(instore[0], (char *)program.data(), program.size());
    instore[1].strptr = nullptr;
    instore[1].strlength = 0;
    RXSTRING result = {0, nullptr};
    SHORT rc = 0;
    LONG status = RexxStart(0, nullptr, name, instore, nullptr, RXSUBROUTINE, nullptr, &rc, &result);
    std::string out = status == 0 && result.strptr ? std::string(result.strptr, result.strlength)
                                                   : "RexxStart " + std::to_string(status);
    if (result.strptr) RexxFreeMemory(result.strptr);
    if (instore[1].strptr) RexxFreeMemory(instore[1].strptr);
    return out;
}

/* TEST_HEAP(), registered by a test that wants it: the bytes the C heap has
   handed out */
inline APIRET APIENTRY TestHeap(PCSZ, ULONG, PRXSTRING, PCSZ, PRXSTRING result)
{
    result->strlength = (ULONG)snprintf(result->strptr, 256, "%zu", mallinfo2().uordblks);
    return 0;
}

#endif
