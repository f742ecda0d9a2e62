// What the window functions work out without a display
// (toolkit/generic/window_style.h): places under a gravity, colour
// declarations, pointer names, the re-parenting rule, a text's alignment.
#include "toolkit/generic/window_style.h"

#include <gtest/gtest.h>

#include <string>

using namespace dwi;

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
    EXPECT_STREQ(pointer_name(DW_POINTER_CLOCK), "wait");
    EXPECT_EQ(pointer_name(DW_POINTER_DEFAULT), nullptr);
    EXPECT_EQ(pointer_name(77), nullptr);
}
