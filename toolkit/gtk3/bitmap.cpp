/*
 * bitmap.cpp - images: bitmap controls, icons, and the image loaders that
 * bitmap buttons, icons and bitmaps share.
 *
 * Every image is a GdkPixbuf.  An icon is an object of its own in the
 * handle table (K_ICON) holding a reference to its pixbuf; icons live for
 * the rest of the run.  A bitmap control is a GtkImage (K_BITMAP).
 * Loading never reports: a file that cannot be read or bytes that are no
 * image simply give no image.
 */
#include "internal.h"

#include <string>

using namespace dwi;

namespace dwi {

GdkPixbuf *pixbuf_from_file(const char *filename)
{
    if (!filename || !*filename) return nullptr;
    std::string name(filename);
    static const char *const tails[] = {"", ".png", ".ico", ".bmp", ".xpm"};
    for (const char *tail : tails) {
        std::string path = name + tail;
        if (!g_file_test(path.c_str(), G_FILE_TEST_IS_REGULAR)) continue;
        if (GdkPixbuf *pb = gdk_pixbuf_new_from_file(path.c_str(), nullptr)) return pb;
    }
    return nullptr;
}

GdkPixbuf *pixbuf_from_data(const char *data, int len)
{
    if (!data || len <= 0) return nullptr;
    GdkPixbufLoader *loader = gdk_pixbuf_loader_new();
    GdkPixbuf *pb = nullptr;
    /* a failed write has closed the loader already: closing it again would
       be a GTK critical */
    if (gdk_pixbuf_loader_write(loader, (const guchar *)data, (gsize)len, nullptr) &&
        gdk_pixbuf_loader_close(loader, nullptr)) {
        pb = gdk_pixbuf_loader_get_pixbuf(loader);
        if (pb) g_object_ref(pb);
    }
    g_object_unref(loader);
    return pb;
}

}  // namespace dwi

namespace {

HICN icon_of(GdkPixbuf *pb)
{
    HICN icon = icon_add(pb);    /* its own reference */
    if (pb) g_object_unref(pb);
    return icon;
}

/* Shows pb (may be null: no image) in a bitmap control or a bitmap button;
   takes the reference. */
void show_image(HWND handle, GdkPixbuf *pb)
{
    Obj *o = get(handle);
    if (o && o->kind == K_BITMAP) {
        gtk_image_set_from_pixbuf(GTK_IMAGE(inner_of(o)), pb);
    } else if (o && o->kind == K_BITMAPBUTTON) {
        GtkButton *b = GTK_BUTTON(inner_of(o));
        gtk_button_set_image(b, pb ? gtk_image_new_from_pixbuf(pb) : nullptr);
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
    if (ready()) show_image(handle, pixbuf_from_file(filename));
}

void dw_window_set_bitmap_from_data(HWND handle, unsigned long id, const char *data, int len)
{
    DW_ON_GUI(dw_window_set_bitmap_from_data, handle, id, data, len);
    if (ready()) show_image(handle, pixbuf_from_data(data, len));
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
