/*
 * keep.h - memory kept for the whole run on purpose.
 *
 * KeepForRun(block) marks a heap block that is handed over for the rest of
 * the run and never released by design (connection records, texts the
 * toolkit keeps), so that the leak checker of a sanitizer
 * build neither reports it nor what it points to; it returns the block.  In
 * a normal build it does nothing.
 */
#ifndef VANTEL_KEEP_H
#define VANTEL_KEEP_H

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

template <typename T> inline T *KeepForRun(T *block)
{
#if defined(__SANITIZE_ADDRESS__)
    if (block) __lsan_ignore_object(block);
#endif
    return block;
}

#endif
