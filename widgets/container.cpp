/*
 * container.cpp - containers and filesystem views.
 *
 * A cell value arrives as text and goes to the toolkit as a value of its
 * column's type, which the toolkit is asked for on every call (nothing is
 * remembered here): text, an unsigned number, an icon handle (0: no icon),
 * a date written YYYYMMDD or a time written HH?MM?SS (any separators).
 * Row blocks are the toolkit's handles and leave as "%ld" numbers, "" when
 * there is none.  Titles are copied by the toolkit; query results are the
 * caller's and go back once copied.
 */
#include "../rexxpkg/rxcall.h"
#include "../toolkit/dw.h"
#include "../rexxpkg/wrap.h"
#include "arguments.h"

#include <cstring>
#include <vector>

namespace {

int container_new(Call &c)
{
    unsigned long id;
    int mode;
    if (!c.ulong_(1, &id) || !c.int_(2, &mode)) return 1;
    HWND h = dw_container_new(id, mode);
    dw_window_set_data(h, "_dw_textcomp", (void *)1);   /* rows are found by their titles */
    return c.unumber(h);
}

/* Reads the Flags and Titles stems (arguments 2 and 3) and calls setup
   with them; a Flags stem shorter than the Titles stem counts its missing
   flags as 0 (text columns). */
template <typename Setup>
int with_stems(Call &c, Setup setup)
{
    int32_t *flags = nullptr;
    int nflags = RxStemToIntArray(c.ctx, c.arg(2), &flags);
    if (nflags < 0) {
        c.error("*ERROR* Unable to convert Flags stem: \"%s\".", c.text(2));
        return 1;
    }
    char **titles = nullptr;
    int n = RxStemToCharArray(c.ctx, c.arg(3), &titles);
    if (n < 0) {
        RxFreeArray(c.ctx, flags, nflags);
        c.error("*ERROR* Unable to convert Titles stem: \"%s\".", c.text(3));
        return 1;
    }
    std::vector<uint32_t> columns((size_t)n, 0);
    for (int i = 0; i < n && i < nflags; ++i) columns[(size_t)i] = (uint32_t)flags[i];
    int status;
    if (!setup(columns.data(), titles, n, &status)) status = -1;
    RxFreeArray(c.ctx, titles, n);   /* the titles go with their array */
    RxFreeArray(c.ctx, flags, nflags);
    return status < 0 ? 1 : c.number(status);
}

int container_setup(Call &c)
{
    HWND h;
    if (!c.handle(1, &h)) return 1;
    return with_stems(c, [&](const uint32_t *flags, char **titles, int n, int *status) {
        int separator = 0;
        if (c.argc == 4 && !c.int_(4, &separator)) return false;
        *status = dw_container_setup(h, flags, titles, n, separator);
        return true;
    });
}

int filesystem_setup(Call &c)
{
    HWND h;
    if (!c.handle(1, &h)) return 1;
    return with_stems(c, [&](const uint32_t *flags, char **titles, int n, int *status) {
        *status = dw_filesystem_setup(h, flags, titles, n);
        return true;
    });
}

int container_alloc(Call &c)
{
    HWND h;
    int rows;
    if (!c.handle(1, &h) || !c.int_(2, &rows)) return 1;
    if (rows > DW_CONTAINER_BLOCK_MAX) {
        c.error("*ERROR* Too many rows for one block: %d (at most %d).", rows, (int)DW_CONTAINER_BLOCK_MAX);
        return 1;
    }
    return c.pointer_number((long)dw_container_alloc(h, rows));
}

/* Cell data of every type, in the handler's own storage. */
struct CellData {
    const char *text;
    uint32_t number;
    DWDate date;
    DWTime time;
};

/* A column of a type (0: not declared); false after the report. */
bool column_known(Call &c, int column, int type)
{
    if (type == 0) c.error("*ERROR* Unable to determine column type for column %d.", column);
    return type != 0;
}

/* Builds the cell data of argument v for a column of this type; false
   after the report.  icon_message: a bad icon number gets the message that
   names the type.  text: argument v as a C string when the caller has one
   that lives as long as the cell data (else a copy is made). */
bool cell_data(Call &c, int column, int type, ULONG v, bool icon_message, CellData &d, void **data,
               const char *text = nullptr)
{
    if (!text && (type == DW_CFA_STRING || type == DW_CFA_DATE || type == DW_CFA_TIME)) text = c.text(v);
    switch (type) {
    case 0:
        return column_known(c, column, type);
    case DW_CFA_BITMAPORICON:
    case DW_CFA_ULONG: {
        if (type == DW_CFA_BITMAPORICON && icon_message) {
            unsigned long n;
            if (RxStrToULong(c.ctx, c.arg(v), &n) != 0) {
                c.error("*ERROR* Invalid number for type DW_CFA_BITMAPORICON in argument %d.", (int)v);
                return false;
            }
            d.number = (uint32_t)n;
        } else if (!c.handle(v, &d.number)) {
            return false;
        }
        *data = type == DW_CFA_BITMAPORICON && d.number == 0 ? nullptr : &d.number;
        return true;
    }
    case DW_CFA_STRING:
        d.text = text;
        *data = &d.text;
        return true;
    case DW_CFA_DATE: {
        if (c.length(v) != 8) {
            c.error("*ERROR* Invalid date length; must be 8.");
            return false;
        }
        const char *s = text;
        d.date.year = (uint16_t)number_piece(s, 0, 4);
        d.date.month = (uint8_t)number_piece(s, 4, 2);
        d.date.day = (uint8_t)number_piece(s, 6, 2);
        *data = &d.date;
        return true;
    }
    case DW_CFA_TIME: {
        if (c.length(v) != 8) {
            c.error("*ERROR* Invalid time length; must be 8.");
            return false;
        }
        const char *s = text;
        d.time = {(uint8_t)number_piece(s, 0, 2), (uint8_t)number_piece(s, 3, 2), (uint8_t)number_piece(s, 6, 2), 0};
        *data = &d.time;
        return true;
    }
    default:
        /* not reached with this toolkit: its setup gives every declared
           column exactly one of the five types (text when the flags name
           none or several), and an undeclared column is type 0 */
        c.error("*ERROR* Unhandled column format: %d.", type);
        return false;
    }
}

/* DW_container_set_item and DW_filesystem_set_item: container, block,
   column, row, value (a sixth argument is accepted and not used). */
template <int (*Type)(HWND, int), void (*Set)(HWND, HCONTBLOCK, int, int, void *), bool IconMessage>
int set_item(Call &c)
{
    HWND h;
    HCONTBLOCK block;
    int column, row;
    if (!c.handle(1, &h) || !c.handle(2, &block) || !c.int_(3, &column) || !c.int_(4, &row)) return 1;
    CellData d{};
    void *data = nullptr;
    if (!cell_data(c, column, Type(h, column), 5, IconMessage, d, &data)) return 1;
    Set(h, block, column, row, data);
    return c.empty();
}

/* DW_container_change_item and DW_filesystem_change_item: container,
   column, row, value (a fifth argument is accepted and not used). */
template <int (*Type)(HWND, int), void (*Change)(HWND, int, int, void *)>
int change_item(Call &c)
{
    HWND h;
    int column, row;
    if (!c.handle(1, &h) || !c.int_(2, &column) || !c.int_(3, &row)) return 1;
    CellData d{};
    void *data = nullptr;
    if (!cell_data(c, column, Type(h, column), 4, false, d, &data)) return 1;
    Change(h, column, row, data);
    return c.empty();
}

/* The values of a stem (argument `stem`, stem.0 the count) for the rows of
   a block from `first` on, as many as both have: each(cell, text, row) with
   the element as argument `stem` of a call record that is c's otherwise, so
   that a conversion reads and reports it as that argument of a one-cell
   call.  The elements beyond the block are not read.  Result: the rows set. */
template <typename Each>
int each_value(Call &c, HWND h, HCONTBLOCK block, int first, ULONG stem, Each each)
{
    int rows = dw_container_block_rows(h, block);
    int room = first >= 0 && first < rows ? rows - first : 0;
    char **values = nullptr;
    int n = RxStemToCharArrayUpTo(c.ctx, c.arg(stem), room, &values);
    if (n < 0) {
        c.error("*ERROR* Unable to convert Values stem: \"%s\".", c.text(stem));
        return 1;
    }
    std::vector<RXSTRING> args(c.argv, c.argv + stem);
    int set = 0;
    for (; set < n; ++set) {
        args[stem - 1].strptr = values[set];
        args[stem - 1].strlength = strlen(values[set]);
        Call cell(c.ctx, c.name, stem, args.data(), c.result);
        if (!each(cell, values[set], first + set)) break;
    }
    RxFreeArray(c.ctx, values, n);
    return set < n ? 1 : c.number(set);
}

/* DW_container_set_column and DW_filesystem_set_column: container, block,
   column, first row, stem; each value is the fifth argument of a set_item
   call (the stem's own place). */
template <int (*Type)(HWND, int), void (*Set)(HWND, HCONTBLOCK, int, int, void *), bool IconMessage>
int set_column(Call &c)
{
    HWND h;
    HCONTBLOCK block;
    int column, first;
    if (!c.handle(1, &h) || !c.handle(2, &block) || !c.int_(3, &column) || !c.int_(4, &first)) return 1;
    int type = Type(h, column);
    if (!column_known(c, column, type)) return 1;
    return each_value(c, h, block, first, 5, [&](Call &cell, const char *text, int row) {
        CellData d{};
        void *data = nullptr;
        if (!cell_data(cell, column, type, 5, IconMessage, d, &data, text)) return false;
        Set(h, block, column, row, data);
        return true;
    });
}

/* DW_container_set_row_titles: container, block, first row, stem. */
int set_row_titles(Call &c)
{
    HWND h;
    HCONTBLOCK block;
    int first;
    if (!c.handle(1, &h) || !c.handle(2, &block) || !c.int_(3, &first)) return 1;
    return each_value(c, h, block, first, 4, [&](Call &, const char *text, int row) {
        dw_container_set_row_title(block, row, text);
        return true;
    });
}

}  // namespace

extern const FamilyRow container_rows[] = {
    ROW(DW_container_alloc,            container_alloc,                                      2, 2),
    ROW(DW_container_change_item,      (change_item<dw_container_get_column_type, dw_container_change_item>), 4, 5),
    ROW(DW_container_clear,            wrap<dw_container_clear>,                             2, 2),
    ROW(DW_container_cursor,           wrap<dw_container_cursor>,                            2, 2),
    ROW(DW_container_delete,           wrap<dw_container_delete>,                            2, 2),
    ROW(DW_container_delete_row,       wrap<dw_container_delete_row>,                        2, 2),
    ROW(DW_container_insert,           wrap<dw_container_insert>,                            3, 3),
    ROW(DW_container_new,              container_new,                                        2, 2),
    ROW(DW_container_optimize,         wrap<dw_container_optimize>,                          1, 1),
    ROW(DW_container_query_next,       wrap<dw_container_query_next>,                        2, 2),
    ROW(DW_container_query_start,      wrap<dw_container_query_start>,                       2, 2),
    ROW(DW_container_scroll,           wrap<dw_container_scroll>,                            3, 3),
    ROW(DW_container_set_column,       (set_column<dw_container_get_column_type, dw_container_set_item, false>), 5, 5),
    ROW(DW_container_set_column_width, wrap<dw_container_set_column_width>,                  3, 3),
    ROW(DW_container_set_item,         (set_item<dw_container_get_column_type, dw_container_set_item, false>), 5, 6),
    ROW(DW_container_set_row_title,    wrap<dw_container_set_row_title>,                     3, 3),
    ROW(DW_container_set_row_titles,   set_row_titles,                                       4, 4),
    ROW(DW_container_set_stripe,       wrap<dw_container_set_stripe>,                        3, 3),
    ROW(DW_container_setup,            container_setup,                                      3, 4),
    ROW(DW_filesystem_change_file,     wrap<dw_filesystem_change_file>,                      4, 4),
    ROW(DW_filesystem_change_item,     (change_item<dw_filesystem_get_column_type, dw_filesystem_change_item>), 4, 5),
    ROW(DW_filesystem_set_column,      (set_column<dw_filesystem_get_column_type, dw_filesystem_set_item, true>), 5, 5),
    ROW(DW_filesystem_set_file,        wrap<dw_filesystem_set_file>,                         5, 5),
    ROW(DW_filesystem_set_item,        (set_item<dw_filesystem_get_column_type, dw_filesystem_set_item, true>), 5, 6),
    ROW(DW_filesystem_setup,           filesystem_setup,                                     3, 3),
    {nullptr, nullptr},
};
