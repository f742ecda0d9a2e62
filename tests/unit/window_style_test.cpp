// What the window functions work out without a display
// (toolkit/generic/window_style.h): places under a gravity, colour
// declarations, pointer names, the re-parenting rule, a text's alignment.
#include "toolkit/generic/window_style.h"

#include <gtest/gtest.h>

#include <string>

using namespace dwi;

TEST(WindowStyle, PlacesUnderAGravity)
{
    // With a 200 x 200 window in a 1000 x 800 area, centre gravity adds the offset to the middle:
    // (1000 - 200) / 2 - 5 = 395. Right and bottom gravity count it inwards from the far edge:
    // 1000 - 200 - 10 = 790 and 800 - 200 - 20 = 580.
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
        // gravity_place rewrites its coordinates in place, so each case works on copies of its
        // const inputs.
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
    // 123456 is neither a palette index (0 to 15) nor tagged with 0xF0 in its top byte, so it
    // yields no declaration, just as the transparent foreground does.
    EXPECT_EQ(color_css(DW_CLR_TRANSPARENT, 123456), "");
    // Index 0 is a real colour, black; "unset" is DW_CLR_DEFAULT, which is 16.
    EXPECT_EQ(color_css(0, 15), "color: rgb(0,0,0);background-color: rgb(255,255,255); background-image: none;");
    EXPECT_STREQ(pointer_name(DW_POINTER_CLOCK), "wait");
    EXPECT_EQ(pointer_name(DW_POINTER_DEFAULT), nullptr);
    EXPECT_EQ(pointer_name(77), nullptr);
}

TEST(WindowStyle, ReparentingRuleAndTextAlignment)
{
    // Only kind is filled in, so these results rest on the kinds and on null or identical
    // arguments.
    Obj top{}, other{}, box{}, button{}, item{};
    top.kind = K_TOPLEVEL;
    other.kind = K_TOPLEVEL;
    box.kind = K_BOX;
    button.kind = K_BUTTON;
    item.kind = K_MENUITEM;
    EXPECT_EQ(reparent_rule(&top, &other), Reparent::TRANSIENT);
    EXPECT_EQ(reparent_rule(&top, &box), Reparent::NOTHING);
    EXPECT_EQ(reparent_rule(&button, &box), Reparent::PACK);
    EXPECT_EQ(reparent_rule(&button, &top), Reparent::PACK);
    EXPECT_EQ(reparent_rule(&button, &button), Reparent::NOTHING);
    EXPECT_EQ(reparent_rule(&box, &button), Reparent::NOTHING);   /* into no container */
    EXPECT_EQ(reparent_rule(&item, &box), Reparent::NOTHING);     /* menus stay in theirs */
    EXPECT_EQ(reparent_rule(nullptr, &box), Reparent::NOTHING);
    float x, y;
    text_alignment(DW_DT_CENTER | DW_DT_VCENTER, DW_DT_CENTER | DW_DT_VCENTER, &x, &y);
    EXPECT_EQ(x, 0.5f);
    EXPECT_EQ(y, 0.5f);
    // The mask names the style bits being changed; -1 reports a direction it leaves out.
    text_alignment(DW_DT_RIGHT, DW_DT_RIGHT | DW_DT_CENTER, &x, &y);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(y, -1.0f);   /* not in the mask: unchanged */
    // A masked bit that is clear in the style is a real change: vertical centring goes off, giving
    // 0 (top) rather than -1.
    text_alignment(0, DW_DT_VCENTER, &x, &y);
    EXPECT_EQ(x, -1.0f);
    EXPECT_EQ(y, 0.0f);
}
