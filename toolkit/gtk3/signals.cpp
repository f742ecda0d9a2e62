/*
 * signals.cpp - the GTK handlers of the generic signals (configure, keys,
 * mouse, delete, expose, clicked, focus), connected when a program first
 * connects one on an object (toolkit/generic/signals.cpp).  Handlers carry
 * the handle, not the Obj, and look the object up on every event, so a
 * destroyed object is never touched.
 */
#include "internal.h"


using namespace dwi;

namespace {

Obj *obj_for(gpointer handle) { return get((HWND)GPOINTER_TO_UINT(handle)); }

/* The widget whose GDK events a program sees as the window's: the top-level
   window itself, otherwise the widget that does the work. */
GtkWidget *event_widget(Obj *o) { return o->kind == K_TOPLEVEL ? widget_of(o) : inner_of(o); }

/* Event coordinates relative to the widget's own area. */
void relative(GtkWidget *w, double x_root, double y_root, int *x, int *y)
{
    int ox = 0, oy = 0;
    GdkWindow *win = gtk_widget_get_window(w);
    if (win) gdk_window_get_origin(win, &ox, &oy);
    if (!gtk_widget_get_has_window(w)) {
        GtkAllocation a;
        gtk_widget_get_allocation(w, &a);
        ox += a.x;
        oy += a.y;
    }
    *x = (int)(x_root - ox);
    *y = (int)(y_root - oy);
}

gboolean on_configure(GtkWidget *, GdkEventConfigure *e, gpointer h)
{
    Obj *o = obj_for(h);
    if (o) fire_2int(o, S_CONFIGURE, e->width, e->height);
    return FALSE;
}

struct LastSize { int w, h; };

void free_last_size(gpointer p) { delete static_cast<LastSize *>(p); }

void on_size_allocate(GtkWidget *w, GdkRectangle *a, gpointer h)
{
    Obj *o = obj_for(h);
    if (!o) return;
    LastSize *last = static_cast<LastSize *>(g_object_get_data(G_OBJECT(w), "vantel-size"));
    if (!last) {
        last = new LastSize{-1, -1};
        g_object_set_data_full(G_OBJECT(w), "vantel-size", last, free_last_size);
    }
    if (last->w == a->width && last->h == a->height) return;
    last->w = a->width;
    last->h = a->height;
    fire_2int(o, S_CONFIGURE, a->width, a->height);
}

gboolean on_key(GtkWidget *, GdkEventKey *e, gpointer h)
{
    Obj *o = obj_for(h);
    if (!o) return FALSE;
    return fire_keysym(o, e->keyval, gdk_keyval_to_unicode(e->keyval), key_state(e->state)) != 0;
}

gboolean on_button(GtkWidget *w, GdkEventButton *e, gpointer h)
{
    Obj *o = obj_for(h);
    if (!o) return FALSE;
    if (e->type != GDK_BUTTON_PRESS && e->type != GDK_BUTTON_RELEASE) return FALSE;
    int x, y;
    relative(w, e->x_root, e->y_root, &x, &y);
    int sig = e->type == GDK_BUTTON_PRESS ? S_BUTTON_PRESS : S_BUTTON_RELEASE;
    return fire_3int(o, sig, x, y, button_of(e->button)) != 0;
}

gboolean on_motion(GtkWidget *w, GdkEventMotion *e, gpointer h)
{
    Obj *o = obj_for(h);
    if (!o) return FALSE;
    int x, y;
    relative(w, e->x_root, e->y_root, &x, &y);
    int mask = ((e->state & GDK_BUTTON1_MASK) ? 1 : 0) | ((e->state & GDK_BUTTON3_MASK) ? 2 : 0) |
               ((e->state & GDK_BUTTON2_MASK) ? 4 : 0);
    return fire_3int(o, S_MOTION, x, y, mask) != 0;
}

gboolean on_delete(GtkWidget *, GdkEvent *, gpointer h)
{
    Obj *o = obj_for(h);
    return o && fire(o, S_DELETE) != 0;    /* nonzero keeps the window */
}

gboolean on_draw(GtkWidget *, cairo_t *cr, gpointer h)
{
    Obj *o = obj_for(h);
    if (!o) return FALSE;
    GdkRectangle r;
    if (!gdk_cairo_get_clip_rectangle(cr, &r)) return FALSE;
    DWExpose e = {r.x, r.y, r.width, r.height};
    fire_expose(o, &e);
    return FALSE;
}

void on_clicked(GtkWidget *, gpointer h)
{
    if (Obj *o = obj_for(h)) fire(o, S_CLICKED);
}

gboolean on_focus(GtkWidget *, GdkEvent *, gpointer h)
{
    if (Obj *o = obj_for(h)) fire(o, S_SET_FOCUS);
    return FALSE;
}

}  // namespace

/* Connects the GTK handler of one generic signal; false when the object's
   kind has no such event (the connection is kept, a family may raise it). */
bool dwi::backend_hook_signal(Obj *o, int signal)
{
    GtkWidget *w = event_widget(o);
    gpointer h = GUINT_TO_POINTER(o->handle);
    switch (signal) {
    case S_CONFIGURE:
        if (GTK_IS_WINDOW(w)) g_signal_connect(w, "configure-event", G_CALLBACK(on_configure), h);
        else g_signal_connect(w, "size-allocate", G_CALLBACK(on_size_allocate), h);
        return true;
    case S_KEY_PRESS:
        gtk_widget_add_events(w, GDK_KEY_PRESS_MASK);
        g_signal_connect(w, "key-press-event", G_CALLBACK(on_key), h);
        return true;
    case S_BUTTON_PRESS:
        gtk_widget_add_events(w, GDK_BUTTON_PRESS_MASK);
        g_signal_connect(w, "button-press-event", G_CALLBACK(on_button), h);
        return true;
    case S_BUTTON_RELEASE:
        gtk_widget_add_events(w, GDK_BUTTON_RELEASE_MASK);
        g_signal_connect(w, "button-release-event", G_CALLBACK(on_button), h);
        return true;
    case S_MOTION:
        gtk_widget_add_events(w, GDK_POINTER_MOTION_MASK);
        g_signal_connect(w, "motion-notify-event", G_CALLBACK(on_motion), h);
        return true;
    case S_DELETE:
        if (!GTK_IS_WINDOW(w)) return false;
        g_signal_connect(w, "delete-event", G_CALLBACK(on_delete), h);
        return true;
    case S_EXPOSE:
        g_signal_connect(w, "draw", G_CALLBACK(on_draw), h);
        return true;
    case S_CLICKED:
        if (GTK_IS_BUTTON(w)) g_signal_connect(w, "clicked", G_CALLBACK(on_clicked), h);
        else if (GTK_IS_MENU_ITEM(w)) g_signal_connect(w, "activate", G_CALLBACK(on_clicked), h);
        else return false;
        return true;
    case S_SET_FOCUS:
        gtk_widget_add_events(w, GDK_FOCUS_CHANGE_MASK);
        g_signal_connect(w, "focus-in-event", G_CALLBACK(on_focus), h);
        return true;
    default:
        return false;
    }
}
