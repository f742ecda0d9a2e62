/*
 * mle.cpp - multi-line edits.
 *
 * Positions and lengths are characters (the toolkit's unit); sizes are
 * bytes.  A default length of the byte size therefore always reaches the
 * end of the text, and an export buffer of the byte size plus one always
 * holds the text.
 */
#include "../rexxpkg/rxcall.h"
#include "../toolkit/dw.h"
#include "../rexxpkg/wrap.h"

#include <climits>
#include <new>
#include <cstdio>

namespace {

/* The MLE's byte size as a default length. */
int size_length(unsigned long bytes) { return bytes > (unsigned long)INT_MAX ? INT_MAX : (int)bytes; }

int mle_export(Call &c)
{
    HWND mle;
    if (!c.handle(1, &mle)) return 1;
    unsigned long bytes = 0, lines = 0;
    dw_mle_get_size(mle, &bytes, &lines);
    char *buffer = (char *)RexxAllocateMemory(bytes + 1);
    if (!buffer) throw std::bad_alloc();
    int start = 0, length = size_length(bytes);
    if ((c.argc >= 2 && !c.int_(2, &start)) || (c.argc >= 3 && !c.int_(3, &length))) {
        RexxFreeMemory(buffer);
        return 1;
    }
    dw_mle_export(mle, buffer, bytes + 1, start, length);
    return RxReturnStringAndFree(c.ctx, c.result, buffer, 1);
}

/* The text goes to the toolkit with its length: no copy, and no pass to
   find its end. */
int mle_import(Call &c)
{
    HWND mle;
    int start;
    if (!c.handle(1, &mle)) return 1;
    if (!c.int_(3, &start)) return 1;
    return c.number(dw_mle_import_bytes(mle, c.bytes(2), c.length(2), start));
}

int mle_get_size(Call &c)
{
    HWND mle;
    if (!c.handle(1, &mle)) return 1;
    unsigned long bytes = 0, lines = 0;
    dw_mle_get_size(mle, &bytes, &lines);
    char text[48];
    snprintf(text, sizeof text, "%ld %ld", (long)bytes, (long)lines);
    return c.string(text);
}

int mle_delete(Call &c)
{
    HWND mle;
    if (!c.handle(1, &mle)) return 1;
    if (c.argc == 1) {
        dw_mle_clear(mle);
        return c.empty();
    }
    unsigned long bytes = 0, lines = 0;
    dw_mle_get_size(mle, &bytes, &lines);
    int start = 0, length = size_length(bytes);
    if (!c.int_(2, &start) || (c.argc >= 3 && !c.int_(3, &length))) return 1;
    dw_mle_delete(mle, start, length);
    return c.empty();
}

}  // namespace

extern const FamilyRow mle_rows[] = {
    ROW(DW_mle_delete,          mle_delete,                   1, 3),
    ROW(DW_mle_export,          mle_export,                   1, 3),
    ROW(DW_mle_freeze,          wrap<dw_mle_freeze>,          1, 1),
    ROW(DW_mle_import,          mle_import,                   3, 3),
    ROW(DW_mle_new,             wrap<dw_mle_new>,             1, 1),
    ROW(DW_mle_get_size,        mle_get_size,                 1, 1),
    ROW(DW_mle_search,          wrap<dw_mle_search>,          4, 4),
    ROW(DW_mle_set_cursor,      wrap<dw_mle_set_cursor>,      2, 2),
    ROW(DW_mle_set_editable,    wrap<dw_mle_set_editable>,    2, 2),
    ROW(DW_mle_set_visible,     wrap<dw_mle_set_visible>,     2, 2),
    ROW(DW_mle_set_word_wrap,   wrap<dw_mle_set_word_wrap>,   2, 2),
    ROW(DW_mle_thaw,            wrap<dw_mle_thaw>,            1, 1),
    {nullptr, nullptr},
};
