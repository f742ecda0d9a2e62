/*
 * minihost - the floor for the cost of an external function call: a minimal
 * Regina host that registers two bare functions doing the same work as
 * DW_rgb and DW_or in plain C (parse three numbers, format the result) and
 * nothing else, then runs one REXX program.
 *
 *   bench_minihost PROGRAM [ARG]
 */
#define INCL_REXXSAA
#include <rexxsaa.h>

#include <cstdio>
#include <cstring>

static unsigned long parse(const RXSTRING &s)
{
    unsigned long v = 0;
    for (ULONG i = 0; i < s.strlength; i++) v = v * 10 + (unsigned long)(s.strptr[i] - '0');
    return v & 0xffffffffUL;
}

static APIRET APIENTRY bare_rgb(PCSZ, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING result)
{
    if (argc != 3) return 1;
    unsigned long v = 0xF0000000UL | parse(argv[0]) | (parse(argv[1]) << 8) | (parse(argv[2]) << 16);
    result->strlength = (ULONG)snprintf(result->strptr, 256, "%lu", v & 0xffffffffUL);
    return 0;
}

static APIRET APIENTRY bare_or(PCSZ, ULONG argc, PRXSTRING argv, PCSZ, PRXSTRING result)
{
    unsigned long v = 0;
    for (ULONG i = 0; i < argc; i++) v |= parse(argv[i]);
    result->strlength = (ULONG)snprintf(result->strptr, 256, "%ld", (long)(int)v);
    return 0;
}

int main(int argc, char **argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: %s PROGRAM [ARG]\n", argv[0]);
        return 1;
    }
    RexxRegisterFunctionExe("BARE_RGB", (RexxFunctionHandler *)bare_rgb);
    RexxRegisterFunctionExe("BARE_OR", (RexxFunctionHandler *)bare_or);
    RXSTRING arg;
    arg.strptr = argc > 2 ? argv[2] : nullptr;
    arg.strlength = argc > 2 ? (ULONG)strlen(argv[2]) : 0;
    short rc = 0;
    char buf[256];
    RXSTRING res;
    res.strptr = buf;
    res.strlength = sizeof buf;
    RexxStart(argc > 2 ? 1 : 0, &arg, argv[1], nullptr, "SYSTEM", RXCOMMAND, nullptr, &rc, &res);
    return rc;
}
