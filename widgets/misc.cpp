/*
 * misc.cpp - colour values and bit operations.
 */
#include "../rexxpkg/rxcall.h"
#include "../toolkit/dw.h"

namespace {

/* An argument from 0 to max, refused outside (nothing wraps). */
bool unsigned_upto(Call &c, ULONG i, int64_t max, uint32_t *v)
{
    int64_t value;
    return c.range(i, "unsigned long", 0, max, &value) && (*v = (uint32_t)value, true);
}

/* DW_or / DW_and: every argument an unsigned 32-bit number (0 to
   4294967295); the result leaves signed, so a value with the top bit set
   reads negative. */
template <bool Or>
int combine_bits(Call &c)
{
    uint32_t all = Or ? 0u : ~0u;
    for (ULONG i = 1; i <= c.argc; ++i) {
        uint32_t v;
        if (!unsigned_upto(c, i, UINT32_MAX, &v)) return 1;
        all = Or ? all | v : all & v;
    }
    return c.number((int32_t)all);
}

/* Each part 0 to 255: a larger one would spill into the next part. */
int rgb(Call &c)
{
    uint32_t red, green, blue;
    if (!unsigned_upto(c, 1, 255, &red) || !unsigned_upto(c, 2, 255, &green) || !unsigned_upto(c, 3, 255, &blue))
        return 1;
    return c.unumber(0xF0000000u | red | (green << 8) | (blue << 16));
}

/* The byte of a colour at the given shift. */
template <int Shift>
int colour_byte(Call &c)
{
    uint32_t colour;
    if (!c.handle(1, &colour)) return 1;
    return c.unumber((colour >> Shift) & 0xFF);
}

/* The message text is shown as it stands, never read as a format. */
int messagebox(Call &c)
{
    int style;
    const char *title = c.text(1);
    if (!c.int_(2, &style)) return 1;
    return c.number(dw_messagebox(title, style, "%s", c.text(3)));
}

}  // namespace

extern const FamilyRow misc_rows[] = {
    ROW(DW_messagebox,  messagebox,          3, 3),
    ROW(DW_or,          combine_bits<true>,  2, 0),
    ROW(DW_and,         combine_bits<false>, 2, 0),
    ROW(DW_red_value,   colour_byte<0>,      1, 1),
    ROW(DW_green_value, colour_byte<8>,      1, 1),
    ROW(DW_blue_value,  colour_byte<16>,     1, 1),
    ROW(DW_rgb,         rgb,                 3, 3),
    {nullptr, nullptr},
};
