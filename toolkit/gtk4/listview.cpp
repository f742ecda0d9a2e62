/*
 * listview.cpp - what the list box, the container and the tree share on
 * GTK 4 for their context event: the row under a point or the focused
 * row of a GtkListView, a point of a view on the screen, and the keys
 * that raise the event (Shift+F10 and the Menu key, GTK's popup-menu
 * convention).
 */
#include "internal.h"

#ifdef GDK_WINDOWING_X11
#include <gdk/x11/gdkx.h>
#endif

using namespace dwi;

// Finds the row and the screen position for a context event on a list view, and hooks up the input
// that raises it. add_context_input gives the right click and the menu keys separate callbacks
// with the same data. From there list_row_at serves a pointer position, list_focus_row the
// keyboard case, and screen_point turns a point of a widget into screen coordinates. Both row
// lookups rely on "list-item" data attached to widgets inside the rows, and answer -1 without it.
void dwi::screen_point(GtkWidget *w, double x, double y, int *sx, int *sy)
{
    GtkNative *native = gtk_widget_get_native(w);
    graphene_point_t in = GRAPHENE_POINT_INIT((float)x, (float)y), out = in;
    double tx = 0, ty = 0;
    if (native) {
        // A failed conversion may have overwritten out, so the untranslated point is put back.
        if (!gtk_widget_compute_point(w, GTK_WIDGET(native), &in, &out)) out = in;
        gtk_native_get_surface_transform(native, &tx, &ty);
    }
    int ox = 0, oy = 0;
#ifdef GDK_WINDOWING_X11
    GdkSurface *s = native ? gtk_native_get_surface(native) : nullptr;
    if (s && GDK_IS_X11_SURFACE(s)) {
        Display *d = gdk_x11_display_get_xdisplay(gdk_surface_get_display(s));
        Window child;
        // Maps the surface's corner to the root window: corner 100, transform 14 and point 10 give
        // 124. Off X11 the origin stays 0, so the result is relative to the surface.
        XTranslateCoordinates(d, gdk_x11_surface_get_xid(s), DefaultRootWindow(d), 0, 0, &ox, &oy, &child);
    }
#endif
    *sx = ox + (int)(out.x + tx);
    *sy = oy + (int)(out.y + ty);
}

long dwi::list_row_at(GtkWidget *view, double x, double y)
{
    // The pick yields the innermost widget, so the walk climbs until one carries the data.
    for (GtkWidget *w = gtk_widget_pick(view, x, y, GTK_PICK_DEFAULT); w && w != view; w = gtk_widget_get_parent(w)) {
        if (GtkListItem *li = static_cast<GtkListItem *>(g_object_get_data(G_OBJECT(w), "list-item"))) {
            guint pos = gtk_list_item_get_position(li);
            return pos == GTK_INVALID_LIST_POSITION ? -1 : (long)pos;
        }
    }
    return -1;
}

long dwi::list_focus_row(GtkWidget *view, double *x, double *y)
{
    *x = *y = 0;
    GtkRoot *root = gtk_widget_get_root(view);
    GtkWidget *focus = root ? gtk_root_get_focus(root) : nullptr;
    GtkWidget *row = nullptr;
    // Ends with the view's direct child that holds the focus; focus on the view itself or outside
    // it leaves row null.
    for (GtkWidget *w = focus; w && w != view; w = gtk_widget_get_parent(w)) {
        if (gtk_widget_get_parent(w) == view) row = w;
    }
    if (!row) return -1;
    long pos = -1;
    GtkWidget *child = gtk_widget_get_first_child(row);
    GtkListItem *li = child ? static_cast<GtkListItem *>(g_object_get_data(G_OBJECT(child), "list-item")) : nullptr;
    if (li && gtk_list_item_get_position(li) != GTK_INVALID_LIST_POSITION) pos = gtk_list_item_get_position(li);
    graphene_rect_t r;
    // The row's left edge at half its height: y 40 and height 20 give 50.
    if (gtk_widget_compute_bounds(row, view, &r)) {
        *x = r.origin.x;
        *y = r.origin.y + r.size.height / 2;
    }
    return pos;
}

static void add_menu_keys(GtkWidget *view, GtkShortcutFunc on_key, gpointer data)
{
    GtkEventController *keys = gtk_shortcut_controller_new();
    GtkShortcutAction *menu = gtk_callback_action_new(on_key, data, nullptr);
    gtk_shortcut_controller_add_shortcut(
        GTK_SHORTCUT_CONTROLLER(keys),
        gtk_shortcut_new(gtk_alternative_trigger_new(gtk_keyval_trigger_new(GDK_KEY_F10, GDK_SHIFT_MASK),
                                                     gtk_keyval_trigger_new(GDK_KEY_Menu, (GdkModifierType)0)),
                         menu));
    gtk_widget_add_controller(view, keys);
}

void dwi::add_context_input(GtkWidget *view, void (*on_right)(GtkGestureClick *, int, double, double, gpointer),
                            GtkShortcutFunc on_key, gpointer data)
{
    GtkGesture *right = gtk_gesture_click_new();
    gtk_gesture_single_set_button(GTK_GESTURE_SINGLE(right), GDK_BUTTON_SECONDARY);
    // Capture lets the view see the press before the widgets in its rows.
    gtk_event_controller_set_propagation_phase(GTK_EVENT_CONTROLLER(right), GTK_PHASE_CAPTURE);
    g_signal_connect(right, "pressed", G_CALLBACK(on_right), data);
    gtk_widget_add_controller(view, GTK_EVENT_CONTROLLER(right));
    add_menu_keys(view, on_key, data);
}
