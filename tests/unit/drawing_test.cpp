/*
 * drawing_test - render areas and pixmaps driven through the toolkit
 * directly, for what REXX cannot reach: null and negative arguments, every
 * drawing call on handles that are unknown, destroyed or of the wrong kind,
 * an expose procedure that draws (no endless redraws) or destroys its own
 * window, and the memory of pixmaps coming back when they are destroyed.
 * Any GTK warning or critical message fails the test (it aborts).
 */
#include "tests/unit/loop.h"
#include "toolkit/gtk3/internal.h"

#include <gtest/gtest.h>
#include <malloc.h>


using namespace dwi;

namespace {

/* Every call that takes a target (render area, pixmap); each must leave
   its failure value and no trace. */
void draw_everything(HWND area, HPIXMAP pixmap)
{
    int xs[] = {1, 5, 9}, ys[] = {1, 9, 1};
    dw_draw_point(area, pixmap, 1, 1);
    dw_draw_line(area, pixmap, 0, 0, 9, 9);
    dw_draw_rect(area, pixmap, DW_DRAW_FILL, 0, 0, 5, 5);
    dw_draw_rect(area, pixmap, 0, 0, 0, 5, 5);
    dw_draw_polygon(area, pixmap, DW_DRAW_FILL, 3, xs, ys);
    dw_draw_text(area, pixmap, 1, 1, "x");
    dw_pixmap_bitblt(area, pixmap, 0, 0, 5, 5, area, pixmap, 0, 0);
}

class Drawing : public ::testing::Test {
protected:
    HWND window = 0, area = 0;
    void SetUp() override
    {
        g_log_set_always_fatal((GLogLevelFlags)(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING));
        ASSERT_EQ(dw_init(0, 0, nullptr), DW_ERROR_NONE);
        window = dw_window_new(DW_DESKTOP_HANDLE, "drawing", 0);
        area = dw_render_new(1);
        ASSERT_NE(area, 0u);
        dw_box_pack_start(window, area, 100, 80, 1, 1, 0);
    }
};

TEST(DrawingBeforeInit, FailsSafely)
{
    EXPECT_EQ(dw_render_new(1), 0u);
    EXPECT_EQ(dw_pixmap_new(0, 10, 10, 0), 0u);
    EXPECT_EQ(dw_pixmap_new_from_data(0, "x", 1), 0u);
    draw_everything(0x100, 0x101);
    int w = 7, h = 7;
    dw_font_text_extents_get(0x100, 0, "x", &w, &h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(dw_color_depth_get(), 0ul);
    EXPECT_EQ(dw_color_choose(5), 5ul);
    EXPECT_EQ(dw_font_choose("12.Sans"), nullptr);
    dw_font_set_default("12.Sans");
}

TEST_F(Drawing, BadTargetsDrawNothingAnywhere)
{
    HPIXMAP gone = dw_pixmap_new(area, 10, 10, 0);
    ASSERT_NE(gone, 0u);
    dw_pixmap_destroy(gone);
    HWND dead = dw_render_new(2);
    dw_window_destroy(dead);
    HWND button = dw_button_new("b", 1);
    HPIXMAP keep = dw_pixmap_new(area, 10, 10, 0);
    struct Case {
        const char *what;
        HWND area;
        HPIXMAP pixmap;
    } cases[] = {
        {"nothing", 0, 0},           {"destroyed pixmap", area, gone}, {"destroyed area", dead, 0},
        {"button as area", button, 0}, {"area as pixmap", 0, area},    {"pixmap as area", keep, 0},
        {"invented", 0x7fffffff, 0}, {"invented pixmap", 0, 0xffffffff},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        draw_everything(c.area, c.pixmap);
        int w = 7, h = 7;
        dw_font_text_extents_get(c.area, c.pixmap, "text", &w, &h);
        EXPECT_EQ(w, 0);
        EXPECT_EQ(h, 0);
        EXPECT_EQ(dw_pixmap_width(c.pixmap), 0ul);
        EXPECT_EQ(dw_pixmap_height(c.pixmap), 0ul);
        dw_pixmap_set_transparent_color(c.pixmap, DW_CLR_DEFAULT);
        dw_pixmap_destroy(c.pixmap);
    }
    /* a pixmap is no window, a window no pixmap */
    EXPECT_EQ(dw_window_show(keep), DW_ERROR_GENERAL);
    dw_pixmap_destroy(button);
    EXPECT_NE(get(button, K_BUTTON), nullptr);
    EXPECT_NE(get(area, K_RENDER), nullptr);
    EXPECT_EQ(dw_pixmap_width(keep), 10ul);
    /* handles are never reused */
    HPIXMAP next = dw_pixmap_new(area, 10, 10, 0);
    EXPECT_GT(next, keep);
    EXPECT_NE(next, gone);
}

TEST_F(Drawing, NullAndOutOfRangeArguments)
{
    HPIXMAP p = dw_pixmap_new(0, 20, 20, 0);
    ASSERT_NE(p, 0u);
    int xs[] = {1, 2};
    dw_draw_polygon(0, p, 1, 2, nullptr, xs);
    dw_draw_polygon(0, p, 1, 2, xs, nullptr);
    dw_draw_polygon(0, p, 1, -3, xs, xs);
    dw_draw_polygon(0, p, 0, 1, xs, xs);
    dw_draw_text(0, p, 0, 0, nullptr);
    dw_draw_rect(0, p, 1, 0, 0, -5, 5);
    dw_draw_rect(0, p, 0, 0, 0, 1, 1);
    dw_draw_line(0, p, -100000, -100000, 100000, 100000);
    dw_pixmap_bitblt(0, p, 0, 0, -1, 5, 0, p, 0, 0);
    dw_pixmap_bitblt(0, p, 5, 5, 30, 30, 0, p, -10, -10);
    dw_font_text_extents_get(0, p, "x", nullptr, nullptr);
    dw_font_text_extents_get(0, p, nullptr, nullptr, nullptr);
    EXPECT_EQ(dw_pixmap_new_from_data(0, nullptr, 10), 0u);
    EXPECT_EQ(dw_pixmap_new_from_data(0, "\x89PNG", -1), 0u);
    EXPECT_EQ(dw_pixmap_new_from_file(0, nullptr), 0u);
    EXPECT_EQ(dw_pixmap_new(0, 0, 1, 0), 0u);
    EXPECT_EQ(dw_pixmap_new(0, 32768, 1, 0), 0u);
    EXPECT_EQ(dw_pixmap_new(0, 4294967295ul, 4294967295ul, 0), 0u);
    EXPECT_EQ(dw_pixmap_new(0x7fffffff, 10, 10, 0), 0u);
    dw_font_set_default(nullptr);
    dw_font_set_default("");
    dw_color_foreground_set(0xffffffff);
    dw_color_background_set(12345);
    dw_draw_text(0, p, 0, 0, "\xff\xfe not UTF-8");
    dw_color_foreground_set(DW_CLR_DEFAULT);
    dw_color_background_set(DW_CLR_DEFAULT);
}

int draw_and_count(HWND area, DWExpose *, void *data)
{
    ++*static_cast<int *>(data);
    dw_color_foreground_set(DW_RGB_(255, 0, 0));
    dw_draw_rect(area, 0, DW_DRAW_FILL, 0, 0, 100, 80);
    return 0;
}

/* Drawing inside the expose procedure goes straight to the screen and asks
   for no further redraw, so the area settles instead of exposing forever. */
TEST_F(Drawing, DrawingInExposeAsksForNoRedraw)
{
    int exposes = 0;
    ASSERT_EQ(dw_signal_connect(area, "expose_event", (void *)draw_and_count, &exposes), DW_ERROR_NONE);
    dw_window_show(window);
    ASSERT_TRUE(pump_until([&] { return exposes > 0; }));
    pump(300);
    int settled = exposes;
    pump(300);
    EXPECT_EQ(exposes, settled);
    EXPECT_LE(settled, 3);
    /* a drawing from outside asks for one */
    dw_draw_point(area, 0, 1, 1);
    EXPECT_TRUE(pump_until([&] { return exposes > settled; }));
}

int destroy_own_window(HWND area, DWExpose *, void *data)
{
    dw_draw_point(area, 0, 1, 1);
    dw_window_destroy(*static_cast<HWND *>(data));
    dw_draw_point(area, 0, 2, 2);
    return 0;
}

TEST_F(Drawing, ExposeThatDestroysItsWindow)
{
    ASSERT_EQ(dw_signal_connect(area, "expose_event", (void *)destroy_own_window, &window), DW_ERROR_NONE);
    dw_window_show(window);
    /* the window's handle dies at once, the area with the widgets once the
       delivery is over */
    EXPECT_TRUE(pump_until([&] { return get(window) == nullptr && get(area) == nullptr; }));
    EXPECT_EQ(dw_window_show(area), DW_ERROR_GENERAL);
    draw_everything(area, 0);
    pump(50);
}

size_t heap_in_use()
{
    struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

/* A destroyed pixmap gives its image back; copies and text leave nothing. */
TEST_F(Drawing, PixmapsGiveTheirMemoryBack)
{
    HPIXMAP warm = dw_pixmap_new(area, 500, 500, 0);
    dw_draw_text(0, warm, 0, 0, "warm up");
    dw_pixmap_bitblt(area, 0, 0, 0, 50, 50, 0, warm, 0, 0);
    dw_pixmap_destroy(warm);
    size_t before = heap_in_use();
    for (int i = 0; i < 100; ++i) {
        HPIXMAP p = dw_pixmap_new(area, 500, 500, 0);   /* 1 MB each */
        ASSERT_NE(p, 0u);
        dw_draw_rect(0, p, DW_DRAW_FILL, 0, 0, 500, 500);
        dw_pixmap_set_transparent_color(p, DW_RGB_(1, 2, 3));
        dw_draw_text(0, p, 10, 10, "text");
        dw_pixmap_bitblt(area, 0, 0, 0, 50, 50, 0, p, 0, 0);
        dw_pixmap_destroy(p);
    }
    EXPECT_LT(heap_in_use(), before + 1024 * 1024);
}

}  // namespace
