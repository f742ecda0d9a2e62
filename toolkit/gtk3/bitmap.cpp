/*
 * bitmap.cpp - bitmap controls (K_BITMAP, a GtkImage) and the images of
 * bitmap buttons; the loading of images and the icons are the toolkit's
 * (toolkit/generic/image.cpp).
 *
 * On a high-density screen a bitmap control or bitmap button shows its
 * image at the widget's scale factor (a cairo surface with that device
 * scale), so it is as sharp as the text around it: an SVG drawing drawn
 * anew, an image file's "@2x" sibling, else the image enlarged pixel for
 * pixel; its size in logical pixels is the image's own.
 */
#include "../generic/canvas.h"
#include "internal.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace dwi;

namespace {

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
    int got, scale = scale_of(handle);
    GdkPixbuf *pb = sharpened(image_from_file(filename, scale, &got), &got, scale);
    show_image(handle, pb, got);
}

void dw_window_set_bitmap_from_data(HWND handle, unsigned long id, const char *data, int len)
{
    DW_ON_GUI(dw_window_set_bitmap_from_data, handle, id, data, len);
    if (!ready()) return;
    int got, scale = scale_of(handle);
    GdkPixbuf *pb = sharpened(image_from_data(data, len, scale, &got), &got, scale);
    show_image(handle, pb, got);
}
