/*
 * container_rows.cpp - the rows of a container: storing cells, showing
 * them as text, finding rows by title (container_rows.h).
 */
#include "container_rows.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <utility>

using namespace dwi;

namespace {

/* The rows' texts go to the platform: they are kept as valid UTF-8. */
void set_text(std::string &to, const char *text)
{
    std::string spare;
    to = valid_utf8(text, spare);
}

}  // namespace

// Fails only when k is no column. The column's type decides how data is read: as a char * for
// text, else as the number, handle or struct it points to.
bool dwi::store_cell(int type, size_t width, Row &row, size_t k, const void *data)
{
    if (k >= width) return false;
    // Grows only, so cells the row already has keep their contents. The reference below is taken
    // after this step because resizing may move the cells.
    if (row.cells.size() < width) row.cells.resize(width, BLANK_CELL);
    Cell &cell = row.cells[k];
    cell.set = data != nullptr;
    cell.n = 0;
    // An emptied cell must return here, since each case below dereferences data.
    if (!data) {
        cell.text.clear();
        return true;
    }
    switch (type) {
    case DW_CFA_STRING:
        set_text(cell.text, *(char *const *)data);
        break;
    case DW_CFA_ULONG:
        cell.n = *(const uint32_t *)data;
        break;
    case DW_CFA_BITMAPORICON:
        cell.n = *(const HICN *)data;
        break;
    case DW_CFA_DATE: {
        const DWDate *d = (const DWDate *)data;
        // Year above bit 16, month in bits 8 to 15, day in bits 0 to 7: 15 March 2024 becomes 2024
        // * 65536 + 3 * 256 + 15 = 132645647. cell_text unpacks the same layout.
        cell.n = (uint32_t)d->year << 16 | (uint32_t)d->month << 8 | d->day;
        break;
    }
    case DW_CFA_TIME: {
        const DWTime *t = (const DWTime *)data;
        cell.n = (uint32_t)t->hours << 16 | (uint32_t)t->minutes << 8 | t->seconds;
        break;
    }
    }
    return true;
}

void dwi::set_title(Row &row, const char *title) { set_text(row.title, title); }

void dwi::set_file(Row &row, size_t width, const char *filename, HICN icon)
{
    // With no columns there is no cell 0 to write to.
    if (width == 0) return;
    if (row.cells.size() < width) row.cells.resize(width, BLANK_CELL);
    Cell &cell = row.cells[0];
    set_text(cell.text, filename);
    cell.n = icon;
    cell.set = true;
}

long dwi::find_title(const std::vector<Row> &rows, const char *title)
{
    // Comparing a std::string with a null pointer is undefined, so null leaves first.
    if (!title) return -1;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].title == title) return (long)i;
    return -1;
}

const char *dwi::cell_text(int type, const Cell &cell, char *buf, size_t size)
{
    // Comes before the set test because an emptied cell has its text cleared and gives "" anyway.
    // The pointer is into the cell, not buf, and lasts only while that text is unchanged.
    if (type == DW_CFA_STRING) return cell.text.c_str();
    if (!cell.set) return "";
    if (type == DW_CFA_ULONG) {
        snprintf(buf, size, "%u", cell.n);
        return buf;
    }
    if (type == DW_CFA_DATE || type == DW_CFA_TIME) {
        struct tm tm = {};
        const char *format;
        if (type == DW_CFA_DATE) {
            // struct tm counts years from 1900 and months from 0: 2024 and 3 become 124 and 2.
            tm.tm_year = (int)(cell.n >> 16) - 1900;
            tm.tm_mon = (int)((cell.n >> 8) & 0xff) - 1;
            tm.tm_mday = (int)(cell.n & 0xff);
            format = "%x";
        } else {
            tm.tm_hour = (int)(cell.n >> 16);
            tm.tm_min = (int)((cell.n >> 8) & 0xff);
            tm.tm_sec = (int)(cell.n & 0xff);
            format = "%X";
        }
        /* a month out of range shows as its number (or "?" for a name) */
        if (strftime(buf, size, format, &tm) == 0) buf[0] = '\0';
        return buf;
    }
    return "";
}

void dwi::query_begin(RowQuery &q, std::vector<size_t> picked, bool all)
{
    q.picked = std::move(picked);
    q.next = 0;
    q.all = all;
}

void dwi::query_forget(RowQuery &q, size_t first, size_t n)
{
    // Subtracting n cannot wrap here: indexes inside the deleted range are dropped before this is
    // called, so the others are below first or at least first + n.
    auto shifted = [first, n](size_t i) { return i < first ? i : i - n; };
    if (q.all) {
        q.next = q.next <= first ? q.next : std::max(first, q.next - n);
        return;
    }
    size_t kept = 0, next = q.next;
    for (size_t k = 0; k < q.picked.size(); ++k) {
        size_t i = q.picked[k];
        if (i >= first && i < first + n) {
            // Compares with q.next, which stays unchanged during the loop, and counts down in the
            // copy. With picked {2, 4, 7} and next 2, deleting row 4 leaves {2, 6} and next 1, so
            // the walk goes on with old row 7.
            if (k < q.next) --next;
            continue;
        }
        // Compacts in place: kept never passes k, so no entry is overwritten before it is read.
        q.picked[kept++] = shifted(i);
    }
    q.picked.resize(kept);
    q.next = next;
}

const std::string *dwi::query_step(RowQuery &q, const std::vector<Row> &rows)
{
    while (q.all ? q.next < rows.size() : q.next < q.picked.size()) {
        size_t i = q.all ? q.next : q.picked[q.next];
        // Moves on before returning, so the row just given counts as passed when query_forget
        // runs.
        ++q.next;
        if (i < rows.size()) return &rows[i].title;
    }
    return nullptr;
}
