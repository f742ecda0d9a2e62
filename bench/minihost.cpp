/*
 * minihost - the floor for the cost of an external function call: a minimal
 * Regina host that registers two bare functions doing the same work as
 * DW_rgb and DW_or, with the same conversions (digits only, refused
 * otherwise, 32-bit values) and the same formatting (decimal digits written
 * backwards, no printf) as the package, and nothing else, then runs one REXX
 * program.
 *
 *   bench_minihost PROGRAM [ARG...]     (the words are joined into one argument)
 */
#define INCL_REXXSAA
#include <rexxsaa.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

/* false for anything but decimal digits */
static bool parse(const RXSTRING &s, uint32_t *out)
{
    uint32_t v = 0;
    for (ULONG i = 0; i < s.strlength; i++) {
        unsigned char ch = (unsigned char)s.strptr[i];
        if (ch < '0' || ch > '9') return false;
        v = v * 10 + (uint32_t)(ch - '0');
    }
    *out = v;
    return true;
}

static APIRET result_of(PRXSTRING result, long long value)
{
    char text[24];
    char *end = text + sizeof text, *p = end;
    unsigned long long v = value < 0 ? 0 - (unsigned long long)value : (unsigned long long)value;
    do {
        *--p = (char)('0' + v % 10);
        v /= 10;
    } while (v);
    if (value < 0) *--p = '-';
    memcpy(result->strptr, p, (size_t)(end - p));
    result->strlength = (ULONG)(end - p);
    return 0;
}

static APIRET APIENTRY bare_rgb(PCSZ, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING result)
{
    uint32_t r, g, b;
    if (argc != 3 || !parse(argv[0], &r) || !parse(argv[1], &g) || !parse(argv[2], &b)) return 1;
    uint32_t v = 0xF0000000u | (r & 0xff) | ((g & 0xff) << 8) | ((b & 0xff) << 16);
    return result_of(result, v);
}

static APIRET APIENTRY bare_or(PCSZ, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING result)
{
    uint32_t all = 0;
    for (ULONG i = 0; i < argc; i++) {
        uint32_t v;
        if (!parse(argv[i], &v)) return 1;
        all |= v;
    }
    return result_of(result, (int32_t)all);
}

int main(int argc, char **argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: %s PROGRAM [ARG]\n", argv[0]);
        return 1;
    }
    RexxRegisterFunctionExe("BARE_RGB", (RexxFunctionHandler *)bare_rgb);
    RexxRegisterFunctionExe("BARE_OR", (RexxFunctionHandler *)bare_or);
    std::string words;
    for (int i = 2; i < argc; i++) words += (i > 2 ? " " : "") + std::string(argv[i]);
    RXSTRING arg;
    arg.strptr = argc > 2 ? &words[0] : nullptr;
    arg.strlength = (ULONG)words.size();
    short rc = 0;
    char buf[256];
    RXSTRING res;
    res.strptr = buf;
    res.strlength = sizeof buf;
    RexxStart(argc > 2 ? 1 : 0, &arg, argv[1], nullptr, "SYSTEM", RXCOMMAND, nullptr, &rc, &res);
    return rc;
}
