/*
 * converters.cpp - the argument converters: whole numbers as REXX writes
 * them (RxParseWhole), the unsigned, signed and fixed-width forms, floating
 * point, booleans, ranges taken exactly, and the check of a text that
 * becomes a C string.  Each refusal reports the whole argument as given.
 */
#include "internal.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

using namespace rxframe;

namespace {

bool Blank(char ch) { return ch == ' ' || ch == '\t'; }
bool Digit(char ch) { return ch >= '0' && ch <= '9'; }

/* The largest exponent REXX writes. */
const uint64_t MAX_EXPONENT = 999999999;

/* value * 10 + digit modulo 2^64; exact goes false once it overflows. */
void Accumulate(RxWhole *w, unsigned digit)
{
    if (w->magnitude > (UINT64_MAX - digit) / 10) w->exact = false;
    w->magnitude = w->magnitude * 10 + digit;
}

}  // namespace

bool RxParseWhole(const char *text, size_t length, RxWhole *out)
{
    size_t i = 0;
    while (i < length && Blank(text[i])) ++i;
    bool negative = false;
    if (i < length && (text[i] == '+' || text[i] == '-')) {
        negative = text[i++] == '-';
        while (i < length && Blank(text[i])) ++i;
    }
    size_t int_from = i;
    while (i < length && Digit(text[i])) ++i;
    size_t int_to = i, frac_from = i, frac_to = i;
    if (i < length && text[i] == '.') {
        frac_from = ++i;
        while (i < length && Digit(text[i])) ++i;
        frac_to = i;
    }
    if (int_to == int_from && frac_to == frac_from) return false;
    /* the exponent, less the places of the fraction */
    int64_t scale = 0;
    if (i < length && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool down = false;
        if (i < length && (text[i] == '+' || text[i] == '-')) down = text[i++] == '-';
        size_t from = i;
        uint64_t e = 0;
        for (; i < length && Digit(text[i]); ++i)
            if ((e = e * 10 + (unsigned)(text[i] - '0')) > MAX_EXPONENT) return false;
        if (i == from) return false;
        scale = down ? -(int64_t)e : (int64_t)e;
    }
    while (i < length && Blank(text[i])) ++i;
    if (i != length) return false;
    scale -= (int64_t)(frac_to - frac_from);

    /* The digits of the mantissa in one run (the point left out); those
       that the scale puts behind the point must be zeros. */
    size_t count = (int_to - int_from) + (frac_to - frac_from);
    auto digit_at = [&](size_t k) {
        return k < int_to - int_from ? text[int_from + k] : text[frac_from + k - (int_to - int_from)];
    };
    size_t whole = count;
    if (scale < 0) {
        whole = (uint64_t)-scale >= count ? 0 : count - (size_t)-scale;
        for (size_t k = whole; k < count; ++k)
            if (digit_at(k) != '0') return false;
        scale = 0;
    }
    RxWhole w = {negative, 0, true};
    for (size_t k = 0; k < whole; ++k) Accumulate(&w, (unsigned)(digit_at(k) - '0'));
    /* 10^64 is 0 modulo 2^64: no more than 64 steps change the magnitude */
    for (int64_t k = 0; k < scale && w.magnitude; ++k) Accumulate(&w, 0);
    if (w.magnitude == 0 && w.exact) w.negative = false;
    *out = w;
    return true;
}

namespace {

/* Reports a refused argument: the type word, the whole argument as given
   (as REXX's own built-in functions quote it), and the function being
   called. */
void RefuseArgument(DoVidoageContext *ctx, const char *type, const std::string &offending)
{
    const char *function = CurrentFunction(ctx);
    RxReportError(ctx, function, "*ERROR* Invalid \"%s\" value of \"%s\" in call to \"%s\".\n",
                  type, offending.c_str(), function);
}

bool WholeArgument(PRXSTRING arg, RxWhole *w)
{
    return ArgLength(arg) && RxParseWhole(arg->strptr, arg->strlength, w);
}

/* Digits only, 32-bit wrapping arithmetic; otherwise any whole number that
   is not negative, its magnitude taken modulo 2^32 as the digits are. */
int ParseUnsigned(DoVidoageContext *ctx, PRXSTRING arg, const char *type, uint32_t *out)
{
    if (ParseDigits(arg, out)) return 0;
    RxWhole w;
    if (WholeArgument(arg, &w) && !w.negative) {
        *out = (uint32_t)w.magnitude;
        return 0;
    }
    RefuseArgument(ctx, type, ArgText(arg));
    return -1;
}

/* One leading sign, then digits, accumulated modulo 2^64 (narrower targets
   keep the low bits); otherwise any whole number, taken the same way.  On a
   refusal the magnitude of the digits after the sign that come before the
   first other byte is left in *value. */
int ParseSigned(DoVidoageContext *ctx, PRXSTRING arg, const char *type, uint64_t *value)
{
    uint64_t magnitude = 0;
    bool negative = false;
    size_t n = ArgLength(arg);
    for (size_t i = 0; i < n; ++i) {
        unsigned char ch = (unsigned char)arg->strptr[i];
        if (isdigit(ch)) {
            magnitude = magnitude * 10 + (uint64_t)(ch - '0');
        } else if (i == 0 && (ch == '-' || ch == '+')) {
            negative = ch == '-';
        } else {
            RxWhole w;
            if (WholeArgument(arg, &w)) {
                *value = w.negative ? 0 - w.magnitude : w.magnitude;
                return 0;
            }
            RefuseArgument(ctx, type, ArgText(arg));
            *value = magnitude;
            return -1;
        }
    }
    *value = negative ? 0 - magnitude : magnitude;
    return 0;
}

int ParseDouble(DoVidoageContext *ctx, PRXSTRING arg, const char *type, double *out, bool as_float)
{
    std::string text = ArgText(arg);
    const char *start = text.c_str();
    char *end = nullptr;
    errno = 0;
    double value = strtod(start, &end);
    if (as_float) value = (float)value;
    if (value == 0 && (errno != 0 || end == start)) {
        RefuseArgument(ctx, type, text);
        return -1;
    }
    *out = value;
    return 0;
}

}  // namespace

int RxStrToULong(DoVidoageContext *ctx, PRXSTRING arg, unsigned long *out)
{
    uint32_t v;
    if (ParseUnsigned(ctx, arg, "unsigned long", &v)) return -1;
    *out = v;
    return 0;
}

int RxStrToUInt(DoVidoageContext *ctx, PRXSTRING arg, unsigned int *out)
{
    uint32_t v;
    if (ParseUnsigned(ctx, arg, "unsigned int", &v)) return -1;
    *out = v;
    return 0;
}

/* The signed family: parse, then store the low bits in the target type
   (also after a refusal, as the value read so far). */
#define SIGNED_CONVERTER(fn, T, store, word)                                   \
    int fn(DoVidoageContext *ctx, PRXSTRING arg, T *out)                       \
    {                                                                          \
        uint64_t v = 0;                                                        \
        int rc = ParseSigned(ctx, arg, word, &v);                              \
        *out = (T)(store)v;                                                    \
        return rc;                                                             \
    }

SIGNED_CONVERTER(RxStrToLong, long, int32_t, "long")
SIGNED_CONVERTER(RxStrToInt, int, int32_t, "int")
SIGNED_CONVERTER(RxStrToUINT64, uint64_t, uint64_t, "uint64")
SIGNED_CONVERTER(RxStrToINT64, int64_t, int64_t, "int64")
SIGNED_CONVERTER(RxStrToUINT32, uint32_t, uint32_t, "uint32")
SIGNED_CONVERTER(RxStrToINT32, int32_t, int32_t, "int32")
SIGNED_CONVERTER(RxStrToUINT16, uint16_t, uint16_t, "uint16")
SIGNED_CONVERTER(RxStrToINT16, int16_t, int16_t, "int16")
SIGNED_CONVERTER(RxStrToUINT8, uint8_t, uint8_t, "uint8")
SIGNED_CONVERTER(RxStrToINT8, int8_t, int8_t, "int8")
SIGNED_CONVERTER(RxStrToLongLong, long, int64_t, "long long")

#undef SIGNED_CONVERTER

int RxStrToDouble(DoVidoageContext *ctx, PRXSTRING arg, double *out)
{
    return ParseDouble(ctx, arg, "double", out, false);
}

int RxStrToFloat(DoVidoageContext *ctx, PRXSTRING arg, float *out)
{
    double v;
    if (ParseDouble(ctx, arg, "float", &v, true)) return -1;
    *out = (float)v;
    return 0;
}

int RxStrToBool(DoVidoageContext *ctx, PRXSTRING arg, int *out)
{
    static const struct { const char *word; int value; } words[] = {
        {"YES", 1}, {"yes", 1}, {"Y", 1}, {"y", 1}, {"ON", 1}, {"on", 1}, {"1", 1},
        {"NO", 0},  {"no", 0},  {"N", 0}, {"n", 0}, {"OFF", 0}, {"off", 0}, {"0", 0},
    };
    std::string text = ArgText(arg);
    for (const auto &w : words) {
        if (text == w.word) {
            *out = w.value;
            return 0;
        }
    }
    RefuseArgument(ctx, "bool", text);
    return -1;
}

int RxStrToRange(DoVidoageContext *ctx, PRXSTRING arg, const char *type, int64_t min, int64_t max,
                 int64_t *out)
{
    if (ArgLength(arg) == 0 && min <= 0 && max >= 0) {
        *out = 0;
        return 0;
    }
    RxWhole w;
    if (!WholeArgument(arg, &w)) {
        RefuseArgument(ctx, type, ArgText(arg));
        return -1;
    }
    /* min and max lie well inside 64 bits: their magnitudes fit */
    bool inside = w.exact && (w.negative ? w.magnitude <= (uint64_t)(0 - min) && min < 0
                                         : w.magnitude <= (uint64_t)max && max >= 0);
    if (!inside) {
        const char *function = CurrentFunction(ctx);
        RxReportError(ctx, function, "*ERROR* Value \"%s\" is outside %lld to %lld in call to \"%s\".\n",
                      ArgText(arg).c_str(), (long long)min, (long long)max, function);
        return -1;
    }
    *out = w.negative ? -(int64_t)w.magnitude : (int64_t)w.magnitude;
    return 0;
}

int RxCheckCString(DoVidoageContext *ctx, PRXSTRING arg)
{
    size_t n = ArgLength(arg);
    const void *nul = n ? memchr(arg->strptr, '\0', n) : nullptr;
    if (!nul) return 0;
    const char *function = CurrentFunction(ctx);
    RxReportError(ctx, function, "*ERROR* Text holds a NUL byte (at position %zu) in call to \"%s\".\n",
                  (size_t)((const char *)nul - arg->strptr) + 1, function);
    return -1;
}
