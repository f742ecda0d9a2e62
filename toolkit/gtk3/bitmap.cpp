/*
 * bitmap.cpp - images: bitmap controls, icons, and the image loaders that
 * bitmap buttons, icons and bitmaps share.
 *
 * Every image is a GdkPixbuf.  An icon is an object of its own in the
 * handle table (K_ICON) holding a reference to its pixbuf; icons live for
 * the rest of the run.  A bitmap control is a GtkImage (K_BITMAP).
 * Loading never reports: a file that cannot be read, bytes that are no
 * image, an image that is cut short or larger than the limits (dw.h)
 * simply give no image.
 *
 * On a high-density screen a bitmap control or bitmap button whose image
 * is an SVG drawing shows it drawn anew at the widget's scale factor (a
 * cairo surface with that device scale), so it is as sharp as the text
 * around it; its size in logical pixels is the drawing's own.
 */
#include "internal.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace dwi;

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
        ld->closed = true;      /* closing it again would be a GTK critical */
        return false;
    }
    return !ld->refused;
}

/* Ends the load (ok: every byte went in); the image with a reference of
   the caller's, or null. */
GdkPixbuf *load_end(Load *ld, bool ok, int *scale = nullptr)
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

GdkPixbuf *load_file(const char *path, int scale = 1, int *got = nullptr)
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

/* An image from a file (also tried with the usual extensions) or from
   bytes; an SVG drawing drawn at scale, *got telling the scale it has. */
GdkPixbuf *image_from_file(const char *filename, int scale, int *got)
{
    *got = 1;
    if (!filename || !*filename) return nullptr;
    std::string name(filename);
    static const char *const tails[] = {"", ".png", ".ico", ".bmp", ".xpm"};
    for (const char *tail : tails) {
        std::string path = name + tail;
        if (!g_file_test(path.c_str(), G_FILE_TEST_IS_REGULAR)) continue;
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

}  // namespace

namespace dwi {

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

}  // namespace dwi

namespace {

HICN icon_of(GdkPixbuf *pb)
{
    HICN icon = icon_add(pb);    /* its own reference */
    if (pb) g_object_unref(pb);
    return icon;
}

/* The scale factor a control's image is drawn at. */
int scale_of(HWND handle)
{
    Obj *o = get(handle);
    return o && (o->kind == K_BITMAP || o->kind == K_BITMAPBUTTON) ? gtk_widget_get_scale_factor(inner_of(o)) : 1;
}

/* An image widget's picture: pb drawn at scale (device pixels a pixel). */
void set_image(GtkImage *image, GdkPixbuf *pb, int scale)
{
    if (!pb || scale < 2) {
        gtk_image_set_from_pixbuf(image, pb);
        return;
    }
    cairo_surface_t *s = gdk_cairo_surface_create_from_pixbuf(pb, scale, nullptr);
    gtk_image_set_from_surface(image, s);
    cairo_surface_destroy(s);
}

/* Shows pb (may be null: no image), drawn at scale, in a bitmap control or
   a bitmap button; takes the reference. */
void show_image(HWND handle, GdkPixbuf *pb, int scale)
{
    Obj *o = get(handle);
    if (o && o->kind == K_BITMAP) {
        set_image(GTK_IMAGE(inner_of(o)), pb, scale);
    } else if (o && o->kind == K_BITMAPBUTTON) {
        GtkButton *b = GTK_BUTTON(inner_of(o));
        GtkWidget *image = nullptr;
        if (pb) {
            image = gtk_image_new();
            set_image(GTK_IMAGE(image), pb, scale);
        }
        gtk_button_set_image(b, image);
        gtk_button_set_always_show_image(b, pb != nullptr);
    }
    if (pb) g_object_unref(pb);
}

}  // namespace

HWND dw_bitmap_new(unsigned long id)
{
    DW_ON_GUI(dw_bitmap_new, id);
    if (!ready()) return 0;
    GtkWidget *image = gtk_image_new();
    gtk_widget_show(image);
    HWND h = add(K_BITMAP, image);
    if (Obj *o = get(h)) o->id = id;
    return h;
}

void dw_window_set_bitmap(HWND handle, unsigned long id, const char *filename)
{
    DW_ON_GUI(dw_window_set_bitmap, handle, id, filename);
    if (!ready()) return;
    int got;
    GdkPixbuf *pb = image_from_file(filename, scale_of(handle), &got);
    show_image(handle, pb, got);
}

void dw_window_set_bitmap_from_data(HWND handle, unsigned long id, const char *data, int len)
{
    DW_ON_GUI(dw_window_set_bitmap_from_data, handle, id, data, len);
    if (!ready()) return;
    int got;
    GdkPixbuf *pb = image_from_data(data, len, scale_of(handle), &got);
    show_image(handle, pb, got);
}

HICN dw_icon_load_from_file(const char *filename)
{
    DW_ON_GUI(dw_icon_load_from_file, filename);
    return ready() ? icon_of(pixbuf_from_file(filename)) : 0;
}

HICN dw_icon_load_from_data(const char *data, int len)
{
    DW_ON_GUI(dw_icon_load_from_data, data, len);
    return ready() ? icon_of(pixbuf_from_data(data, len)) : 0;
}
