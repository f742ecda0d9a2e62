// The container's rows (toolkit/generic/container_rows.h), without a
// display: cells stored per column type, shown as text, rows found by title.
#include "toolkit/generic/container_rows.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>

using namespace dwi;

namespace {

Row row_of(size_t cells)
{
    Row r;
    r.cells.resize(cells);
    return r;
}

}  // namespace

TEST(ContainerRowModel, CellsAsTheirColumnTypeKeepsThem)
{
    setlocale(LC_ALL, "C");
    const char *text = "caf\xc3\xa9 \xff";   // the invalid byte becomes U+FFFD
    uint32_t number = 4000000000u;
    HICN icon = 0x123;
    DWDate date = {};
    date.day = 9;
    date.month = 3;
    date.year = 2024;
    DWTime time = {};
    time.seconds = 5;
    time.minutes = 4;
    time.hours = 23;
    struct Case { int type; const void *data; const char *shown; uint32_t n; };
    const Case cases[] = {
        {DW_CFA_STRING, &text, "caf\xc3\xa9 \xef\xbf\xbd", 0},
        {DW_CFA_ULONG, &number, "4000000000", 4000000000u},
        {DW_CFA_BITMAPORICON, &icon, "", 0x123},
        {DW_CFA_DATE, &date, "03/09/24", 2024u << 16 | 3u << 8 | 9u},
        {DW_CFA_TIME, &time, "23:04:05", 23u << 16 | 4u << 8 | 5u},
    };
    for (const Case &c : cases) {
        Row r;   // no cells until it is filled
        ASSERT_TRUE(store_cell(c.type, 2, r, 1, c.data)) << c.type;
        ASSERT_EQ(2u, r.cells.size());
        EXPECT_TRUE(r.cells[1].set);
        EXPECT_FALSE(r.cells[0].set);
        if (c.type != DW_CFA_STRING) {
            EXPECT_EQ(c.n, r.cells[1].n) << c.type;
        }
        char buf[64];
        EXPECT_STREQ(c.shown, cell_text(c.type, r.cells[1], buf, sizeof buf)) << c.type;
        // null empties the cell; no cell 2
        ASSERT_TRUE(store_cell(c.type, 2, r, 1, nullptr));
        EXPECT_FALSE(r.cells[1].set);
        EXPECT_STREQ("", cell_text(c.type, r.cells[1], buf, sizeof buf));
        EXPECT_FALSE(store_cell(c.type, 2, r, 2, c.data));
        EXPECT_FALSE(cell_at(Row(), 1).set);
    }
    // a month out of range shows as its number, not garbage
    DWDate odd = {};
    odd.day = 1;
    odd.month = 13;
    odd.year = 2024;
    Row r = row_of(1);
    ASSERT_TRUE(store_cell(DW_CFA_DATE, 1, r, 0, &odd));
    char buf[64];
    EXPECT_STREQ("13/01/24", cell_text(DW_CFA_DATE, r.cells[0], buf, sizeof buf));
}

TEST(ContainerRowModel, RowsAreFoundByTheirTitles)
{
    std::vector<Row> rows(4, row_of(1));
    const char *titles[] = {"a", "b", "a", "\xff"};
    for (size_t i = 0; i < rows.size(); ++i) set_title(rows[i], titles[i]);
    set_file(rows[1], 1, "file.txt", 0x200);
    EXPECT_EQ("file.txt", rows[1].cells[0].text);
    EXPECT_EQ(0x200u, rows[1].cells[0].n);
    struct Case { const char *title; long at; };
    const Case cases[] = {{"a", 0}, {"b", 1}, {"\xef\xbf\xbd", 3}, {"c", -1}, {"", -1}, {nullptr, -1}};
    for (const Case &c : cases) EXPECT_EQ(c.at, find_title(rows, c.title)) << (c.title ? c.title : "null");
}

TEST(ContainerRowModel, QueriesGoOverTheRowsOrThosePickedSkippingDeletedOnes)
{
    std::vector<Row> rows(5, row_of(1));
    for (size_t i = 0; i < rows.size(); ++i) set_title(rows[i], std::string(1, (char)('a' + i)).c_str());
    auto run = [&](RowQuery &q) {
        std::string got;
        while (const std::string *t = query_step(q, rows)) got += *t;
        return got;
    };
    struct Case { std::vector<size_t> picked; bool all; const char *titles; };
    const Case cases[] = {
        {{}, true, "abcde"},
        {{1, 3}, false, "bd"},
        {{}, false, ""},
        {{4, 9, 0}, false, "ea"},     // a row index past the end is passed over
    };
    for (const Case &c : cases) {
        RowQuery q;
        query_begin(q, c.picked, c.all);
        EXPECT_EQ(c.titles, run(q));
        EXPECT_EQ(nullptr, query_step(q, rows));   // stays at its end
    }
    // rows past the end when the query goes on are passed over
    RowQuery q;
    query_begin(q, {0, 2, 4}, false);
    EXPECT_EQ("a", *query_step(q, rows));
    rows.resize(3);
    EXPECT_EQ("c", run(q));
}

TEST(ContainerRowModel, AQueryKeepsItsPlaceWhenRowsGo)
{
    // (rows a..f; what is deleted after the first step; what the rest gives)
    struct Case { std::vector<size_t> picked; bool all; size_t first, n; const char *rest; };
    const Case cases[] = {
        {{}, true, 0, 1, "bcdef"},          // the row just given goes: on with the next
        {{}, true, 3, 2, "bcf"},            // rows ahead go
        {{0, 2, 4}, false, 0, 1, "ce"},     // the picked row just given goes
        {{0, 2, 4}, false, 2, 1, "e"},      // a picked row ahead goes
        {{0, 2, 4}, false, 1, 1, "ce"},     // a row not picked goes: the picks move down
    };
    for (const Case &c : cases) {
        std::vector<Row> rows(6, row_of(1));
        for (size_t i = 0; i < rows.size(); ++i) set_title(rows[i], std::string(1, (char)('a' + i)).c_str());
        RowQuery q;
        query_begin(q, c.picked, c.all);
        ASSERT_EQ("a", *query_step(q, rows));
        rows.erase(rows.begin() + (long)c.first, rows.begin() + (long)(c.first + c.n));
        query_forget(q, c.first, c.n);
        std::string got;
        while (const std::string *t = query_step(q, rows)) got += *t;
        EXPECT_EQ(c.rest, got) << c.first << "+" << c.n;
    }
}

TEST(ContainerRowModel, ColumnsAlignByTheirFlagsAndStartWideEnoughForATypicalValue)
{
    struct Case { int type; uint32_t flags; bool file; float xalign; bool icon, text; };
    const Case cases[] = {
        {DW_CFA_STRING, 0, false, 0.0f, false, true},
        {DW_CFA_ULONG, 0, false, 1.0f, false, true},            // numbers are right-aligned
        {DW_CFA_ULONG, DW_CFA_LEFT, false, 0.0f, false, true},
        {DW_CFA_DATE, DW_CFA_CENTER, false, 0.5f, false, true},
        {DW_CFA_TIME, DW_CFA_RIGHT, false, 1.0f, false, true},
        {DW_CFA_BITMAPORICON, DW_CFA_CENTER | DW_CFA_RIGHT, false, 0.5f, true, false},
        {DW_CFA_STRING, 0, true, 0.0f, true, true},             // the file column: icon and name
    };
    for (const Case &c : cases) {
        ColumnType col{c.type, c.file, c.flags, "T"};
        EXPECT_EQ(c.xalign, column_xalign(col)) << c.type << " " << c.flags;
        EXPECT_EQ(c.icon, column_has_icon(col)) << c.type;
        EXPECT_EQ(c.text, column_has_text(col)) << c.type;
    }
    setlocale(LC_ALL, "C");
    // seven pixels a character: the title or a typical value, and room
    auto width = [](ContainerModel *, const char *t) { return 7 * (int)strlen(t); };
    struct Wide { ColumnType col; int width; };
    const Wide wides[] = {
        {{DW_CFA_STRING, false, 0, "Name"}, 100 + 16},
        {{DW_CFA_STRING, true, 0, "Name"}, 150 + 16},
        {{DW_CFA_STRING, false, 0, std::string(40, 'x')}, 280 + 16},
        {{DW_CFA_ULONG, false, 0, "N"}, 7 * 10 + 16},           // 4294967295
        {{DW_CFA_DATE, false, 0, "D"}, 7 * 8 + 16},             // 12/28/00
        {{DW_CFA_TIME, false, 0, "T"}, 7 * 8 + 16},             // 23:59:59
        {{DW_CFA_BITMAPORICON, false, 0, ""}, CELL_ICON_SIZE + 16},
    };
    for (const Wide &w : wides) EXPECT_EQ(w.width, first_column_width(w.col, width, nullptr)) << w.col.title;
}

TEST(ContainerRowModel, StripesAreColoursOfTheirOwnForOddAndEvenRows)
{
    // (DW_CLR_WHITE 15, DW_CLR_PALEGRAY 7, DW_CLR_BLACK 0)
    struct Case { unsigned long colour; bool set; unsigned char r, g, b; };
    const Case cases[] = {
        {15, true, 0xff, 0xff, 0xff},
        {7, true, 0xc0, 0xc0, 0xc0},
        {0, true, 0, 0, 0},
        {DW_RGB_(1, 2, 3), true, 1, 2, 3},
        {DW_CLR_DEFAULT, false, 0, 0, 0},
        {DW_CLR_TRANSPARENT, false, 0, 0, 0},
        {12345, false, 0, 0, 0},
    };
    for (const Case &c : cases) {
        RowColour got = row_colour(c.colour);
        EXPECT_EQ(c.set, got.set) << c.colour;
        EXPECT_EQ(c.r, got.red) << c.colour;
        EXPECT_EQ(c.g, got.green) << c.colour;
        EXPECT_EQ(c.b, got.blue) << c.colour;
    }
    ContainerModel m{};
    m.stripe[0] = row_colour(15);
    m.stripe[1] = row_colour(DW_CLR_DEFAULT);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(i % 2 == 0, row_stripe(&m, i).set) << i;   // the first row is odd
}
