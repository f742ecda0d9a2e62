/*
 * window.cpp - top-level windows on GTK 4: creation, visibility, the close
 * request, geometry, enabling and focus, and the texts of the kinds this
 * backend has.
 *
 * GTK 4 places no window (no gtk_window_move): on X11 the toolkit moves
 * the window's X window itself (XMoveWindow on the surface's XID), at once
 * when the window has its surface, else when it gets one.  Elsewhere a
 * position is not available and is ignored.
 *
 * Closing a window (the window manager's close button) raises the
 * program's delete event; without one, or when it answers 0, the window
 * and everything in it ends as with dw_window_destroy.
 */
#include "internal.h"

#include "../generic/canvas.h"

#include <vector>

#ifdef GDK_WINDOWING_X11
#include <gdk/x11/gdkx.h>
#include <X11/Xatom.h>
#endif

using namespace dwi;

namespace {

/* A live object with a widget (menus and their items have none here). */
Obj *live(HWND h)
{
    // Before the toolkit is ready no handle is looked up, so callers test a single null pointer
    // for that case, for an unknown handle and for an object without a widget.
    Obj *o = ready() ? widget_obj(h) : nullptr;
    return o && widget_of(o) ? o : nullptr;
}

// Callers may cast the widget to GtkWindow without a further test, since other kinds come back as
// null here.
Obj *toplevel(HWND h)
{
    Obj *o = live(h);
    return o && o->kind == K_TOPLEVEL ? o : nullptr;
}

// Handle whose window holds the pointer, 0 when none does. Set only after the grab has succeeded,
// or where there is no X window to grab for.
HWND captured = 0;

/* X11 lets a program place its windows and tells where they are; Wayland
   does neither (a top-level is at 0 0 there, and stays where it is). */
bool placeable()
{
#ifdef GDK_WINDOWING_X11
    // Asked at run time: a build with X11 support can still be running on a Wayland display.
    return GDK_IS_X11_DISPLAY(gdk_display_get_default());
#else
    return false;
#endif
}

// Makes the record on first need, so setters call this. Readers such as dw_window_get_pos_size
// test peer->place themselves and leave a window that has no record without one.
Place *place_of(Obj *o)
{
    if (!o->peer->place) o->peer->place = new Place;
    return o->peer->place;
}

gboolean on_close_request(GtkWindow *, gpointer h)
{
    // The signal carries the handle rather than the Obj pointer, so an object that is already gone
    // is noticed by the lookup instead of being used through a dangling pointer.
    Obj *o = get((HWND)GPOINTER_TO_UINT(h));
    if (!o) return FALSE;
    if (has_conn(o, S_DELETE) && fire(o, S_DELETE) != 0) return TRUE;   /* nonzero keeps the window */
    // Looked up a second time because the program's delete handler may itself have destroyed the
    // window, and the pointer from above would then be stale. TRUE follows in either case, as
    // GTK's default handler would otherwise go on to destroy the window too.
    if ((o = get((HWND)GPOINTER_TO_UINT(h)))) destroy_widget(o);
    return TRUE;
}

#ifdef GDK_WINDOWING_X11
/* The window's X window and display, when it has a surface on X11. */
bool x_window(GtkWidget *win, Display **d, Window *xid)
{
    // A window has no surface until it is realized, and on Wayland the surface is of another type.
    // Both cases give false, and d and xid must not be read then.
    GdkSurface *s = gtk_native_get_surface(GTK_NATIVE(win));
    if (!s || !GDK_IS_X11_SURFACE(s)) return false;
    *d = gdk_x11_display_get_xdisplay(gdk_surface_get_display(s));
    *xid = gdk_x11_surface_get_xid(s);
    return *xid != 0;
}
#endif

// Without an X window this does nothing and reports nothing. The position is not lost:
// dw_window_set_pos keeps it in the Place, and on_realize calls here again.
void move_now(GtkWidget *win, long x, long y)
{
#ifdef GDK_WINDOWING_X11
    Display *d;
    Window xid;
    if (x_window(win, &d, &xid)) XMoveWindow(d, xid, (int)x, (int)y);
#else
    (void)win;
    (void)x;
    (void)y;
#endif
}

/* The window's icon (kept on the window as its handle): on X11 the window
   manager is told its images, the plain one and the dense one, as
   _NET_WM_ICON (each image's width, height, then its pixels as ARGB); it
   picks the size it draws.  GTK 4 itself takes icon names only. */
void show_icon(GtkWidget *win)
{
#ifdef GDK_WINDOWING_X11
    Display *d;
    Window xid;
    // Before the window is realized there is nowhere to put the property. The icon's handle stays
    // on the window as object data, and on_realize comes back here with it.
    if (!x_window(win, &d, &xid)) return;
    const IconImage *icon = icon_of((HICN)GPOINTER_TO_UINT(g_object_get_data(G_OBJECT(win), "vantel-icon")));
    Atom prop = XInternAtom(d, "_NET_WM_ICON", False);
    // Xlib reads format 32 property data as an array of C longs, even where a long has 64 bits. An
    // array of 32-bit integers would be misread there.
    std::vector<unsigned long> data;
    for (GdkPixbuf *pb : {icon ? icon->plain : nullptr, icon ? icon->dense : nullptr}) {
        const int most = 512;   /* larger than any window manager draws */
        // A missing or oversized image is skipped by itself, and the other one can still be sent.
        // With the limit of 512 an image adds at most 2 + 512 * 512 = 262146 values.
        if (!pb || gdk_pixbuf_get_width(pb) > most || gdk_pixbuf_get_height(pb) > most) continue;
        int w = gdk_pixbuf_get_width(pb), h = gdk_pixbuf_get_height(pb), n = gdk_pixbuf_get_n_channels(pb);
        // A row may be padded at its end, so a row starts at y * stride, while its pixels end
        // after w * n bytes. Running on to the stride would send padding as pixels.
        int stride = gdk_pixbuf_get_rowstride(pb);
        bool alpha = gdk_pixbuf_get_has_alpha(pb);
        const guchar *pixels = gdk_pixbuf_read_pixels(pb);
        data.push_back((unsigned long)w);
        data.push_back((unsigned long)h);
        // Pixels are packed with alpha in the top byte. An image without alpha counts as opaque:
        // red 255, green 0, blue 0 becomes 0xFFFF0000.
        for (int y = 0; y < h; ++y)
            for (const guchar *p = pixels + (size_t)y * stride, *end = p + (size_t)w * n; p < end; p += n)
                data.push_back((unsigned long)(alpha ? p[3] : 255) << 24 | (unsigned long)p[0] << 16 |
                               (unsigned long)p[1] << 8 | p[2]);
    }
    // With no usable image the property is removed, so clearing a window's icon also takes away
    // the one sent before.
    if (data.empty()) XDeleteProperty(d, xid, prop);
    else XChangeProperty(d, xid, prop, XA_CARDINAL, 32, PropModeReplace,
                         reinterpret_cast<const unsigned char *>(data.data()), (int)data.size());
#else
    (void)win;
#endif
}

void on_realize(GtkWidget *win, gpointer h)
{
    Obj *o = get((HWND)GPOINTER_TO_UINT(h));
    // The placed flag tells a requested position of 0 0 from none requested. Without it, a window
    // the program never placed would be forced into the corner instead of being left to the window
    // manager.
    if (o && o->peer->place && o->peer->place->placed) move_now(win, o->peer->place->x, o->peer->place->y);
    if (g_object_get_data(G_OBJECT(win), "vantel-icon")) show_icon(win);
}

}  // namespace

/* GTK 4 draws every window in the program's memory, on X as on Wayland */
bool dwi::own_window_buffers() { return true; }

/* ---- creation ----------------------------------------------------------- */

HWND dw_window_new(HWND owner, const char *title, unsigned long flags)
{
    DW_ON_GUI(dw_window_new, owner, title, flags);
    if (!ready()) return 0;
    GtkWidget *win = gtk_window_new();
    gtk_window_set_title(GTK_WINDOW(win), utf8(title).c_str());
    gtk_window_set_resizable(GTK_WINDOW(win), (flags & DW_FCF_SIZEBORDER) != 0);
    if (!(flags & DW_FCF_TITLEBAR)) gtk_window_set_decorated(GTK_WINDOW(win), FALSE);
    if (flags & DW_FCF_SYSMODAL) gtk_window_set_modal(GTK_WINDOW(win), TRUE);
    if (flags & DW_FCF_MAXIMIZE) gtk_window_maximize(GTK_WINDOW(win));
    // An owner that is 0, gone or not a top-level is passed over, and the window is made without a
    // transient parent.
    if (Obj *parent = toplevel(owner)) gtk_window_set_transient_for(GTK_WINDOW(win), GTK_WINDOW(widget_of(parent)));
    GtkWidget *box;
    // sized_box_new returns the outer widget, which becomes the window's child, and stores the
    // inner box through its argument. The object is registered with the window as its widget and
    // that box as its inner part, so contents go into the box.
    gtk_window_set_child(GTK_WINDOW(win), sized_box_new(GTK_ORIENTATION_VERTICAL, &box));
    HWND h = add(K_TOPLEVEL, win, box);
    g_signal_connect(win, "close-request", G_CALLBACK(on_close_request), GUINT_TO_POINTER(h));
    // Connected to run after GTK's own realize handling, when the surface exists; on_realize needs
    // its X window for the move and the icon.
    g_signal_connect_after(win, "realize", G_CALLBACK(on_realize), GUINT_TO_POINTER(h));
    return h;
}

/* ---- visibility --------------------------------------------------------- */

int dw_window_show(HWND handle)
{
    DW_ON_GUI(dw_window_show, handle);
    Obj *o = live(handle);
    if (!o) return DW_ERROR_GENERAL;
    if (o->kind == K_TOPLEVEL) {
        gtk_window_present(GTK_WINDOW(widget_of(o)));
        // Focus goes to the default item whenever the window is shown. The item is kept as a
        // handle and looked up now, so one destroyed in the meantime is simply ignored.
        if (Obj *item = o->peer->place ? live(o->peer->place->state.default_item) : nullptr)
            gtk_widget_grab_focus(inner_of(item));
    } else {
        gtk_widget_set_visible(widget_of(o), TRUE);
    }
    return DW_ERROR_NONE;
}

int dw_window_hide(HWND handle)
{
    DW_ON_GUI(dw_window_hide, handle);
    Obj *o = live(handle);
    if (!o) return DW_ERROR_GENERAL;
    // Only the visibility changes: the object and its handle stay valid, and dw_window_show brings
    // the widget back.
    gtk_widget_set_visible(widget_of(o), FALSE);
    return DW_ERROR_NONE;
}

int dw_window_destroy(HWND handle)
{
    DW_ON_GUI(dw_window_destroy, handle);
    Obj *o = live(handle);
    if (!o) return DW_ERROR_GENERAL;
    // The grab is given up while the window still exists, and the record is cleared with it, so
    // captured does not keep the handle of a destroyed window.
    if (captured == handle) dw_window_release();
    destroy_widget(o);
    return DW_ERROR_NONE;
}

void dw_window_redraw(HWND handle)
{
    DW_ON_GUI(dw_window_redraw, handle);
    if (Obj *o = live(handle)) {
        // The resize makes GTK measure the widget again, and the draw request repaints it even
        // when its size turns out the same.
        gtk_widget_queue_resize(widget_of(o));
        gtk_widget_queue_draw(widget_of(o));
    }
}

void dw_window_set_focus(HWND handle)
{
    DW_ON_GUI(dw_window_set_focus, handle);
    Obj *o = live(handle);
    if (!o) return;
    // A top-level is presented, which also asks for it to be raised. Elsewhere the inner widget is
    // the one that takes the keys, not an outer wrapper around it.
    if (o->kind == K_TOPLEVEL) gtk_window_present(GTK_WINDOW(widget_of(o)));
    else gtk_widget_grab_focus(inner_of(o));
}

void dw_window_enable(HWND handle)
{
    DW_ON_GUI(dw_window_enable, handle);
    // This sets the widget's own flag only. GTK treats a widget as insensitive while an ancestor
    // is, so a control enabled inside a disabled window stays unusable until the window is enabled
    // too.
    if (Obj *o = live(handle)) gtk_widget_set_sensitive(widget_of(o), TRUE);
}

void dw_window_disable(HWND handle)
{
    DW_ON_GUI(dw_window_disable, handle);
    if (Obj *o = live(handle)) gtk_widget_set_sensitive(widget_of(o), FALSE);
}

/* ---- geometry --------------------------------------------------------- */

void dw_window_set_pos(HWND handle, long x, long y)
{
    DW_ON_GUI(dw_window_set_pos, handle, x, y);
    Obj *o = toplevel(handle);
    // Returning before the Place is touched means an ignored position is not recorded, and
    // dw_window_get_pos_size does not report a place the window never had.
    if (!o || !placeable()) return;
    Place *p = place_of(o);
    // With a gravity set, x and y are not plain screen coordinates yet; gravity_place turns them
    // into such in place, and needs the screen's and the window's size for it.
    if (p->state.grav_h || p->state.grav_v) {
        int w = 0, h = 0;
        gtk_window_get_default_size(GTK_WINDOW(widget_of(o)), &w, &h);
        // The default size is what was last asked for and comes first, as a new size may not be
        // laid out yet. Only when it is unset does a mapped window's actual size stand in.
        if (gtk_widget_get_mapped(widget_of(o)) && (w <= 0 || h <= 0)) {
            w = gtk_widget_get_width(widget_of(o));
            h = gtk_widget_get_height(widget_of(o));
        }
        gravity_place(p->state, dw_screen_width(), dw_screen_height(), w, h, &x, &y);
    }
    /* X keeps positions in 16 bits */
    x = x < -32768 ? -32768 : x > 32767 ? 32767 : x;
    // Clamped after gravity, so the computed position is limited too, and before storing, so that
    // on_realize later repeats the same move: 40000 becomes 32767 in both places.
    y = y < -32768 ? -32768 : y > 32767 ? 32767 : y;
    p->x = x;
    p->y = y;
    p->placed = true;
    move_now(widget_of(o), x, y);
}

void dw_window_set_size(HWND handle, unsigned long width, unsigned long height)
{
    DW_ON_GUI(dw_window_set_size, handle, width, height);
    Obj *o = live(handle);
    if (!o) return;
    // The comparison is made in unsigned long before narrowing. A huge value, such as a negative
    // number passed as unsigned, becomes max_size() rather than a negative int.
    int w = width > (unsigned long)max_size() ? (int)max_size() : (int)width;
    int h = height > (unsigned long)max_size() ? (int)max_size() : (int)height;
    if (o->kind != K_TOPLEVEL) {
        // For a control the size is a minimum request, and 0 becomes -1, GTK's word for no
        // request: 0 by 20 asks for a height of 20 and leaves the width to the contents.
        gtk_widget_set_size_request(widget_of(o), w > 0 ? w : -1, h > 0 ? h : -1);
        return;
    }
    // A top-level needs at least 1 by 1: X answers a resize to a zero width or height with an
    // error.
    if (w < 1) w = 1;
    if (h < 1) h = 1;
    GtkWindow *win = GTK_WINDOW(widget_of(o));
    gtk_window_set_default_size(win, w, h);
    /* a window without a size border takes the size its contents ask for */
    if (!gtk_window_get_resizable(win)) gtk_widget_set_size_request(widget_of(o), w, h);
#ifdef GDK_WINDOWING_X11
    /* A window that is there already gets the size at once: a move that
       came before GTK's own resize would otherwise tell GTK the old size
       again, which it takes. */
    Display *d;
    Window xid;
    // Before the window is mapped the default size set above is enough, as GTK uses it when the
    // window is first shown.
    if (gtk_widget_get_mapped(widget_of(o)) && x_window(widget_of(o), &d, &xid)) {
        XResizeWindow(d, xid, (unsigned)w, (unsigned)h);
        return;
    }
#endif
}

void dw_window_set_pos_size(HWND handle, long x, long y, unsigned long width, unsigned long height)
{
    DW_ON_GUI(dw_window_set_pos_size, handle, x, y, width, height);
    if (!live(handle)) return;
    // The size must come first. With a gravity set, dw_window_set_pos reads the default size
    // stored here to work out the corner; in the other order it would place the window by its old
    // size. For a control only the size takes effect.
    dw_window_set_size(handle, width, height);
    dw_window_set_pos(handle, x, y);
}

void dw_window_get_pos_size(HWND handle, long *x, long *y, unsigned long *width, unsigned long *height)
{
    DW_ON_GUI(dw_window_get_pos_size, handle, x, y, width, height);
    // These zeros are what the caller gets for a handle that is not live.
    long px = 0, py = 0;
    int w = 0, h = 0;
    if (Obj *o = live(handle)) {
        GtkWidget *wid = widget_of(o);
        if (o->kind == K_TOPLEVEL) {
            // The position last asked for, used as long as X cannot be asked because the window is
            // not mapped.
            if (o->peer->place) {
                px = o->peer->place->x;
                py = o->peer->place->y;
            }
#ifdef GDK_WINDOWING_X11
            Display *d;
            Window xid, child;
            int ix, iy;
            // The window's own corner is translated to the root window. A window manager may have
            // put the window inside a frame, so a position relative to its X parent would not be a
            // screen position.
            if (gtk_widget_get_mapped(wid) && x_window(wid, &d, &xid) &&
                XTranslateCoordinates(d, xid, DefaultRootWindow(d), 0, 0, &ix, &iy, &child)) {
                px = ix;
                py = iy;
            }
#endif
            // Same choice of size as in dw_window_set_pos: the size asked for, else the actual one
            // once mapped.
            gtk_window_get_default_size(GTK_WINDOW(wid), &w, &h);
            if (gtk_widget_get_mapped(wid) && (w <= 0 || h <= 0)) {
                w = gtk_widget_get_width(wid);
                h = gtk_widget_get_height(wid);
            }
        } else if (gtk_widget_get_mapped(wid)) {
            /* the widget's bounds (its border box: GTK 4's own width
               leaves out the padding and the border) in the space GTK 3
               gives: its window's, or that of the scrolled view it is in */
            graphene_rect_t r;
            // Climbs to the nearest viewport or root. A widget with no parent leaves space null,
            // and its bounds are then taken in its own space.
            GtkWidget *space = gtk_widget_get_parent(wid);
            while (space && !GTK_IS_ROOT(space) && !GTK_IS_VIEWPORT(space)) space = gtk_widget_get_parent(space);
            if (gtk_widget_compute_bounds(wid, space ? space : wid, &r)) {
                px = (long)r.origin.x;
                py = (long)r.origin.y;
                // The size is rounded to the nearest pixel while the origin above is cut off: a
                // width of 99.6 gives 100, an origin of 10.7 gives 10.
                w = (int)(r.size.width + 0.5f);
                h = (int)(r.size.height + 0.5f);
            }
        } else {
            // A control that is not mapped has no bounds yet, so what dw_window_set_size requested
            // is reported. An unset side is -1 here and goes out as 0.
            gtk_widget_get_size_request(wid, &w, &h);
        }
    }
    if (x) *x = px;
    if (y) *y = py;
    // Without this test a -1 would turn into an enormous unsigned number.
    if (width) *width = (unsigned long)(w < 0 ? 0 : w);
    if (height) *height = (unsigned long)(h < 0 ? 0 : h);
}

void dw_window_get_preferred_size(HWND handle, int *width, int *height)
{
    DW_ON_GUI(dw_window_get_preferred_size, handle, width, height);
    GtkRequisition nat = {0, 0};
    // Takes the natural size, not the minimum, which is why null is passed for the latter. A
    // handle that is not live yields 0 0.
    if (Obj *o = live(handle)) gtk_widget_get_preferred_size(widget_of(o), nullptr, &nat);
    if (width) *width = nat.width;
    if (height) *height = nat.height;
}

void dwi::window_origin(GtkWidget *win, long *x, long *y)
{
    *x = *y = 0;
#ifdef GDK_WINDOWING_X11
    Display *d;
    Window xid, child;
    int ix, iy;
    // When X cannot answer, the caller keeps the 0 0 set above, so the result is always defined.
    if (!gtk_widget_get_mapped(win) || !x_window(win, &d, &xid) ||
        !XTranslateCoordinates(d, xid, DefaultRootWindow(d), 0, 0, &ix, &iy, &child))
        return;
    // The surface can be larger than the window drawn on it, as with shadows that GTK draws
    // itself. The transform is the offset of the widget within the surface, and adding it gives
    // the widget's own origin on the screen.
    double sx = 0, sy = 0;
    gtk_native_get_surface_transform(GTK_NATIVE(win), &sx, &sy);
    *x = ix + (long)sx;
    *y = iy + (long)sy;
#else
    (void)win;
#endif
}

/* ---- texts per kind ------------------------------------------------------ */

namespace {

// Looks for a widget of the wanted type, first the inner one, then the outer. The run-time type
// check makes the cast valid, for an interface such as GtkEditable as well, since a GObject has
// one address for its types. Callers must expect null.
template <typename T>
T *text_of(Obj *o, GType type)
{
    GtkWidget *w = inner_of(o);
    if (w && G_TYPE_CHECK_INSTANCE_TYPE(w, type)) return reinterpret_cast<T *>(w);
    w = widget_of(o);
    return w && G_TYPE_CHECK_INSTANCE_TYPE(w, type) ? reinterpret_cast<T *>(w) : nullptr;
}

void set_title(Obj *o, const char *t)
{
    if (GtkWindow *w = text_of<GtkWindow>(o, GTK_TYPE_WINDOW)) gtk_window_set_title(w, t);
}

// Null means there is no widget of the right type. Otherwise the text is handed out as dup_text's
// copy, not as GTK's own string, which the next change of title would free; the other getters do
// the same.
char *get_title(Obj *o)
{
    GtkWindow *w = text_of<GtkWindow>(o, GTK_TYPE_WINDOW);
    return w ? dup_text(gtk_window_get_title(w)) : nullptr;
}

void set_frame_label(Obj *o, const char *t)
{
    // An empty text becomes null, which takes the label widget out of the frame altogether.
    // font_target then falls back to the frame itself.
    if (GtkFrame *f = text_of<GtkFrame>(o, GTK_TYPE_FRAME)) gtk_frame_set_label(f, *t ? t : nullptr);
}

char *get_frame_label(Obj *o)
{
    GtkFrame *f = text_of<GtkFrame>(o, GTK_TYPE_FRAME);
    return f ? dup_text(gtk_frame_get_label(f)) : nullptr;
}

void set_button_label(Obj *o, const char *t)
{
    // The text is converted to GTK's mnemonic form on the way in, and get_button_label applies
    // plain_of on the way out, so the program does not see GTK's own markers.
    if (GtkButton *b = text_of<GtkButton>(o, GTK_TYPE_BUTTON)) gtk_button_set_label(b, mnemonic_of(t).c_str());
}

char *get_button_label(Obj *o)
{
    GtkButton *b = text_of<GtkButton>(o, GTK_TYPE_BUTTON);
    return b ? dup_text(plain_of(gtk_button_get_label(b)).c_str()) : nullptr;
}

void set_check_label(Obj *o, const char *t)
{
    if (GtkCheckButton *b = text_of<GtkCheckButton>(o, GTK_TYPE_CHECK_BUTTON))
        gtk_check_button_set_label(b, mnemonic_of(t).c_str());
}

char *get_check_label(Obj *o)
{
    GtkCheckButton *b = text_of<GtkCheckButton>(o, GTK_TYPE_CHECK_BUTTON);
    return b ? dup_text(plain_of(gtk_check_button_get_label(b)).c_str()) : nullptr;
}

/* a text label's "~" marks its mnemonic (generic/controls.h), and reads back */
void set_label(Obj *o, const char *t)
{
    GtkLabel *l = text_of<GtkLabel>(o, GTK_TYPE_LABEL);
    if (!l) return;
    bool marked = false;
    // Only a K_TEXT is searched for a mnemonic; a status text is shown literally. Which of the two
    // calls below is made also switches the label's use-underline flag, and get_label relies on
    // that flag to know which form it holds.
    std::string gtk_form = o->kind == K_TEXT ? text_mnemonic_of(t, &marked) : std::string();
    if (marked) gtk_label_set_text_with_mnemonic(l, gtk_form.c_str());
    else gtk_label_set_text(l, t);
}

char *get_label(Obj *o)
{
    GtkLabel *l = text_of<GtkLabel>(o, GTK_TYPE_LABEL);
    if (!l) return nullptr;
    // For a marked label the raw string is read, since gtk_label_get_text would already have
    // dropped the marker that plain_of works from.
    if (gtk_label_get_use_underline(l)) return dup_text(plain_of(gtk_label_get_label(l)).c_str());
    return dup_text(gtk_label_get_text(l));
}

void set_entry(Obj *o, const char *t)
{
    Quiet q;
    // GtkEditable is an interface, so this one setter serves entry fields, spin buttons and combo
    // boxes, whichever of their two widgets implements it.
    if (GtkEditable *e = text_of<GtkEditable>(o, GTK_TYPE_EDITABLE)) gtk_editable_set_text(e, t);
}

char *get_entry(Obj *o)
{
    GtkEditable *e = text_of<GtkEditable>(o, GTK_TYPE_EDITABLE);
    return e ? dup_text(gtk_editable_get_text(e)) : nullptr;
}

// Pairs a kind with its setter and getter. Check boxes and radio buttons share one pair because
// GTK 4 uses GtkCheckButton for both.
const TextRow kind_texts[] = {
    {K_TOPLEVEL, set_title, get_title},
    {K_GROUPBOX, set_frame_label, get_frame_label},
    {K_BUTTON, set_button_label, get_button_label},
    {K_CHECKBOX, set_check_label, get_check_label},
    {K_RADIOBUTTON, set_check_label, get_check_label},
    {K_TEXT, set_label, get_label},
    {K_STATUSTEXT, set_label, get_label},
    {K_ENTRYFIELD, set_entry, get_entry},
    {K_SPINBUTTON, set_entry, get_entry},
    {K_COMBOBOX, set_entry, get_entry},
};

}  // namespace

void dwi::register_window_texts()
{
    register_texts(kind_texts);
}

/* ---- the window functions' extras --------------------------------------- */

Place::~Place()
{
    // These are the references apply_css got when it created the providers; both stay null until a
    // colour or font is first applied.
    if (color_css) g_object_unref(color_css);
    if (font_css) g_object_unref(font_css);
}

HWND dw_mdi_new(unsigned long id)
{
    DW_ON_GUI(dw_mdi_new, id);
    if (!ready()) return 0;
    GtkWidget *box;
    GtkWidget *sizer = sized_box_new(GTK_ORIENTATION_VERTICAL, &box);
    HWND h = add(K_MDI, sizer, box);
    if (h) get(h)->id = id;
    return h;
}

/* ---- stacking ------------------------------------------------------------ */

/* Raises or lowers a top-level's X window; where the display system lets
   no program stack its windows (Wayland) nothing happens. */
void dwi::backend_window_stack(Obj *o, int how)
{
    if (how == STACK_MINIMIZE) {
        gtk_window_minimize(GTK_WINDOW(widget_of(o)));
        return;
    }
#ifdef GDK_WINDOWING_X11
    Display *d;
    Window xid;
    if (o->kind == K_TOPLEVEL && x_window(widget_of(o), &d, &xid)) {
        // Minimizing was dealt with above, so whatever is not STACK_RAISE lowers the window.
        if (how == STACK_RAISE) XRaiseWindow(d, xid);
        else XLowerWindow(d, xid);
    }
#endif
}

/* ---- capture: the pointer's events go to one window's X window (GTK 4 has
   no grabs of its own; on Wayland only the program's record is kept) ---- */

void dw_window_capture(HWND handle)
{
    DW_ON_GUI(dw_window_capture, handle);
    Obj *o = live(handle);
    if (!o) return;
    // A GTK 4 control has no X window of its own. The grab is made on the window of the nearest
    // native above it, while captured keeps the control's handle.
    GtkNative *native = gtk_widget_get_native(widget_of(o));
    // X refuses a grab for a window that is not viewable, so an unmapped widget is turned away
    // before asking.
    if (!native || !gtk_widget_get_mapped(widget_of(o))) return;
#ifdef GDK_WINDOWING_X11
    Display *d;
    Window xid;
    if (x_window(GTK_WIDGET(native), &d, &xid)) {
        // The True lets the program's own windows go on getting their events as usual; only events
        // elsewhere are redirected to the grabbing window. If the grab fails, captured keeps its
        // earlier value.
        if (XGrabPointer(d, xid, True, ButtonPressMask | ButtonReleaseMask | PointerMotionMask, GrabModeAsync,
                         GrabModeAsync, None, None, CurrentTime) != GrabSuccess)
            return;
    }
#endif
    captured = handle;
}

void dw_window_release(void)
{
    DW_ON_GUI(dw_window_release);
    // Without a capture on record nothing is sent, so an extra release is harmless.
    if (!ready() || !captured) return;
    captured = 0;
#ifdef GDK_WINDOWING_X11
    GdkDisplay *display = gdk_display_get_default();
    if (GDK_IS_X11_DISPLAY(display)) {
        Display *d = gdk_x11_display_get_xdisplay(display);
        XUngrabPointer(d, CurrentTime);
        // Sends the request now; left in Xlib's buffer, it would keep the pointer grabbed until
        // something else flushed the connection.
        XFlush(d);
    }
#endif
}

/* ---- re-parenting ------------------------------------- */

void dw_window_reparent(HWND handle, HWND newparent)
{
    DW_ON_GUI(dw_window_reparent, handle, newparent);
    Obj *o = live(handle);
    Obj *p = live(newparent);
    // Either object may be null here. The lines below use them only after the rule has come back
    // as TRANSIENT or PACK.
    Reparent rule = reparent_rule(o, p);
    if (rule == Reparent::TRANSIENT) gtk_window_set_transient_for(GTK_WINDOW(widget_of(o)), GTK_WINDOW(widget_of(p)));
    // The ancestor test asks whether the new parent lies inside the widget being moved; packing it
    // there would make a loop in the widget tree.
    if (rule != Reparent::PACK || gtk_widget_is_ancestor(inner_of(p), widget_of(o))) return;
    GtkWidget *old = gtk_widget_get_parent(widget_of(o));
    if (old == inner_of(p)) return;
    // Taking a widget out drops its parent's reference, which may be the last one. This reference
    // keeps it alive until it is packed again.
    g_object_ref(widget_of(o));
    // A widget without a parent needs no taking out. If take_out fails, the widget is not packed,
    // as GTK accepts only one with no parent.
    bool out = !old || take_out(widget_of(o));
    if (out) dw_box_pack_start(p->handle, handle, DW_SIZE_AUTO_, DW_SIZE_AUTO_, 1, 1, 0);
    g_object_unref(widget_of(o));
}

/* ---- default items (toolkit/generic/window_style.cpp) ------------------ */

namespace {

gboolean on_enter_key(GtkEventControllerKey *, guint keyval, guint, GdkModifierType, gpointer h)
{
    if (keyval != GDK_KEY_Return && keyval != GDK_KEY_KP_Enter) return FALSE;
    Obj *o = get((HWND)GPOINTER_TO_UINT(h));
    // The next item is looked up at the time of the key press, so a changed or destroyed one is
    // handled. FALSE then lets the key go on to its usual handling.
    Obj *next = o && o->peer && o->peer->place ? live(o->peer->place->state.click_next) : nullptr;
    if (!next) return FALSE;
    // A button is clicked, another control just gets the focus. With a name field leading to a
    // password field leading to a button, the first Enter moves on and the second one clicks.
    // Nothing is used after the signal, whose handlers may destroy these objects.
    if (GTK_IS_BUTTON(inner_of(next))) g_signal_emit_by_name(inner_of(next), "clicked");
    else gtk_widget_grab_focus(inner_of(next));
    return TRUE;
}

}  // namespace

// Creates the record when there is none, so null means only that the object has no peer. The
// pointer leads into the Place and is valid no longer than that.
WindowState *dwi::backend_window_state(Obj *o)
{
    return o->peer ? &place_of(o)->state : nullptr;
}

void dwi::backend_focus_shown(Obj *item)
{
    // An item that is not on screen yet is skipped; dw_window_show gives the default item the
    // focus when its window is shown.
    if (inner_of(item) && gtk_widget_get_mapped(inner_of(item))) gtk_widget_grab_focus(inner_of(item));
}

void dwi::backend_watch_enter(Obj *o)
{
    Place *p = place_of(o);
    // Calls may be repeated: the flag keeps it to one key controller for the object. The widget
    // takes over the controller when it is added, so it is not released here.
    if (p->click_hooked) return;
    p->click_hooked = true;
    GtkEventController *keys = gtk_event_controller_key_new();
    g_signal_connect(keys, "key-pressed", G_CALLBACK(on_enter_key), GUINT_TO_POINTER(o->handle));
    gtk_widget_add_controller(inner_of(o), keys);
}

/* ---- style, colours, border, pointer, icon, tooltip -------------------- */

void dw_window_set_style(HWND handle, unsigned long style, unsigned long mask)
{
    DW_ON_GUI(dw_window_set_style, handle, style, mask);
    Obj *o = live(handle);
    if (!o || !GTK_IS_LABEL(inner_of(o))) return;
    float x, y;
    text_alignment(style, mask, &x, &y);
    // A negative value from text_alignment means that direction is to stay as it is, so the two
    // alignments can be changed separately.
    if (x >= 0) gtk_label_set_xalign(GTK_LABEL(inner_of(o)), x);
    if (y >= 0) gtk_label_set_yalign(GTK_LABEL(inner_of(o)), y);
}

namespace {

G_GNUC_BEGIN_IGNORE_DEPRECATIONS
void apply_css(GtkCssProvider **slot, GtkWidget *target, const std::string &decls)
{
    // The provider is created and attached once, and later calls reload it, which replaces the
    // earlier declarations instead of piling up new ones. Attached to one widget's context, its
    // "*" does not reach the children. The priority puts it just above style sheets of application
    // level.
    if (!*slot) {
        *slot = gtk_css_provider_new();
        gtk_style_context_add_provider(gtk_widget_get_style_context(target), GTK_STYLE_PROVIDER(*slot),
                                       GTK_STYLE_PROVIDER_PRIORITY_APPLICATION + 1);
    }
    // Empty declarations give "* {}", which undoes whatever the slot held before.
    std::string css = "* {" + decls + "}";
    gtk_css_provider_load_from_data(*slot, css.c_str(), -1);
}
G_GNUC_END_IGNORE_DEPRECATIONS

GtkWidget *color_target(Obj *o) { return is_container(o->kind) ? widget_of(o) : inner_of(o); }

// A group box's font belongs to its title, so the label widget is chosen; a frame without a title
// takes the font itself.
GtkWidget *font_target(Obj *o)
{
    if (o->kind == K_GROUPBOX) {
        GtkWidget *l = GTK_IS_FRAME(widget_of(o)) ? gtk_frame_get_label_widget(GTK_FRAME(widget_of(o))) : nullptr;
        return l ? l : widget_of(o);
    }
    return o->kind == K_TOPLEVEL ? widget_of(o) : inner_of(o);
}

}  // namespace

int dw_window_set_color(HWND handle, unsigned long fore, unsigned long back)
{
    DW_ON_GUI(dw_window_set_color, handle, fore, back);
    Obj *o = live(handle);
    if (!o) return DW_ERROR_GENERAL;
    std::string decls = color_css(fore, back);
    Place *p = place_of(o);
    // Nothing to set and nothing set before, so no provider is made. If one exists, the empty
    // declarations do go through, to clear the old colours.
    if (decls.empty() && !p->color_css) return DW_ERROR_NONE;
    apply_css(&p->color_css, color_target(o), decls);
    return DW_ERROR_NONE;
}

int dw_window_set_border(HWND handle, int border)
{
    DW_ON_GUI(dw_window_set_border, handle, border);
    Obj *o = live(handle);
    if (!o || border < 0) return DW_ERROR_GENERAL;
    // A container gets the margin on its inner box, which puts the space inside it, around the
    // contents. Another widget gets it on its outside.
    GtkWidget *w = is_container(o->kind) ? inner_of(o) : widget_of(o);
    int b = spacing(border);
    gtk_widget_set_margin_top(w, b);
    gtk_widget_set_margin_bottom(w, b);
    gtk_widget_set_margin_start(w, b);
    gtk_widget_set_margin_end(w, b);
    return DW_ERROR_NONE;
}

void dw_window_set_pointer(HWND handle, int pointertype)
{
    DW_ON_GUI(dw_window_set_pointer, handle, pointertype);
    Obj *o = live(handle);
    if (!o) return;
    place_of(o)->state.pointer = pointertype;
    // GTK 4 keeps the cursor on the widget, so this works before the window has a surface and
    // needs no repeating on realize.
    gtk_widget_set_cursor_from_name(o->kind == K_TOPLEVEL ? widget_of(o) : inner_of(o), pointer_name(pointertype));
}

void dw_window_set_icon(HWND handle, HICN icon)
{
    DW_ON_GUI(dw_window_set_icon, handle, icon);
    Obj *o = toplevel(handle);
    // An unknown icon changes nothing, while 0 passes and clears: storing a null pointer removes
    // the data, so on_realize finds no icon to show.
    if (!o || (icon && !icon_of(icon))) return;
    g_object_set_data(G_OBJECT(widget_of(o)), "vantel-icon", GUINT_TO_POINTER(icon));
    show_icon(widget_of(o));
}

void dw_window_set_tooltip(HWND handle, const char *text)
{
    DW_ON_GUI(dw_window_set_tooltip, handle, text);
    // A null or empty text removes the tooltip. The converted string lives until the end of the
    // call, and GTK takes its own copy.
    if (Obj *o = live(handle)) gtk_widget_set_tooltip_text(widget_of(o), text && *text ? utf8(text).c_str() : nullptr);
}

/* ---- fonts (names: toolkit/generic/fonts.cpp) ---------------------------- */

int dw_window_set_font(HWND handle, const char *fontname)
{
    DW_ON_GUI(dw_window_set_font, handle, fontname);
    Obj *o = live(handle);
    if (!o || !fontname) return DW_ERROR_GENERAL;
    // An empty name means back to the default font, while a null one is an error. The description
    // is owned by this function and freed at its end.
    PangoFontDescription *font = *fontname ? parse_font(utf8(fontname).c_str()) : nullptr;
    if (*fontname && !font) return DW_ERROR_GENERAL;   /* a size out of range changes nothing */
    Place *p = place_of(o);
    /* A text takes the font as an attribute of its own too: a style sheet
       reaches a widget only as its window is laid out, and a program sizes
       its window from the text before */
    GtkLabel *label = GTK_IS_LABEL(font_target(o)) ? GTK_LABEL(font_target(o)) : nullptr;
    // Undoes both ways the font was applied, the style sheet and the label's attributes; leaving
    // one would keep the old font in effect. The cleared name makes dw_window_get_font ask the
    // widget again.
    if (!font) {
        p->state.font.clear();
        if (p->font_css) apply_css(&p->font_css, font_target(o), "");
        if (label) gtk_label_set_attributes(label, nullptr);
        return DW_ERROR_NONE;
    }
    if (label) {
        // The list takes over the attribute inserted into it, and the label holds its own
        // reference to the list, so only the list is released here.
        PangoAttrList *attrs = pango_attr_list_new();
        pango_attr_list_insert(attrs, pango_attr_font_desc_new(font));
        gtk_label_set_attributes(label, attrs);
        pango_attr_list_unref(attrs);
    }
    // The name is kept as font_name writes it from the parsed description, so dw_window_get_font
    // may answer with another spelling than the program passed.
    char *name = font_name(font);
    p->state.font = name;
    g_free(name);
    apply_css(&p->font_css, font_target(o), css_font(font));
    pango_font_description_free(font);
    return DW_ERROR_NONE;
}

char *dw_window_get_font(HWND handle)
{
    DW_ON_GUI(dw_window_get_font, handle);
    Obj *o = live(handle);
    if (!o) return nullptr;
    // A font the program has set is answered from the record. Otherwise the widget's Pango context
    // tells which font it is using at the moment.
    if (o->peer->place && !o->peer->place->state.font.empty()) return dup_text(o->peer->place->state.font.c_str());
    PangoContext *ctx = gtk_widget_get_pango_context(font_target(o));
    const PangoFontDescription *d = ctx ? pango_context_get_font_description(ctx) : nullptr;
    if (!d) return nullptr;
    char *name = font_name(d);
    char *out = dup_text(name);
    g_free(name);
    return out;
}

/* ---- the pointer ------------------------------------------------------------ */

void dw_pointer_query_pos(long *x, long *y)
{
    DW_ON_GUI(dw_pointer_query_pos, x, y);
    long px = 0, py = 0;
#ifdef GDK_WINDOWING_X11
    GdkDisplay *display = ready() ? gdk_display_get_default() : nullptr;
    if (display && GDK_IS_X11_DISPLAY(display)) {
        Display *d = gdk_x11_display_get_xdisplay(display);
        Window root, child;
        int rx, ry, wx, wy;
        unsigned mask;
        // X answers False when the pointer is on another screen than the root asked about; the
        // result then stays 0 0.
        if (XQueryPointer(d, DefaultRootWindow(d), &root, &child, &rx, &ry, &wx, &wy, &mask)) {
            px = rx;
            py = ry;
        }
    }
#endif
    /* Wayland tells no program where the pointer is on the screen: 0 0 */
    if (x) *x = px;
    if (y) *y = py;
}

void dw_pointer_set_pos(long x, long y)
{
    DW_ON_GUI(dw_pointer_set_pos, x, y);
#ifdef GDK_WINDOWING_X11
    GdkDisplay *display = ready() ? gdk_display_get_default() : nullptr;
    if (display && GDK_IS_X11_DISPLAY(display)) {
        Display *d = gdk_x11_display_get_xdisplay(display);
        // The request carries 16-bit coordinates, so a larger value would wrap round to another
        // place: 70000 becomes 32767 here rather than 4464.
        x = x < -32768 ? -32768 : x > 32767 ? 32767 : x;
        y = y < -32768 ? -32768 : y > 32767 ? 32767 : y;
        // With no source window the move is made wherever the pointer is, and with the root as
        // destination x and y are screen coordinates. The flush sends it at once.
        XWarpPointer(d, None, DefaultRootWindow(d), 0, 0, 0, 0, (int)x, (int)y);
        XFlush(d);
    }
#else
    (void)x;
    (void)y;
#endif
    /* Wayland lets no program move the pointer */
}
