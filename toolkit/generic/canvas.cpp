/*
 * canvas.cpp - the drawing calls of every backend: render areas' backing
 * surfaces, pixmaps (K_PIXMAP: a cairo image surface, ARGB32, in the
 * handle table), the current colours and text (canvas.h).  The backend
 * gives a render area's widget size, scale and redraw, a window's scale
 * and the font text is drawn in; the model (bounds, colours, cutting)
 * is drawing.h's.
 */
#include "canvas.h"

#include <cairo.h>
#include <glib-object.h>
#include <pango/pangocairo.h>

#include <string>

namespace dwi {

// Builds the new surface and context completely before touching the members, so a failure returns
// false with the old drawing still usable. A canvas that has a surface already is copied to the
// top left corner of the new one; whatever the copy doesn't cover stays transparent. Sizes are in
// logical units: 100 by 50 at scale 2 gives a surface of 200 by 100 device pixels that is still
// drawn on as 100 by 50.
bool Canvas::make(int w, int h, int sc)
{
    sc = scale_within(w, h, sc);     /* the device surface stays within cairo's limit too */
    cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w * sc, h * sc);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return false;
    }
    cairo_surface_set_device_scale(s, sc, sc);
    cairo_t *c = cairo_create(s);
    if (surface) {   /* keep what there is */
        // The copy is made in logical units, so a surface of another scale lands at the right
        // size. The SOURCE operator carries alpha over unchanged; OVER is set again afterwards
        // because the drawing calls count on it.
        cairo_set_source_surface(c, surface, 0, 0);
        cairo_set_operator(c, CAIRO_OPERATOR_SOURCE);
        cairo_paint(c);
        cairo_set_operator(c, CAIRO_OPERATOR_OVER);
    }
    // Has to come after the copy, which reads the old surface.
    release();
    surface = s;
    cr = c;
    width = w;
    height = h;
    // The scale after scale_within, not the one asked for; render_backing compares against this
    // value.
    scale = sc;
    // The new context knows nothing of the cached ink and antialiasing. Clearing inked, and
    // setting antialias to a value that no cairo mode has, makes the next set_foreground and
    // set_antialias really reach cairo.
    inked = false;
    antialias = -1;
    cairo_set_line_width(cr, 1.0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
    return true;
}

// Nulls both pointers, so a second call does nothing. The width, height and scale keep their last
// values, so surface is what tells whether there is a canvas.
void Canvas::release()
{
    if (cr) cairo_destroy(cr);
    if (surface) cairo_surface_destroy(surface);
    cr = nullptr;
    surface = nullptr;
}

Render *render_new() { return new Render; }

void render_free(void *p)
{
    Render *r = static_cast<Render *>(p);
    r->canvas.release();
    delete r;
}

static Obj *render_obj(HWND h) { return ready() ? get(h, K_RENDER) : nullptr; }

Render *render_of(HWND handle)
{
    Obj *o = render_obj(handle);
    return o ? static_cast<Render *>(o->ext) : nullptr;
}

// Makes the backing surface fit the widget, and returns true at once when it fits already. It
// grows but doesn't shrink, so drawings outside a widget made smaller are kept: a canvas of 300 by
// 200 and a widget of 200 by 250 give 300 by 250. If the new surface can't be made, the old one
// stays in place.
bool render_backing(Obj *o)
{
    Render *r = static_cast<Render *>(o->ext);
    r->resized = false;
    // Starting values, with scale 1, for whatever the backend leaves unset.
    WidgetSize z = {0, 0, 0, 0, 1};
    backend_widget_size(o->handle, &z);
    // At least 1, so that a widget without a size yet still gets a surface, and at most MAX_SIDE.
    int want_w = std::min(MAX_SIDE, std::max({1, z.width, z.request_width, r->canvas.width}));
    int want_h = std::min(MAX_SIDE, std::max({1, z.height, z.request_height, r->canvas.height}));
    // The wanted scale goes through scale_within as in Canvas::make; comparing the raw scale would
    // rebuild a canvas with a lowered scale on every call.
    if (r->canvas.surface && want_w == r->canvas.width && want_h == r->canvas.height &&
        scale_within(want_w, want_h, z.scale) == r->canvas.scale)
        return true;
    return r->canvas.make(want_w, want_h, z.scale);
}

// Brings the backing up to date, lets the program's expose callbacks draw into it and returns the
// surface to show. The surface still belongs to the canvas: it must not be destroyed by the
// caller, nor kept past the next make or release.
cairo_surface_t *render_expose(HWND handle, bool clipped, int x, int y, int width, int height)
{
    Obj *o = render_obj(handle);
    if (!o) return nullptr;
    Render *r = static_cast<Render *>(o->ext);
    // Cleared before the callbacks and the painting, so that a drawing made after this expose can
    // ask for a redraw again.
    r->queued = false;
    if (!render_backing(o)) return nullptr;
    if (clipped && has_conn(o, S_EXPOSE)) {
        DWExpose e = {x, y, width, height};
        // While this is above zero, Target::done asks for no redraw, because the surface is about
        // to be shown anyway; otherwise each expose that draws would queue the next one. It is a
        // count so that nested exposes work.
        ++r->exposing;
        fire_expose(o, &e);
        o = render_obj(handle);        /* a callback may have destroyed it */
        if (!o) return nullptr;
        r = static_cast<Render *>(o->ext);
        --r->exposing;
    }
    // Read after the callbacks, since a drawing in them may have replaced the surface.
    return r->canvas.surface;
}

// Just marks the area. The surface is rebuilt by the next Target::open or render_expose, so
// several resizes in a row cost one rebuild.
void render_resized(HWND handle)
{
    if (Render *r = render_of(handle)) r->resized = true;
}

static bool render_hook(Obj *o, int signal) { return o->kind == K_RENDER && signal == S_EXPOSE; }

// Finishes a new render area by giving it its id, and returns its handle, or 0 if the handle isn't
// a render area. The first call also registers the signal hook, once for all render areas.
HWND render_made(HWND h, unsigned long id)
{
    static bool hooked = false;
    if (!hooked) {
        add_signal_hook(render_hook);
        hooked = true;
    }
    Obj *o = get(h, K_RENDER);
    if (!o) return 0;
    o->id = id;
    return h;
}

}  // namespace dwi

using namespace dwi;

namespace {

struct Pixmap {
    Canvas canvas;
    // Kept as a handle, not a pointer; it selects the font for text drawn in the pixmap.
    HWND window;           /* the window it was made for, or 0 */
    bool keyed = false;    /* has a transparent colour */
    // Has a meaning only while keyed is true; black is 0 too, so the value alone can't say whether
    // there is a key.
    uint32_t key = 0;      /* that colour as 0x00RRGGBB */
};

void free_pixmap(void *p)
{
    Pixmap *pm = static_cast<Pixmap *>(p);
    pm->canvas.release();
    delete pm;
}

/* The current colours are each thread's own: a thread that sets one draws
   in it, whatever other threads set meanwhile.  A drawing call reads the
   calling thread's and hands them over with the call. */
struct Ink {
    unsigned long fore = DW_CLR_DEFAULT, back = DW_CLR_DEFAULT;
};
thread_local Ink thread_ink;

Pixmap *pixmap_of(HPIXMAP h)
{
    Obj *o = ready() ? get(h, K_PIXMAP) : nullptr;
    return o ? static_cast<Pixmap *>(o->ext) : nullptr;
}

/* Where a drawing call paints: the pixmap when one is given, else the
   render area.  done() asks for the render area's redraw. */
struct Target {
    Canvas *canvas = nullptr;
    Obj *render = nullptr;
    Pixmap *pixmap = nullptr;
    HWND font_window = 0;

    // Must succeed before the other members are used. A pixmap handle takes precedence over the
    // render area, and a bad one fails the call instead of falling back to the render area. For a
    // pixmap, render stays null, which makes done() do nothing.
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
        Render *r = static_cast<Render *>(render->ext);
        // The backend is asked for the size only after a resize or when there is no surface yet,
        // so a run of drawing calls doesn't pay for it each time.
        if ((r->resized || !r->canvas.surface) && !render_backing(render)) return false;
        canvas = &r->canvas;
        font_window = handle;
        return true;
    }
    DrawBox bounds() const { return bounds_of(canvas->width, canvas->height); }
    void done()
    {
        if (!render) return;
        Render *r = static_cast<Render *>(render->ext);
        // A hundred points drawn outside an expose queue one redraw: the first sets queued, and
        // render_expose clears it.
        if (r->exposing || r->queued) return;
        r->queued = true;
        backend_render_queue(render);
    }
};

/* Sets a colour other than the foreground as the source. */
void set_ink(Canvas *canvas, const Rgba &c)
{
    cairo_set_source_rgba(canvas->cr, c.red, c.green, c.blue, c.alpha);
    // The context's source is no longer the foreground, so the next set_foreground must set it
    // again, even for the same colour.
    canvas->inked = false;
}

/* The foreground as the source, unless it is so already. */
void set_foreground(Canvas *canvas, unsigned long foreground)
{
    // Holds only if every other change of the source clears inked, as set_ink, the image copy and
    // dw_pixmap_bitblt do.
    if (canvas->inked && canvas->ink_value == foreground) return;
    Rgba c = ink_of(foreground);
    cairo_set_source_rgba(canvas->cr, c.red, c.green, c.blue, c.alpha);
    canvas->inked = true;
    canvas->ink_value = foreground;
}

void set_antialias(Canvas *canvas, cairo_antialias_t a)
{
    // The cached value is right as long as antialiasing is changed through this function alone.
    if (canvas->antialias == (int)a) return;
    cairo_set_antialias(canvas->cr, a);
    canvas->antialias = (int)a;
}

void begin(Canvas *canvas, const Ink &ink, int fill)
{
    set_foreground(canvas, ink.fore);
    set_antialias(canvas, (fill & DW_DRAW_NOAA) ? CAIRO_ANTIALIAS_NONE : CAIRO_ANTIALIAS_DEFAULT);
}

// Returns a layout that the caller must unref. Pango keeps its own copy of the text, so spare,
// which may hold the repaired text, can end here.
PangoLayout *text_layout(HWND window, const char *text)
{
    PangoLayout *layout = backend_text_layout(window);
    std::string spare;
    pango_layout_set_text(layout, valid_utf8(text, spare), -1);
    return layout;
}

/* One surface copied out of another (for a copy within one surface). */
cairo_surface_t *copy_of(cairo_surface_t *src, int x, int y, int w, int h)
{
    double sx = 1, sy = 1;
    cairo_surface_get_device_scale(src, &sx, &sy);
    // Sized in device pixels, rounded up: 10 by 10 units at scale 2 need 20 by 20 pixels. The copy
    // gets the same device scale, so it is used in the same units as its source.
    cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, (int)std::ceil(w * sx),
                                                    (int)std::ceil(h * sy));
    cairo_surface_set_device_scale(s, sx, sy);
    cairo_t *c = cairo_create(s);
    // The negative offset brings the source's point (x, y) to the copy's origin.
    cairo_set_source_surface(c, src, -x, -y);
    cairo_set_operator(c, CAIRO_OPERATOR_SOURCE);
    cairo_paint(c);
    cairo_destroy(c);
    return s;
}

/* Clears the pixels of one opaque colour (0x00RRGGBB). */
void clear_key(cairo_surface_t *s, uint32_t key)
{
    // Cairo must finish its pending drawing before the pixels are touched directly, and be told
    // afterwards that they changed.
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

// Takes over the reference to image and drops it on every path. The handle may be 0 for a pixmap
// without a window, but any other value must be a live widget. Returns 0 on failure.
HPIXMAP pixmap_add(HWND handle, int width, int height, GdkPixbuf *image)
{
    if (!ready() || (handle && !widget_obj(handle)) || !side_ok((unsigned long)std::max(0, width)) ||
        !side_ok((unsigned long)std::max(0, height))) {
        if (image) g_object_unref(image);
        return 0;
    }
    Pixmap *pm = new Pixmap;
    pm->window = handle;
    /* drawn at its window's scale; an image keeps its own pixels */
    WidgetSize z = {0, 0, 0, 0, 1};
    // Not asked for an image, so z.scale stays 1 and one image pixel is one canvas pixel.
    if (handle && !image) backend_widget_size(handle, &z);
    bool ok = pm->canvas.make(width, height, z.scale);
    if (ok && image) {
        cairo_surface_t *s = surface_of(image, 1);
        cairo_t *cr = pm->canvas.cr;
        cairo_set_source_surface(cr, s, 0, 0);
        pm->canvas.inked = false;
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        // Replaces the image surface as the source, so that the context's reference to it goes and
        // the destroy below can free it.
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_surface_destroy(s);
    }
    if (image) g_object_unref(image);
    if (!ok) {
        // Not in the handle table yet, so it is freed directly; after add_object, free_pixmap is
        // handed to the table for this.
        free_pixmap(pm);
        return 0;
    }
    return add_object(K_PIXMAP, nullptr, pm, free_pixmap);
}

HPIXMAP pixmap_from(HWND handle, GdkPixbuf *image)
{
    if (!image) return 0;
    return pixmap_add(handle, gdk_pixbuf_get_width(image), gdk_pixbuf_get_height(image), image);
}

}  // namespace

namespace {

void draw_point(Ink ink, HWND handle, HPIXMAP pixmap, int x, int y)
{
    DW_ON_GUI(draw_point, ink, handle, pixmap, x, y);
    Target t;
    if (!t.open(handle, pixmap)) return;
    cairo_t *cr = t.canvas->cr;
    if (x < 0 || y < 0 || x >= t.canvas->width || y >= t.canvas->height) return;
    begin(t.canvas, ink, 0);
    // One logical unit, which covers 2 by 2 device pixels at scale 2.
    cairo_rectangle(cr, x, y, 1, 1);
    cairo_fill(cr);
    t.done();
}

void draw_line(Ink ink, HWND handle, HPIXMAP pixmap, int x1, int y1, int x2, int y2)
{
    DW_ON_GUI(draw_line, ink, handle, pixmap, x1, y1, x2, y2);
    Target t;
    if (!t.open(handle, pixmap)) return;
    cairo_t *cr = t.canvas->cr;
    /* through the pixel centres; the square caps cover both end points */
    double ax = x1 + 0.5, ay = y1 + 0.5, bx = x2 + 0.5, by = y2 + 0.5;
    // Moves the end points to the part within the bounds, and gives up when nothing is left;
    // cairo's fixed-point coordinates can't hold very distant ones.
    if (!cut_line(ax, ay, bx, by, t.bounds())) return;
    begin(t.canvas, ink, 0);
    cairo_move_to(cr, ax, ay);
    cairo_line_to(cr, bx, by);
    cairo_stroke(cr);
    t.done();
}

void draw_rect(Ink ink, HWND handle, HPIXMAP pixmap, int fill, int x, int y, int width, int height)
{
    DW_ON_GUI(draw_rect, ink, handle, pixmap, fill, x, y, width, height);
    Target t;
    if (width <= 0 || height <= 0 || !t.open(handle, pixmap)) return;
    cairo_t *cr = t.canvas->cr;
    DrawBox b = t.bounds();
    // In 64 bits, so that x + width can't overflow while the spans are cut.
    int64_t x0 = x, y0 = y, w = width, h = height;
    if (!cut_span(x0, w, b.x0, b.x1) || !cut_span(y0, h, b.y0, b.y1)) return;
    begin(t.canvas, ink, fill);
    if (fill & DW_DRAW_FILL) {
        cairo_rectangle(cr, (double)x0, (double)y0, (double)w, (double)h);
        cairo_fill(cr);
    } else {
        // The one-unit line runs through pixel centres, so the outline covers the same pixels as
        // the fill: x 10 and width 5 stroke from 10.5 to 14.5, which covers pixels 10 to 14.
        cairo_rectangle(cr, x0 + 0.5, y0 + 0.5, (double)(w - 1), (double)(h - 1));
        cairo_stroke(cr);
    }
    t.done();
}

void draw_polygon(Ink ink, HWND handle, HPIXMAP pixmap, int fill, int npoints, const int *x, const int *y)
{
    DW_ON_GUI(draw_polygon, ink, handle, pixmap, fill, npoints, x, y);
    Target t;
    if (npoints <= 0 || !x || !y || !t.open(handle, pixmap)) return;
    cairo_t *cr = t.canvas->cr;
    // Outlines go through pixel centres, fills along pixel edges.
    double off = (fill & DW_DRAW_FILL) ? 0.0 : 0.5;
    // Points past MAX_POLYGON_POINTS are dropped; the shape is then closed from the last one kept.
    std::vector<DrawPoint> pts((size_t)std::min(npoints, MAX_POLYGON_POINTS));
    for (size_t i = 0; i < pts.size(); ++i) pts[i] = {x[i] + off, y[i] + off};
    pts = cut_polygon(std::move(pts), t.bounds());
    if (pts.empty()) return;
    begin(t.canvas, ink, fill);
    cairo_move_to(cr, pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
    cairo_close_path(cr);
    if (fill & DW_DRAW_FILL) cairo_fill(cr);
    else cairo_stroke(cr);
    t.done();
}

// x and y give the top left corner of the text's box, not its baseline. The background fills the
// whole box first, unless the background colour is none.
void draw_text(Ink ink, HWND handle, HPIXMAP pixmap, int x, int y, const char *text)
{
    DW_ON_GUI(draw_text, ink, handle, pixmap, x, y, text);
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
    Rgba back = rgba_of(ink.back, &no_back);
    set_antialias(t.canvas, CAIRO_ANTIALIAS_DEFAULT);
    if (!no_back) {
        set_ink(t.canvas, back);
        cairo_rectangle(cr, x, y, w, h);
        cairo_fill(cr);
    }
    // Comes after the background, which made its own colour the source.
    set_foreground(t.canvas, ink.fore);
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
    // Showing text doesn't use up the path, so the point set by cairo_move_to would otherwise
    // remain in the next call's path.
    cairo_new_path(cr);
    g_object_unref(layout);
    t.done();
}

}  // namespace

/* Each with the calling thread's colours. */
void dw_draw_point(HWND handle, HPIXMAP pixmap, int x, int y) { draw_point(thread_ink, handle, pixmap, x, y); }

void dw_draw_line(HWND handle, HPIXMAP pixmap, int x1, int y1, int x2, int y2)
{
    draw_line(thread_ink, handle, pixmap, x1, y1, x2, y2);
}

void dw_draw_rect(HWND handle, HPIXMAP pixmap, int fill, int x, int y, int width, int height)
{
    draw_rect(thread_ink, handle, pixmap, fill, x, y, width, height);
}

void dw_draw_polygon(HWND handle, HPIXMAP pixmap, int fill, int npoints, const int *x, const int *y)
{
    draw_polygon(thread_ink, handle, pixmap, fill, npoints, x, y);
}

void dw_draw_text(HWND handle, HPIXMAP pixmap, int x, int y, const char *text)
{
    draw_text(thread_ink, handle, pixmap, x, y, text);
}

// Measures with the same layout as draw_text, so the result is the box that call fills. Both sizes
// are 0 when there is no text or no valid target, and either pointer may be null.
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

HPIXMAP dw_pixmap_new(HWND handle, unsigned long width, unsigned long height, int depth)
{
    DW_ON_GUI(dw_pixmap_new, handle, width, height, depth);
    (void)depth;
    // Checked before the casts to int: where unsigned long has 64 bits, 4294967306 would otherwise
    // narrow to 10.
    if (!side_ok(width) || !side_ok(height)) return 0;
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

// Copies a rectangle between any two of render areas and pixmaps. The source's transparent colour
// is honoured, that of the destination is not looked at.
void dw_pixmap_bitblt(HWND dest, HPIXMAP destp, int xdest, int ydest, int width, int height,
                      HWND src, HPIXMAP srcp, int xsrc, int ysrc)
{
    DW_ON_GUI(dw_pixmap_bitblt, dest, destp, xdest, ydest, width, height, src, srcp, xsrc, ysrc);
    Target to, from;
    if (width <= 0 || height <= 0 || !to.open(dest, destp) || !from.open(src, srcp)) return;
    Blit b = {xdest, ydest, width, height, xsrc, ysrc};
    // Cuts the rectangle to both canvases, changing b; from here on b is used, not the parameters.
    if (!cut_blit(b, from.canvas->width, from.canvas->height, to.canvas->width, to.canvas->height)) return;
    cairo_surface_t *source = from.canvas->surface;
    cairo_surface_t *part = nullptr;
    // A copy is needed in two cases: within one surface, where source and destination may overlap,
    // and for a keyed pixmap, whose own pixels must stay as they are when clear_key erases the
    // colour.
    if (source == to.canvas->surface || (from.pixmap && from.pixmap->keyed)) {
        part = copy_of(source, b.xsrc, b.ysrc, b.width, b.height);
        if (from.pixmap && from.pixmap->keyed) clear_key(part, from.pixmap->key);
        source = part;
        // The copy holds just the wanted part, which starts at its origin.
        b.xsrc = b.ysrc = 0;
    }
    cairo_t *cr = to.canvas->cr;
    set_antialias(to.canvas, CAIRO_ANTIALIAS_DEFAULT);
    // Places the source's origin so that the wanted part meets the destination: with xsrc 10 and
    // xdest 50 it lies at 40. The default OVER operator lets cleared pixels leave the destination
    // as it was.
    cairo_set_source_surface(cr, source, b.xdest - b.xsrc, b.ydest - b.ysrc);
    to.canvas->inked = false;
    cairo_rectangle(cr, b.xdest, b.ydest, b.width, b.height);
    cairo_fill(cr);
    if (part) {
        cairo_set_source_rgb(cr, 0, 0, 0);   /* lets go of the copy */
        cairo_surface_destroy(part);
    }
    to.done();
}

// Changes no pixels; the colour is applied at each dw_pixmap_bitblt from this pixmap. A colour
// value that means none turns it off again.
void dw_pixmap_set_transparent_color(HPIXMAP pixmap, unsigned long color)
{
    DW_ON_GUI(dw_pixmap_set_transparent_color, pixmap, color);
    Pixmap *pm = pixmap_of(pixmap);
    if (!pm) return;
    bool none;
    Rgba c = rgba_of(color, &none);
    pm->keyed = !none;
    pm->key = none ? 0 : rgb_key(c);
}

void dw_pixmap_destroy(HPIXMAP pixmap)
{
    DW_ON_GUI(dw_pixmap_destroy, pixmap);
    // The lookup checks the kind first, so a widget's handle passed here destroys nothing.
    if (pixmap_of(pixmap)) kill(pixmap);
}

// In logical units as given at creation, not device pixels; 0 for a bad handle.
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

/* The calling thread's colours (on any thread). */
void dw_color_foreground_set(unsigned long value) { thread_ink.fore = value; }

// Not handed to the GUI thread like the other calls, because there it would set that thread's
// colour instead of the caller's.
void dw_color_background_set(unsigned long value) { thread_ink.back = value; }
