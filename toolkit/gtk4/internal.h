/*
 * internal.h - what the GTK 4 half of the toolkit shares: the generic half
 * (toolkit/generic/toolkit.h), GTK 4, a widget object's Peer and the
 * helpers of the family sources.  Only toolkit/gtk4/ includes this.
 *
 * It has the shape of the GTK 3 half's header (widget_of, inner_of, add,
 * obj_of, destroy_widget, run_until, size_request, spacing, mnemonic_of),
 * so that a family moves over with few changes.  What GTK 4 does
 * differently is said where it matters:
 *
 *   - widgets are visible when made (windows excepted); nothing is "shown
 *     all": a widget the program hid stays hidden when its window shows;
 *   - there is no gtk_widget_destroy: a widget goes when its last
 *     reference goes.  The table holds one on every object's widget, so
 *     destroying an object (destroy_widget) takes it out of its parent and
 *     retires every object in the widgets below it, then drops the
 *     references; a top-level window is ended with gtk_window_destroy;
 *   - events come through event controllers (signals.cpp).
 */
#ifndef VANTEL_TOOLKIT_GTK4_INTERNAL_H
#define VANTEL_TOOLKIT_GTK4_INTERNAL_H

#include "../generic/controls.h"
#include "../generic/toolkit.h"
#include "../generic/window_style.h"

#include <gtk/gtk.h>

#include <cstdint>
#include <functional>
#include <unordered_map>

#include <string>

namespace dwi {

/* The window functions' extras of an object (window.cpp): a top-level's
   place asked for (kept for when it gets a surface), the window state and
   the style sheets of its colours and font. */
struct Place {
    long x = 0, y = 0;
    bool placed = false;
    WindowState state;
    GtkCssProvider *color_css = nullptr, *font_css = nullptr;
    bool click_hooked = false;
    ~Place();
};

/* The GTK part of a widget object. */
struct Peer {
    GtkWidget *widget;           /* the widget programs see (outermost) */
    GtkWidget *inner;            /* the widget that does the work */
    Place *place;                /* made on demand (window.cpp) */
};

inline GtkWidget *widget_of(const Obj *o) { return o->peer ? o->peer->widget : nullptr; }
inline GtkWidget *inner_of(const Obj *o) { return o->peer ? o->peer->inner : nullptr; }

/* Add an object; the widget (if any) is tracked: its "destroy" kills the
   handle.  inner defaults to widget.  The table holds its own reference
   on the widget (sunk when floating) until the object ends.  Returns the
   new handle (0 when not ready: the widget is then dropped). */
HWND add(Kind kind, GtkWidget *widget, GtkWidget *inner = nullptr, void *ext = nullptr,
         void (*free_ext)(void *) = nullptr);
Obj *obj_of(GtkWidget *w);              /* object whose outer or inner widget is w */

/* Ends a widget object and every object below it (see above).  Inside a
   delivery the handle dies at once and the widgets go once the
   deliveries have returned. */
void destroy_widget(Obj *o);
/* The same for a widget of a family's own that is no object (a notebook
   page's holder) and the objects in it. */
void destroy_later(GtkWidget *w);

/* Takes w out of the widget it is packed into (a box, a frame, a window,
   a scroller's viewport); false when it has no parent we know. */
bool take_out(GtkWidget *w);

/* Runs a dialog modally (above the program's active window, or a window
   of the toolkit's own that is never shown) until it answers, is closed or
   the toolkit is interrupted; take, when given, sees the response before
   the dialog is destroyed.  Returns the response, GTK_RESPONSE_NONE when
   there was none.  In dialogs.cpp. */
int run_dialog(GtkWidget *dialog, const std::function<void(int response)> &take);

/* The program's window a dialog belongs to: the active top-level, else
   the latest visible one; null when none (messagebox.cpp). */
GtkWindow *owner_window();

/* A box in a sizer that tells when its size changes (the configure event
   of boxes and top-level windows): the sizer, the box in *box.
   set_resize_handler(box, on_resize): on_resize(box, width, height) after
   every allocation of a new size, from an idle callback; false when the
   box is in no sizer.  box.cpp. */
GtkWidget *sized_box_new(GtkOrientation orientation, GtkWidget **box);
bool set_resize_handler(GtkWidget *box, void (*on_resize)(GtkWidget *box, int width, int height));

/* Size bounds: ../generic/window_style.h (own_window_buffers: always). */

int key_state(GdkModifierType state);           /* -> DW_KC_ sum */

/* Where a window's widget space starts on the screen: on X11 from its
   surface; 0, 0 where a program knows no screen position (window.cpp). */
void window_origin(GtkWidget *window, long *x, long *y);

/* The list views' context event (listview.cpp): a point of a widget on
   the screen (on Wayland: in its window); the position of a GtkListView's
   row under a point of the view, or -1 (a row's widgets carry their
   GtkListItem as "list-item"); the focused row's position, or -1, and the
   middle of its left end in the view; a right click on the view calls
   on_right (before the view's own handlers), Shift+F10 and the Menu key
   call on_key. */
void screen_point(GtkWidget *w, double x, double y, int *sx, int *sy);
long list_row_at(GtkWidget *view, double x, double y);
long list_focus_row(GtkWidget *view, double *x, double *y);
void add_context_input(GtkWidget *view, void (*on_right)(GtkGestureClick *, int, double, double, gpointer),
                       GtkShortcutFunc on_key, gpointer data);

/* Registers the texts per kind (window.cpp); dw_init calls it. */
void register_window_texts();

/* The icons as one view draws them: a texture for each icon and scale
   factor, from the icon's dense image when the view's scale reaches it
   (drawn at the icon's logical size it is sharp), made when first asked
   for (bitmap.cpp). */
struct IconTextures {
    std::unordered_map<uint64_t, GdkTexture *> held;   /* our own references */
    IconTextures() = default;
    IconTextures(const IconTextures &) = delete;
    IconTextures &operator=(const IconTextures &) = delete;
    ~IconTextures();
    GdkTexture *get(HICN icon, GtkWidget *view);       /* borrowed, or null */
};

}  // namespace dwi

#endif
