/*
 * image.cpp - images for every backend: the loader that bitmaps, bitmap
 * buttons, pixmaps and icons share, and the icons (K_ICON).  Every image is
 * a GdkPixbuf.  Loading never reports: a file that cannot be read, bytes
 * that are no image, an image that is cut short or larger than the limits
 * (dw.h) simply give no image.
 *
 * On a high-density screen (scale 2 or more) an image is wanted at that
 * many image pixels a pixel: an SVG drawing is drawn anew at the scale, an
 * image file "name.png" has its sibling "name@2x.png" taken when there is
 * one.  An icon keeps its plain image (for what shows it at one image
 * pixel a pixel) and, on such a screen, the dense one: an image that has
 * no dense form is enlarged pixel for pixel (each pixel a square of
 * scale x scale), which keeps its edges as sharp as they were instead of
 * smearing them.  Icons live for the rest of the run.
 */
#include "canvas.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <glib.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

/* One loader for files and bytes alike, so both give the same answer: an
   image whose declared size is past the limits (dw.h) is refused when the
   decoder reports the size, before a pixel is decoded or its memory taken;
   an image is given only when the decoder ended cleanly and reported every
   row (a cut file is no image, whichever way it comes). */
struct Load {
    GdkPixbufLoader *loader = nullptr;
    bool refused = false;
    bool closed = false;         /* a failed write closes the loader itself */
    std::vector<bool> rows;      /* rows the decoder reported */
    int scale = 1;               /* an SVG drawing is drawn at this scale ... */
    bool scaled = false;         /* ... and was */
};

bool is_svg(GdkPixbufFormat *f)
{
    gchar *name = f ? gdk_pixbuf_format_get_name(f) : nullptr;
    bool svg = name && g_str_equal(name, "svg");
    g_free(name);
    return svg;
}

bool within_limits(int width, int height)
{
    return width > 0 && height > 0 && width <= DW_IMAGE_SIDE_MAX && height <= DW_IMAGE_SIDE_MAX &&
           (int64_t)width * height <= DW_IMAGE_PIXELS_MAX;
}

void on_size_prepared(GdkPixbufLoader *loader, int width, int height, gpointer p)
{
    Load *ld = static_cast<Load *>(p);
    if (!within_limits(width, height)) {
        ld->refused = true;
        gdk_pixbuf_loader_set_size(loader, 0, 0);   /* the decoders stop at a size of 0 */
        return;
    }
    if (ld->scale > 1 && is_svg(gdk_pixbuf_loader_get_format(loader)) &&
        within_limits(width * ld->scale, height * ld->scale)) {
        gdk_pixbuf_loader_set_size(loader, width * ld->scale, height * ld->scale);
        height *= ld->scale;
        ld->scaled = true;
    }
    ld->rows.assign((size_t)height, false);
}

void on_area_updated(GdkPixbufLoader *, int, int y, int, int height, gpointer p)
{
    Load *ld = static_cast<Load *>(p);
    for (long r = std::max(0, y); r < (long)y + height && r < (long)ld->rows.size(); ++r) ld->rows[(size_t)r] = true;
}

Load *load_begin(const char *type, int scale)
{
    GdkPixbufLoader *loader = type ? gdk_pixbuf_loader_new_with_type(type, nullptr) : gdk_pixbuf_loader_new();
    if (!loader) return nullptr;
    Load *ld = new Load;
    ld->loader = loader;
    ld->scale = scale;
    g_signal_connect(loader, "size-prepared", G_CALLBACK(on_size_prepared), ld);
    g_signal_connect(loader, "area-updated", G_CALLBACK(on_area_updated), ld);
    return ld;
}

/* False once the image is refused or the bytes are no image. */
bool load_more(Load *ld, const char *data, size_t len)
{
    if (!gdk_pixbuf_loader_write(ld->loader, (const guchar *)data, len, nullptr)) {
        ld->closed = true;      /* closing it again would be a critical */
        return false;
    }
    return !ld->refused;
}

/* Ends the load (ok: every byte went in); the image with a reference of
   the caller's, or null. */
GdkPixbuf *load_end(Load *ld, bool ok, int *scale)
{
    GdkPixbuf *pb = nullptr;
    ok = !ld->closed && gdk_pixbuf_loader_close(ld->loader, nullptr) && ok;
    /* a drawing may be decoded only as the loader closes */
    if (scale) *scale = ld->scaled ? ld->scale : 1;
    if (ok && !ld->refused) {
        pb = gdk_pixbuf_loader_get_pixbuf(ld->loader);
        bool whole = pb && ld->rows.size() >= (size_t)gdk_pixbuf_get_height(pb) &&
                     std::find(ld->rows.begin(), ld->rows.end(), false) == ld->rows.end();
        if (whole)
            g_object_ref(pb);
        else
            pb = nullptr;
    }
    g_object_unref(ld->loader);
    delete ld;
    return pb;
}

constexpr size_t LOAD_CHUNK = 64 * 1024;

GdkPixbuf *load_file(const char *path, int scale, int *got)
{
    int width = 0, height = 0;
    /* the format as gdk-pixbuf tells it by name and contents (some have no
       mark of their own), and the size from the header alone */
    GdkPixbufFormat *format = gdk_pixbuf_get_file_info(path, &width, &height);
    if (!format || !within_limits(width, height)) return nullptr;
    gchar *type = gdk_pixbuf_format_get_name(format);
    Load *ld = load_begin(type, scale);
    g_free(type);
    FILE *f = ld ? fopen(path, "rb") : nullptr;
    if (!f) return ld ? load_end(ld, false, got) : nullptr;
    std::vector<char> buf(LOAD_CHUNK);
    bool ok = true;
    size_t n;
    while (ok && (n = fread(buf.data(), 1, buf.size(), f)) > 0) ok = load_more(ld, buf.data(), n);
    if (ferror(f)) ok = false;
    fclose(f);
    return load_end(ld, ok, got);
}

/* "dir/name@2x.ext" for "dir/name.ext" (the extension, if any, after the
   last dot of the last part). */
std::string dense_name(const std::string &path, int scale)
{
    size_t slash = path.rfind('/');
    size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash) || dot == slash + 1)
        dot = path.size();
    return path.substr(0, dot) + "@" + std::to_string(scale) + "x" + path.substr(dot);
}

bool regular(const std::string &path) { return g_file_test(path.c_str(), G_FILE_TEST_IS_REGULAR); }

}  // namespace

namespace dwi {

GdkPixbuf *image_from_file(const char *filename, int scale, int *got)
{
    *got = 1;
    if (!filename || !*filename) return nullptr;
    std::string name(filename);
    static const char *const tails[] = {"", ".png", ".ico", ".bmp", ".xpm"};
    for (const char *tail : tails) {
        std::string path = name + tail;
        if (!regular(path)) continue;
        if (scale > 1) {
            /* the image drawn for the scale, when the file has one beside it */
            std::string dense = dense_name(path, scale);
            int unused;
            if (regular(dense))
                if (GdkPixbuf *pb = load_file(dense.c_str(), 1, &unused)) {
                    *got = scale;
                    return pb;
                }
        }
        if (GdkPixbuf *pb = load_file(path.c_str(), scale, got)) return pb;
    }
    return nullptr;
}

GdkPixbuf *image_from_data(const char *data, int len, int scale, int *got)
{
    *got = 1;
    if (!data || len <= 0) return nullptr;
    Load *ld = load_begin(nullptr, scale);
    if (!ld) return nullptr;
    bool ok = true;
    for (size_t at = 0; ok && at < (size_t)len; at += LOAD_CHUNK)
        ok = load_more(ld, data + at, std::min(LOAD_CHUNK, (size_t)len - at));
    return load_end(ld, ok, got);
}

GdkPixbuf *pixbuf_from_file(const char *filename)
{
    int got;
    return image_from_file(filename, 1, &got);
}

GdkPixbuf *pixbuf_from_data(const char *data, int len)
{
    int got;
    return image_from_data(data, len, 1, &got);
}

GdkPixbuf *sharpened(GdkPixbuf *pb, int *got, int scale)
{
    if (!pb || *got >= scale || *got < 1 || scale % *got) return pb;
    int by = scale / *got;
    int w = gdk_pixbuf_get_width(pb), h = gdk_pixbuf_get_height(pb);
    if (!within_limits(w * by, h * by)) return pb;
    GdkPixbuf *big = gdk_pixbuf_scale_simple(pb, w * by, h * by, GDK_INTERP_NEAREST);
    if (!big) return pb;
    g_object_unref(pb);
    *got = scale;
    return big;
}

cairo_surface_t *surface_of(GdkPixbuf *pb, int scale)
{
    int w = gdk_pixbuf_get_width(pb), h = gdk_pixbuf_get_height(pb);
    int n = gdk_pixbuf_get_n_channels(pb), stride = gdk_pixbuf_get_rowstride(pb);
    bool alpha = gdk_pixbuf_get_has_alpha(pb);
    const guchar *pixels = gdk_pixbuf_read_pixels(pb);
    cairo_surface_t *s = cairo_image_surface_create(alpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, w, h);
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        cairo_surface_flush(s);
        unsigned char *out = cairo_image_surface_get_data(s);
        int out_stride = cairo_image_surface_get_stride(s);
        for (int y = 0; y < h; ++y) {
            const guchar *p = pixels + (size_t)y * stride;
            uint32_t *q = reinterpret_cast<uint32_t *>(out + (size_t)y * out_stride);
            for (int x = 0; x < w; ++x, p += n) {
                uint32_t a = alpha ? p[3] : 255;
                /* premultiplied, as cairo keeps it */
                uint32_t r = (p[0] * a + 127) / 255, g = (p[1] * a + 127) / 255, b = (p[2] * a + 127) / 255;
                q[x] = (a << 24) | (r << 16) | (g << 8) | b;
            }
        }
        cairo_surface_mark_dirty(s);
    }
    cairo_surface_set_device_scale(s, std::max(1, scale), std::max(1, scale));
    return s;
}

namespace {

void free_icon(void *p)
{
    IconImage *icon = static_cast<IconImage *>(p);
    if (icon->plain) g_object_unref(icon->plain);
    if (icon->dense) g_object_unref(icon->dense);
    delete icon;
}

/* An icon of plain (taken) and, at scale 2 or more, dense (taken; null: the
   plain one enlarged pixel for pixel). */
HICN icon_new(GdkPixbuf *plain, GdkPixbuf *dense, int scale)
{
    if (!plain) {
        if (dense) g_object_unref(dense);
        return 0;
    }
    IconImage *icon = new IconImage;
    icon->plain = plain;
    if (scale > 1) {
        int got = dense ? scale : 1;
        dense = sharpened(dense ? dense : GDK_PIXBUF(g_object_ref(plain)), &got, scale);
        if (got == scale) {
            icon->dense = dense;
            icon->scale = scale;
        } else {
            g_object_unref(dense);
        }
    }
    return ready() ? add_object(K_ICON, nullptr, icon, free_icon) : (free_icon(icon), 0);
}

}  // namespace

const IconImage *icon_of(HICN icon)
{
    Obj *o = ready() ? get(icon, K_ICON) : nullptr;
    return o ? static_cast<const IconImage *>(o->ext) : nullptr;
}

GdkPixbuf *pixbuf_of(HICN icon)
{
    const IconImage *i = icon_of(icon);
    return i ? i->plain : nullptr;
}

GdkPixbuf *icon_image_for(HICN icon, int view_scale, int *scale)
{
    const IconImage *i = icon_of(icon);
    bool dense = i && i->dense && view_scale >= i->scale;
    *scale = dense ? i->scale : 1;
    return i ? (dense ? i->dense : i->plain) : nullptr;
}

cairo_surface_t *icon_surface_within(HICN icon, int view_scale, int height)
{
    int scale = 1;
    GdkPixbuf *pb = icon_image_for(icon, view_scale, &scale);
    if (!pb) return nullptr;
    int w = gdk_pixbuf_get_width(pb), h = gdk_pixbuf_get_height(pb), most = std::max(1, height) * scale;
    GdkPixbuf *small = h <= most ? GDK_PIXBUF(g_object_ref(pb))
                                 : gdk_pixbuf_scale_simple(pb, std::max(1, w * most / h), most, GDK_INTERP_BILINEAR);
    if (!small) return nullptr;
    cairo_surface_t *s = surface_of(small, scale);
    g_object_unref(small);
    return s;
}

IconSurfaces::~IconSurfaces()
{
    for (auto &it : held)
        if (it.second) cairo_surface_destroy(it.second);
}

cairo_surface_t *IconSurfaces::get(HICN icon, int view_scale)
{
    if (!icon) return nullptr;
    uint64_t key = icon_key(icon, view_scale);
    auto it = held.find(key);
    if (it != held.end()) return it->second;
    return held[key] = icon_surface_within(icon, view_scale, height);
}

int IconSurfaces::width(HICN icon, int view_scale)
{
    cairo_surface_t *s = get(icon, view_scale);
    if (!s) return 0;
    double sx = 1, sy = 1;
    cairo_surface_get_device_scale(s, &sx, &sy);
    return (int)(cairo_image_surface_get_width(s) / std::max(1.0, sx));
}

HICN icon_add(GdkPixbuf *pixbuf)
{
    if (!ready() || !pixbuf) return 0;
    return icon_new(GDK_PIXBUF(g_object_ref(pixbuf)), nullptr, 1);
}

}  // namespace dwi

using namespace dwi;

HICN dw_icon_load_from_file(const char *filename)
{
    DW_ON_GUI(dw_icon_load_from_file, filename);
    if (!ready()) return 0;
    GdkPixbuf *plain = pixbuf_from_file(filename);
    int scale = backend_screen_scale(), got = 1;
    GdkPixbuf *dense = plain && scale > 1 ? image_from_file(filename, scale, &got) : nullptr;
    if (dense && got != scale) {
        g_object_unref(dense);
        dense = nullptr;
    }
    return icon_new(plain, dense, scale);
}

HICN dw_icon_load_from_data(const char *data, int len)
{
    DW_ON_GUI(dw_icon_load_from_data, data, len);
    if (!ready()) return 0;
    GdkPixbuf *plain = pixbuf_from_data(data, len);
    int scale = backend_screen_scale(), got = 1;
    GdkPixbuf *dense = plain && scale > 1 ? image_from_data(data, len, scale, &got) : nullptr;
    if (dense && got != scale) {
        g_object_unref(dense);
        dense = nullptr;
    }
    return icon_new(plain, dense, scale);
}
