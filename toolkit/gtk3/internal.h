/*
 * internal.h - what the toolkit's family sources share.  Only toolkit/
 * includes this (and GTK).
 *
 * Handle table: every object a program can hold is an Obj in one table,
 * indexed by its handle.  Handles count up from FIRST_HANDLE and are never
 * reused; a destroyed object keeps its slot with kind K_DEAD, so a stale
 * handle can never reach a new object.
 *
 * Signals: each Obj keeps its own list of connections.  The core hooks the
 * generic GTK events (configure, keys, mouse, delete, expose, focus, clicked)
 * lazily, the first time a program connects one on that object; family code
 * raises its own semantic signals (item-select, tree-select, value_changed,
 * switch-page, ...) with fire_*() from its own GTK handlers.
 */
#ifndef VANTEL_TOOLKIT_INTERNAL_H
#define VANTEL_TOOLKIT_INTERNAL_H

#include "../dw.h"

#include <gtk/gtk.h>

#include <string>
#include <vector>

namespace dwi {

enum Kind : uint16_t {
    K_DEAD = 0,
    /* widgets */
    K_TOPLEVEL, K_MDI, K_BOX, K_GROUPBOX, K_SCROLLBOX, K_SPLITBAR,
    K_BUTTON, K_BITMAPBUTTON, K_CHECKBOX, K_RADIOBUTTON,
    K_ENTRYFIELD, K_COMBOBOX, K_TEXT, K_STATUSTEXT,
    K_SPINBUTTON, K_SLIDER, K_SCROLLBAR, K_PERCENT, K_CALENDAR,
    K_LISTBOX, K_TREE, K_MLE, K_NOTEBOOK,
    K_MENUBAR, K_MENU, K_MENUITEM,
    K_WIDGET_LAST = K_MENUITEM,
    /* non-widget objects */
    K_TREEITEM, K_ICON, K_DIALOG,
};

/* Signal ids: the event numbers of DW_SIGNAL_LIST (dw.h). */
enum Signal : int {
#define DWI_SIGNAL_ID(number, id, event, name, shape) S_##id = number,
    DW_SIGNAL_LIST(DWI_SIGNAL_ID)
#undef DWI_SIGNAL_ID
    S_COUNT = DW_SIGNAL_COUNT
};

struct Conn {
    int signal;
    void *func;
    void *data;
};

struct DataItem {
    std::string name;
    bool is_text;
    std::string text;
    void *value;
};

struct Obj {
    Kind kind;
    HWND handle;
    GtkWidget *widget;           /* the widget programs see (outermost); null for non-widgets */
    GtkWidget *inner;            /* the widget that does the work (e.g. the view inside a scroller) */
    void *ext;                   /* family record */
    void (*free_ext)(void *);
    unsigned long id;            /* the control id given at creation */
    std::vector<Conn> conns;
    std::vector<DataItem> data;
    uint32_t hooked;             /* bit per Signal: generic GTK handler already connected */
    bool busy;                   /* inside one of its own callbacks */
    struct Core *core;           /* the core's own extras (styling, geometry requests); made on demand */
};

/* Core extras of an object; released with the object (handles.cpp calls
   release_core).  Defined in window.cpp. */
void release_core(Obj *o);

constexpr HWND FIRST_HANDLE = 0x100;

/* True once dw_init opened a display. */
bool ready();

/* Add an object; the widget (if any) is tracked: its "destroy" kills the
   handle.  inner defaults to widget.  Returns the new handle (0 when not ready).
   The table holds its own reference on the widget (sunk when floating) until
   the widget is destroyed, so an unpacked widget stays alive.
   Top-level windows, boxes, group boxes, scroll boxes and MDI windows have a
   GtkBox as inner: the box their items are packed into.  Showing a top-level
   shows all its descendants except those hidden with dw_window_hide (they are
   marked no-show-all). */
HWND add(Kind kind, GtkWidget *widget, GtkWidget *inner = nullptr, void *ext = nullptr,
         void (*free_ext)(void *) = nullptr);
/* Kill a non-widget object (tree item, icon, dialog): frees ext. */
void kill(HWND handle);

Obj *get(HWND handle);                  /* alive object of any kind, or null */
Obj *get(HWND handle, Kind kind);       /* alive object of exactly this kind */
Obj *widget_obj(HWND handle);           /* alive object that is a widget */
inline bool is_widget(Kind k) { return k >= K_TOPLEVEL && k <= K_WIDGET_LAST; }
/* Kinds that hold packed items (their inner widget is the GtkBox). */
inline bool is_container(Kind k)
{
    return k == K_TOPLEVEL || k == K_BOX || k == K_GROUPBOX || k == K_SCROLLBOX || k == K_MDI;
}
Obj *obj_of(GtkWidget *w);              /* object whose outer or inner widget is w */

/* Signal raising.  Each calls every connection of that signal on the object,
   in connection order, and returns the last result (0 when none).  Safe when
   a callback destroys the object or disconnects. */
int fire(Obj *o, int signal);                                  /* (HWND, data) */
int fire_int(Obj *o, int signal, int value);                   /* (HWND, int, data) */
int fire_ulong(Obj *o, int signal, unsigned long value);       /* (HWND, ulong, data) */
int fire_2int(Obj *o, int signal, int a, int b);               /* (HWND, int, int, data) */
int fire_3int(Obj *o, int signal, int a, int b, int c);        /* (HWND, int, int, int, data) */
int fire_key(Obj *o, char ch, int vk, int state);
int fire_expose(Obj *o, const DWExpose *e);
int fire_tree(Obj *o, HTREEITEM item, char *text, void *itemdata);
int fire_context(Obj *o, char *text, int x, int y, void *itemdata);
int fire_text(Obj *o, int signal, char *text);
bool has_conn(Obj *o, int signal);

/* Family hook: lets a family connect GTK for a signal on its kinds itself
   (for example "clicked" on menu items).  Returns true when handled. */
typedef bool (*SignalHook)(Obj *o, int signal);
void add_signal_hook(SignalHook hook);
bool run_signal_hooks(Obj *o, int signal);   /* used by dw_signal_connect */

/* Changes made by the program raise no event.  A family's handler of a
   change the program can also make starts with "if (quiet()) return;", and
   every change the program makes runs under a Quiet guard.  Guards nest. */
struct Quiet {
    Quiet();
    ~Quiet();
    Quiet(const Quiet &) = delete;
    Quiet &operator=(const Quiet &) = delete;
};
bool quiet();

/* While one lives, the program counts as waiting in a toolkit loop (for
   nested loops of GTK's own, such as a modal dialog's): a terminating
   signal then ends the process at once. */
struct Waiting {
    Waiting();
    ~Waiting();
    Waiting(const Waiting &) = delete;
    Waiting &operator=(const Waiting &) = delete;
};

/* Helpers shared by families */
/* The view inside a framed scroller that scrolls both ways when needed;
   both shown.  Returns the scroller. */
GtkWidget *scrolled(GtkWidget *view, GtkShadowType frame);
char *dup_text(const char *s);                 /* g_strdup-compatible copy for dw_free */
/* GTK and Pango take valid UTF-8 only: the text itself when it is ("" for
   null), else a repaired copy held in spare (valid while spare lives). */
const char *valid_utf8(const char *text, std::string &spare);
GdkRGBA color_of(unsigned long dwcolor, bool *is_default);
int vk_of(guint keyval);                        /* GDK keyval -> DW_VK_ value, 0 when none */
int key_state(guint gdk_state);                 /* -> DW_KC_ sum */
int button_of(guint gdk_button);                /* 1 left, 2 right, 3 middle */
GdkPixbuf *pixbuf_of(HICN icon);                /* icon's image or null */
HICN icon_add(GdkPixbuf *pixbuf);               /* adds its own reference; the caller keeps its one */

/* ---- controls (toolkit/controls.cpp) ----
   Combo box items, for the list box calls on a K_COMBOBOX handle.  Each
   does nothing (or returns 0 / -1 / nullptr) when o is not a live combo box
   or the index is out of range; programmatic changes raise no item-select. */
void combo_append(Obj *o, const char *text);
void combo_list_append(Obj *o, char **text, int count);
void combo_insert(Obj *o, const char *text, int pos);   /* pos < 0 or past the end: appends */
void combo_delete(Obj *o, int index);
void combo_clear(Obj *o);
int combo_count(Obj *o);
char *combo_get_text(Obj *o, int index);                /* g_strdup'ed, or nullptr */
void combo_set_text(Obj *o, int index, const char *text);
void combo_select(Obj *o, int index, int state);        /* state 0 deselects */
int combo_selected(Obj *o);                             /* -1: none */
/* DW_DT_ text style bits on a K_TEXT or K_STATUSTEXT (for dw_window_set_style);
   false when o is no text. */
bool text_set_style(Obj *o, unsigned long style, unsigned long mask);

}  // namespace dwi

#endif
