/*
 * drawing_model_test - the model of drawing (toolkit/generic/drawing.h),
 * with no display: colours as the toolkit draws them, the bounds of
 * surfaces, and the cutting of lines, rectangles, polygons and copies to a
 * surface for coordinates across all of int.
 */
#include "toolkit/generic/drawing.h"

#include <gtest/gtest.h>

#include <climits>

using namespace dwi;

namespace {

TEST(DrawingModel, ColoursAsDrawn)
{
    struct Case {
        unsigned long value;
        bool none;
        double r, g, b;
    } cases[] = {
        {DW_RGB_(255, 128, 0), false, 1.0, 128 / 255.0, 0.0},
        {0, false, 0, 0, 0},                          /* black */
        {9, false, 1.0, 0, 0},                        /* bright red */
        {15, false, 1.0, 1.0, 1.0},                   /* white */
        {DW_CLR_DEFAULT, true, 0, 0, 0},
        {DW_CLR_TRANSPARENT, true, 0, 0, 0},
        {17, true, 0, 0, 0},                          /* no colour */
        {0xE00000FFul, true, 0, 0, 0},                /* three top bits only */
    };
    for (const Case &c : cases) {
        bool none = !c.none;
        Rgba got = rgba_of(c.value, &none);
        EXPECT_EQ(none, c.none) << c.value;
        EXPECT_DOUBLE_EQ(got.red, c.r) << c.value;
        EXPECT_DOUBLE_EQ(got.green, c.g) << c.value;
        EXPECT_DOUBLE_EQ(got.blue, c.b) << c.value;
        EXPECT_DOUBLE_EQ(got.alpha, c.none ? 0.0 : 1.0) << c.value;
    }
    /* the foreground: the default is black, transparent draws nothing */
    EXPECT_DOUBLE_EQ(ink_of(DW_CLR_DEFAULT).alpha, 1.0);
    EXPECT_DOUBLE_EQ(ink_of(DW_CLR_DEFAULT).red, 0.0);
    EXPECT_DOUBLE_EQ(ink_of(DW_CLR_TRANSPARENT).alpha, 0.0);
    EXPECT_EQ(rgb_key(rgba_of(DW_RGB_(0x12, 0x34, 0x56), nullptr)), 0x123456u);
}

TEST(DrawingModel, SurfaceSidesAndScales)
{
    EXPECT_FALSE(side_ok(0));
    EXPECT_TRUE(side_ok(1));
    EXPECT_TRUE(side_ok(MAX_SIDE));
    EXPECT_FALSE(side_ok((unsigned long)MAX_SIDE + 1));
    EXPECT_FALSE(side_ok(ULONG_MAX));
    EXPECT_EQ(scale_within(100, 50, 2), 2);
    EXPECT_EQ(scale_within(20000, 10, 2), 1);      /* 40000 device pixels would pass the limit */
    EXPECT_EQ(scale_within(10, 10, 0), 1);
}

TEST(DrawingModel, SpansAreCutToTheSurface)
{
    struct Case {
        int64_t from, length;
        bool left;
        int64_t cut_from, cut_length;
    } cases[] = {
        {2, 5, true, 2, 5},                            /* inside */
        {-10, 15, true, -4, 9},                        /* to the margin */
        {INT_MIN, (int64_t)INT_MAX * 2, true, -4, 108}, /* all of int */
        {200, 5, false, 0, 0},
        {-50, 10, false, 0, 0},
    };
    DrawBox b = bounds_of(100, 50);
    for (const Case &c : cases) {
        int64_t from = c.from, length = c.length;
        ASSERT_EQ(cut_span(from, length, b.x0, b.x1), c.left) << c.from;
        if (!c.left) continue;
        EXPECT_EQ(from, c.cut_from);
        EXPECT_EQ(length, c.cut_length);
    }
}

TEST(DrawingModel, LinesAreCutToTheSurfaceAndItsMargin)
{
    DrawBox b = bounds_of(100, 50);
    double x1 = 10, y1 = 10, x2 = 20, y2 = 30;
    ASSERT_TRUE(cut_line(x1, y1, x2, y2, b));      /* inside: unchanged */
    EXPECT_DOUBLE_EQ(x1, 10);
    EXPECT_DOUBLE_EQ(y2, 30);
    x1 = INT_MIN, y1 = 25, x2 = INT_MAX, y2 = 25;  /* across, from far away */
    ASSERT_TRUE(cut_line(x1, y1, x2, y2, b));
    EXPECT_DOUBLE_EQ(x1, b.x0);
    EXPECT_DOUBLE_EQ(x2, b.x1);
    EXPECT_DOUBLE_EQ(y1, 25);
    x1 = -1e9, y1 = -1e9, x2 = 1e9, y2 = 1e9;      /* a diagonal through the corner */
    ASSERT_TRUE(cut_line(x1, y1, x2, y2, b));
    EXPECT_NEAR(x1, -4, 1e-6);
    EXPECT_NEAR(y2, 54, 1e-6);
    x1 = 200, y1 = 0, x2 = 300, y2 = 10;           /* wholly outside */
    EXPECT_FALSE(cut_line(x1, y1, x2, y2, b));
}

TEST(DrawingModel, PolygonsAreCutToTheSurfaceAndItsMargin)
{
    DrawBox b = bounds_of(100, 50);
    std::vector<DrawPoint> inside = {{1, 1}, {9, 1}, {5, 9}};
    EXPECT_EQ(cut_polygon(inside, b).size(), 3u);
    std::vector<DrawPoint> outside = {{200, 200}, {300, 200}, {250, 300}};
    EXPECT_TRUE(cut_polygon(outside, b).empty());
    /* a triangle from far away: every point ends within the margin */
    std::vector<DrawPoint> huge = {{(double)INT_MIN, (double)INT_MIN}, {(double)INT_MAX, 25}, {10, (double)INT_MAX}};
    std::vector<DrawPoint> cut = cut_polygon(huge, b);
    ASSERT_FALSE(cut.empty());
    for (const DrawPoint &p : cut) {
        EXPECT_GE(p.x, b.x0 - 1e-6);
        EXPECT_LE(p.x, b.x1 + 1e-6);
        EXPECT_GE(p.y, b.y0 - 1e-6);
        EXPECT_LE(p.y, b.y1 + 1e-6);
    }
}

TEST(DrawingModel, CopiesAreCutToSourceAndTarget)
{
    struct Case {
        Blit in;
        bool left;
        Blit out;
    } cases[] = {
        {{0, 0, 5, 5, 0, 0}, true, {0, 0, 5, 5, 0, 0}},
        {{-2, 0, 5, 5, 0, 0}, true, {0, 0, 3, 5, 2, 0}},       /* off the target's left edge */
        {{0, 0, 50, 50, 6, 6}, true, {0, 0, 4, 4, 6, 6}},      /* past the source's end */
        {{INT_MAX, 0, INT_MAX, 5, 0, 0}, false, {}},           /* no sum overflows */
        {{0, 0, INT_MAX, INT_MAX, INT_MIN, INT_MIN}, false, {}},
        {{0, 0, 0, 5, 0, 0}, false, {}},
    };
    for (const Case &c : cases) {
        Blit b = c.in;
        ASSERT_EQ(cut_blit(b, 10, 10, 20, 20), c.left) << c.in.xdest << " " << c.in.width;
        if (!c.left) continue;
        EXPECT_EQ(b.xdest, c.out.xdest);
        EXPECT_EQ(b.ydest, c.out.ydest);
        EXPECT_EQ(b.width, c.out.width);
        EXPECT_EQ(b.height, c.out.height);
        EXPECT_EQ(b.xsrc, c.out.xsrc);
        EXPECT_EQ(b.ysrc, c.out.ysrc);
    }
}

}  // namespace

/* ---- images, with no display: the loading that bitmaps, pixmaps and
   icons share (toolkit/generic/image.cpp) */

#include "toolkit/generic/canvas.h"

namespace {

const std::string images = std::string(VANTEL_SOURCE_DIR) + "/tests/gui/images/";

uint32_t rgb_at(GdkPixbuf *pb, int x, int y)
{
    const guchar *p = gdk_pixbuf_read_pixels(pb) + (size_t)y * gdk_pixbuf_get_rowstride(pb) +
                      (size_t)x * gdk_pixbuf_get_n_channels(pb);
    return ((uint32_t)p[0] << 16) | ((uint32_t)p[1] << 8) | p[2];
}

TEST(ImageLoading, DenseSiblingIsTakenAtScaleTwo)
{
    int got = 0;
    GdkPixbuf *plain = image_from_file((images + "mark16").c_str(), 1, &got);   /* .png found by itself */
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(got, 1);
    EXPECT_EQ(gdk_pixbuf_get_width(plain), 16);
    EXPECT_EQ(rgb_at(plain, 0, 0), 0xFF0000u);
    GdkPixbuf *dense = image_from_file((images + "mark16.png").c_str(), 2, &got);
    ASSERT_NE(dense, nullptr);
    EXPECT_EQ(got, 2);
    EXPECT_EQ(gdk_pixbuf_get_width(dense), 32);
    EXPECT_EQ(rgb_at(dense, 0, 0), 0x00FF00u);
    /* no sibling for three: the plain image, at one pixel a pixel */
    GdkPixbuf *third = image_from_file((images + "mark16.png").c_str(), 3, &got);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(got, 1);
    EXPECT_EQ(gdk_pixbuf_get_width(third), 16);
    g_object_unref(plain);
    g_object_unref(dense);
    g_object_unref(third);
}

TEST(ImageLoading, SharpenedEnlargesPixelForPixel)
{
    int got = 1;
    GdkPixbuf *pb = sharpened(pixbuf_from_file((images + "stripe16.png").c_str()), &got, 2);
    ASSERT_NE(pb, nullptr);
    EXPECT_EQ(got, 2);
    ASSERT_EQ(gdk_pixbuf_get_width(pb), 32);
    /* the one red column of 16 is two solid columns, its neighbours white */
    EXPECT_EQ(rgb_at(pb, 15, 5), 0xFFFFFFu);
    EXPECT_EQ(rgb_at(pb, 16, 5), 0xFF0000u);
    EXPECT_EQ(rgb_at(pb, 17, 5), 0xFF0000u);
    EXPECT_EQ(rgb_at(pb, 18, 5), 0xFFFFFFu);
    /* an image that has the scale already, and none, stay */
    GdkPixbuf *same = sharpened(pb, &got, 2);
    EXPECT_EQ(same, pb);
    int one = 1;
    EXPECT_EQ(sharpened(nullptr, &one, 2), nullptr);
    g_object_unref(same);
}

TEST(ImageLoading, SurfacesArePremultipliedAtTheirScale)
{
    GdkPixbuf *pb = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, 2, 1);
    guchar *p = gdk_pixbuf_get_pixels(pb);
    const guchar px[] = {255, 0, 0, 128, 0, 0, 255, 255};
    std::copy(px, px + 8, p);
    cairo_surface_t *s = surface_of(pb, 2);
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    double sx = 0, sy = 0;
    cairo_surface_get_device_scale(s, &sx, &sy);
    EXPECT_EQ(sx, 2);
    const uint32_t *row = reinterpret_cast<const uint32_t *>(cairo_image_surface_get_data(s));
    EXPECT_EQ(row[0], 0x80800000u);   /* half red at half alpha */
    EXPECT_EQ(row[1], 0xFF0000FFu);
    cairo_surface_destroy(s);
    g_object_unref(pb);
}

}  // namespace
