// The list box's row store (toolkit/generic/rowtexts.h), without a display:
// every operation against a plain vector of strings, and the packing of the
// texts replaced or deleted rows leave behind.
#include "toolkit/generic/rowtexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using dwi::RowTexts;

namespace {

void expect_same(const RowTexts &rows, const std::vector<std::string> &want)
{
    ASSERT_EQ(rows.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(want[i], rows[i]) << "row " << i;
}

size_t live_bytes(const std::vector<std::string> &rows)
{
    size_t n = 0;
    for (const std::string &r : rows) n += r.size() + 1;
    return n;
}

}  // namespace

TEST(RowTexts, EveryOperationAsAVector)
{
    RowTexts rows;
    std::vector<std::string> want;
    struct Step { char op; size_t at; const char *text; };
    const Step steps[] = {
        {'p', 0, "alpha"}, {'p', 0, ""}, {'i', 0, "first"}, {'i', 3, "last"}, {'i', 2, "middle"},
        {'s', 1, "Alpha, longer than it was"}, {'s', 4, ""}, {'e', 0, nullptr}, {'e', 3, nullptr},
        {'p', 0, "\xff\xfe not UTF-8 kept as given"}, {'s', 0, "x"},
    };
    for (const Step &s : steps) {
        switch (s.op) {
        case 'p': rows.push_back(s.text); want.push_back(s.text); break;
        case 'i': rows.insert(s.at, s.text); want.insert(want.begin() + (long)s.at, s.text); break;
        case 's': rows.set(s.at, s.text); want[s.at] = s.text; break;
        case 'e': rows.erase(s.at); want.erase(want.begin() + (long)s.at); break;
        }
        expect_same(rows, want);
    }
    rows.clear();
    want.clear();
    expect_same(rows, want);
    EXPECT_EQ(0u, rows.bytes());
}

TEST(RowTexts, TextsLeftBehindArePackedOnceTheyAreMost)
{
    RowTexts rows;
    std::vector<std::string> want;
    rows.reserve(1000, 1000 * 24);
    for (int i = 0; i < 1000; ++i) {
        want.push_back("row " + std::to_string(i) + " of the list");
        rows.push_back(want.back().c_str());
    }
    EXPECT_EQ(live_bytes(want), rows.bytes());
    // rewriting every row three times leaves most of the string unused at
    // some point: it is packed, so it never holds much more than twice the
    // live texts (plus the 4 KB that are not worth packing)
    size_t most = 0;
    for (int round = 0; round < 3; ++round)
        for (size_t i = 0; i < want.size(); ++i) {
            want[i] = "round " + std::to_string(round) + " row " + std::to_string(i);
            rows.set(i, want[i].c_str());
            most = std::max(most, rows.bytes());
        }
    expect_same(rows, want);
    EXPECT_LE(most, 2 * live_bytes(want) + 4096 + 64);
    EXPECT_LT(rows.bytes(), 4 * live_bytes(want));
    // deleting a third of the rows: the same bound
    for (size_t i = want.size(); i-- > 0;)
        if (i % 3 == 0) {
            rows.erase(i);
            want.erase(want.begin() + (long)i);
        }
    expect_same(rows, want);
    EXPECT_LE(rows.bytes(), 2 * live_bytes(want) + 4096 + 64);
}
