// The packing model of boxes (toolkit/generic/box.cpp), without a display:
// where an item goes among a box's items for each way of packing it, and
// the order a sequence of packs gives on the screen.
#include "toolkit/generic/toolkit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using dwi::PACK_END;
using dwi::PACK_INDEX;
using dwi::PACK_START;
using dwi::PackWhere;
using dwi::Placement;

namespace {

/* "sse": two start items, then an end item, as they appear. */
std::vector<bool> ends_of(const std::string &marks)
{
    std::vector<bool> ends;
    for (char c : marks) ends.push_back(c == 'e');
    return ends;
}

struct Case {
    const char *items;
    PackWhere where;
    int index;
    bool end;
    int at;
};

const Case cases[] = {
    {"", PACK_START, 0, false, 0},
    {"", PACK_END, 0, true, 0},
    {"", PACK_INDEX, 0, false, 0},
    {"", PACK_INDEX, 5, false, 0},          /* past the items: as at the start */
    {"", PACK_INDEX, -1, false, 0},
    {"sse", PACK_START, 0, false, 2},       /* after the start items */
    {"sse", PACK_END, 0, true, 2},          /* before the end items */
    {"sse", PACK_START, 7, false, 2},       /* the index is only for packing at an index */
    {"sse", PACK_INDEX, 0, false, 0},
    {"sse", PACK_INDEX, 1, false, 1},
    {"sse", PACK_INDEX, 2, false, 2},       /* right after the start items: a start item */
    {"sse", PACK_INDEX, 3, false, 2},
    {"sse", PACK_INDEX, -3, false, 2},
    {"see", PACK_INDEX, 2, true, 2},        /* among the end items: an end item */
    {"ee", PACK_START, 0, false, 0},
    {"ee", PACK_END, 0, true, 0},
    {"ee", PACK_INDEX, 0, false, 0},
    {"ee", PACK_INDEX, 1, true, 1},
    {"ss", PACK_INDEX, 2, false, 2},
    {"sss", PACK_INDEX, 2147483647, false, 3},
    {"sss", PACK_INDEX, -2147483647 - 1, false, 3},
};

}  // namespace

TEST(BoxModel, WhereAnItemGoes)
{
    for (const Case &c : cases) {
        Placement p = dwi::place_item(ends_of(c.items), c.where, c.index);
        EXPECT_EQ(c.end, p.end) << "items \"" << c.items << "\", way " << c.where << ", index " << c.index;
        EXPECT_EQ(c.at, p.index) << "items \"" << c.items << "\", way " << c.where << ", index " << c.index;
    }
}

TEST(BoxModel, PacksGiveTheScreenOrder)
{
    struct Pack {
        char name;
        PackWhere where;
        int index;
    };
    const Pack packs[] = {
        {'A', PACK_START, 0}, {'B', PACK_START, 0}, {'C', PACK_END, 0}, {'D', PACK_END, 0},
        {'E', PACK_INDEX, 1}, {'F', PACK_INDEX, 3}, {'G', PACK_INDEX, 5}, {'H', PACK_INDEX, 99},
    };
    std::string screen;
    std::vector<bool> ends;
    for (const Pack &k : packs) {
        Placement p = dwi::place_item(ends, k.where, k.index);
        ASSERT_LE(p.index, (int)ends.size());
        screen.insert((size_t)p.index, 1, k.name);
        ends.insert(ends.begin() + p.index, p.end);
    }
    /* start items from the left in packing order, end items from the right */
    EXPECT_EQ("AEBFHDGC", screen);
    EXPECT_EQ(ends_of("ssssseee"), ends);
}
