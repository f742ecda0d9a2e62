/*
 * drawing.h - the model of drawing, with no platform in it: the bounds of
 * surfaces and of the numbers programs give, colours as toolkit values,
 * and the cutting of shapes to a surface.  The drawing itself (cairo)
 * is canvas.h's; both backends share both.
 *
 * Coordinates from programs span all of int, and cairo's own fixed-point
 * numbers hold only about 8 million either way: a shape is cut to its
 * surface and a margin first (in 64-bit or double arithmetic, so no sum
 * overflows), which leaves what shows as it was and gives cairo only
 * numbers it holds exactly.  The margin keeps the cut edges, and the caps
 * of a cut line, off the surface.
 */
#ifndef VANTEL_TOOLKIT_GENERIC_DRAWING_H
#define VANTEL_TOOLKIT_GENERIC_DRAWING_H

#include "../dw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace dwi {

constexpr int MAX_SIDE = 32767;          /* a surface's side: cairo's limit for an image surface */
constexpr int MAX_POLYGON_POINTS = 1 << 20;   /* points of one polygon that are drawn */
constexpr double DRAW_MARGIN = 4;

/* A colour as the toolkit draws it: components 0 to 1; none for
   DW_CLR_DEFAULT, DW_CLR_TRANSPARENT and values that are no colour. */
struct Rgba {
    double red, green, blue, alpha;
};

/* A palette index (0 to 15) or a direct colour (the four top bits set);
   *none tells the rest (their components are 0, alpha 0). */
inline Rgba rgba_of(unsigned long value, bool *none)
{
    static const unsigned char palette[16][3] = {
        {0x00, 0x00, 0x00}, {0xbb, 0x00, 0x00}, {0x00, 0xbb, 0x00}, {0xaa, 0xaa, 0x00},
        {0x00, 0x00, 0xcc}, {0xbb, 0x00, 0xbb}, {0x00, 0xbb, 0xbb}, {0xc0, 0xc0, 0xc0},
        {0x80, 0x80, 0x80}, {0xff, 0x00, 0x00}, {0x00, 0xff, 0x00}, {0xff, 0xff, 0x00},
        {0x00, 0x00, 0xff}, {0xff, 0x00, 0xff}, {0x00, 0xff, 0xff}, {0xff, 0xff, 0xff},
    };
    unsigned r = 0, g = 0, b = 0;
    bool dflt = false;
    if ((value & 0xF0000000UL) == 0xF0000000UL) {
        r = value & 0xff;
        g = (value >> 8) & 0xff;
        b = (value >> 16) & 0xff;
    } else if (value < 16) {
        r = palette[value][0];
        g = palette[value][1];
        b = palette[value][2];
    } else {
        dflt = true;
    }
    if (none) *none = dflt;
    return {r / 255.0, g / 255.0, b / 255.0, dflt ? 0.0 : 1.0};
}

/* The same as 0x00RRGGBB (a transparent colour's key). */
inline uint32_t rgb_key(const Rgba &c)
{
    return ((uint32_t)std::lround(c.red * 255) << 16) | ((uint32_t)std::lround(c.green * 255) << 8) |
           (uint32_t)std::lround(c.blue * 255);
}

/* The foreground as drawn: DW_CLR_DEFAULT is black, DW_CLR_TRANSPARENT
   (and any other value that is no colour) draws nothing. */
inline Rgba ink_of(unsigned long foreground)
{
    bool none;
    Rgba c = rgba_of(foreground, &none);
    if (none && foreground == DW_CLR_DEFAULT) c = {0, 0, 0, 1};
    return c;
}

/* A size from a program that a surface can have: 1 to MAX_SIDE. */
inline bool side_ok(unsigned long v) { return v >= 1 && v <= (unsigned long)MAX_SIDE; }

struct DrawBox {
    double x0, y0, x1, y1;
};

/* A surface of width x height and the margin around it. */
inline DrawBox bounds_of(int width, int height)
{
    return {-DRAW_MARGIN, -DRAW_MARGIN, width + DRAW_MARGIN, height + DRAW_MARGIN};
}

/* The span [from, from + length) cut to [lo, hi); false when nothing is left. */
inline bool cut_span(int64_t &from, int64_t &length, double lo, double hi)
{
    int64_t a = std::max(from, (int64_t)std::floor(lo)), b = std::min(from + length, (int64_t)std::ceil(hi));
    if (b <= a) return false;
    from = a;
    length = b - a;
    return true;
}

/* Liang-Barsky: the part of the segment inside the box; false when none. */
inline bool cut_line(double &x1, double &y1, double &x2, double &y2, const DrawBox &b)
{
    double dx = x2 - x1, dy = y2 - y1, t0 = 0, t1 = 1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {x1 - b.x0, b.x1 - x1, y1 - b.y0, b.y1 - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    double ox = x1, oy = y1;
    x1 = ox + t0 * dx;
    y1 = oy + t0 * dy;
    x2 = ox + t1 * dx;
    y2 = oy + t1 * dy;
    return true;
}

struct DrawPoint {
    double x, y;
};

/* Sutherland-Hodgman: the polygon cut to the box (its new edges lie on the
   box, off the surface). */
inline std::vector<DrawPoint> cut_polygon(std::vector<DrawPoint> pts, const DrawBox &b)
{
    for (int side = 0; side < 4 && !pts.empty(); ++side) {
        auto inside = [&](const DrawPoint &p) {
            switch (side) {
            case 0: return p.x >= b.x0;
            case 1: return p.x <= b.x1;
            case 2: return p.y >= b.y0;
            default: return p.y <= b.y1;
            }
        };
        auto cross = [&](const DrawPoint &p, const DrawPoint &q) {
            double edge = side == 0 ? b.x0 : side == 1 ? b.x1 : side == 2 ? b.y0 : b.y1;
            double t = side < 2 ? (edge - p.x) / (q.x - p.x) : (edge - p.y) / (q.y - p.y);
            DrawPoint r{p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)};
            if (side < 2) r.x = edge;
            else r.y = edge;
            return r;
        };
        std::vector<DrawPoint> out;
        for (size_t i = 0; i < pts.size(); ++i) {
            const DrawPoint &cur = pts[i], &prev = pts[(i + pts.size() - 1) % pts.size()];
            bool in = inside(cur), was = inside(prev);
            if (in != was) out.push_back(cross(prev, cur));
            if (in) out.push_back(cur);
        }
        pts.swap(out);
    }
    return pts;
}

/* A copy of width x height from (xsrc, ysrc) of a source of sw x sh to
   (xdest, ydest) of a target of tw x th, cut to both (outside the source
   there is nothing to copy) in 64 bits; false when nothing is left. */
struct Blit {
    int xdest, ydest, width, height, xsrc, ysrc;
};
inline bool cut_blit(Blit &b, int sw, int sh, int tw, int th)
{
    if (b.width <= 0 || b.height <= 0) return false;
    int64_t sx = b.xsrc, sy = b.ysrc, w = b.width, h = b.height;
    const int64_t dx = (int64_t)b.xdest - b.xsrc, dy = (int64_t)b.ydest - b.ysrc;
    if (!cut_span(sx, w, 0, sw) || !cut_span(sy, h, 0, sh)) return false;
    int64_t tx = sx + dx, ty = sy + dy;
    if (!cut_span(tx, w, 0, tw) || !cut_span(ty, h, 0, th)) return false;
    b.xsrc = (int)(tx - dx);
    b.ysrc = (int)(ty - dy);
    b.xdest = (int)tx;
    b.ydest = (int)ty;
    b.width = (int)w;
    b.height = (int)h;
    return true;
}

/* The scale a surface for a picture of w x h can have: the one asked for
   (at least 1), less where the device surface would pass MAX_SIDE. */
inline int scale_within(int w, int h, int scale)
{
    return std::max(1, std::min(scale, MAX_SIDE / std::max(1, std::max(w, h))));
}

}  // namespace dwi

#endif
