// What the window functions work out without a display
// (toolkit/generic/window_style.h): font names and their bounds, places
// under a gravity, colour declarations, pointer names.
#include "toolkit/generic/window_style.h"

#include <gtest/gtest.h>

#include <string>

using namespace dwi;

TEST(WindowStyle, FontNames)
{
    struct Case {
        const char *name;
        bool split;
        long size;
        const char *face;
    } cases[] = {
        {"12.Sans", true, 12, "Sans"},
        {"20.DejaVu Serif", true, 20, "DejaVu Serif"},
        {"1000.Sans", true, 1000, "Sans"},
        {"1001.Sans", true, 1001, "Sans"},
        {"99999999999999999999.Sans", true, MAX_FONT_SIZE + 1, "Sans"},   /* no overflow */
        {"0.Sans", true, 0, "Sans"},
        {"12.", false, 0, nullptr},
        {"Sans 12", false, 0, nullptr},
        {".Sans", false, 0, nullptr},
        {"", false, 0, nullptr},
    };
    for (const Case &c : cases) {
        long size = -1;
        const char *face = nullptr;
        ASSERT_EQ(font_split(c.name, &size, &face), c.split) << c.name;
        if (!c.split) continue;
        EXPECT_EQ(size, c.size) << c.name;
        EXPECT_STREQ(face, c.face) << c.name;
    }
    EXPECT_TRUE(font_size_ok(1) && font_size_ok(1000) && font_size_ok(0.5 + 11));
    EXPECT_FALSE(font_size_ok(0.5) || font_size_ok(1001) || font_size_ok(0));
    EXPECT_EQ(font_join(12, "Sans Bold"), "12.Sans Bold");
    EXPECT_EQ(font_join(10.5, "Sans"), "10.5.Sans");
    EXPECT_EQ(font_join(0, "Sans"), "Sans");
}

TEST(WindowStyle, PlacesUnderAGravity)
{
    struct Case {
        int h, v;
        long x, y, want_x, want_y;
    } cases[] = {
        {DW_GRAV_LEFT, DW_GRAV_TOP, 10, 20, 10, 20},
        {DW_GRAV_CENTER, DW_GRAV_CENTER, 0, 0, 400, 300},
        {DW_GRAV_CENTER, DW_GRAV_CENTER, -5, 5, 395, 305},
        {DW_GRAV_RIGHT, DW_GRAV_BOTTOM, 10, 20, 790, 580},
        {DW_GRAV_RIGHT | 0x10, DW_GRAV_TOP | 0x20, 0, 0, 800, 0},   /* high bits are no gravity */
    };
    for (const Case &c : cases) {
        WindowState s;
        set_gravity(s, c.h, c.v);
        long x = c.x, y = c.y;
        gravity_place(s, 1000, 800, 200, 200, &x, &y);
        EXPECT_EQ(x, c.want_x) << c.h << " " << c.v;
        EXPECT_EQ(y, c.want_y) << c.h << " " << c.v;
    }
}

TEST(WindowStyle, ColoursAndPointers)
{
    EXPECT_EQ(color_css(DW_RGB_(1, 2, 3), DW_CLR_DEFAULT), "color: rgb(1,2,3);");
    EXPECT_EQ(color_css(DW_CLR_DEFAULT, 9), "background-color: rgb(255,0,0); background-image: none;");
    EXPECT_EQ(color_css(DW_CLR_TRANSPARENT, 123456), "");
    EXPECT_EQ(color_css(0, 15), "color: rgb(0,0,0);background-color: rgb(255,255,255); background-image: none;");
    FontFacts f;
    f.has_family = f.has_size = f.has_style = true;
    f.family = "Evil\"; } * { color: red";
    f.size = 12;
    f.style = 2;
    EXPECT_EQ(font_css(f), "font-family: \"Evil  *  color: red\";font-size: 12pt;font-style: italic;");
    EXPECT_STREQ(pointer_name(DW_POINTER_CLOCK), "wait");
    EXPECT_EQ(pointer_name(DW_POINTER_DEFAULT), nullptr);
    EXPECT_EQ(pointer_name(77), nullptr);
}
