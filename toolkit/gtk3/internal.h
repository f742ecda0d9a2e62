/*
 * internal.h - what the GTK half of the toolkit shares: the generic half
 * (toolkit/generic/toolkit.h), GTK, a widget object's Peer and the helpers
 * of the family sources.  Only toolkit/gtk3/ includes this (and GTK).
 *
 * A family file reaches the widgets of an object with widget_of(o) (the
 * outermost widget, the one programs see) and inner_of(o) (the widget that
 * does the work, e.g. the view inside a scroller); both are null for
 * objects without widgets.
 */
#ifndef VANTEL_TOOLKIT_INTERNAL_H
#define VANTEL_TOOLKIT_INTERNAL_H

#include "../generic/canvas.h"
#include "../generic/controls.h"
#include "../generic/toolkit.h"
#include "../generic/window_style.h"

#include <gtk/gtk.h>

#include <functional>
#include <string>
#include <vector>

namespace dwi {

/* The GTK part of a widget object. */
struct Peer {
    GtkWidget *widget;           /* the widget programs see (outermost) */
    GtkWidget *inner;            /* the widget that does the work */
    struct Core *core;           /* the core's own extras (styling, geometry requests); made on demand */
};

inline GtkWidget *widget_of(const Obj *o) { return o->peer ? o->peer->widget : nullptr; }
inline GtkWidget *inner_of(const Obj *o) { return o->peer ? o->peer->inner : nullptr; }

/* Closes the pop-up menus shown in a top-level window before it goes off
   the screen (menu.cpp; window.cpp calls it). */
void close_popups(GtkWidget *top);

/* Registers the GTK half's text functions per kind (register_text), for
   dw_window_set_text and dw_window_get_text.  In window.cpp; dw_init calls it. */
void register_window_texts();

/* Core extras of an object; released with the object (handles.cpp calls
   release_core).  Defined in window.cpp. */
void release_core(Obj *o);

/* Add an object; the widget (if any) is tracked: its "destroy" kills the
   handle.  inner defaults to widget.  Returns the new handle (0 when not ready).
   The table holds its own reference on the widget (sunk when floating) until
   the widget is destroyed, so an unpacked widget stays alive.
   Top-level windows, boxes, group boxes, scroll boxes and MDI windows have a
   GtkBox as inner: the box their items are packed into.  Showing a top-level
   shows all its descendants except those hidden with dw_window_hide (they are
   marked no-show-all). */
/* Destroys a widget object (and its GTK widget).  Safe inside the object's
   own events: while any delivery runs, the handle dies at once and GTK
   destroys the widget only after the deliveries have returned.  Every
   family destroys the widgets of its objects through this. */
void destroy_widget(Obj *o);
/* The same for a widget of a family's own that is no object (a notebook
   page's holder): destroyed now, or, while a delivery runs, once the
   deliveries have returned (true then). */
bool destroy_later(GtkWidget *w);

HWND add(Kind kind, GtkWidget *widget, GtkWidget *inner = nullptr, void *ext = nullptr,
         void (*free_ext)(void *) = nullptr);
Obj *obj_of(GtkWidget *w);              /* object whose outer or inner widget is w */

/* Runs a dialog modally (above the program's active window) until it
   answers, is closed or the toolkit is interrupted; take, when given, sees
   the response before the dialog is destroyed.  Returns the response,
   GTK_RESPONSE_NONE when there was none.  In messagebox.cpp. */
int run_dialog(GtkWidget *dialog, const std::function<void(int response)> &take);

/* A stock button label ("_Yes", "_Cancel") in the user's language, from
   GTK's own translations (its gettext domain, bound when GTK starts). */
inline const char *stock_label(const char *label) { return g_dgettext("gtk30", label); }

/* True when the display is a Wayland compositor's (no global coordinates:
   windows cannot be placed nor the pointer warped, and a window's buffer
   is the program's own memory).  Only after dw_init. */
bool on_wayland();

/* Size bounds: ../generic/window_style.h (own_window_buffers: on Wayland). */

/* Accessibility and keys (access.cpp).  set_default_name names a widget's
   accessible when nothing has named it yet (the package's defaults: a
   bitmap button's text, a status line); set_status_role gives it the
   status-bar role.  cursor_row_point gives the row under a view's cursor
   (path, freed by the caller; null without a cursor) and the screen point
   of its left end, half way down, where a context event from the keyboard
   is raised.  on_page_keys is every top-level's first key handler:
   Ctrl+PageUp and Ctrl+PageDown switch the pages of the nearest notebook
   around the focus. */
void set_default_name(GtkWidget *w, const char *name);
void set_status_role(GtkWidget *w);
bool cursor_row_point(GtkTreeView *view, GtkTreePath **path, int *x, int *y);
gboolean on_page_keys(GtkWidget *win, GdkEventKey *e, gpointer);

/* Helpers shared by families */
/* The view inside a framed scroller that scrolls both ways when needed;
   both shown.  Returns the scroller. */
GtkWidget *scrolled(GtkWidget *view, GtkShadowType frame);
GdkRGBA color_of(unsigned long dwcolor, bool *is_default);
int key_state(guint gdk_state);                 /* -> DW_KC_ sum */
/* Icons and images: pixbuf_of, icon_add, pixbuf_from_file, _data
   (toolkit/generic/canvas.h). */

/* ---- flat row models (toolkit/listmodel.cpp) ----
   A GtkTreeModel without rows of its own: it asks its owner how many rows
   the view may see and what a cell holds.  get_value must initialise the
   value with the column's type. */
struct ListModelOps {
    size_t (*n_rows)(void *owner);
    gint (*n_columns)(void *owner);
    GType (*column_type)(void *owner, gint column);
    void (*get_value)(void *owner, size_t row, gint column, GValue *value);
};
GtkTreeModel *list_model_new(const ListModelOps *ops, void *owner);
void list_model_orphan(GtkTreeModel *model);     /* the owner is gone: no rows from now on */
enum ListRowChange { ROW_INSERTED, ROW_CHANGED, ROW_DELETED };
void list_row_signal(GtkTreeModel *model, size_t row, ListRowChange what);

/* Font names: parse_font, font_name, css_font (toolkit/generic/canvas.h). */

/* ---- controls (toolkit/gtk3/controls.cpp; combo box items: generic/controls.h) ---- */
/* DW_DT_ text style bits on a K_TEXT or K_STATUSTEXT (for dw_window_set_style);
   false when o is no text. */
bool text_set_style(Obj *o, unsigned long style, unsigned long mask);

/* ---- system services (toolkit/gtk3/system.cpp, taskbar.cpp) ---- */
/* The file chooser dw_file_browse runs, made but not shown. */
GtkWidget *file_chooser_new(const char *title, const char *defpath, const char *ext, int flags);
/* The status icon a carrier stands for while it is shown (no watcher took
   the item), or null. */
GtkStatusIcon *taskbar_icon(HWND carrier);

}  // namespace dwi

#endif
