/*
 * rxcall.cpp - argument access, converters and results of a package call.
 */
#include "rxcall.h"

#include <cstdarg>
#include <cstdint>

// Turns a call's 1-based arguments into C values and reports refusals under the called function's
// name. The converters pass arg(i) to the package's own parsers, where 0 means success; otherwise
// refused adds a second report and yields false. Positions outside the argument list share this
// null RXSTRING, so parsers still get a valid pointer.
RXSTRING Call::omitted_ = {0, nullptr};

const char *Call::text(ULONG i)
{
    if (!given(i)) return "";
    // Adding at the front leaves earlier copies in place, so a body may hold text(1) while asking
    // for text(2).
    copies_.emplace_front(argv[i - 1].strptr, argv[i - 1].strlength);
    return copies_.front().c_str();
}

bool Call::c_string(ULONG i, const char **v)
{
    // On refusal *v stays unset.
    if (RxCheckCString(ctx, arg(i)) != 0) {
        RxReportError(ctx, name, "*ERROR* Invalid text for argument %d.", (int)i);
        return false;
    }
    *v = text(i);
    return true;
}

namespace {

/* The frame's own report after a converter refused argument i. */
bool refused(Call &c, ULONG i)
{
    RxReportError(c.ctx, c.name, "*ERROR* Invalid number for argument %d.", (int)i);
    return false;
}

}  // namespace

bool Call::convert_ulong(ULONG i, unsigned long *v)
{
    return RxStrToULong(ctx, arg(i), v) == 0 || refused(*this, i);
}

bool Call::convert_uint(ULONG i, unsigned int *v)
{
    return RxStrToUInt(ctx, arg(i), v) == 0 || refused(*this, i);
}

// Bounds are 64-bit because bits32 spans -2147483648 to 4294967295.
bool Call::range(ULONG i, const char *type, int64_t min, int64_t max, int64_t *v)
{
    return RxStrToRange(ctx, arg(i), type, min, max, v) == 0 || refused(*this, i);
}

bool Call::long_(ULONG i, long *v)
{
    return RxStrToLong(ctx, arg(i), v) == 0 || refused(*this, i);
}

bool Call::int_(ULONG i, int *v)
{
    return RxStrToInt(ctx, arg(i), v) == 0 || refused(*this, i);
}

bool Call::double_(ULONG i, double *v)
{
    return RxStrToDouble(ctx, arg(i), v) == 0 || refused(*this, i);
}

// Only reports; the body must still return nonzero to fail the call.
void Call::error(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    RxReportErrorV(ctx, name, fmt, ap);
    va_end(ap);
}

APIRET RxOutOfMemory(DoVidoageContext *ctx, const char *name)
{
    RxReportError(ctx, name, "*ERROR* Out of memory.");
    return 1;
}

int Call::pointer_number(long v)
{
    /* The number is only formatted, never used as an address. */
    return RxReturnPointer(ctx, result, v ? (const void *)(intptr_t)v : nullptr);
}
