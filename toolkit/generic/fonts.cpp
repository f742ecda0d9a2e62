/*
 * fonts.cpp - font names for every backend: a program's "12.Sans" (size,
 * dot, name) or a Pango name, the same back, CSS declarations for a font,
 * and the default font dw_font_set_default sets (canvas.h).  Pango is no
 * display system; this goes into the backend module with canvas.cpp.
 */
#include "canvas.h"

#include <glib.h>
#include <pango/pango.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace dwi {

/* CSS font declarations for a Pango description; family names keep only
   characters that cannot end the declaration. */
std::string css_font(const PangoFontDescription *d)
{
    std::string out;
    PangoFontMask set = pango_font_description_get_set_fields(d);
    if (set & PANGO_FONT_MASK_FAMILY) {
        std::string fam;
        for (const char *p = pango_font_description_get_family(d); p && *p; ++p)
            if ((unsigned char)*p >= 0x20 && *p != '"' && *p != '\\' && *p != ';' && *p != '{' && *p != '}')
                fam += *p;
        out += "font-family: \"" + fam + "\";";
    }
    char buf[64];
    if (set & PANGO_FONT_MASK_SIZE) {
        double size = (double)pango_font_description_get_size(d) / PANGO_SCALE;
        snprintf(buf, sizeof buf, "font-size: %g%s;", size,
                 pango_font_description_get_size_is_absolute(d) ? "px" : "pt");
        out += buf;
    }
    if (set & PANGO_FONT_MASK_WEIGHT) {
        snprintf(buf, sizeof buf, "font-weight: %d;", (int)pango_font_description_get_weight(d));
        out += buf;
    }
    if (set & PANGO_FONT_MASK_STYLE) {
        PangoStyle s = pango_font_description_get_style(d);
        out += s == PANGO_STYLE_ITALIC ? "font-style: italic;"
               : s == PANGO_STYLE_OBLIQUE ? "font-style: oblique;" : "font-style: normal;";
    }
    return out;
}

/* Font sizes a program may ask for, in points (or pixels): beyond these
   Pango's fixed-point sizes overflow, or a text takes seconds to lay out. */
constexpr long MIN_FONT_SIZE = 1, MAX_FONT_SIZE = 1000;

/* "12.Sans" (size, dot, name) or a Pango font name; null for a size
   outside MIN_FONT_SIZE to MAX_FONT_SIZE. */
PangoFontDescription *parse_font(const char *name)
{
    const char *p = name;
    long size = 0;
    while (*p >= '0' && *p <= '9') {
        if (size <= MAX_FONT_SIZE) size = size * 10 + (*p - '0');   /* stops growing once too big */
        ++p;
    }
    PangoFontDescription *d;
    if (p > name && *p == '.' && p[1]) {
        if (size < MIN_FONT_SIZE || size > MAX_FONT_SIZE) return nullptr;
        d = pango_font_description_from_string(p + 1);
        pango_font_description_set_size(d, (gint)size * PANGO_SCALE);
        return d;
    }
    d = pango_font_description_from_string(name);
    if (pango_font_description_get_set_fields(d) & PANGO_FONT_MASK_SIZE) {
        double points = (double)pango_font_description_get_size(d) / PANGO_SCALE;
        if (points < MIN_FONT_SIZE || points > MAX_FONT_SIZE) {
            pango_font_description_free(d);
            return nullptr;
        }
    }
    return d;
}

/* "size.name" of a description. */
char *font_name(const PangoFontDescription *d)
{
    PangoFontDescription *copy = pango_font_description_copy(d);
    int size = pango_font_description_get_size(copy);
    pango_font_description_unset_fields(copy, PANGO_FONT_MASK_SIZE);
    char *rest = pango_font_description_to_string(copy);
    pango_font_description_free(copy);
    char *out;
    if (size > 0) {
        double pt = (double)size / PANGO_SCALE;
        out = pt == floor(pt) ? g_strdup_printf("%d.%s", (int)pt, rest) : g_strdup_printf("%g.%s", pt, rest);
    } else {
        out = g_strdup(rest);
    }
    g_free(rest);
    return out;
}

namespace {
PangoFontDescription *the_default = nullptr;
}

bool set_default_font(const char *name)
{
    if (!name) return false;
    PangoFontDescription *font = *name ? parse_font(utf8(name).c_str()) : nullptr;
    if (*name && !font) return false;   /* a size out of range changes nothing */
    if (the_default) pango_font_description_free(the_default);
    the_default = font;
    return true;
}

const PangoFontDescription *default_font() { return the_default; }

PangoFontDescription *font_to_choose(const char *name)
{
    return name && *name ? parse_font(utf8(name).c_str()) : nullptr;
}

char *font_chosen(PangoFontDescription *d)
{
    if (!d) return nullptr;
    char *name = font_name(d);
    pango_font_description_free(d);
    return name;
}

std::string default_font_css() { return the_default ? "window {" + css_font(the_default) + "}" : ""; }

}  // namespace dwi
