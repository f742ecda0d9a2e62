/*
 * signals.cpp - the GTK 4 handlers of the generic signals, connected when a
 * program first connects one on an object (toolkit/generic/signals.cpp).
 * GTK 4 has no event signals: keys, mouse buttons and motion come through
 * event controllers added to the widget then; sizes through the boxes'
 * own allocation (sized_box_new); "delete" is the window's close request,
 * which window.cpp always handles; "expose" every frame of the window
 * painted while the object is on the screen (GTK 4 has no draw signal).  Handlers carry the handle, not the Obj,
 * and look the object up on every event.
 */
#include "internal.h"

using namespace dwi;

namespace {

Obj *obj_for(gpointer handle) { return get((HWND)GPOINTER_TO_UINT(handle)); }

/* The widget whose events a program sees as the window's: the top-level
   window itself, otherwise the widget that does the work. */
GtkWidget *event_widget(Obj *o) { return o->kind == K_TOPLEVEL ? widget_of(o) : inner_of(o); }

gboolean on_key(GtkEventControllerKey *, guint keyval, guint, GdkModifierType state, gpointer h)
{
    Obj *o = obj_for(h);
    if (!o) return FALSE;
    return fire_keysym(o, keyval, gdk_keyval_to_unicode(keyval), key_state(state)) != 0;
}

void on_press(GtkGestureClick *g, int, double x, double y, gpointer h)
{
    Obj *o = obj_for(h);
    if (!o) return;
    guint button = gtk_gesture_single_get_current_button(GTK_GESTURE_SINGLE(g));
    if (fire_3int(o, S_BUTTON_PRESS, (int)x, (int)y, button_of(button)) != 0)
        gtk_gesture_set_state(GTK_GESTURE(g), GTK_EVENT_SEQUENCE_CLAIMED);
}

void on_release(GtkGestureClick *g, int, double x, double y, gpointer h)
{
    Obj *o = obj_for(h);
    if (!o) return;
    guint button = gtk_gesture_single_get_current_button(GTK_GESTURE_SINGLE(g));
    fire_3int(o, S_BUTTON_RELEASE, (int)x, (int)y, button_of(button));
}

void on_motion(GtkEventControllerMotion *m, double x, double y, gpointer h)
{
    Obj *o = obj_for(h);
    if (!o) return;
    GdkModifierType s = gtk_event_controller_get_current_event_state(GTK_EVENT_CONTROLLER(m));
    int mask = ((s & GDK_BUTTON1_MASK) ? 1 : 0) | ((s & GDK_BUTTON3_MASK) ? 2 : 0) | ((s & GDK_BUTTON2_MASK) ? 4 : 0);
    fire_3int(o, S_MOTION, (int)x, (int)y, mask);
}

void on_enter_focus(GtkEventControllerFocus *, gpointer h)
{
    if (Obj *o = obj_for(h)) fire(o, S_SET_FOCUS);
}

void on_clicked(GtkButton *, gpointer h)
{
    if (quiet()) return;
    if (Obj *o = obj_for(h)) fire(o, S_CLICKED);
}

/* Expose: GTK 4 draws a window in frames and has no draw signal; the
   object hears of every frame of its window painted while it is on the
   screen, with its whole area. */
void on_after_paint(GtkWidget *w, GdkFrameClock *)
{
    Obj *o = obj_of(w);
    if (!o || !gtk_widget_get_mapped(w)) return;
    DWExpose e = {0, 0, gtk_widget_get_width(w), gtk_widget_get_height(w)};
    fire_expose(o, &e);
}

void watch_paints(GtkWidget *w)
{
    if (g_object_get_data(G_OBJECT(w), "vantel-paints")) return;
    GdkFrameClock *clock = gtk_widget_get_frame_clock(w);
    if (!clock) return;
    g_object_set_data(G_OBJECT(w), "vantel-paints", GINT_TO_POINTER(1));
    /* gone with the widget */
    g_signal_connect_object(clock, "after-paint", G_CALLBACK(on_after_paint), w, G_CONNECT_SWAPPED);
}

void on_realize_paints(GtkWidget *w, gpointer) { watch_paints(w); }

void on_unrealize_paints(GtkWidget *w, gpointer)
{
    if (GdkFrameClock *clock = gtk_widget_get_frame_clock(w))
        g_signal_handlers_disconnect_by_func(clock, (gpointer)on_after_paint, w);
    g_object_set_data(G_OBJECT(w), "vantel-paints", nullptr);
}

void on_resize(GtkWidget *box, int width, int height)
{
    if (Obj *o = obj_of(box)) fire_2int(o, S_CONFIGURE, width, height);
}

/* One click gesture per widget serves presses and releases; made on the
   first of either. */
GtkGesture *click_gesture(GtkWidget *w, gpointer h)
{
    GtkGesture *g = GTK_GESTURE(g_object_get_data(G_OBJECT(w), "vantel-click"));
    if (g) return g;
    g = gtk_gesture_click_new();
    gtk_gesture_single_set_button(GTK_GESTURE_SINGLE(g), 0);   /* every button */
    gtk_event_controller_set_propagation_phase(GTK_EVENT_CONTROLLER(g), GTK_PHASE_BUBBLE);
    g_object_set_data(G_OBJECT(w), "vantel-click", g);
    gtk_widget_add_controller(w, GTK_EVENT_CONTROLLER(g));
    (void)h;
    return g;
}

}  // namespace

/* Connects the GTK handler of one generic signal; false when the object's
   kind has no such event on this backend yet (the connection is kept, a
   family may raise it). */
bool dwi::backend_hook_signal(Obj *o, int signal)
{
    GtkWidget *w = event_widget(o);
    gpointer h = GUINT_TO_POINTER(o->handle);
    switch (signal) {
    case S_CONFIGURE:
        /* the size of a window's contents, or of a box */
        return is_container(o->kind) && set_resize_handler(inner_of(o), on_resize);
    case S_KEY_PRESS: {
        /* ahead of the widget's own handling (a text view takes its keys) */
        GtkEventController *k = gtk_event_controller_key_new();
        gtk_event_controller_set_propagation_phase(k, GTK_PHASE_CAPTURE);
        g_signal_connect(k, "key-pressed", G_CALLBACK(on_key), h);
        gtk_widget_add_controller(w, k);
        return true;
    }
    case S_BUTTON_PRESS:
        g_signal_connect(click_gesture(w, h), "pressed", G_CALLBACK(on_press), h);
        return true;
    case S_BUTTON_RELEASE:
        g_signal_connect(click_gesture(w, h), "released", G_CALLBACK(on_release), h);
        return true;
    case S_MOTION: {
        GtkEventController *m = gtk_event_controller_motion_new();
        g_signal_connect(m, "motion", G_CALLBACK(on_motion), h);
        gtk_widget_add_controller(w, m);
        return true;
    }
    case S_EXPOSE:
        g_signal_connect(w, "realize", G_CALLBACK(on_realize_paints), nullptr);
        g_signal_connect(w, "unrealize", G_CALLBACK(on_unrealize_paints), nullptr);
        if (gtk_widget_get_realized(w)) watch_paints(w);
        return true;
    case S_DELETE:
        return o->kind == K_TOPLEVEL;        /* window.cpp's close request raises it */
    case S_CLICKED:
        /* buttons, check boxes and radio buttons raise it from controls.cpp */
        if (o->kind == K_BUTTON || o->kind == K_CHECKBOX || o->kind == K_RADIOBUTTON) return true;
        if (GTK_IS_BUTTON(w)) {
            g_signal_connect(w, "clicked", G_CALLBACK(on_clicked), h);
            return true;
        }
        return false;
    case S_SET_FOCUS: {
        GtkEventController *f = gtk_event_controller_focus_new();
        g_signal_connect(f, "enter", G_CALLBACK(on_enter_focus), h);
        gtk_widget_add_controller(w, f);
        return true;
    }
    default:
        return false;
    }
}
