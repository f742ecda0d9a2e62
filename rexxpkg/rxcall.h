/*
 * rxcall.h - the common frame of a package function, carried by its table row.
 *
 * A family file writes only the body:
 *
 *     static int window_show(Call &c) {
 *         HWND w;
 *         if (!c.handle(1, &w)) return 1;
 *         return c.number(dw_window_show(w));
 *     }
 *
 * and lists it in its row array, which package/families.def names:
 *
 *     extern const FamilyRow window_rows[] = {
 *         ROW(DW_window_show, window_show, 1, 1),
 *         ...
 *         {nullptr, nullptr}
 *     };
 *
 * frame<> runs the entry step and the argument-count check from the row's
 * minimum and maximum before the body runs.  Argument positions are 1-based,
 * as in the REXX call.
 */
#ifndef VANTEL_RXCALL_H
#define VANTEL_RXCALL_H

#include "pkgframe.h"

#include <csignal>
#include <cstring>
#include <forward_list>
#include <new>
#include <string>

struct Call {
    Call(DoVidoageContext *ctx_, const char *name_, ULONG argc_, PRXSTRING argv_, PRXSTRING result_)
        : ctx(ctx_), name(name_), argc(argc_), argv(argv_), result(result_) {}

    DoVidoageContext *ctx;
    const char *name;     /* the function name as the interpreter passed it */
    ULONG argc;
    PRXSTRING argv;
    PRXSTRING result;

    /* argument i given with a value (not omitted) */
    bool given(ULONG i) const { return i >= 1 && i <= argc && argv[i - 1].strptr != nullptr; }
    /* argument i given and not empty */
    bool nonempty(ULONG i) const { return given(i) && argv[i - 1].strlength > 0; }
    PRXSTRING arg(ULONG i) const { return i >= 1 && i <= argc ? &argv[i - 1] : &omitted_; }
    size_t length(ULONG i) const { return given(i) ? argv[i - 1].strlength : 0; }
    const char *bytes(ULONG i) const { return given(i) ? argv[i - 1].strptr : ""; }

    /* NUL-terminated copy of argument i ("" when omitted); valid for the call */
    const char *text(ULONG i);
    /* the same for a text that reaches the system as a C string (a program,
       a file or module name, a URL): refused when it holds a NUL byte, with
       RxCheckCString's report and then "*ERROR* Invalid text for argument %d." */
    bool c_string(ULONG i, const char **v);

    /* converters: report "*ERROR* Invalid number for argument %d." on refusal */
    /* (the unsigned ones take plain digits here and leave the other forms of
       a whole number, the refusals and their reports to the converter) */
    bool ulong_(ULONG i, unsigned long *v)
    {
        uint32_t d;
        return ParseDigits(arg(i), &d) ? (*v = d, true) : convert_ulong(i, v);
    }
    bool handle(ULONG i, uint32_t *v)           /* RxStrToULong, 32-bit */
    {
        unsigned long value;
        return ParseDigits(arg(i), v) || (convert_ulong(i, &value) && (*v = (uint32_t)value, true));
    }
    bool uint_(ULONG i, unsigned int *v)
    {
        uint32_t d;
        return ParseDigits(arg(i), &d) ? (*v = d, true) : convert_uint(i, v);
    }
    /* a whole number from min to max (RxStrToRange), under the type word given */
    bool range(ULONG i, const char *type, int64_t min, int64_t max, int64_t *v);
    /* a 32-bit value written unsigned or signed (-1 and 4294967295 are the
       same value), as menu item ids are */
    bool bits32(ULONG i, uint32_t *v)
    {
        int64_t value;
        return range(i, "long", INT32_MIN, UINT32_MAX, &value) && (*v = (uint32_t)value, true);
    }
    bool long_(ULONG i, long *v);
    bool int_(ULONG i, int *v);
    bool double_(ULONG i, double *v);

    void error(const char *fmt, ...) __attribute__((format(printf, 2, 3)));

    /* results */
    int number(long v) { return RxReturnNumber(ctx, result, v); }
    int unumber(unsigned long v) { return RxReturnUnsignedNumber(ctx, result, v); }
    int string(const char *s) { return RxReturnString(ctx, result, s); }
    int empty() { return RxReturnString(ctx, result, ""); }
    int dbl(double v) { return RxReturnDouble(ctx, result, v); }
    int pointer_number(long v);                 /* "%ld", "" for 0 */
    int data(const void *p, size_t n) { return RxReturnDataAndFree(ctx, result, p, n, 0); }

private:
    /* the converter; on a refusal its report, then the frame's */
    bool convert_ulong(ULONG i, unsigned long *v);
    bool convert_uint(ULONG i, unsigned int *v);
    static RXSTRING omitted_;
    /* a list never moves what it holds, and costs nothing until used */
    std::forward_list<std::string> copies_;
};

typedef int (*CallBody)(Call &);


/* The report of an allocation that failed inside a function; the
   interpreter then raises its error for the call. */
APIRET RxOutOfMemory(DoVidoageContext *ctx, const char *name);

/* Terminating signals (rexxpkg/halt.cpp).  While a package function runs
   (depth above 0) a signal only leaves PendingHalt set and interrupts the
   toolkit's loops (the call given to RxSetInterrupt); the function's end
   asks the interpreter for HALT at the next clause. */
extern volatile sig_atomic_t PackageCallDepth;
extern volatile sig_atomic_t PendingHalt;
extern bool HaltHandlersInstalled;
void InstallHaltHandlers(void);
/* Puts the handlers back where an interpreter instance started since (on
   another thread) replaced them with its own. */
void RxKeepHaltHandlers(void);
void RaisePendingHalt(void);
/* interrupt: safe in a signal handler; clear: undoes it */
void RxSetInterrupt(void (*interrupt)(void), void (*clear)(void));

/* Counted on the program's own thread only: terminating signals reach that
   thread (threads started by the toolkit block them), and a thread of its
   own is ended through its stop request (RxWatchStopRequest). */
struct PackageCall {
    bool counted = rx_thread == nullptr;
    PackageCall()
    {
        if (!counted) return;
        if (!HaltHandlersInstalled) InstallHaltHandlers();
        PackageCallDepth = PackageCallDepth + 1;
    }
    ~PackageCall()
    {
        if (!counted) return;
        PackageCallDepth = PackageCallDepth - 1;
        if (PendingHalt) RaisePendingHalt();
    }
    PackageCall(const PackageCall &) = delete;
    PackageCall &operator=(const PackageCall &) = delete;
};

/* An allocation that fails (std::bad_alloc from a std::string, a vector or
   new, in the package or the toolkit) ends the call here, never unwinding
   into the interpreter's C frames. */
template <CallBody Body, int Min, int Max>
APIRET APIENTRY frame(PCSZ name, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING result)
{
    PackageCall running;
    DoVidoageContext *ctx = RxEnterFunction(nullptr, nullptr, PACKAGE_STEM, name, argc, argv);
    if (RxCheckArgCount(ctx, name, argc, Min, Max)) return 1;
    APIRET rc;
    try {
        Call c{ctx, name, argc, argv, result};
        rc = (APIRET)Body(c);
    } catch (const std::bad_alloc &) {
        rc = RxOutOfMemory(ctx, name);
    }
    RxHaltIfStopping();   /* a thread asked to end while it waited in the call */
    return rc;
}

/* One row of a family's function list. */
struct FamilyRow {
    const char *mixed_name;
    RexxFunctionHandler *handler;
};

#define ROW(mixed, body, min, max) { #mixed, frame<body, min, max> }

/* A family's list ends with {nullptr, nullptr} and is defined extern (no
   header declares it); the package composes the lists it names in
   package/families.def into its function table. */

#endif
