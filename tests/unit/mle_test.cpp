/*
 * mle_test - the toolkit's multi-line edits driven directly: character
 * positions over multi-byte UTF-8 text, exports into buffers of every size
 * (never cut inside a character, always terminated), sizes, deletes,
 * searches, positions out of range, bad text, bad handles, freezing and a
 * huge text.  Any GTK warning or critical message fails the test (it aborts).
 */
#include "toolkit/gtk3/internal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace dwi;

namespace {

/* 1-, 2-, 3- and 4-byte characters: 4 characters, 10 bytes */
const char MIXED[] = "a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80";

// Each test gets a new edit from SetUp, so positions start from an empty text. Steps without an
// expectation of their own still count: a GTK warning they cause ends the run.
class Mle : public ::testing::Test {
protected:
    HWND mle = 0;
    void SetUp() override
    {
        g_log_set_always_fatal((GLogLevelFlags)(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING));
        ASSERT_EQ(dw_init(0, 0, nullptr), DW_ERROR_NONE);
        mle = dw_mle_new(1);
        ASSERT_NE(mle, 0u);
    }
    // Size 0 asks for a buffer that just holds the whole text: the byte count from dw_mle_get_size
    // plus one for the terminator. The 8 extra bytes filled with X lie behind the size told to the
    // export, so a write beyond it shows at buf[size]. The string returned ends at the first zero
    // byte, so it relies on the export terminating the buffer.
    std::string text(int start = 0, int length = 1 << 30, size_t size = 0)
    {
        unsigned long bytes = 0, lines = 0;
        dw_mle_get_size(mle, &bytes, &lines);
        if (!size) size = bytes + 1;
        std::vector<char> buf(size + 8, 'X');
        dw_mle_export(mle, buf.data(), size, start, length);
        EXPECT_EQ(buf[size], 'X') << "wrote past the buffer";
        return std::string(buf.data());
    }
    std::string size()
    {
        // Starting at 9 tells a count that was set to 0 from one that was never written.
        unsigned long bytes = 9, lines = 9;
        dw_mle_get_size(mle, &bytes, &lines);
        return std::to_string(bytes) + " " + std::to_string(lines);
    }
};

TEST_F(Mle, ImportReturnsThePositionAfterTheTextInCharacters)
{
    EXPECT_EQ(dw_mle_import(mle, MIXED, 0), 4);
    EXPECT_EQ(dw_mle_import(mle, "xy", 4), 6);          /* again at the result: appends */
    EXPECT_EQ(dw_mle_import(mle, "-", 2), 3);           /* between the 2- and 3-byte characters */
    EXPECT_EQ(text(), "a\xc3\xa9-\xe2\x82\xac\xf0\x9f\x98\x80xy");
    // Nothing to insert gives back the position passed in, not 0 and not the end of the text.
    EXPECT_EQ(dw_mle_import(mle, "", 1), 1);
    EXPECT_EQ(dw_mle_import(mle, nullptr, 1), 1);
}

TEST_F(Mle, ExportRangesCountCharacters)
{
    dw_mle_import(mle, MIXED, 0);
    EXPECT_EQ(text(1, 2), "\xc3\xa9\xe2\x82\xac");
    EXPECT_EQ(text(3, 1), "\xf0\x9f\x98\x80");
    EXPECT_EQ(text(2), "\xe2\x82\xac\xf0\x9f\x98\x80");   /* length beyond the end: to the end */
    // The length is applied after the start is raised to 0, so two characters come out; counting
    // from -3 would end at -1 and give nothing.
    EXPECT_EQ(text(-3, 2), "a\xc3\xa9");                  /* start below 0: from 0 */
    EXPECT_EQ(text(4), "");
    EXPECT_EQ(text(99), "");
    EXPECT_EQ(text(0, 0), "");
    EXPECT_EQ(text(0, -5), "");
    // Start plus length would be 4294966000, more than a 32-bit int holds.
    EXPECT_EQ(text(2147483000, 2147483000), "");          /* no overflow */
}

// The index into expect is the buffer size, and one byte of it goes to the terminator. Size 6
// leaves 5 bytes: the first two characters take 3 and the next needs 3 more, so it is left out;
// size 7 has room for it. The 4-byte character needs size 11.
TEST_F(Mle, ExportNeverCutsACharacterAndAlwaysTerminates)
{
    dw_mle_import(mle, MIXED, 0);
    /* buffer size -> what fits: whole characters only */
    const char *expect[] = {"", "", "a", "a", "a\xc3\xa9", "a\xc3\xa9", "a\xc3\xa9",
                            "a\xc3\xa9\xe2\x82\xac", "a\xc3\xa9\xe2\x82\xac", "a\xc3\xa9\xe2\x82\xac",
                            "a\xc3\xa9\xe2\x82\xac", MIXED, MIXED};
    // Starts at 1 because text() takes size 0 as a request for the full size.
    for (size_t size = 1; size <= 12; ++size) EXPECT_EQ(text(0, 100, size), expect[size]) << "size " << size;
    dw_mle_export(mle, nullptr, 10, 0, 4);   /* no buffer: nothing happens */
    char one = 'X';
    dw_mle_export(mle, &one, 0, 0, 4);       /* no room at all: untouched */
    EXPECT_EQ(one, 'X');
}

TEST_F(Mle, SizeIsBytesAndLines)
{
    EXPECT_EQ(size(), "0 0");
    dw_mle_import(mle, MIXED, 0);
    EXPECT_EQ(size(), "10 1");
    // Adds 4 bytes, 10 + 4 = 14. The two newlines make three lines, since the empty one after the
    // last newline counts; yet a text with nothing in it has 0 lines.
    dw_mle_import(mle, "\n\xc3\xa9\n", 4);
    EXPECT_EQ(size(), "14 3");
    dw_mle_clear(mle);
    EXPECT_EQ(size(), "0 0");
    dw_mle_get_size(mle, nullptr, nullptr);
}

TEST_F(Mle, DeleteCountsCharactersAndStaysInTheText)
{
    dw_mle_import(mle, MIXED, 0);
    dw_mle_delete(mle, 1, 2);
    EXPECT_EQ(text(), "a\xf0\x9f\x98\x80");
    // These three leave the text alone: a start behind its 2 characters, a negative length, and a
    // length of 0.
    dw_mle_delete(mle, 5, 3);
    dw_mle_delete(mle, 0, -1);
    dw_mle_delete(mle, -4, 0);
    EXPECT_EQ(text(), "a\xf0\x9f\x98\x80");
    dw_mle_delete(mle, 1, 1000);
    EXPECT_EQ(text(), "a");
    dw_mle_delete(mle, -10, 1000);
    EXPECT_EQ(size(), "0 0");
}

// The last argument is 1 to respect case, 0 to ignore it. The four words start at characters 0, 7,
// 13 and 20, so a match on the last one, 5 characters long, returns 25. 0 means not found, which
// no real match can return, as a match ends at 1 or later.
TEST_F(Mle, SearchGivesThePositionAfterTheMatch)
{
    // The literal is split before the e because a hex escape would otherwise take it in as a
    // further digit.
    dw_mle_import(mle, "Straße \xc3\x84pfel stra\xc3\x9f" "e \xc3\xa4pfel", 0);
    EXPECT_EQ(dw_mle_search(mle, "\xc3\xa4pfel", 0, 1), 25);   /* case sensitive: the second one */
    EXPECT_EQ(dw_mle_search(mle, "\xc3\xa4pfel", 0, 0), 12);   /* ignoring case: the first */
    EXPECT_EQ(dw_mle_search(mle, "stra\xc3\x9f" "e", 1, 0), 19);
    EXPECT_EQ(dw_mle_search(mle, "Stra", 1, 1), 0);            /* not there after position 1 */
    EXPECT_EQ(dw_mle_search(mle, "", 0, 0), 0);
    EXPECT_EQ(dw_mle_search(mle, nullptr, 0, 0), 0);
    EXPECT_EQ(dw_mle_search(mle, "\xff", 0, 0), 0);
    EXPECT_EQ(dw_mle_search(mle, "pfel", -7, 1), 12);
    EXPECT_EQ(dw_mle_search(mle, "pfel", 9999, 1), 0);
}

TEST_F(Mle, BadUtf8ArrivesAsReplacementCharacters)
{
    // Each of the two bad bytes, one of them a lead byte cut off by the end of the text, becomes
    // one character of three bytes, so 4 bytes in are still 4 characters.
    EXPECT_EQ(dw_mle_import(mle, "a\xff" "b\xc3", 0), 4);
    EXPECT_EQ(text(), "a\xef\xbf\xbd" "b\xef\xbf\xbd");
}

TEST_F(Mle, CursorVisibleModesAndFreezeTakeAnyValue)
{
    for (int i = 0; i < 50; ++i) dw_mle_import(mle, "line\n", -1);
    for (int v : {-100, -1, 0, 3, 49, 50, 1000}) {
        dw_mle_set_cursor(mle, v);
        dw_mle_set_visible(mle, v);
    }
    dw_mle_set_editable(mle, 0);
    dw_mle_set_word_wrap(mle, 1);
    dw_mle_freeze(mle);
    dw_mle_freeze(mle);
    // Goes in although the edit is frozen and not editable: the editable setting does not hold
    // back the program's own imports.
    dw_mle_import(mle, "frozen\n", 0);
    dw_mle_set_visible(mle, 10);
    dw_mle_thaw(mle);
    dw_mle_thaw(mle);
    dw_mle_thaw(mle);                       /* one too many: no effect */
    dw_mle_set_editable(mle, 1);
    EXPECT_EQ(text(0, 7), "frozen\n");
    // Lets work put off by the calls above run while GTK warnings are still fatal.
    for (int i = 0; i < 10; ++i) dw_main_iteration();
}

TEST_F(Mle, BadHandlesDoNothing)
{
    HWND tree = dw_tree_new(2);
    // Besides 0 and numbers that were not handed out here, the list has a live handle of the wrong
    // kind, the tree. Outputs must still be set: an empty string and zero counts.
    for (HWND h : {(HWND)0, (HWND)1, (HWND)12345678, tree}) {
        EXPECT_EQ(dw_mle_import(h, "x", 0), 0);
        char buf[4] = "abc";
        dw_mle_export(h, buf, sizeof buf, 0, 3);
        EXPECT_STREQ(buf, "");
        unsigned long bytes = 9, lines = 9;
        dw_mle_get_size(h, &bytes, &lines);
        EXPECT_EQ(bytes, 0u);
        EXPECT_EQ(lines, 0u);
        EXPECT_EQ(dw_mle_search(h, "x", 0, 0), 0);
        dw_mle_delete(h, 0, 1);
        dw_mle_clear(h);
        dw_mle_set_cursor(h, 1);
        dw_mle_set_visible(h, 1);
        dw_mle_set_editable(h, 1);
        dw_mle_set_word_wrap(h, 1);
        dw_mle_freeze(h);
        dw_mle_thaw(h);
    }
}

TEST_F(Mle, HugeTextGoesInAndOutUnchanged)
{
    // One line is 28 characters but 33 bytes, so mixing up the two units shows in the counts and
    // positions below.
    std::string line = "0123456789 abcdefghij \xc3\xa4\xc3\xb6\xc3\xbc \xe2\x82\xac\n";
    std::string big;
    while (big.size() < 10u * 1024 * 1024) big += line;
    size_t chars = g_utf8_strlen(big.c_str(), -1);
    dw_mle_freeze(mle);
    EXPECT_EQ(dw_mle_import(mle, big.c_str(), 0), (int)chars);
    dw_mle_thaw(mle);
    unsigned long bytes = 0, lines = 0;
    dw_mle_get_size(mle, &bytes, &lines);
    EXPECT_EQ(bytes, big.size());
    EXPECT_EQ(lines, big.size() / line.size() + 1);
    // Compared inside EXPECT_TRUE so that a failure does not print two texts of 10 MB.
    EXPECT_TRUE(text() == big);
    int line_chars = (int)g_utf8_strlen(line.c_str(), -1);
    /* from the start of the line before last: the match ends at the last line's start */
    EXPECT_EQ(dw_mle_search(mle, "\xe2\x82\xac\n0", (int)chars - 2 * line_chars, 1), (int)chars - line_chars + 1);
    // The last line has the first two characters of the pattern, but no line follows to supply the
    // 0.
    EXPECT_EQ(dw_mle_search(mle, "\xe2\x82\xac\n0", (int)chars - line_chars, 1), 0);
}

}  // namespace

/* The line a program asks for is in view in the next picture GTK draws,
   also straight after a large import (GTK has not measured the new lines
   yet), with word wrap, and inside freeze and thaw; a view not shown yet
   shows it once it is. */
class MleScroll : public Mle {
protected:
    HWND win = 0;
    void SetUp() override
    {
        // Has to come first: it creates the edit that is packed into the window below.
        Mle::SetUp();
        win = dw_window_new(DW_DESKTOP_HANDLE, "scroll", DW_FCF_SIZEBORDER);
        dw_box_pack_start(win, mle, 300, 200, 1, 1, 0);
        dw_window_set_size(win, 300, 200);
        dw_window_show(win);
        for (int i = 0; i < 100 && !gtk_widget_get_mapped(inner_of(get(mle))); ++i) dw_main_iteration();
    }
    void TearDown() override { dw_window_destroy(win); }
    void import_lines(int n)
    {
        std::string all;
        for (int i = 0; i < n; ++i) all += "line " + std::to_string(i) + "\n";
        dw_mle_import(mle, all.c_str(), -1);
    }
    /* the loop runs until GTK has drawn the view once more: true when the
       line is in view in that picture */
    static gboolean drawn(GtkWidget *, cairo_t *, gpointer p)
    {
        *static_cast<bool *>(p) = true;
        // FALSE lets the signal go on to the view's own drawing; TRUE would stop it there.
        return FALSE;
    }
    // Looks right after the first draw and gives no time for a later scroll to put things right.
    // No draw within 300 rounds counts as failure. The handler is disconnected because it points
    // at the local done.
    bool shows_when_drawn(int line)
    {
        GtkWidget *view = inner_of(get(mle));
        bool done = false;
        gulong id = g_signal_connect(view, "draw", G_CALLBACK(drawn), &done);
        for (int i = 0; i < 300 && !done; ++i) dw_main_iteration();
        g_signal_handler_disconnect(view, id);
        return done && line_in_view(line);
    }
    // Both ranges are in buffer coordinates, so they compare directly. The line must be in view as
    // a whole; when wrapped, its height covers all its rows.
    bool line_in_view(int line)
    {
        GtkTextView *view = GTK_TEXT_VIEW(inner_of(get(mle)));
        GdkRectangle r;
        gtk_text_view_get_visible_rect(view, &r);
        GtkTextIter it;
        gtk_text_buffer_get_iter_at_line(gtk_text_view_get_buffer(view), &it, line);
        int y, height;
        gtk_text_view_get_line_yrange(view, &it, &y, &height);
        return y >= r.y && y + height <= r.y + r.height;
    }
};

TEST_F(MleScroll, SetVisibleInsideFreezeAfterImport)
{
    dw_mle_freeze(mle);
    import_lines(3000);
    dw_mle_set_visible(mle, 2000);
    dw_mle_thaw(mle);
    EXPECT_TRUE(shows_when_drawn(2000));
}

// Does not use the MleScroll fixture, whose SetUp shows the window before the test body runs. Here
// the text and the scroll request must come before dw_window_show.
TEST(MleScrollEarly, SetVisibleBeforeTheWindowIsShown)
{
    ASSERT_EQ(dw_init(0, 0, nullptr), DW_ERROR_NONE);
    HWND win = dw_window_new(DW_DESKTOP_HANDLE, "early", DW_FCF_SIZEBORDER);
    HWND mle = dw_mle_new(1);
    dw_box_pack_start(win, mle, 300, 200, 1, 1, 0);
    dw_window_set_size(win, 300, 200);
    std::string all;
    for (int i = 0; i < 3000; ++i) all += "line " + std::to_string(i) + "\n";
    dw_mle_import(mle, all.c_str(), -1);
    dw_mle_set_visible(mle, 2500);
    dw_window_show(win);
    GtkTextView *view = GTK_TEXT_VIEW(inner_of(get(mle)));
    bool ok = false;
    for (int i = 0; i < 300 && !ok; ++i) {
        dw_main_iteration();
        GdkRectangle r;
        gtk_text_view_get_visible_rect(view, &r);
        GtkTextIter it;
        gtk_text_buffer_get_iter_at_line(gtk_text_view_get_buffer(view), &it, 2500);
        int y, h;
        gtk_text_view_get_line_yrange(view, &it, &y, &h);
        // Polls until the view is mapped and the line is in it, rather than judging the first
        // draw.
        ok = gtk_widget_get_mapped(GTK_WIDGET(view)) && y >= r.y && y + h <= r.y + r.height;
    }
    EXPECT_TRUE(ok);
}

TEST_F(MleScroll, SetCursorRightAfterImportWithWordWrap)
{
    dw_mle_set_word_wrap(mle, 1);
    std::string all;
    for (int i = 0; i < 3000; ++i) all += "line " + std::to_string(i) + " with a few more words that wrap around the edge of the view\n";
    dw_mle_import(mle, all.c_str(), -1);
    dw_mle_set_cursor(mle, 2500 * 75);
    GtkTextIter it;
    GtkTextBuffer *b = gtk_text_view_get_buffer(GTK_TEXT_VIEW(inner_of(get(mle))));
    gtk_text_buffer_get_iter_at_mark(b, &it, gtk_text_buffer_get_insert(b));
    EXPECT_TRUE(shows_when_drawn(gtk_text_iter_get_line(&it)));
}

TEST_F(MleScroll, InViewAtTheFirstDrawAfterImport)
{
    import_lines(3000);
    dw_mle_set_visible(mle, 2500);
    EXPECT_TRUE(shows_when_drawn(2500));
    import_lines(3000);
    dw_mle_set_cursor(mle, 5500 * 10);
    GtkTextIter it;
    GtkTextBuffer *b = gtk_text_view_get_buffer(GTK_TEXT_VIEW(inner_of(get(mle))));
    gtk_text_buffer_get_iter_at_mark(b, &it, gtk_text_buffer_get_insert(b));
    EXPECT_TRUE(shows_when_drawn(gtk_text_iter_get_line(&it)));
}
