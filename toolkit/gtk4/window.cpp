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

#ifdef GDK_WINDOWING_X11
#include <gdk/x11/gdkx.h>
#endif

using namespace dwi;

namespace {

Obj *live(HWND h) { return ready() ? widget_obj(h) : nullptr; }

Obj *toplevel(HWND h)
{
    Obj *o = live(h);
    return o && o->kind == K_TOPLEVEL ? o : nullptr;
}

Place *place_of(Obj *o)
{
    if (!o->peer->place) o->peer->place = new Place{0, 0};
    return o->peer->place;
}

gboolean on_close_request(GtkWindow *, gpointer h)
{
    Obj *o = get((HWND)GPOINTER_TO_UINT(h));
    if (!o) return FALSE;
    if (has_conn(o, S_DELETE) && fire(o, S_DELETE) != 0) return TRUE;   /* nonzero keeps the window */
    if ((o = get((HWND)GPOINTER_TO_UINT(h)))) destroy_widget(o);
    return TRUE;
}

#ifdef GDK_WINDOWING_X11
/* The window's X window and display, when it has a surface on X11. */
bool x_window(GtkWidget *win, Display **d, Window *xid)
{
    GdkSurface *s = gtk_native_get_surface(GTK_NATIVE(win));
    if (!s || !GDK_IS_X11_SURFACE(s)) return false;
    *d = gdk_x11_display_get_xdisplay(gdk_surface_get_display(s));
    *xid = gdk_x11_surface_get_xid(s);
    return *xid != 0;
}
#endif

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

void on_realize(GtkWidget *win, gpointer h)
{
    Obj *o = get((HWND)GPOINTER_TO_UINT(h));
    if (o && o->peer->place) move_now(win, o->peer->place->x, o->peer->place->y);
}

}  // namespace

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
    if (Obj *parent = toplevel(owner)) gtk_window_set_transient_for(GTK_WINDOW(win), GTK_WINDOW(widget_of(parent)));
    GtkWidget *box;
    gtk_window_set_child(GTK_WINDOW(win), sized_box_new(GTK_ORIENTATION_VERTICAL, &box));
    HWND h = add(K_TOPLEVEL, win, box);
    g_signal_connect(win, "close-request", G_CALLBACK(on_close_request), GUINT_TO_POINTER(h));
    g_signal_connect_after(win, "realize", G_CALLBACK(on_realize), GUINT_TO_POINTER(h));
    return h;
}

/* ---- visibility --------------------------------------------------------- */

int dw_window_show(HWND handle)
{
    DW_ON_GUI(dw_window_show, handle);
    Obj *o = live(handle);
    if (!o) return DW_ERROR_GENERAL;
    if (o->kind == K_TOPLEVEL) gtk_window_present(GTK_WINDOW(widget_of(o)));
    else gtk_widget_set_visible(widget_of(o), TRUE);
    return DW_ERROR_NONE;
}

int dw_window_hide(HWND handle)
{
    DW_ON_GUI(dw_window_hide, handle);
    Obj *o = live(handle);
    if (!o) return DW_ERROR_GENERAL;
    gtk_widget_set_visible(widget_of(o), FALSE);
    return DW_ERROR_NONE;
}

int dw_window_destroy(HWND handle)
{
    DW_ON_GUI(dw_window_destroy, handle);
    Obj *o = live(handle);
    if (!o) return DW_ERROR_GENERAL;
    destroy_widget(o);
    return DW_ERROR_NONE;
}

void dw_window_redraw(HWND handle)
{
    DW_ON_GUI(dw_window_redraw, handle);
    if (Obj *o = live(handle)) {
        gtk_widget_queue_resize(widget_of(o));
        gtk_widget_queue_draw(widget_of(o));
    }
}

void dw_window_set_focus(HWND handle)
{
    DW_ON_GUI(dw_window_set_focus, handle);
    Obj *o = live(handle);
    if (!o) return;
    if (o->kind == K_TOPLEVEL) gtk_window_present(GTK_WINDOW(widget_of(o)));
    else gtk_widget_grab_focus(inner_of(o));
}

void dw_window_enable(HWND handle)
{
    DW_ON_GUI(dw_window_enable, handle);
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
    if (!o) return;
    /* X keeps positions in 16 bits */
    x = x < -32768 ? -32768 : x > 32767 ? 32767 : x;
    y = y < -32768 ? -32768 : y > 32767 ? 32767 : y;
    Place *p = place_of(o);
    p->x = x;
    p->y = y;
    move_now(widget_of(o), x, y);
}

void dw_window_set_size(HWND handle, unsigned long width, unsigned long height)
{
    DW_ON_GUI(dw_window_set_size, handle, width, height);
    Obj *o = live(handle);
    if (!o) return;
    int w = width > (unsigned long)MAX_SIZE ? (int)MAX_SIZE : (int)width;
    int h = height > (unsigned long)MAX_SIZE ? (int)MAX_SIZE : (int)height;
    if (o->kind != K_TOPLEVEL) {
        gtk_widget_set_size_request(widget_of(o), w > 0 ? w : -1, h > 0 ? h : -1);
        return;
    }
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
    if (gtk_widget_get_mapped(widget_of(o)) && x_window(widget_of(o), &d, &xid)) XResizeWindow(d, xid, (unsigned)w, (unsigned)h);
#endif
}

void dw_window_set_pos_size(HWND handle, long x, long y, unsigned long width, unsigned long height)
{
    DW_ON_GUI(dw_window_set_pos_size, handle, x, y, width, height);
    if (!live(handle)) return;
    dw_window_set_size(handle, width, height);
    dw_window_set_pos(handle, x, y);
}

void dw_window_get_pos_size(HWND handle, long *x, long *y, unsigned long *width, unsigned long *height)
{
    DW_ON_GUI(dw_window_get_pos_size, handle, x, y, width, height);
    long px = 0, py = 0;
    int w = 0, h = 0;
    if (Obj *o = live(handle)) {
        GtkWidget *wid = widget_of(o);
        if (o->kind == K_TOPLEVEL) {
            if (o->peer->place) {
                px = o->peer->place->x;
                py = o->peer->place->y;
            }
#ifdef GDK_WINDOWING_X11
            Display *d;
            Window xid, child;
            int ix, iy;
            if (gtk_widget_get_mapped(wid) && x_window(wid, &d, &xid) &&
                XTranslateCoordinates(d, xid, DefaultRootWindow(d), 0, 0, &ix, &iy, &child)) {
                px = ix;
                py = iy;
            }
#endif
            gtk_window_get_default_size(GTK_WINDOW(wid), &w, &h);
            if (gtk_widget_get_mapped(wid) && (w <= 0 || h <= 0)) {
                w = gtk_widget_get_width(wid);
                h = gtk_widget_get_height(wid);
            }
        } else if (gtk_widget_get_mapped(wid)) {
            /* the widget's bounds (its border box: GTK 4's own width
               leaves out the padding and the border) in its parent's space */
            graphene_rect_t r;
            GtkWidget *parent = gtk_widget_get_parent(wid);
            if (gtk_widget_compute_bounds(wid, parent ? parent : wid, &r)) {
                px = (long)r.origin.x;
                py = (long)r.origin.y;
                w = (int)(r.size.width + 0.5f);
                h = (int)(r.size.height + 0.5f);
            }
        } else {
            gtk_widget_get_size_request(wid, &w, &h);
        }
    }
    if (x) *x = px;
    if (y) *y = py;
    if (width) *width = (unsigned long)(w < 0 ? 0 : w);
    if (height) *height = (unsigned long)(h < 0 ? 0 : h);
}

void dw_window_get_preferred_size(HWND handle, int *width, int *height)
{
    DW_ON_GUI(dw_window_get_preferred_size, handle, width, height);
    GtkRequisition nat = {0, 0};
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
    if (!gtk_widget_get_mapped(win) || !x_window(win, &d, &xid) ||
        !XTranslateCoordinates(d, xid, DefaultRootWindow(d), 0, 0, &ix, &iy, &child))
        return;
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

char *get_title(Obj *o)
{
    GtkWindow *w = text_of<GtkWindow>(o, GTK_TYPE_WINDOW);
    return w ? dup_text(gtk_window_get_title(w)) : nullptr;
}

void set_frame_label(Obj *o, const char *t)
{
    if (GtkFrame *f = text_of<GtkFrame>(o, GTK_TYPE_FRAME)) gtk_frame_set_label(f, *t ? t : nullptr);
}

char *get_frame_label(Obj *o)
{
    GtkFrame *f = text_of<GtkFrame>(o, GTK_TYPE_FRAME);
    return f ? dup_text(gtk_frame_get_label(f)) : nullptr;
}

void set_button_label(Obj *o, const char *t)
{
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

void set_label(Obj *o, const char *t)
{
    if (GtkLabel *l = text_of<GtkLabel>(o, GTK_TYPE_LABEL)) gtk_label_set_text(l, t);
}

char *get_label(Obj *o)
{
    GtkLabel *l = text_of<GtkLabel>(o, GTK_TYPE_LABEL);
    return l ? dup_text(gtk_label_get_text(l)) : nullptr;
}

void set_entry(Obj *o, const char *t)
{
    Quiet q;
    if (GtkEditable *e = text_of<GtkEditable>(o, GTK_TYPE_EDITABLE)) gtk_editable_set_text(e, t);
}

char *get_entry(Obj *o)
{
    GtkEditable *e = text_of<GtkEditable>(o, GTK_TYPE_EDITABLE);
    return e ? dup_text(gtk_editable_get_text(e)) : nullptr;
}

struct KindText {
    Kind kind;
    void (*set)(Obj *o, const char *text);
    char *(*get)(Obj *o);
};

const KindText kind_texts[] = {
    {K_TOPLEVEL, set_title, get_title},
    {K_GROUPBOX, set_frame_label, get_frame_label},
    {K_BUTTON, set_button_label, get_button_label},
    {K_CHECKBOX, set_check_label, get_check_label},
    {K_RADIOBUTTON, set_check_label, get_check_label},
    {K_TEXT, set_label, get_label},
    {K_STATUSTEXT, set_label, get_label},
    {K_ENTRYFIELD, set_entry, get_entry},
};

}  // namespace

void dwi::register_window_texts()
{
    for (const KindText &k : kind_texts) register_text(k.kind, k.set, k.get);
}
