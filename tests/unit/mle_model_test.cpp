// The multi-line edit's model (toolkit/generic/mle.h), without a display:
// positions and ranges clamped into the text (no overflow at the ends of
// int), exports into buffers of every size that never cut a character and
// leave room for the final NUL, the byte size kept across inserts and
// deletes, and freezing.
#include "toolkit/generic/mle.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using namespace dwi;

namespace {

/* 1-, 2-, 3- and 4-byte characters: 4 characters, 10 bytes */
const std::string MIXED = "a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80";

}  // namespace

TEST(MleModel, RangesAreClampedIntoTheText)
{
    struct Case {
        long count, start, length, from, to;
    } cases[] = {
        {10, 2, 3, 2, 5},      {10, 8, 5, 8, 10},         {10, -3, 5, 0, 5},
        {10, -3, -1, 0, 0},    {10, 4, -2, 4, 4},         {10, 12, 3, 10, 10},
        {0, 0, 5, 0, 0},       {10, INT_MAX, INT_MAX, 10, 10}, {10, 0, INT_MAX, 0, 10},
    };
    for (const Case &c : cases) {
        long from = -7, to = -7;
        mle_range(c.count, c.start, c.length, &from, &to);
        EXPECT_EQ(from, c.from) << c.count << " " << c.start << " " << c.length;
        EXPECT_EQ(to, c.to) << c.count << " " << c.start << " " << c.length;
    }
    EXPECT_EQ(mle_clamp(-1, 5), 0);
    EXPECT_EQ(mle_clamp(6, 5), 5);
    EXPECT_EQ(mle_clamp(3, 5), 3);
    EXPECT_EQ(mle_clamp(3, -1), 0);
}

TEST(MleModel, FillNeverCutsACharacterNorPassesTheBuffer)
{
    /* buffer size -> what fits of MIXED: whole characters only */
    const char *expect[] = {"", "", "a", "a", "a\xc3\xa9", "a\xc3\xa9", "a\xc3\xa9",
                            "a\xc3\xa9\xe2\x82\xac", "a\xc3\xa9\xe2\x82\xac", "a\xc3\xa9\xe2\x82\xac",
                            "a\xc3\xa9\xe2\x82\xac", MIXED.c_str(), MIXED.c_str()};
    for (size_t size = 1; size <= 12; ++size) {
        std::vector<char> buf(size + 4, 'X');
        size_t n = mle_fill(buf.data(), size, 0, MIXED);
        ASSERT_LT(n, size);
        buf[n] = '\0';
        EXPECT_STREQ(buf.data(), expect[size]) << "size " << size;
        EXPECT_EQ(buf[size], 'X') << "wrote past the buffer";
    }
    char none = 'X';
    EXPECT_EQ(mle_fill(&none, 0, 0, MIXED), 0u);
    EXPECT_EQ(none, 'X');
}

TEST(MleModel, PiecesFollowEachOtherUntilTheBufferIsFull)
{
    std::vector<char> buf(8, 'X');
    size_t n = mle_fill(buf.data(), 7, 0, "ab");
    n = mle_fill(buf.data(), 7, n, "\xe2\x82\xac");
    EXPECT_EQ(n, 5u);
    n = mle_fill(buf.data(), 7, n, "\xc3\xa9z");   /* 2 bytes left, 1 for the NUL: no room for the é */
    EXPECT_EQ(n, 5u);
    n = mle_fill(buf.data(), 7, n, "q");
    EXPECT_EQ(n, 6u);
    EXPECT_EQ(mle_fill(buf.data(), 7, n, "r"), 6u);   /* full */
    EXPECT_EQ(std::string(buf.data(), n), "ab\xe2\x82\xacq");
    EXPECT_EQ(buf[7], 'X');
}

TEST(MleModel, ByteSizeFollowsInsertsAndDeletes)
{
    MleModel m;
    EXPECT_EQ(m.bytes, 0);
    mle_inserted(&m, 10);
    mle_inserted(&m, 3);
    EXPECT_EQ(m.bytes, 13);
    mle_deleted(&m, false);        /* text left: counted again when asked for */
    EXPECT_EQ(m.bytes, -1);
    mle_inserted(&m, 4);
    EXPECT_EQ(m.bytes, -1);
    mle_deleted(&m, true);         /* empty: known again */
    EXPECT_EQ(m.bytes, 0);
    mle_inserted(&m, 2);
    EXPECT_EQ(m.bytes, 2);
}

TEST(MleModel, OnlyTheLastThawCounts)
{
    MleModel m;
    EXPECT_FALSE(mle_thaw(&m));    /* not frozen: nothing */
    EXPECT_EQ(m.frozen, 0);
    mle_freeze(&m);
    mle_freeze(&m);
    EXPECT_FALSE(mle_thaw(&m));
    EXPECT_EQ(m.frozen, 1);
    /* frozen, something asked for: the view is not asked to scroll (this
       model has no view: a call would not come back) */
    m.follow = MLE_LINE;
    mle_follow(&m);
    EXPECT_TRUE(mle_thaw(&m));
    EXPECT_EQ(m.frozen, 0);
    EXPECT_FALSE(mle_thaw(&m));
    m.follow = MLE_NOTHING;
    mle_follow(&m);
    EXPECT_EQ(m.follow, MLE_NOTHING);
}
