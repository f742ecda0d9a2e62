/*
 * console.h - vantel -c: the interactive console (console.cpp).
 */
#ifndef VANTEL_CONSOLE_H
#define VANTEL_CONSOLE_H

#include "../rexxpkg/rxcall.h"

/* One entry of the reference: the function's name in upper case, its call
   form and the first line of its text.  The table (console/help.cpp in the
   build tree) is written by docs/mkexamples.py; it ends with a row of nulls. */
struct ConsoleHelp {
    const char *name;
    const char *call;
    const char *first;
};
extern const ConsoleHelp CONSOLE_HELP[];

/* Runs the console's driver program with RexxStart, as the host runs a
   program: exits lists the host's exits (ended by RXENDLST), to which the
   console adds its own for SAY, trace output and terminal reads.  The
   arguments and the result are RexxStart's. */
APIRET RunConsole(const RXSYSEXIT *exits, PSHORT return_code, PRXSTRING returned);

#endif
