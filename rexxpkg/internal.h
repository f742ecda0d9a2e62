/*
 * internal.h - what the framework's own files share (context.cpp,
 * registration.cpp, frame.cpp, converters.cpp, results.cpp,
 * variables.cpp); nothing outside rexxpkg/ includes it.
 */
#ifndef VANTEL_RXFRAME_INTERNAL_H
#define VANTEL_RXFRAME_INTERNAL_H

#include "pkgframe.h"

#include <string>

namespace rxframe {

inline uint32_t Flags(const DoVidoageContext *ctx) { return __atomic_load_n(&ctx->run_flags, __ATOMIC_RELAXED); }

/* The calling thread's current function name: a thread of its own keeps
   its own, the program's thread the context's field. */
inline char *FunctionNameSlot(DoVidoageContext *ctx) { return rx_thread ? rx_thread->function : ctx->current_function; }
inline const char *CurrentFunction(DoVidoageContext *ctx) { return ctx ? FunctionNameSlot(ctx) : ""; }

/* The thread number traces show: always 0. */
inline long ThreadNumber(void) { return 0; }

/* A tracked block: two links in front of the caller's memory. */
struct BlockLinks {
    BlockLinks *prev;
    BlockLinks *next;
};
/* Links a block obtained from malloc (its links in front) into the list and
   returns the caller's memory behind the links (context.cpp). */
void *TrackedAdopt(DoVidoageContext *ctx, BlockLinks *block);

inline bool Tracing(const DoVidoageContext *ctx) { return ctx && (Flags(ctx) & RXRUN_INTERNAL); }
inline bool CallTracing(const DoVidoageContext *ctx) { return ctx && (Flags(ctx) & RXRUN_CALLTRACE); }

/* Both result traces test their flag inline: with tracing off a result costs
   no call beyond storing it. */
#define InternalTrace(ctx, ...) do { if (Tracing(ctx)) RxTrace(ctx, __VA_ARGS__); } while (0)
#define ExitTrace(ctx, ...) do { if (CallTracing(ctx)) FlagLine(ctx, RXRUN_CALLTRACE, __VA_ARGS__); } while (0)

/* Writes one trace line when the run flag is set (results.cpp). */
void FlagLine(DoVidoageContext *ctx, uint32_t flag, const char *fmt, ...) __attribute__((format(printf, 3, 4)));

/* An argument's bytes: none for an omitted one. */
inline size_t ArgLength(PRXSTRING arg) { return arg && arg->strptr ? arg->strlength : 0; }
inline std::string ArgText(PRXSTRING arg)
{
    return std::string(ArgLength(arg) ? arg->strptr : "", ArgLength(arg));
}

}  // namespace rxframe

#endif
