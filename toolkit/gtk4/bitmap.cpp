/*
 * bitmap.cpp - bitmap controls (K_BITMAP) and bitmap buttons
 * (K_BITMAPBUTTON) on GTK 4; the loading of images and the icons are the
 * toolkit's (toolkit/generic/image.cpp).
 *
 * A picture is a GtkDrawingArea of the image's size in logical pixels that
 * paints the image as a cairo surface of its own device scale: on a
 * high-density screen an SVG drawing drawn anew at the widget's scale, an
 * image file's "@2x" sibling, else the image enlarged pixel for pixel, so
 * that one image pixel meets one device pixel and nothing is smeared.  A
 * bitmap button is a GtkButton holding such a picture, its text the
 * tooltip and the button's accessible name.
 */
#include "../generic/canvas.h"
#include "internal.h"

using namespace dwi;

namespace {

constexpr const char *PICTURE = "vantel-picture";

void picture_draw(GtkDrawingArea *area, cairo_t *cr, int, int, gpointer)
{
    auto *s = static_cast<cairo_surface_t *>(g_object_get_data(G_OBJECT(area), PICTURE));
    if (!s) return;
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
}

GtkWidget *picture_new()
{
    GtkWidget *area = gtk_drawing_area_new();
    gtk_drawing_area_set_draw_func(GTK_DRAWING_AREA(area), picture_draw, nullptr, nullptr);
    gtk_widget_set_halign(area, GTK_ALIGN_CENTER);
    gtk_widget_set_valign(area, GTK_ALIGN_CENTER);
    return area;
}

/* The picture of a bitmap control or a bitmap button; null for others. */
GtkWidget *picture_of(HWND handle)
{
    Obj *o = get(handle);
    if (o && o->kind == K_BITMAP) return inner_of(o);
    if (o && o->kind == K_BITMAPBUTTON) return gtk_button_get_child(GTK_BUTTON(inner_of(o)));
    return nullptr;
}

/* Shows pb (taken; null: no image) of scale image pixels a pixel. */
void show_image(GtkWidget *area, GdkPixbuf *pb, int scale)
{
    cairo_surface_t *s = pb ? surface_of(pb, scale) : nullptr;
    int w = pb ? gdk_pixbuf_get_width(pb) / scale : 0, h = pb ? gdk_pixbuf_get_height(pb) / scale : 0;
    if (pb) g_object_unref(pb);
    g_object_set_data_full(G_OBJECT(area), PICTURE, s, s ? (GDestroyNotify)cairo_surface_destroy : nullptr);
    gtk_drawing_area_set_content_width(GTK_DRAWING_AREA(area), w);
    gtk_drawing_area_set_content_height(GTK_DRAWING_AREA(area), h);
    gtk_widget_queue_draw(area);
}

HWND bitmapbutton(const char *text, unsigned long id)
{
    GtkWidget *b = gtk_button_new();
    gtk_button_set_child(GTK_BUTTON(b), picture_new());
    if (text && *text) {
        utf8 t(text);
        gtk_widget_set_tooltip_text(b, t.c_str());
        /* the text names the button, not only its tooltip */
        gtk_accessible_update_property(GTK_ACCESSIBLE(b), GTK_ACCESSIBLE_PROPERTY_LABEL, t.c_str(), -1);
    }
    HWND h = add(K_BITMAPBUTTON, b);
    if (Obj *o = get(h)) o->id = id;
    return h;
}

}  // namespace

HWND dw_bitmap_new(unsigned long id)
{
    DW_ON_GUI(dw_bitmap_new, id);
    if (!ready()) return 0;
    HWND h = add(K_BITMAP, picture_new());
    if (Obj *o = get(h)) o->id = id;
    return h;
}

void dw_window_set_bitmap(HWND handle, unsigned long id, const char *filename)
{
    DW_ON_GUI(dw_window_set_bitmap, handle, id, filename);
    GtkWidget *area = ready() ? picture_of(handle) : nullptr;
    if (!area) return;
    int got, scale = gtk_widget_get_scale_factor(area);
    GdkPixbuf *pb = sharpened(image_from_file(filename, scale, &got), &got, scale);
    show_image(area, pb, got);
}

void dw_window_set_bitmap_from_data(HWND handle, unsigned long id, const char *data, int len)
{
    DW_ON_GUI(dw_window_set_bitmap_from_data, handle, id, data, len);
    GtkWidget *area = ready() ? picture_of(handle) : nullptr;
    if (!area) return;
    int got, scale = gtk_widget_get_scale_factor(area);
    GdkPixbuf *pb = sharpened(image_from_data(data, len, scale, &got), &got, scale);
    show_image(area, pb, got);
}

HWND dw_bitmapbutton_new_from_file(const char *text, unsigned long id, const char *filename)
{
    DW_ON_GUI(dw_bitmapbutton_new_from_file, text, id, filename);
    if (!ready()) return 0;
    HWND h = bitmapbutton(text, id);
    dw_window_set_bitmap(h, 0, filename);
    return h;
}

HWND dw_bitmapbutton_new_from_data(const char *text, unsigned long id, const char *data, int len)
{
    DW_ON_GUI(dw_bitmapbutton_new_from_data, text, id, data, len);
    if (!ready()) return 0;
    HWND h = bitmapbutton(text, id);
    dw_window_set_bitmap_from_data(h, 0, data, len);
    return h;
}

dwi::IconTextures::~IconTextures()
{
    for (auto &it : held)
        if (it.second) g_object_unref(it.second);
}

GdkTexture *dwi::IconTextures::get(HICN icon, GtkWidget *view)
{
    if (!icon) return nullptr;
    int view_scale = view ? gtk_widget_get_scale_factor(view) : 1, scale = 1;
    uint64_t key = icon_key(icon, view_scale);
    auto it = held.find(key);
    if (it != held.end()) return it->second;
    GdkPixbuf *pb = icon_image_for(icon, view_scale, &scale);
    return held[key] = pb ? gdk_texture_new_for_pixbuf(pb) : nullptr;
}
