/*
 * frame.cpp - the common frame of every function: its entry (the call
 * trace, the current function's name, a stop request of its thread), the
 * argument-count check, reports, internal trace lines and the exit trace.
 */
#include "internal.h"

#include <cstring>

using namespace rxframe;

namespace {

// Writes one call block: a "++" line, the call line, then a line for each argument. The guard is
// held until the flush, so blocks from two threads can't interleave.
void EnterTrace(DoVidoageContext *ctx, const char *name, ULONG argc, PRXSTRING argv)
{
    RxSettingsGuard guard;
    if (ctx->trace) {
        FILE *f = ctx->trace;
        fprintf(f, "++\n");
        if (argc > 0) {
            fprintf(f, "++ Call %s%s from thread %ld\n", name, "", ThreadNumber());
            for (ULONG i = 0; i < argc; ++i) {
                // A null strptr marks an omitted argument; an empty string has a pointer and
                // prints as "" with Length: 0.
                if (argv[i].strptr) {
                    char scratch[61];
                    // Shows at most 60 bytes, the 61st being the terminator, while Length gives
                    // the full size: a 200-byte argument prints 60 bytes and "Length: 200".
                    size_t n = argv[i].strlength < 60 ? argv[i].strlength : 60;
                    memcpy(scratch, argv[i].strptr, n);
                    scratch[n] = '\0';
                    fprintf(f, "++ %3ld: \"%s\" Length: %ld\n", (long)(i + 1), scratch, (long)argv[i].strlength);
                } else {
                    fprintf(f, "++ %3ld: *No Value*\n", (long)(i + 1));
                }
            }
        } else {
            fprintf(f, "++ Call %s%s from thread %ld\n", name, "()", ThreadNumber());
        }
        fflush(f);
    }
}

/* Writes the whole report "<lead><name>(<message>) from thread N". */
void WriteReport(DoVidoageContext *ctx, const char *lead, const char *name, const char *fmt, va_list ap)
{
    // Taken before ctx->trace is read, because RxSetTraceFile closes and replaces the stream under
    // the same lock. The lock is recursive, so InitDoVidoage can trace while holding it.
    RxSettingsGuard guard;
    FILE *f = ctx->trace;
    if (!f) return;
    fprintf(f, "%s%s(", lead, name ? name : "");
    if (fmt) vfprintf(f, fmt, ap);
    fprintf(f, ") from thread %ld\n", ThreadNumber());
    fflush(f);
}

}  // namespace

DoVidoageContext *RxEnterFunction(DoVidoageContext *ctx, PackageInitialiser, const char *,
                                  const char *name, ULONG argc, PRXSTRING argv)
{
    if (!ctx) ctx = GetDoVidoageContext();
    if (!ctx) return nullptr;
    if (!name) name = "";
    RxHaltIfStopping();
    if (Flags(ctx) & RXRUN_CALLTRACE) EnterTrace(ctx, name, argc, argv);
    /* Programs rarely call one function twice in a row: a bounded copy costs
       no more than the comparison that would avoid it. */
    char *slot = FunctionNameSlot(ctx);
    // Cuts a long name so that the terminator still fits; a thread's own slot has the same size as
    // the context's. memmove stays defined even if name already points into the slot.
    size_t n = strnlen(name, sizeof ctx->current_function - 1);
    memmove(slot, name, n);
    slot[n] = '\0';
    return ctx;
}

// Returns 1 after reporting a refusal, 0 if the count fits. A max of 0 means no upper limit: min
// 2, max 0 refuses one argument but accepts twenty.
int RxCheckArgCount(DoVidoageContext *ctx, const char *name, ULONG argc, int min, int max)
{
    long count = (long)argc;
    if (count < min) {
        RxReportError(ctx, name, "*ERROR* Not enough parameters in call to \"%s\". Minimum %d\n", name, min);
        return 1;
    }
    if (max != 0 && count > max) {
        RxReportError(ctx, name, "*ERROR* Too many parameters in call to \"%s\". Maximum %d\n", name, max);
        return 1;
    }
    return 0;
}

// Consumes ap, so a caller must not read further arguments from it afterwards.
void RxReportErrorV(DoVidoageContext *ctx, const char *name, const char *fmt, va_list ap)
{
    if (ctx) WriteReport(ctx, ">>>> Calling ", name, fmt, ap);
}

void RxReportError(DoVidoageContext *ctx, const char *name, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    RxReportErrorV(ctx, name, fmt, ap);
    va_end(ap);
}

void RxTrace(DoVidoageContext *ctx, const char *name, const char *fmt, ...)
{
    if (!ctx || !(Flags(ctx) & RXRUN_INTERNAL)) return;
    va_list ap;
    va_start(ap, fmt);
    WriteReport(ctx, ">>>> Call ", name, fmt, ap);
    va_end(ap);
}

// Hands value back unchanged whether or not it traces, so a caller can return through it, as
// TermDoVidoage does with a failing rc.
long RxExitFunction(DoVidoageContext *ctx, const char *name, long value)
{
    if (!ctx || !(Flags(ctx) & RXRUN_CALLTRACE)) return value;
    RxSettingsGuard guard;
    if (ctx->trace) {
        fprintf(ctx->trace, "++\n");
        fprintf(ctx->trace, "++ Exiting %s() with %ld from thread %ld\n", name ? name : "", value, ThreadNumber());
        fflush(ctx->trace);
    }
    return value;
}
