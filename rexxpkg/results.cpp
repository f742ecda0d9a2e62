/*
 * results.cpp - the result setters: numbers (the fixed-width integers from
 * one table), pointers, floating point, texts and data, each with its
 * internal and exit trace lines; results up to RXAUTOBUFLEN bytes go into
 * the interpreter's own buffer.
 */
#include "internal.h"

#include <cstring>
#include <type_traits>

using namespace rxframe;

void rxframe::FlagLine(DoVidoageContext *ctx, uint32_t flag, const char *fmt, ...)
{
    if (!ctx || !(Flags(ctx) & flag)) return;
    RxSettingsGuard guard;
    if (!ctx->trace) return;
    va_list ap;
    va_start(ap, fmt);
    vfprintf(ctx->trace, fmt, ap);
    va_end(ap);
    fflush(ctx->trace);
}

namespace {

unsigned ResultLocation(PRXSTRING result) { return (unsigned)(uintptr_t)result; }




/* Puts length bytes into the result: the interpreter's own buffer up to
   RXAUTOBUFLEN bytes, interpreter memory beyond.  1 if that memory could not
   be had (the result is then unchanged). */
int StoreResult(DoVidoageContext *ctx, PRXSTRING result, const void *data, size_t length)
{
    if (length > (size_t)RXAUTOBUFLEN || !result->strptr) {
        char *memory = (char *)RexxAllocateMemory((ULONG)length + 1);
        if (!memory) {
            RxSettingsGuard guard;
            if (ctx && ctx->trace) {
                fprintf(ctx->trace, "Unable to allocate %ld bytes for return data\n", (long)length);
                fflush(ctx->trace);
            }
            return 1;
        }
        result->strptr = memory;
    }
    if (length) memcpy(result->strptr, data, length);
    result->strlength = (ULONG)length;
    return 0;
}

/* The shape of every numeric result: internal trace, store, exit trace.  text
   is the value as the form's own conversion wrote it, so "%s" in both trace
   lines shows exactly what that conversion would.  Integer texts always fit
   the supplied buffer; a report of a failed allocation concerns only the
   long "%f" texts, so ctx goes to StoreResult only for those. */
inline int ReturnText(DoVidoageContext *ctx, PRXSTRING result, const char *trace_name,
                      const char *text, size_t length, DoVidoageContext *report)
{
    InternalTrace(ctx, trace_name, "%x,%s", ResultLocation(result), text);
    int rc = StoreResult(report, result, text, length);
    ExitTrace(ctx, "++ Exit %s with value \"%s\" Length: %ld\n", CurrentFunction(ctx), text, (long)result->strlength);
    return rc;
}

/* Integers are written without printf, backwards from the end of a small
   buffer. */
const size_t INTEGER_TEXT = 24;

inline char *Decimal(char *end, unsigned long long v)
{
    char *p = end;
    *p = '\0';
    do {
        *--p = (char)('0' + v % 10);
        v /= 10;
    } while (v);
    return p;
}

/* With tracing off (the usual case) the digits go straight into the
   interpreter's buffer. */
inline int ReturnInteger(DoVidoageContext *ctx, PRXSTRING result, const char *trace_name, bool negative,
                         unsigned long long magnitude)
{
    char text[INTEGER_TEXT];
    char *end = text + sizeof text - 1;
    char *start = Decimal(end, magnitude);
    if (negative) *--start = '-';
    size_t n = (size_t)(end - start);
    if (result->strptr && !Tracing(ctx) && !CallTracing(ctx)) {
        for (size_t i = 0; i < n; ++i) result->strptr[i] = start[i];
        result->strlength = (ULONG)n;
        return 0;
    }
    return ReturnText(ctx, result, trace_name, start, n, nullptr);
}

inline int ReturnUnsigned(DoVidoageContext *ctx, PRXSTRING result, const char *trace_name, unsigned long long value)
{
    return ReturnInteger(ctx, result, trace_name, false, value);
}

inline int ReturnSigned(DoVidoageContext *ctx, PRXSTRING result, const char *trace_name, long long value)
{
    return ReturnInteger(ctx, result, trace_name, value < 0,
                         value < 0 ? 0 - (unsigned long long)value : (unsigned long long)value);
}

/* "%f" of the largest doubles takes over 300 characters: such a result goes
   to interpreter memory like any long text. */
const size_t DOUBLE_TEXT = 400;

int ReturnFixed(DoVidoageContext *ctx, PRXSTRING result, const char *trace_name, double value)
{
    char text[DOUBLE_TEXT];
    int n = snprintf(text, sizeof text, "%f", value);
    return ReturnText(ctx, result, trace_name, text, (size_t)n, ctx);
}

}  // namespace

int RxReturnNumber(DoVidoageContext *ctx, PRXSTRING result, long value)
{
    return ReturnSigned(ctx, result, "RxReturnNumber", value);
}

int RxReturnUnsignedNumber(DoVidoageContext *ctx, PRXSTRING result, unsigned long value)
{
    return ReturnUnsigned(ctx, result, "RxReturnUnsignedNumber", value);
}

int RxReturnPointer(DoVidoageContext *ctx, PRXSTRING result, const void *ptr)
{
    InternalTrace(ctx, "RxReturnPointer", "%x,%x", ResultLocation(result), (unsigned)(uintptr_t)ptr);
    char text[32] = "";
    if (ptr) snprintf(text, sizeof text, "%ld", (long)(intptr_t)ptr);
    int rc = StoreResult(nullptr, result, text, strlen(text));
    ExitTrace(ctx, "++ Exit %s with value \"%s\" Length: %ld\n", CurrentFunction(ctx), text, (long)result->strlength);
    return rc;
}

int RxReturnDouble(DoVidoageContext *ctx, PRXSTRING result, double value)
{
    return ReturnFixed(ctx, result, "RxReturnDouble", value);
}

int RxReturnFloat(DoVidoageContext *ctx, PRXSTRING result, float value)
{
    return ReturnFixed(ctx, result, "RxReturnFloat", value);
}

/* The fixed-width integer results, one row each: name, parameter type,
   the width the value is taken at; each traces under its own name. */
#define RX_INTEGER_RESULTS(X)        \
    X(RxReturnINT64, int64_t, int64_t)   \
    X(RxReturnUINT64, uint64_t, uint64_t) \
    X(RxReturnINT32, int32_t, int32_t)   \
    X(RxReturnUINT32, uint32_t, uint32_t) \
    X(RxReturnINT16, int, int16_t)       \
    X(RxReturnUINT16, int, uint16_t)     \
    X(RxReturnINT8, int, int8_t)         \
    X(RxReturnUINT8, int, uint8_t)

template <typename Width>
int ReturnWidth(DoVidoageContext *ctx, PRXSTRING result, const char *name, Width value)
{
    if constexpr (std::is_signed_v<Width>) return ReturnSigned(ctx, result, name, value);
    else return ReturnUnsigned(ctx, result, name, value);
}

#define RX_INTEGER_RESULT(name, param, width)                                \
    int name(DoVidoageContext *ctx, PRXSTRING result, param value)           \
    {                                                                        \
        return ReturnWidth<width>(ctx, result, #name, (width)value);         \
    }
RX_INTEGER_RESULTS(RX_INTEGER_RESULT)
#undef RX_INTEGER_RESULT

int RxReturnLongLong(DoVidoageContext *ctx, PRXSTRING result, long value)
{
    return ReturnSigned(ctx, result, "RxReturnLongLong", value);
}

int RxReturnString(DoVidoageContext *ctx, PRXSTRING result, const char *text)
{
    return RxReturnStringAndFree(ctx, result, const_cast<char *>(text), 0);
}

int RxReturnStringAndFree(DoVidoageContext *ctx, PRXSTRING result, char *text, int release)
{
    size_t length = text ? strlen(text) : 0;
    InternalTrace(ctx, "RxReturnStringAndFree", "%x,\"%s\" Length: %d Free: %d", ResultLocation(result),
                  text ? text : "", (int)length, release);
    return RxReturnDataAndFree(ctx, result, text, length, release);
}

int RxReturnDataAndFree(DoVidoageContext *ctx, PRXSTRING result, const void *data,
                        size_t length, int release)
{
    InternalTrace(ctx, "RxReturnDataAndFree", "%x,\"%.*s\" Length: %d Free: %d", ResultLocation(result),
                  data ? (int)length : 0, data ? (const char *)data : "", (int)length, release);
    if (!data) length = 0;
    if (release && data && length > (size_t)RXAUTOBUFLEN) {
        /* interpreter memory that would be copied into new interpreter memory
           and released: it becomes the result itself */
        result->strptr = (char *)const_cast<void *>(data);
        result->strlength = (ULONG)length;
        ExitTrace(ctx, "++ Exit %s with length: %ld: Data: \n", CurrentFunction(ctx), (long)length);
        return 0;
    }
    if (StoreResult(ctx, result, data, length)) return 1;
    ExitTrace(ctx, "++ Exit %s with length: %ld: Data: \n", CurrentFunction(ctx), (long)length);
    if (release && data) RexxFreeMemory(const_cast<void *>(data));
    return 0;
}

int RxReturn(DoVidoageContext *ctx, PRXSTRING result)
{
    int n = result->strptr ? (int)result->strlength : 0;
    const char *text = result->strptr ? result->strptr : "";
    RxTrace(ctx, "RxReturn", "%x,%.*s", ResultLocation(result), n, text);
    ExitTrace(ctx, "++ Exit %s with value \"%.*s\" Length: %ld\n", CurrentFunction(ctx), n, text, (long)n);
    return 0;
}

int RxReturnHex(DoVidoageContext *ctx, PRXSTRING result)
{
    char picture[250];
    memset(picture, 0, sizeof picture);
    size_t length = result->strptr ? result->strlength : 0;
    if (ctx && (Flags(ctx) & (RXRUN_CALLTRACE | RXRUN_INTERNAL))) {
        size_t shown = length < 100 ? length : 100;
        for (size_t i = 0; i < shown; ++i)
            snprintf(picture + 2 * i, 3, "%2.2X", (unsigned char)result->strptr[i]);
        if (length > 100) memcpy(picture + 200, "...", 3);
    }
    RxTrace(ctx, "RxReturnHex", "%x,%s", ResultLocation(result), picture);
    ExitTrace(ctx, "++ Exit %s with value \"%s\" Length: %ld\n", CurrentFunction(ctx), picture, (long)length);
    return 0;
}
