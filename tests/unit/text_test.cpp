/*
 * text_test.cpp - the toolkit's own UTF-8 check and repair (generic half)
 * give exactly what GLib's g_utf8_validate and g_utf8_make_valid give, the
 * functions the GTK half used before: for every string of up to three
 * bytes that may start a multi-byte character, for the four-byte
 * characters around every boundary, and for many random strings.
 */
#include "toolkit/generic/toolkit.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

/* The GLib answer: the text itself when valid, else the repaired copy. */
std::string glib_form(const std::string &s, bool *same)
{
    *same = g_utf8_validate(s.c_str(), -1, nullptr);
    if (*same) return s;
    gchar *fixed = g_utf8_make_valid(s.c_str(), -1);
    std::string out(fixed);
    g_free(fixed);
    return out;
}

/* Count of the strings whose answers differ; the first one is reported. */
void expect_like_glib(const std::string &s, int *differ)
{
    bool same;
    std::string want = glib_form(s, &same);
    std::string spare;
    const char *got = dwi::valid_utf8(s.c_str(), spare);
    bool ok = (got == s.c_str()) == same && want == got;
    if (!ok && (*differ)++ == 0) {
        std::string hex;
        for (unsigned char c : s) hex += " " + std::to_string(c);
        ADD_FAILURE() << "bytes" << hex << ": glib \"" << want << "\", ours \"" << got << "\"";
    }
}

TEST(Utf8, ShortStringsLikeGlib)
{
    int differ = 0;
    std::string s;
    for (int a = 1; a < 256; ++a) {
        expect_like_glib(std::string(1, (char)a), &differ);
        for (int b = 1; b < 256; ++b) {
            expect_like_glib(std::string{(char)a, (char)b}, &differ);
            if (a < 0xC0) continue;   /* a third byte only matters after a lead byte */
            for (int c = 1; c < 256; ++c) expect_like_glib(std::string{(char)a, (char)b, (char)c}, &differ);
        }
    }
    EXPECT_EQ(differ, 0);
}

TEST(Utf8, FourByteCharactersLikeGlib)
{
    int differ = 0;
    const int seconds[] = {0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0};
    const int tails[] = {0x41, 0x80, 0xBF, 0xC0};
    for (int a = 0xF0; a < 0x100; ++a)
        for (int b : seconds)
            for (int c : tails)
                for (int d : tails) {
                    expect_like_glib(std::string{(char)a, (char)b, (char)c, (char)d}, &differ);
                    expect_like_glib(std::string{'x', (char)a, (char)b, (char)c, (char)d, 'y'}, &differ);
                }
    EXPECT_EQ(differ, 0);
}

TEST(Utf8, RandomStringsLikeGlib)
{
    std::mt19937 rng(8);
    /* bytes that make up valid and broken characters alike */
    const unsigned char pool[] = {'a', 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2, 0xDF,
                                  0xE0, 0xE1, 0xED, 0xEF, 0xF0, 0xF1, 0xF4, 0xF5, 0xFF};
    int differ = 0;
    for (int n = 0; n < 200000; ++n) {
        std::string s;
        for (int len = (int)(rng() % 12); len > 0; --len) s += (char)pool[rng() % sizeof pool];
        expect_like_glib(s, &differ);
    }
    EXPECT_EQ(differ, 0);
}

TEST(Utf8, NullIsEmptyAndValidTextIsNotCopied)
{
    std::string spare;
    EXPECT_STREQ(dwi::valid_utf8(nullptr, spare), "");
    const char *text = "gr\xC3\xBC\xC3\x9F \xE2\x82\xAC \xF0\x9F\x98\x80";
    EXPECT_EQ(dwi::valid_utf8(text, spare), text);
    EXPECT_TRUE(spare.empty());
}

}  // namespace
