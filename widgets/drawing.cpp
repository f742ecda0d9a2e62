/*
 * drawing.cpp - render areas, drawing, pixmaps, colours and fonts.
 *
 * Every drawing function takes a render area and a pixmap, the caller
 * giving one and 0 for the other.  Pixmaps are toolkit handles like any
 * other; the constructors hand them back as signed numbers ("%ld"), and
 * their width and height are asked of the toolkit (0 for a pixmap that is
 * unknown or destroyed).
 */
#include "../rexxpkg/rxcall.h"
#include "../toolkit/dw.h"
#include "../rexxpkg/wrap.h"
#include "arguments.h"

#include <cstdio>

namespace {

/* A toolkit function whose handle result leaves as a signed number. */
template <auto F> struct Signed;
template <typename R, typename... A, R (*F)(A...)>
struct Signed<F> {
    static long call(A... a) { return (long)F(a...); }
};

int pixmap_new_from_data(Call &c)
{
    HWND w;
    if (!c.handle(1, &w) || !image_data(c, 2)) return 1;
    return c.number((long)dw_pixmap_new_from_data(w, c.bytes(2), (int)c.length(2)));
}

/* The points come as two stems of integers of the same size. */
int draw_polygon(Call &c)
{
    HWND render;
    HPIXMAP pixmap;
    int fill;
    if (!c.handle(1, &render) || !c.handle(2, &pixmap) || !c.int_(3, &fill)) return 1;
    int32_t *x = nullptr, *y = nullptr;
    int nx = RxStemToIntArray(c.ctx, c.arg(4), &x);
    if (nx < 0) {
        c.error("*ERROR* Unable to convert X stem: \"%s\".", c.text(4));
        return 1;
    }
    int ny = RxStemToIntArray(c.ctx, c.arg(5), &y);
    if (ny < 0 || nx != ny) {
        if (ny < 0) c.error("*ERROR* Unable to convert Y stem: \"%s\".", c.text(5));
        else c.error("*ERROR* X and Y stems not same size.");
        RxFreeArray(c.ctx, x, nx);
        RxFreeArray(c.ctx, y, ny);
        return 1;
    }
    dw_draw_polygon(render, pixmap, fill, nx, x, y);
    RxFreeArray(c.ctx, x, nx);
    RxFreeArray(c.ctx, y, ny);
    return c.empty();
}

int font_text_extents_get(Call &c)
{
    HWND render;
    HPIXMAP pixmap;
    if (!c.handle(1, &render) || !c.handle(2, &pixmap)) return 1;
    int width = 0, height = 0;
    dw_font_text_extents_get(render, pixmap, c.text(3), &width, &height);
    char buf[32];
    snprintf(buf, sizeof buf, "%d %d", width, height);
    return c.string(buf);
}

/* An empty name is refused without a message of its own. */
int font_set_default(Call &c)
{
    if (!c.nonempty(1)) return 1;
    dw_font_set_default(c.text(1));
    return c.empty();
}

/* Only a first argument that is there and not empty is the current font. */
int font_choose(Call &c)
{
    return wrapping::put(c, dw_font_choose(c.argc == 1 && c.nonempty(1) ? c.text(1) : nullptr));
}

}  // namespace

extern const FamilyRow drawing_rows[] = {
    ROW(DW_color_background_set,         wrap<dw_color_background_set>,              1, 1),
    ROW(DW_color_choose,                 wrap<dw_color_choose>,                      1, 1),
    ROW(DW_color_depth_get,              wrap<dw_color_depth_get>,                   0, 0),
    ROW(DW_color_foreground_set,         wrap<dw_color_foreground_set>,              1, 1),
    ROW(DW_draw_line,                    wrap<dw_draw_line>,                         6, 6),
    ROW(DW_draw_point,                   wrap<dw_draw_point>,                        4, 4),
    ROW(DW_draw_polygon,                 draw_polygon,                               5, 5),
    ROW(DW_draw_rect,                    wrap<dw_draw_rect>,                         7, 7),
    ROW(DW_draw_text,                    wrap<dw_draw_text>,                         5, 5),
    ROW(DW_font_choose,                  font_choose,                                0, 1),
    ROW(DW_font_set_default,             font_set_default,                           1, 1),
    ROW(DW_font_text_extents_get,        font_text_extents_get,                      3, 3),
    ROW(DW_pixmap_bitblt,                wrap<dw_pixmap_bitblt>,                     10, 10),
    ROW(DW_pixmap_destroy,               wrap<dw_pixmap_destroy>,                    1, 1),
    ROW(DW_pixmap_new,                   wrap<Signed<dw_pixmap_new>::call>,          4, 4),
    ROW(DW_pixmap_new_from_data,         pixmap_new_from_data,                       2, 2),
    ROW(DW_pixmap_new_from_file,         (wrap_names<Signed<dw_pixmap_new_from_file>::call, args(2)>), 2, 2),
    ROW(DW_pixmap_set_transparent_color, wrap<dw_pixmap_set_transparent_color>,      2, 2),
    ROW(DW_pixmap_width,                 wrap<dw_pixmap_width>,                      1, 1),
    ROW(DW_pixmap_height,                wrap<dw_pixmap_height>,                     1, 1),
    ROW(DW_render_new,                   wrap<dw_render_new>,                        1, 1),
    {nullptr, nullptr},
};
