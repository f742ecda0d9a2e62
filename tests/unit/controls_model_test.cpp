// The neutral halves of the value controls, dialogs and services
// (toolkit/generic/controls.h), without a display: range clamping, the
// dates a calendar takes, chooser filters and starting points, text
// mnemonics.
#include "toolkit/generic/controls.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

using namespace dwi;

// The bounds win in a fixed order: with lower 5 and top 2, the value 9 comes out as 5, so lower
// decides when top lies below it. The 4000000000 case needs the comparison made in long; cut to a
// 32-bit int first, it would turn negative and end at -65536.
TEST(RangeModel, ClampsIntoLowerAndTop)
{
    struct Case { long lower, top, v, want; };
    const Case cases[] = {
        {0, 10, 5, 5},     {0, 10, -1, 0},      {0, 10, 11, 10},   {-100, 100, -101, -100},
        {0, 0, 7, 0},      {5, 2, 9, 5},        {0, 180, 181, 180}, {-65536, 65536, 4000000000L, 65536},
    };
    for (const Case &c : cases) {
        Range r{c.lower, c.top, 0, 0};
        EXPECT_EQ(range_clamp(r, c.v), c.want) << c.lower << ".." << c.top << " " << c.v;
    }
    // A null handle yields null rather than a new range.
    EXPECT_EQ(range_attach(nullptr, 0, 1, 0, 0), nullptr);
}

TEST(PercentModel, IndeterminateOrZeroToHundred)
{
    // Negatives all become -1, the indeterminate state, so -2 is not clamped to 0.
    const int cases[][2] = {{-1, -1}, {-2, 0}, {0, 0}, {40, 40}, {100, 100}, {250, 100}};
    for (const auto &c : cases) EXPECT_EQ(percent_shown(c[0]), c[1]) << c[0];
}

TEST(SplitModel, PositionsAndDragsFollowTheShare)
{
    Split s{25.0f, 0, false, -1};
    // 25% of 400 is 100. The call also records 400 in view_max, which split_dragged compares with
    // the size it is given.
    EXPECT_EQ(split_position(&s, 400), 100);
    EXPECT_EQ(s.view_max, 400);
    split_dragged(&s, 100, 400);          /* the view telling the place it was given */
    EXPECT_FLOAT_EQ(s.percent, 25.0f);
    s.percent = 33.3f;
    // 33.3% of 499 is 166.167, cut to 166. Working the share back from 166 would give about 33.27,
    // so a report of the place already handed out must leave percent alone.
    EXPECT_EQ(split_position(&s, 499), 166);
    split_dragged(&s, 166, 499);          /* told later, rounded: the share stays */
    EXPECT_FLOAT_EQ(s.percent, 33.3f);
    split_dragged(&s, 300, 400);          /* another size: ignored */
    EXPECT_FLOAT_EQ(s.percent, 33.3f);
    // Besides giving 133, this sets view_max back to 400, without which the next drag would be
    // ignored as the last one was.
    EXPECT_EQ(split_position(&s, 400), 133);
    split_dragged(&s, 300, 400);
    EXPECT_FLOAT_EQ(s.percent, 75.0f);
    split_dragged(&s, 10, 500);           /* another size: the view places it anew */
    EXPECT_FLOAT_EQ(s.percent, 75.0f);
    // While applying is set, even a matching size changes nothing; otherwise position 0 would wipe
    // the share.
    s.applying = true;
    split_dragged(&s, 0, 400);            /* the view placing it */
    EXPECT_FLOAT_EQ(s.percent, 75.0f);
}

TEST(CalendarDates, OnlyDatesThatExist)
{
    struct Case { unsigned y, m, d; bool ok; };
    // 1900 divides by 100 but not by 400, so it has no 29 February, while 2000 has. Years run from
    // 1 to 9999.
    const Case cases[] = {
        {2024, 2, 29, true}, {2023, 2, 29, false}, {1900, 2, 29, false}, {2000, 2, 29, true},
        {1999, 12, 31, true}, {999, 1, 2, true},   {2023, 13, 99, false}, {2023, 6, 31, false},
        {0, 1, 1, false},    {9999, 12, 31, true}, {10000, 1, 1, false},  {2023, 1, 0, false},
    };
    for (const Case &c : cases) EXPECT_EQ(calendar_date_valid(c.y, c.m, c.d), c.ok) << c.y << "-" << c.m << "-" << c.d;
}

TEST(FileChooser, FiltersModesAndStart)
{
    // "*." has nothing after the dot and counts as no extension.
    const char *const plain[][2] = {{"txt", "*.txt"}, {".txt", "*.txt"}, {"*.txt", "*.txt"}, {"", ""}, {"*.", ""}};
    for (const auto &c : plain) EXPECT_EQ(extension_pattern(c[0]), c[1]) << c[0];
    EXPECT_EQ(extension_pattern(nullptr), "");

    ChooserPlan open = file_chooser_plan(nullptr, "txt", DW_FILE_OPEN);
    EXPECT_EQ(open.mode, 0);
    EXPECT_STREQ(open.accept, "_Open");
    ASSERT_EQ(open.filters.size(), 2u);
    EXPECT_EQ(open.filters[0].pattern, "*.txt");
    EXPECT_EQ(open.filters[1].pattern, "*");
    ChooserPlan folder = file_chooser_plan(nullptr, "txt", DW_DIRECTORY_OPEN);
    EXPECT_EQ(folder.mode, 2);
    EXPECT_TRUE(folder.filters.empty());
    EXPECT_STREQ(file_chooser_plan(nullptr, nullptr, DW_FILE_SAVE).accept, "_Save");

    // mkdtemp writes the final name over the X's, so this must be a writable array, copied into d
    // only afterwards.
    char dir[] = "/tmp/vantel-chooser-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string d = dir, file = d + "/a.txt";
    // The temporary stream closes at the end of the statement, so the file exists before
    // browse_start looks for it.
    std::ofstream(file) << "x";
    struct Start { std::string path; int flags; std::string folder, name, chosen; };
    // A missing name is kept for saving but dropped for opening, where only its existing folder
    // remains.
    const Start starts[] = {
        {d, DW_FILE_OPEN, d, "", ""},
        {file, DW_FILE_OPEN, "", "", file},
        {d + "/new.txt", DW_FILE_SAVE, d, "new.txt", ""},
        {d + "/gone.txt", DW_FILE_OPEN, d, "", ""},
        {"/no/such/dir/x", DW_FILE_OPEN, "", "", ""},
        {"bare.txt", DW_FILE_SAVE, ".", "bare.txt", ""},
    };
    for (const Start &s : starts) {
        BrowseStart b = browse_start(s.path.c_str(), s.flags);
        EXPECT_EQ(b.folder, s.folder) << s.path;
        EXPECT_EQ(b.name, s.name) << s.path;
        EXPECT_EQ(b.file, s.chosen) << s.path;
    }
    // rmdir removes only empty directories, so the file goes first.
    remove(file.c_str());
    rmdir(dir);
}

TEST(TextMnemonics, FirstTildeBeforeALetterOrDigit)
{
    struct Case { const char *text; const char *form; bool marked; };
    const Case cases[] = {
        {"~Name:", "_Name:", true},   {"~/home", "~/home", false}, {"file~", "file~", false},
        {"a_b ~9", "a__b _9", true},  {"~A ~B", "_A ~B", true},    {"", "", false},
    };
    for (const Case &c : cases) {
        // Starting from the opposite value exposes a call that never sets the flag.
        bool marked = !c.marked;
        EXPECT_EQ(text_mnemonic_of(c.text, &marked), c.form) << c.text;
        EXPECT_EQ(marked, c.marked) << c.text;
    }
}
