/*
 * canvas.h - drawing and images as both backends do them: cairo surfaces,
 * Pango text on them, and images decoded by gdk-pixbuf.  None of the three
 * is a display system; canvas.cpp and image.cpp go into the backend module
 * (with the taskbar icon's sni.cpp), never into the program, so that a
 * program that opens no window loads none of them.
 *
 * canvas.cpp defines the drawing calls (dw_draw_*, dw_pixmap_*, the
 * current colours, dw_font_text_extents_get) once for every backend; a
 * backend gives only what its widgets know, through the hooks below: a
 * render area's size and scale, its redraw, the scale a window draws at,
 * and the font its text is drawn in.  image.cpp defines the loading of
 * images and the icons (dw_icon_load_from_file, _data).
 *
 * Sizes and coordinates are logical pixels.  A render area's backing
 * surface has the widget's scale factor as its cairo device scale (two
 * device pixels a pixel at scale 2), and so has a pixmap made with
 * dw_pixmap_new for a window: every drawing call is sharp on a
 * high-density screen, and a pixmap copied onto a render area goes pixel
 * for pixel.  A pixmap from an image file or data keeps one device pixel
 * per image pixel.
 */
#ifndef VANTEL_TOOLKIT_GENERIC_CANVAS_H
#define VANTEL_TOOLKIT_GENERIC_CANVAS_H

#include "drawing.h"
#include "toolkit.h"

#include <cairo.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <pango/pangocairo.h>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace dwi {

/* A surface with the cairo context that draws into it.  The context keeps
   the colour and antialiasing it was last given, so a run of drawing calls
   in one colour sets it once. */
struct Canvas {
    cairo_surface_t *surface = nullptr;
    cairo_t *cr = nullptr;
    int width = 0, height = 0;   /* logical pixels */
    int scale = 1;               /* device pixels per logical pixel */
    bool inked = false;          /* cr's source is the foreground ink_value */
    unsigned long ink_value = 0;
    int antialias = -1;          /* cr's antialiasing (-1: unknown) */

    /* A surface of w x h at scale sc, keeping what the old one held. */
    bool make(int w, int h, int sc);
    void release();
};

/* A render area's record (K_RENDER's ext): its backing surface; every
   drawing call paints into it and asks for one redraw a frame, the
   widget's draw handler lets the program's expose callbacks draw (into the
   same surface) and then puts it on the screen.  So drawing works inside
   and outside an expose and the picture survives hiding and covering.
   The backing surface only grows (to the widget's size or its size
   request), keeping what it holds. */
struct Render {
    Canvas canvas;
    int exposing = 0;      /* inside its own expose callbacks */
    bool queued = false;   /* a redraw is asked for and not yet done */
    bool resized = true;   /* the size request or allocation may have changed */
};
Render *render_new();
void render_free(void *render);
Render *render_of(HWND handle);        /* a render area's record, or null */
/* The backing surface covers the widget (backend_render_size); false when
   it cannot be made. */
bool render_backing(Obj *o);
/* The widget's draw handler: raises the expose event for the clip given,
   then answers the surface to put on the screen (null when there is none,
   or the program destroyed the render area meanwhile). */
cairo_surface_t *render_expose(HWND handle, bool clipped, int x, int y, int width, int height);
/* The render area's size or scale may have changed. */
void render_resized(HWND handle);
/* A render area the backend made (handle h, 0 when none) takes the id and
   raises its expose event itself; h back. */
HWND render_made(HWND h, unsigned long id);

/* Given by each backend (its drawing.cpp). */
/* A widget object's size, its size request (-1: none) and the scale
   factor it draws at (for a window, of the window itself); false when the
   handle is no widget. */
struct WidgetSize {
    int width, height, request_width, request_height, scale;
};
bool backend_widget_size(HWND handle, WidgetSize *size);
/* Asks for one redraw of a render area's widget. */
void backend_render_queue(Obj *o);
/* A layout for text in the font of a window's text (the default font for
   none); the caller sets the text and frees the layout. */
PangoLayout *backend_text_layout(HWND window);

/* A colour chosen, of components 0 to 1, as a direct colour. */
inline unsigned long color_chosen(double red, double green, double blue)
{
    return DW_RGB_(std::lround(red * 255), std::lround(green * 255), std::lround(blue * 255));
}

/* ---- fonts (fonts.cpp) ---- */
/* "12.Sans" (size, dot, name) or a Pango name into a description (the
   caller frees it; null for a size out of range); a description back into
   "size.name" (g_strdup'ed); CSS declarations for a description. */
PangoFontDescription *parse_font(const char *name);
char *font_name(const PangoFontDescription *d);
std::string css_font(const PangoFontDescription *d);
/* The default font of windows (dw_font_set_default): false, and nothing
   changed, for no name or a size out of range; "" for the theme's.  The
   font (null: the theme's) and CSS that sets it on every window. */
bool set_default_font(const char *name);
const PangoFontDescription *default_font();
std::string default_font_css();
/* The font a chooser starts at for a program's name (null: the system's;
   the caller frees it), and the name of the one chosen (g_strdup'ed; takes
   d, null gives null). */
PangoFontDescription *font_to_choose(const char *name);
char *font_chosen(PangoFontDescription *d);

/* ---- images (image.cpp) ---- */
/* An image from a file (also tried with the usual extensions, and its
   "@2x" sibling first when scale is 2 or more) or from the bytes of one;
   a new reference, or null (no message) when there is no image.  An SVG
   drawing is drawn at scale; *got tells the scale the image has. */
GdkPixbuf *image_from_file(const char *filename, int scale, int *got);
GdkPixbuf *image_from_data(const char *data, int len, int scale, int *got);
GdkPixbuf *pixbuf_from_file(const char *filename);
GdkPixbuf *pixbuf_from_data(const char *data, int len);
/* An image of *got image pixels a pixel (taken) made ready for scale: when
   it has fewer, enlarged pixel for pixel (each pixel a square), which keeps
   its edges sharp; *got then tells the new scale.  Null stays null. */
GdkPixbuf *sharpened(GdkPixbuf *pb, int *got, int scale);
/* An image as a cairo surface of its own device scale (a new one). */
cairo_surface_t *surface_of(GdkPixbuf *pb, int scale);

/* An icon (K_ICON's ext): its image at one image pixel a pixel, and the
   same drawn at the screen's scale when that is 2 or more (else null). */
struct IconImage {
    GdkPixbuf *plain = nullptr;
    GdkPixbuf *dense = nullptr;
    int scale = 1;             /* dense's image pixels a pixel */
};
GdkPixbuf *pixbuf_of(HICN icon);                /* the icon's plain image, or null */
const IconImage *icon_of(HICN icon);            /* the icon's images, or null */
/* The icon's image for a view of that scale factor: the dense one when the
   view's scale reaches the icon's, else the plain one; *scale tells its
   image pixels a pixel (borrowed; null for no icon). */
GdkPixbuf *icon_image_for(HICN icon, int view_scale, int *scale);
/* The same no higher than height logical pixels (a taller one scaled
   down), as a cairo surface of its device scale: a new one, or null. */
cairo_surface_t *icon_surface_within(HICN icon, int view_scale, int height);
/* One key for an icon and a scale factor (1 to 255) in a view's store. */
inline uint64_t icon_key(HICN icon, int view_scale)
{
    return (uint64_t)icon << 8 | (uint64_t)(view_scale < 1 ? 1 : view_scale > 255 ? 255 : view_scale);
}
/* The icons as one view shows them, no higher than height logical pixels:
   one surface for each icon and scale factor, made when first asked for. */
struct IconSurfaces {
    int height;
    std::unordered_map<uint64_t, cairo_surface_t *> held;   /* our own references */
    explicit IconSurfaces(int h) : height(h) {}
    IconSurfaces(const IconSurfaces &) = delete;
    IconSurfaces &operator=(const IconSurfaces &) = delete;
    ~IconSurfaces();
    cairo_surface_t *get(HICN icon, int view_scale);   /* borrowed, or null */
    int width(HICN icon, int view_scale);              /* in logical pixels */
};
HICN icon_add(GdkPixbuf *pixbuf);               /* adds its own reference; the caller keeps its one */
/* The scale factor icons are loaded at: the screen's. */
int backend_screen_scale();

}  // namespace dwi

#endif
