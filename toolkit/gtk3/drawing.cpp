/*
 * drawing.cpp - render areas, pixmaps, the current colours, text, and the
 * colour and font choosers.
 *
 * A render area (K_RENDER) is a GtkDrawingArea with a backing surface: every
 * drawing call paints into the backing surface and asks for one redraw per
 * frame; the widget's "draw" handler first lets the program's
 * "expose_event" callbacks draw (into the same surface) and then puts the
 * surface on the screen.  So drawing works inside and outside an expose, and
 * the picture survives hiding and covering.  The backing surface only grows
 * (to the widget's allocation or its size request), keeping what it holds.
 *
 * Sizes and coordinates are logical pixels.  A render area's backing
 * surface has the widget's scale factor as its cairo device scale (two
 * device pixels a pixel at GDK_SCALE=2), and so has a pixmap made with
 * dw_pixmap_new for a window: every drawing call is sharp on a high-density
 * screen, and a pixmap copied onto a render area goes pixel for pixel.  A
 * pixmap from an image file or data keeps one device pixel per image pixel.
 *
 * A pixmap (K_PIXMAP) is a cairo image surface (ARGB32) in the handle
 * table.  Each surface keeps one cairo context for all drawing into it, and
 * that context keeps the colour and antialiasing it was last given, so a
 * run of drawing calls in one colour sets it once.  A render area's backing
 * surface is checked against the widget's size only when the allocation or
 * the size request has changed since.
 */
#include "internal.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace dwi;

namespace {

constexpr int MAX_SIDE = 32767;   /* cairo's limit for an image surface */

/* A surface with the cairo context that draws into it. */
struct Canvas {
    cairo_surface_t *surface = nullptr;
    cairo_t *cr = nullptr;
    int width = 0, height = 0;   /* logical pixels */
    int scale = 1;               /* device pixels per logical pixel */
    /* what cr's source and antialiasing are: the foreground value they were
       set from (valid only while inked), and the antialiasing (-1: unknown) */
    bool inked = false;
    unsigned long ink_value = 0;
    int antialias = -1;

    bool make(int w, int h, int sc)
    {
        /* the device surface stays within cairo's limit too */
        sc = std::max(1, std::min(sc, MAX_SIDE / std::max(w, h)));
        cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w * sc, h * sc);
        if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(s);
            return false;
        }
        cairo_surface_set_device_scale(s, sc, sc);
        cairo_t *c = cairo_create(s);
        if (surface) {   /* keep what there is */
            cairo_set_source_surface(c, surface, 0, 0);
            cairo_set_operator(c, CAIRO_OPERATOR_SOURCE);
            cairo_paint(c);
            cairo_set_operator(c, CAIRO_OPERATOR_OVER);
        }
        release();
        surface = s;
        cr = c;
        width = w;
        height = h;
        scale = sc;
        inked = false;
        antialias = -1;
        cairo_set_line_width(cr, 1.0);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
        return true;
    }
    void release()
    {
        if (cr) cairo_destroy(cr);
        if (surface) cairo_surface_destroy(surface);
        cr = nullptr;
        surface = nullptr;
    }
};

struct Render {
    Canvas canvas;
    int exposing = 0;      /* inside its own expose callbacks */
    bool queued = false;   /* a redraw is asked for and not yet done */
    bool resized = true;   /* the size request or allocation may have changed */
};

struct Pixmap {
    Canvas canvas;
    HWND window;           /* the window it was made for, or 0 */
    bool keyed = false;    /* has a transparent colour */
    uint32_t key = 0;      /* that colour as 0x00RRGGBB */
};

void free_render(void *p)
{
    Render *r = static_cast<Render *>(p);
    r->canvas.release();
    delete r;
}

void free_pixmap(void *p)
{
    Pixmap *pm = static_cast<Pixmap *>(p);
    pm->canvas.release();
    delete pm;
}

unsigned long foreground = DW_CLR_DEFAULT;
unsigned long background = DW_CLR_DEFAULT;
PangoFontDescription *default_font = nullptr;   /* set by dw_font_set_default */
GtkCssProvider *default_font_css = nullptr;

Render *render_of(Obj *o) { return static_cast<Render *>(o->ext); }

Obj *render_obj(HWND h) { return ready() ? get(h, K_RENDER) : nullptr; }

Pixmap *pixmap_of(HPIXMAP h)
{
    Obj *o = ready() ? get(h, K_PIXMAP) : nullptr;
    return o ? static_cast<Pixmap *>(o->ext) : nullptr;
}

/* The backing surface covers the allocation and the size request. */
bool ensure_backing(Obj *o)
{
    Render *r = render_of(o);
    r->resized = false;
    GtkWidget *w = inner_of(o);
    int rw = 0, rh = 0;
    gtk_widget_get_size_request(w, &rw, &rh);
    int want_w = std::min(MAX_SIDE, std::max({1, rw, gtk_widget_get_allocated_width(w), r->canvas.width}));
    int want_h = std::min(MAX_SIDE, std::max({1, rh, gtk_widget_get_allocated_height(w), r->canvas.height}));
    int scale = gtk_widget_get_scale_factor(w);
    if (r->canvas.surface && want_w == r->canvas.width && want_h == r->canvas.height && scale == r->canvas.scale)
        return true;
    return r->canvas.make(want_w, want_h, scale);
}

/* Where a drawing call paints: the pixmap when one is given, else the
   render area.  done() asks for the render area's redraw. */
struct Target {
    Canvas *canvas = nullptr;
    Obj *render = nullptr;
    Pixmap *pixmap = nullptr;
    HWND font_window = 0;

    bool open(HWND handle, HPIXMAP pm)
    {
        if (pm) {
            pixmap = pixmap_of(pm);
            if (!pixmap) return false;
            canvas = &pixmap->canvas;
            font_window = pixmap->window;
            return true;
        }
        render = render_obj(handle);
        if (!render) return false;
        Render *r = render_of(render);
        if ((r->resized || !r->canvas.surface) && !ensure_backing(render)) return false;
        canvas = &r->canvas;
        font_window = handle;
        return true;
    }
    void done()
    {
        if (!render) return;
        Render *r = render_of(render);
        if (r->exposing || r->queued) return;
        r->queued = true;
        gtk_widget_queue_draw(inner_of(render));
    }
};

/* ---- coordinates from programs -----------------------------------------
   They span all of int, and cairo's own fixed-point numbers hold only about
   8 million either way: a shape is cut to its canvas and a margin first (in
   64-bit or double arithmetic, so no sum overflows), which leaves what shows
   as it was and gives cairo only numbers it holds exactly.  The margin
   keeps the cut edges, and the caps of a cut line, off the canvas. */

constexpr double MARGIN = 4;

struct Box {
    double x0, y0, x1, y1;
};

Box bounds_of(const Canvas *c) { return {-MARGIN, -MARGIN, c->width + MARGIN, c->height + MARGIN}; }

/* The span [from, from + length) cut to [lo, hi); false when nothing is left. */
bool cut_span(int64_t &from, int64_t &length, double lo, double hi)
{
    int64_t a = std::max(from, (int64_t)std::floor(lo)), b = std::min(from + length, (int64_t)std::ceil(hi));
    if (b <= a) return false;
    from = a;
    length = b - a;
    return true;
}

/* Liang-Barsky: the part of the segment inside the box; false when none. */
bool cut_line(double &x1, double &y1, double &x2, double &y2, const Box &b)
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

struct Point {
    double x, y;
};

/* Sutherland-Hodgman: the polygon cut to the box (its new edges lie on the
   box, off the canvas). */
std::vector<Point> cut_polygon(std::vector<Point> pts, const Box &b)
{
    for (int side = 0; side < 4 && !pts.empty(); ++side) {
        auto inside = [&](const Point &p) {
            switch (side) {
            case 0: return p.x >= b.x0;
            case 1: return p.x <= b.x1;
            case 2: return p.y >= b.y0;
            default: return p.y <= b.y1;
            }
        };
        auto cross = [&](const Point &p, const Point &q) {
            double edge = side == 0 ? b.x0 : side == 1 ? b.x1 : side == 2 ? b.y0 : b.y1;
            double t = side < 2 ? (edge - p.x) / (q.x - p.x) : (edge - p.y) / (q.y - p.y);
            Point r{p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)};
            if (side < 2) r.x = edge;
            else r.y = edge;
            return r;
        };
        std::vector<Point> out;
        for (size_t i = 0; i < pts.size(); ++i) {
            const Point &cur = pts[i], &prev = pts[(i + pts.size() - 1) % pts.size()];
            bool in = inside(cur), was = inside(prev);
            if (in != was) out.push_back(cross(prev, cur));
            if (in) out.push_back(cur);
        }
        pts.swap(out);
    }
    return pts;
}

/* Sets a colour other than the foreground as the source. */
void set_ink(Canvas *canvas, const GdkRGBA &c)
{
    cairo_set_source_rgba(canvas->cr, c.red, c.green, c.blue, c.alpha);
    canvas->inked = false;
}

/* The foreground: DW_CLR_DEFAULT is black, DW_CLR_TRANSPARENT draws nothing. */
GdkRGBA ink()
{
    bool dflt;
    GdkRGBA c = color_of(foreground, &dflt);
    if (dflt && foreground != DW_CLR_TRANSPARENT) c = {0, 0, 0, 1};
    return c;
}

/* The foreground as the source, unless it is so already. */
void set_foreground(Canvas *canvas)
{
    if (canvas->inked && canvas->ink_value == foreground) return;
    GdkRGBA c = ink();
    cairo_set_source_rgba(canvas->cr, c.red, c.green, c.blue, c.alpha);
    canvas->inked = true;
    canvas->ink_value = foreground;
}

void set_antialias(Canvas *canvas, cairo_antialias_t a)
{
    if (canvas->antialias == (int)a) return;
    cairo_set_antialias(canvas->cr, a);
    canvas->antialias = (int)a;
}

void begin(Canvas *canvas, int fill)
{
    set_foreground(canvas);
    set_antialias(canvas, (fill & DW_DRAW_NOAA) ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_DEFAULT);
}

/* ---- text ------------------------------------------------------------- */

PangoContext *plain_context()
{
    static PangoContext *ctx = nullptr;
    if (!ctx) ctx = gdk_pango_context_get();
    return ctx;
}

/* The font text is drawn in for this target; the caller frees it. */
PangoFontDescription *text_font(HWND window)
{
    Obj *o = window ? widget_obj(window) : nullptr;
    if (o) {
        GtkWidget *w = o->kind == K_TOPLEVEL ? widget_of(o) : inner_of(o);
        GtkStyleContext *ctx = gtk_widget_get_style_context(w);
        PangoFontDescription *d = nullptr;
        gtk_style_context_get(ctx, gtk_style_context_get_state(ctx), "font", &d, NULL);
        if (d) return d;
    }
    if (default_font) return pango_font_description_copy(default_font);
    gchar *name = nullptr;
    g_object_get(gtk_settings_get_default(), "gtk-font-name", &name, NULL);
    PangoFontDescription *d = pango_font_description_from_string(name ? name : "Sans 10");
    g_free(name);
    return d;
}

PangoLayout *text_layout(HWND window, const char *text)
{
    Obj *o = window ? widget_obj(window) : nullptr;
    PangoLayout *layout = pango_layout_new(o ? gtk_widget_get_pango_context(inner_of(o)) : plain_context());
    PangoFontDescription *d = text_font(window);
    pango_layout_set_font_description(layout, d);
    pango_font_description_free(d);
    std::string spare;
    pango_layout_set_text(layout, valid_utf8(text, spare), -1);
    return layout;
}

/* ---- render areas ----------------------------------------------------- */

gboolean render_draw(GtkWidget *w, cairo_t *cr, gpointer h)
{
    HWND handle = (HWND)GPOINTER_TO_UINT(h);
    Obj *o = render_obj(handle);
    if (!o) return FALSE;
    Render *r = render_of(o);
    r->queued = false;
    if (!ensure_backing(o)) return FALSE;
    GdkRectangle clip;
    if (has_conn(o, S_EXPOSE) && gdk_cairo_get_clip_rectangle(cr, &clip)) {
        DWExpose e = {clip.x, clip.y, clip.width, clip.height};
        ++r->exposing;
        fire_expose(o, &e);
        o = render_obj(handle);        /* a callback may have destroyed it */
        if (!o) return TRUE;
        r = render_of(o);
        --r->exposing;
    }
    GtkStyleContext *style = gtk_widget_get_style_context(w);
    gtk_render_background(style, cr, 0, 0, gtk_widget_get_allocated_width(w), gtk_widget_get_allocated_height(w));
    cairo_set_source_surface(cr, r->canvas.surface, 0, 0);
    cairo_paint(cr);
    return TRUE;
}

void render_allocate(GtkWidget *, GdkRectangle *, gpointer h)
{
    if (Obj *o = render_obj((HWND)GPOINTER_TO_UINT(h))) ensure_backing(o);
}

/* A new size request: the next drawing call checks the backing surface. */
void render_requested(GObject *, GParamSpec *, gpointer h)
{
    if (Obj *o = render_obj((HWND)GPOINTER_TO_UINT(h))) render_of(o)->resized = true;
}

/* Keys go to a render area once it was clicked. */
gboolean render_press(GtkWidget *w, GdkEventButton *, gpointer)
{
    if (!gtk_widget_has_focus(w)) gtk_widget_grab_focus(w);
    return FALSE;
}

/* The render area raises "expose_event" from its own draw handler. */
bool render_hook(Obj *o, int signal) { return o->kind == K_RENDER && signal == S_EXPOSE; }

/* One surface copied out of another (for a copy within one surface). */
cairo_surface_t *copy_of(cairo_surface_t *src, int x, int y, int w, int h)
{
    double sx = 1, sy = 1;
    cairo_surface_get_device_scale(src, &sx, &sy);
    cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, (int)std::ceil(w * sx),
                                                    (int)std::ceil(h * sy));
    cairo_surface_set_device_scale(s, sx, sy);
    cairo_t *c = cairo_create(s);
    cairo_set_source_surface(c, src, -x, -y);
    cairo_set_operator(c, CAIRO_OPERATOR_SOURCE);
    cairo_paint(c);
    cairo_destroy(c);
    return s;
}

/* Clears the pixels of one opaque colour (0x00RRGGBB). */
void clear_key(cairo_surface_t *s, uint32_t key)
{
    cairo_surface_flush(s);
    unsigned char *data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    for (int y = 0; y < h; ++y) {
        uint32_t *row = reinterpret_cast<uint32_t *>(data + (size_t)y * stride);
        for (int x = 0; x < w; ++x)
            if (row[x] == (0xFF000000u | key)) row[x] = 0;
    }
    cairo_surface_mark_dirty(s);
}

}  // namespace

HWND dw_render_new(unsigned long id)
{
    DW_ON_GUI(dw_render_new, id);
    if (!ready()) return 0;
    static bool hooked = false;
    if (!hooked) {
        add_signal_hook(render_hook);
        hooked = true;
    }
    GtkWidget *area = gtk_drawing_area_new();
    gtk_widget_set_can_focus(area, TRUE);
    gtk_widget_add_events(area, GDK_BUTTON_PRESS_MASK);
    HWND h = add(K_RENDER, area, nullptr, new Render, free_render);
    Obj *o = get(h);
    if (!o) return 0;
    o->id = id;
    gpointer hp = GUINT_TO_POINTER(h);
    g_signal_connect(area, "draw", G_CALLBACK(render_draw), hp);
    g_signal_connect(area, "size-allocate", G_CALLBACK(render_allocate), hp);
    g_signal_connect(area, "notify::width-request", G_CALLBACK(render_requested), hp);
    g_signal_connect(area, "notify::height-request", G_CALLBACK(render_requested), hp);
    g_signal_connect(area, "button-press-event", G_CALLBACK(render_press), hp);
    gtk_widget_show(area);
    return h;
}

void dw_draw_point(HWND handle, HPIXMAP pixmap, int x, int y)
{
    DW_ON_GUI(dw_draw_point, handle, pixmap, x, y);
    Target t;
    if (!t.open(handle, pixmap)) return;
    cairo_t *cr = t.canvas->cr;
    if (x < 0 || y < 0 || x >= t.canvas->width || y >= t.canvas->height) return;
    begin(t.canvas, 0);
    cairo_rectangle(cr, x, y, 1, 1);
    cairo_fill(cr);
    t.done();
}

void dw_draw_line(HWND handle, HPIXMAP pixmap, int x1, int y1, int x2, int y2)
{
    DW_ON_GUI(dw_draw_line, handle, pixmap, x1, y1, x2, y2);
    Target t;
    if (!t.open(handle, pixmap)) return;
    cairo_t *cr = t.canvas->cr;
    /* through the pixel centres; the square caps cover both end points */
    double ax = x1 + 0.5, ay = y1 + 0.5, bx = x2 + 0.5, by = y2 + 0.5;
    if (!cut_line(ax, ay, bx, by, bounds_of(t.canvas))) return;
    begin(t.canvas, 0);
    cairo_move_to(cr, ax, ay);
    cairo_line_to(cr, bx, by);
    cairo_stroke(cr);
    t.done();
}

void dw_draw_rect(HWND handle, HPIXMAP pixmap, int fill, int x, int y, int width, int height)
{
    DW_ON_GUI(dw_draw_rect, handle, pixmap, fill, x, y, width, height);
    Target t;
    if (width <= 0 || height <= 0 || !t.open(handle, pixmap)) return;
    cairo_t *cr = t.canvas->cr;
    Box b = bounds_of(t.canvas);
    int64_t x0 = x, y0 = y, w = width, h = height;
    if (!cut_span(x0, w, b.x0, b.x1) || !cut_span(y0, h, b.y0, b.y1)) return;
    begin(t.canvas, fill);
    if (fill & DW_DRAW_FILL) {
        cairo_rectangle(cr, (double)x0, (double)y0, (double)w, (double)h);
        cairo_fill(cr);
    } else {
        cairo_rectangle(cr, x0 + 0.5, y0 + 0.5, (double)(w - 1), (double)(h - 1));
        cairo_stroke(cr);
    }
    t.done();
}

void dw_draw_polygon(HWND handle, HPIXMAP pixmap, int fill, int npoints, const int *x, const int *y)
{
    DW_ON_GUI(dw_draw_polygon, handle, pixmap, fill, npoints, x, y);
    Target t;
    if (npoints <= 0 || !x || !y || !t.open(handle, pixmap)) return;
    cairo_t *cr = t.canvas->cr;
    double off = (fill & DW_DRAW_FILL) ? 0.0 : 0.5;
    std::vector<Point> pts((size_t)npoints);
    for (int i = 0; i < npoints; ++i) pts[(size_t)i] = {x[i] + off, y[i] + off};
    pts = cut_polygon(std::move(pts), bounds_of(t.canvas));
    if (pts.empty()) return;
    begin(t.canvas, fill);
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
    cairo_close_path(cr);
    if (fill & DW_DRAW_FILL) cairo_fill(cr);
    else cairo_stroke(cr);
    t.done();
}

void dw_draw_text(HWND handle, HPIXMAP pixmap, int x, int y, const char *text)
{
    DW_ON_GUI(dw_draw_text, handle, pixmap, x, y, text);
    Target t;
    if (!text || !*text || !t.open(handle, pixmap)) return;
    cairo_t *cr = t.canvas->cr;
    PangoLayout *layout = text_layout(t.font_window, text);
    int w, h;
    pango_layout_get_pixel_size(layout, &w, &h);
    /* wholly off the canvas: nothing to draw (and cairo gets no far numbers) */
    if ((int64_t)x + w <= 0 || (int64_t)y + h <= 0 || x >= t.canvas->width || y >= t.canvas->height) {
        g_object_unref(layout);
        return;
    }
    bool no_back;
    GdkRGBA back = color_of(background, &no_back);
    set_antialias(t.canvas, CAIRO_ANTIALIAS_DEFAULT);
    if (!no_back) {
        set_ink(t.canvas, back);
        cairo_rectangle(cr, x, y, w, h);
        cairo_fill(cr);
    }
    set_foreground(t.canvas);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
    cairo_new_path(cr);
    g_object_unref(layout);
    t.done();
}

void dw_font_text_extents_get(HWND handle, HPIXMAP pixmap, const char *text, int *width, int *height)
{
    DW_ON_GUI(dw_font_text_extents_get, handle, pixmap, text, width, height);
    int w = 0, h = 0;
    Target t;
    if (text && t.open(handle, pixmap)) {
        PangoLayout *layout = text_layout(t.font_window, text);
        pango_layout_get_pixel_size(layout, &w, &h);
        g_object_unref(layout);
    }
    if (width) *width = w;
    if (height) *height = h;
}

/* ---- pixmaps ---------------------------------------------------------- */

static HPIXMAP pixmap_add(HWND handle, int width, int height, GdkPixbuf *image)
{
    if (!ready() || (handle && !widget_obj(handle)) || width < 1 || height < 1 || width > MAX_SIDE ||
        height > MAX_SIDE) {
        if (image) g_object_unref(image);
        return 0;
    }
    Pixmap *pm = new Pixmap;
    pm->window = handle;
    /* drawn at its window's scale; an image keeps its own pixels */
    Obj *o = handle && !image ? widget_obj(handle) : nullptr;
    GtkWidget *w = o ? (o->kind == K_TOPLEVEL ? widget_of(o) : inner_of(o)) : nullptr;
    bool ok = pm->canvas.make(width, height, w ? gtk_widget_get_scale_factor(w) : 1);
    if (ok && image) {
        cairo_t *cr = pm->canvas.cr;
        gdk_cairo_set_source_pixbuf(cr, image, 0, 0);
        pm->canvas.inked = false;
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    if (image) g_object_unref(image);
    if (!ok) {
        free_pixmap(pm);
        return 0;
    }
    return add(K_PIXMAP, nullptr, nullptr, pm, free_pixmap);
}

static HPIXMAP pixmap_from(HWND handle, GdkPixbuf *image)
{
    if (!image) return 0;
    return pixmap_add(handle, gdk_pixbuf_get_width(image), gdk_pixbuf_get_height(image), image);
}

HPIXMAP dw_pixmap_new(HWND handle, unsigned long width, unsigned long height, int depth)
{
    DW_ON_GUI(dw_pixmap_new, handle, width, height, depth);
    (void)depth;
    if (width > (unsigned long)MAX_SIDE || height > (unsigned long)MAX_SIDE) return 0;
    return pixmap_add(handle, (int)width, (int)height, nullptr);
}

HPIXMAP dw_pixmap_new_from_file(HWND handle, const char *filename)
{
    DW_ON_GUI(dw_pixmap_new_from_file, handle, filename);
    return ready() ? pixmap_from(handle, pixbuf_from_file(filename)) : 0;
}

HPIXMAP dw_pixmap_new_from_data(HWND handle, const char *data, int len)
{
    DW_ON_GUI(dw_pixmap_new_from_data, handle, data, len);
    return ready() ? pixmap_from(handle, pixbuf_from_data(data, len)) : 0;
}

void dw_pixmap_bitblt(HWND dest, HPIXMAP destp, int xdest, int ydest, int width, int height,
                      HWND src, HPIXMAP srcp, int xsrc, int ysrc)
{
    DW_ON_GUI(dw_pixmap_bitblt, dest, destp, xdest, ydest, width, height, src, srcp, xsrc, ysrc);
    Target to, from;
    if (width <= 0 || height <= 0 || !to.open(dest, destp) || !from.open(src, srcp)) return;
    /* cut to the source and to the target (outside the source there is
       nothing to copy), in 64 bits; then every number fits the surfaces */
    int64_t sx = xsrc, sy = ysrc, w = width, h = height;
    const int64_t dx = (int64_t)xdest - xsrc, dy = (int64_t)ydest - ysrc;
    if (!cut_span(sx, w, 0, from.canvas->width) || !cut_span(sy, h, 0, from.canvas->height)) return;
    int64_t tx = sx + dx, ty = sy + dy;
    if (!cut_span(tx, w, 0, to.canvas->width) || !cut_span(ty, h, 0, to.canvas->height)) return;
    xsrc = (int)(tx - dx);
    ysrc = (int)(ty - dy);
    xdest = (int)tx;
    ydest = (int)ty;
    width = (int)w;
    height = (int)h;
    cairo_surface_t *source = from.canvas->surface;
    cairo_surface_t *part = nullptr;
    if (source == to.canvas->surface || (from.pixmap && from.pixmap->keyed)) {
        part = copy_of(source, xsrc, ysrc, width, height);
        if (from.pixmap && from.pixmap->keyed) clear_key(part, from.pixmap->key);
        source = part;
        xsrc = ysrc = 0;
    }
    cairo_t *cr = to.canvas->cr;
    set_antialias(to.canvas, CAIRO_ANTIALIAS_DEFAULT);
    cairo_set_source_surface(cr, source, xdest - xsrc, ydest - ysrc);
    to.canvas->inked = false;
    cairo_rectangle(cr, xdest, ydest, width, height);
    cairo_fill(cr);
    if (part) {
        cairo_set_source_rgb(cr, 0, 0, 0);   /* lets go of the copy */
        cairo_surface_destroy(part);
    }
    to.done();
}

void dw_pixmap_set_transparent_color(HPIXMAP pixmap, unsigned long color)
{
    DW_ON_GUI(dw_pixmap_set_transparent_color, pixmap, color);
    Pixmap *pm = pixmap_of(pixmap);
    if (!pm) return;
    bool none;
    GdkRGBA c = color_of(color, &none);
    pm->keyed = !none;
    pm->key = none ? 0
                   : ((uint32_t)(c.red * 255 + 0.5) << 16) | ((uint32_t)(c.green * 255 + 0.5) << 8) |
                         (uint32_t)(c.blue * 255 + 0.5);
}

void dw_pixmap_destroy(HPIXMAP pixmap)
{
    DW_ON_GUI(dw_pixmap_destroy, pixmap);
    if (pixmap_of(pixmap)) kill(pixmap);
}

unsigned long dw_pixmap_width(HPIXMAP pixmap)
{
    DW_ON_GUI(dw_pixmap_width, pixmap);
    Pixmap *pm = pixmap_of(pixmap);
    return pm ? (unsigned long)pm->canvas.width : 0;
}

unsigned long dw_pixmap_height(HPIXMAP pixmap)
{
    DW_ON_GUI(dw_pixmap_height, pixmap);
    Pixmap *pm = pixmap_of(pixmap);
    return pm ? (unsigned long)pm->canvas.height : 0;
}

/* ---- colours and fonts ------------------------------------------------ */

void dw_color_foreground_set(unsigned long value)
{
    DW_ON_GUI(dw_color_foreground_set, value);
    foreground = value;
}

void dw_color_background_set(unsigned long value)
{
    DW_ON_GUI(dw_color_background_set, value);
    background = value;
}

unsigned long dw_color_depth_get(void)
{
    DW_ON_GUI(dw_color_depth_get);
    if (!ready()) return 0;
    return (unsigned long)gdk_visual_get_depth(gdk_screen_get_system_visual(gdk_screen_get_default()));
}

unsigned long dw_color_choose(unsigned long value)
{
    DW_ON_GUI(dw_color_choose, value);
    if (!ready()) return value;
    GtkWidget *dialog = gtk_color_chooser_dialog_new("Choose a colour", nullptr);
    gtk_color_chooser_set_use_alpha(GTK_COLOR_CHOOSER(dialog), FALSE);
    bool none;
    GdkRGBA c = color_of(value, &none);
    if (!none) gtk_color_chooser_set_rgba(GTK_COLOR_CHOOSER(dialog), &c);
    unsigned long chosen = value;
    run_dialog(dialog, [&](int response) {
        if (response != GTK_RESPONSE_OK) return;
        gtk_color_chooser_get_rgba(GTK_COLOR_CHOOSER(dialog), &c);
        chosen = DW_RGB_(lround(c.red * 255), lround(c.green * 255), lround(c.blue * 255));
    });
    return chosen;
}

void dw_font_set_default(const char *fontname)
{
    DW_ON_GUI(dw_font_set_default, fontname);
    if (!ready() || !fontname) return;
    PangoFontDescription *font = *fontname ? parse_font(utf8(fontname).c_str()) : nullptr;
    if (*fontname && !font) return;   /* a size out of range changes nothing */
    if (default_font) pango_font_description_free(default_font);
    default_font = font;
    if (!default_font_css) {
        if (!default_font) return;
        default_font_css = gtk_css_provider_new();
        /* below a window's own font (APPLICATION + 1), above the theme */
        gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(default_font_css),
                                                  GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    }
    /* set on the windows, inherited by what they hold */
    std::string css = default_font ? "window {" + css_font(default_font) + "}" : "";
    gtk_css_provider_load_from_data(default_font_css, css.c_str(), -1, nullptr);
}

char *dw_font_choose(const char *currfont)
{
    DW_ON_GUI(dw_font_choose, currfont);
    if (!ready()) return nullptr;
    GtkWidget *dialog = gtk_font_chooser_dialog_new("Choose a font", nullptr);
    if (PangoFontDescription *d = currfont && *currfont ? parse_font(utf8(currfont).c_str()) : nullptr) {
        gtk_font_chooser_set_font_desc(GTK_FONT_CHOOSER(dialog), d);
        pango_font_description_free(d);
    }
    char *name = nullptr;
    run_dialog(dialog, [&](int response) {
        if (response != GTK_RESPONSE_OK) return;
        if (PangoFontDescription *d = gtk_font_chooser_get_font_desc(GTK_FONT_CHOOSER(dialog))) {
            name = font_name(d);
            pango_font_description_free(d);
        }
    });
    return name;
}
