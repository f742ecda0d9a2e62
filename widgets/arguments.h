/*
 * arguments.h - argument helpers that several families share.
 */
#ifndef VANTEL_WIDGETS_ARGUMENTS_H
#define VANTEL_WIDGETS_ARGUMENTS_H

#include "../rexxpkg/rxcall.h"

#include <cstdlib>
#include <cstring>

/* Image bytes of argument i, which may hold NULs: false (after the report)
   when the argument is omitted or empty. */
inline bool image_data(Call &c, ULONG i)
{
    if (c.length(i) > 0) return true;
    c.error("*ERROR* Supplied image data is empty.");
    return false;
}

/* The number in count characters of text from position from on, read as
   the C library's atoi reads it (blanks and a sign first, up to the first
   non-digit; 0 when there are no digits). */
inline int number_piece(const char *text, size_t from, size_t count)
{
    char piece[8] = {0};
    memcpy(piece, text + from, count < sizeof piece ? count : sizeof piece - 1);
    return atoi(piece);
}

#endif
