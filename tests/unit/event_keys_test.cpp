// Keys, buttons and mnemonics as the generic half gives them to events and
// labels (toolkit/generic/signals.cpp, text.cpp), without a display: the
// keysyms of the X protocol (which both GTK backends keep) to DW_VK_
// values, platform buttons to the toolkit's, and "~" mnemonics to the
// underscore form and back.
#include "toolkit/generic/toolkit.h"

#include <gtest/gtest.h>

#include <string>

TEST(EventKeys, KeysymsBecomeVirtualKeys)
{
    struct Case {
        unsigned keysym;
        int vk;
        const char *key;
    };
    const Case cases[] = {
        {0xff0d, 8, "Return"},        {0xff8d, 8, "KP_Enter"},    {0xff1b, 15, "Escape"},
        {0xff09, 6, "Tab"},           {0xfe20, 6, "ISO_Left_Tab"}, {0xff08, 5, "BackSpace"},
        {0x20, 16, "space"},          {0xff51, 21, "Left"},       {0xff54, 24, "Down"},
        {0xff96, 21, "KP_Left"},      {0xffff, 27, "Delete"},     {0xff9f, 27, "KP_Delete"},
        {0xff55, 17, "Page_Up"},      {0xff9b, 18, "KP_Page_Down"}, {0xffe1, 9, "Shift_L"},
        {0xffe2, 147, "Shift_R"},     {0xffe4, 149, "Control_R"}, {0xffea, 41, "Alt_R"},
        {0xffbe, 32, "F1"},           {0xffc7, 41, "F10"},        {0xffd5, 55, "F24"},
        {0xffb0, 176, "KP_0"},        {0xffb9, 185, "KP_9"},      {0xffab, 171, "KP_Add"},
        {0xffaf, 175, "KP_Divide"},   {0xff7f, 29, "Num_Lock"},   {0xff14, 28, "Scroll_Lock"},
        {0x41, 0, "A"},               {0x61, 0, "a"},             {0xffd6, 0, "F25"},
        {0xffba, 0, "after KP_9"},    {0, 0, "none"},             {0xffffffff, 0, "out of range"},
    };
    for (const Case &c : cases) EXPECT_EQ(c.vk, dwi::vk_of(c.keysym)) << c.key;
}

TEST(EventKeys, ButtonsAreLeftRightMiddle)
{
    EXPECT_EQ(1, dwi::button_of(1));
    EXPECT_EQ(2, dwi::button_of(3));
    EXPECT_EQ(3, dwi::button_of(2));
    EXPECT_EQ(8, dwi::button_of(8));
}

TEST(EventKeys, MnemonicsGoToTheUnderscoreFormAndBack)
{
    struct Case {
        const char *label, *marked;
    };
    const Case cases[] = {
        {"~File", "_File"}, {"Save ~as", "Save _as"}, {"snake_case", "snake__case"},
        {"~a_b", "_a__b"},  {"", ""},                 {"plain", "plain"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.marked, dwi::mnemonic_of(c.label)) << c.label;
        EXPECT_EQ(c.label, dwi::plain_of(dwi::mnemonic_of(c.label).c_str())) << c.label;
    }
    EXPECT_EQ("", dwi::mnemonic_of(nullptr));
    EXPECT_EQ("", dwi::plain_of(nullptr));
}

namespace {

struct Heard {
    char ch;
    int vk, state;
};

int on_key(HWND, char ch, int vk, int state, void *data)
{
    *static_cast<Heard *>(data) = Heard{ch, vk, state};
    return 1;
}

}  // namespace

TEST(EventKeys, AKeyPressCarriesItsLatin1CharacterAndVirtualKey)
{
    HWND h = dwi::add_object(dwi::K_ICON, nullptr);
    dwi::Obj *o = dwi::get(h);
    ASSERT_NE(nullptr, o);
    Heard heard{};
    o->conns.push_back(dwi::Conn{dwi::S_KEY_PRESS, (void *)on_key, &heard, nullptr});
    struct Case {
        unsigned keysym;
        uint32_t unicode;
        char ch;
        int vk;
    };
    const Case cases[] = {
        {0x61, 'a', 'a', 0},          /* a letter: its character, no virtual key */
        {0xff0d, '\r', '\r', 8},      /* Return: both */
        {0xffbe, 0, 0, 32},           /* F1: no character */
        {0xe9, 0xe9, (char)0xe9, 0},  /* e acute: Latin-1 */
        {0x20ac, 0x20ac, 0, 0},       /* the euro sign: beyond Latin-1, no character */
    };
    for (const Case &c : cases) {
        EXPECT_EQ(1, dwi::fire_keysym(o, c.keysym, c.unicode, DW_KC_SHIFT_)) << c.keysym;
        EXPECT_EQ(c.ch, heard.ch) << c.keysym;
        EXPECT_EQ(c.vk, heard.vk) << c.keysym;
        EXPECT_EQ(DW_KC_SHIFT_, heard.state) << c.keysym;
    }
    dwi::kill(h);
}
