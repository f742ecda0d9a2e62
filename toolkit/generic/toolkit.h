/*
 * toolkit.h - the platform-neutral half of the toolkit: the handle table,
 * object kinds and validation, signal connections and their fan-out, the
 * "changes made by the program" guard and the text helpers.  Nothing here
 * knows a platform; the backend (toolkit/gtk3/) includes this header and
 * implements the small interface at its end.
 *
 * Handle table: every object a program can hold is an Obj in one table,
 * found by its handle.  Handles count up from FIRST_HANDLE and are never
 * issued twice; a destroyed object leaves the table, so a stale handle can
 * never reach a new object, and nothing of it stays behind.
 *
 * Signals: each Obj keeps its own list of connections.  The backend hooks
 * the platform's events for the generic signals (configure, keys, mouse,
 * delete, expose, focus, clicked) lazily, the first time a program connects
 * one on that object; family code raises its own semantic signals
 * (item-select, tree-select, value_changed, switch-page, ...) with fire_*()
 * from its own handlers.
 */
#ifndef VANTEL_TOOLKIT_GENERIC_H
#define VANTEL_TOOLKIT_GENERIC_H

#include "../dw.h"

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
    K_LISTBOX, K_TREE, K_MLE, K_NOTEBOOK, K_CONTAINER, K_BITMAP, K_RENDER,
    K_MENUBAR, K_MENU, K_MENUITEM, K_HTML,
    K_WIDGET_LAST = K_HTML,
    /* non-widget objects */
    K_TREEITEM, K_ICON, K_DIALOG, K_ROWBLOCK, K_PIXMAP, K_MODULE, K_SYMBOL,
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
    void (*release)(void *data);   /* called once the connection is gone; may be null */
};

struct DataItem {
    std::string name;
    bool is_text;
    std::string text;
    void *value;
};

/* The backend's part of a widget object (its platform widgets and extras);
   defined by the backend only. */
struct Peer;

struct Obj {
    Kind kind;
    HWND handle;
    Peer *peer;                  /* widgets: the backend's part; null for other objects */
    void *ext;                   /* family record */
    void (*free_ext)(void *);
    unsigned long id;            /* the control id given at creation */
    std::vector<Conn> conns;
    std::vector<DataItem> data;
    uint32_t hooked;             /* bit per Signal: the backend's handler already connected */
};

constexpr HWND FIRST_HANDLE = 0x100;

/* A new object in the table; returns its handle. */
HWND add_object(Kind kind, Peer *peer, void *ext = nullptr, void (*free_ext)(void *) = nullptr);
/* The end of an object (its widget went, or kill): frees ext, lets the
   backend release its part, drops its connections, and takes it out of the
   table (the record itself goes when the next object is made). */
void retire(Obj *o);
/* Kill a non-widget object (tree item, icon, dialog): frees ext. */
void kill(HWND handle);

Obj *get(HWND handle);                  /* alive object of any kind, or null */
Obj *slot_of(HWND handle);              /* the object of a handle, alive or dead but not yet retired, or null */
Obj *get(HWND handle, Kind kind);       /* alive object of exactly this kind */
Obj *widget_obj(HWND handle);           /* alive object that is a widget */
inline bool is_widget(Kind k) { return k >= K_TOPLEVEL && k <= K_WIDGET_LAST; }
/* Kinds that hold packed items. */
inline bool is_container(Kind k)
{
    return k == K_TOPLEVEL || k == K_BOX || k == K_GROUPBOX || k == K_SCROLLBOX || k == K_MDI;
}

/* Signal raising.  Each calls every connection of that signal on the object,
   in connection order, and returns the last result (0 when none).  Safe when
   a callback destroys the object or disconnects: while a delivery runs, the
   backend holds the object's platform widget (backend_hold), and a widget
   destroyed meanwhile is destroyed by the platform only once no delivery
   runs any more (the backend's destroy_widget asks delivering()). */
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
/* Deliveries (fire_*) running now, nested ones counted. */
int delivering();
/* The end of a widget object asked for while a delivery runs: its handle
   is gone for the program at once (dead, its connections dropped, it
   raises nothing more), and true; false when no delivery runs (the
   backend ends it now). */
bool dies_in_delivery(Obj *o);
/* Takes the connections for which drop(conn) is true off the object, then
   calls their release functions. */
template <typename Drop>
void drop_connections(Obj *o, Drop drop)
{
    std::vector<Conn> gone;
    std::vector<Conn> kept;
    for (const Conn &c : o->conns) (drop(c) ? gone : kept).push_back(c);
    if (gone.empty()) return;
    o->conns.swap(kept);
    for (const Conn &c : gone)
        if (c.release) c.release(c.data);
}

/* Family hook: lets a family connect a signal on its kinds itself (for
   example "clicked" on menu items).  Returns true when handled. */
typedef bool (*SignalHook)(Obj *o, int signal);
void add_signal_hook(SignalHook hook);
bool run_signal_hooks(Obj *o, int signal);   /* used by dw_signal_connect */

/* Changes made by the program raise no event.  A family's handler of a
   change the program can also make starts with "if (quiet()) return;", and
   every change the program makes runs under a Quiet guard.  Guards nest. */
void quiet_enter();
void quiet_leave();
struct Quiet {
    Quiet() { quiet_enter(); }
    ~Quiet() { quiet_leave(); }
    Quiet(const Quiet &) = delete;
    Quiet &operator=(const Quiet &) = delete;
};
bool quiet();

/* A copy of a text ("" for null) that the caller releases with dw_free
   (malloc'ed; std::bad_alloc when there is no memory). */
char *dup_text(const char *s);

/* Text: the platforms take valid UTF-8 only.  The text itself when it is
   ("" for null), else a copy held in spare (valid while spare lives) in
   which every byte that is not part of a valid character is U+FFFD. */
const char *valid_utf8(const char *text, std::string &spare);
/* The same for a text of *length bytes (no NUL among them); *length becomes
   the length of what it returns. */
const char *valid_utf8(const char *text, size_t *length, std::string &spare);
/* utf8(text).c_str(): the text as the platform may take it, copied only
   when it needs repair (invalid bytes, a sequence cut off at the end);
   lives to the end of the full expression.  Every text from a program
   passes through this (or valid_utf8) before it reaches the platform:
   families new and old. */
struct utf8 {
    explicit utf8(const char *s) : text(valid_utf8(s, spare)) {}
    const char *c_str() const { return text; }
    utf8(const utf8 &) = delete;
    utf8 &operator=(const utf8 &) = delete;

private:
    std::string spare;
    const char *text;
};

/* Mnemonics: in a program's label "~" marks the mnemonic (Alt + that key),
   as in every caption of this toolkit: buttons, check boxes, radio buttons,
   menu items.  mnemonic_of gives the platforms' form ("_" marks it, a
   literal underscore doubled), plain_of the program's form back. */
std::string mnemonic_of(const char *label);
std::string plain_of(const char *marked);

/* Keys and buttons of events: a keysym (the key numbers of the X protocol,
   which the platforms keep) -> DW_VK_ value, 0 when none; a platform
   button number -> 1 left, 2 right, 3 middle. */
int vk_of(unsigned keysym);
int button_of(unsigned button);
/* A key press: fire_key with the key's character (its Unicode value, 0 for
   none; a character beyond Latin-1 gives none) and virtual key; state is
   the DW_KC_ sum. */
int fire_keysym(Obj *o, unsigned keysym, uint32_t unicode, int state);

/* ---- the taskbar icon as a StatusNotifierItem (sni.cpp) ----
   A carrier's icon is offered to the desktop's StatusNotifierItem host over
   the session bus (GDBus, no platform): KDE Plasma, GNOME with its
   AppIndicator extension, Xfce, waybar.  While no StatusNotifierWatcher is
   on the bus (or there is no session bus) the backend's own tray icon
   (XEmbed, where the display system has such trays) stands in, and it does
   again when the watcher goes; a watcher that appears takes the icon over.  The host's Activate, ContextMenu and
   SecondaryActivate reach the carrier as button presses 1, 2 and 3 at the
   host's screen position; the host showing the item's menu raises press 2
   too, and the menu the program pops up from it is the one the host shows
   (com.canonical.dbusmenu), its items' clicks coming back as "clicked". */
/* Offers (or updates) the carrier's icon; the backend's tray icon for it
   must exist already (backend_tray_fallback shows or hides it). */
void sni_insert(HWND carrier, HICN icon, const char *bubble);
/* Takes the carrier's item off the bus (nothing when it has none). */
void sni_remove(HWND carrier);
/* The icon's image as ARGB32, network byte order, at most 256 pixels each
   way; false for no image. */
bool icon_argb(HICN icon, int *width, int *height, std::string *argb);
/* True while a watcher holds the carrier's item. */
bool sni_held(HWND carrier);
/* Called by the backend's menu popup: true when the host asked for the menu
   and takes this one (the backend then shows nothing; the menu is the
   item's until the next one or the item's end, then backend_menu_release). */
bool sni_take_popup(HMENUI menu);

/* The backend's part of it. */
/* Shows or hides the backend's own tray icon of the carrier. */
void backend_tray_fallback(HWND carrier, bool shown);
/* One item of a menu, as the host shows it; parent is the index of the
   entry whose submenu holds it, -1 for the menu itself. */
struct MenuEntry {
    HWND item;                   /* the item's handle (its id on the bus) */
    int parent;
    std::string label;           /* "_" marks the mnemonic, "__" is "_" */
    bool separator, enabled, visible, checkable, checked, submenu;
};
/* The items of a menu come from the menus' model (menu.h: menu_entries,
   menu_activate, menu_release). */

/* The texts of widgets (dw_window_set_text, dw_window_get_text,
   window_text.cpp): the backend registers per kind how a text is set (to
   a valid UTF-8 text) and read (a copy for dw_free, or null); a kind with
   none has no text. */
typedef void (*TextSetter)(Obj *o, const char *text);
typedef char *(*TextGetter)(Obj *o);
void register_text(Kind kind, TextSetter set, TextGetter get);
/* A backend's table of them, one row a kind, registered at once. */
struct TextRow {
    Kind kind;
    TextSetter set;
    TextGetter get;
};
template <size_t N> void register_texts(const TextRow (&rows)[N])
{
    for (const TextRow &r : rows) register_text(r.kind, r.set, r.get);
}

/* ---- boxes (box.cpp): the packing model ---- */
enum PackWhere { PACK_START, PACK_END, PACK_INDEX };
/* Where an item goes: among the end items or not, and its place in the
   box's items as they appear from the left (top), before the item now at
   that place. */
struct Placement {
    bool end;
    int index;
};
/* The place of a new item, given the end marks of the box's items in
   screen order; an index past the items (or negative) packs as at the
   start. */
Placement place_item(const std::vector<bool> &ends, PackWhere where, int index);
/* An object that may go into box (or a split bar when box is null) now: a
   widget that is no window or menu, has no parent and does not hold box;
   null otherwise. */
Obj *packable(HWND item, Obj *box);
/* What the backend packs: the sizes and pad as given by the program (it
   bounds them), the expand flags per direction, and the place. */
struct Packing {
    int width, height;
    bool hsize, vsize;
    int pad;
    bool end;
    int index;
};

/* Starts the file argv[0] (looked up in PATH) with the argument vector
   argv + 1, whose first entry is the name the program sees, stdin from
   /dev/null when quiet_stdin; the child is reaped when it ends.  The
   process id, or -1 (system.cpp). */
int spawn_program(std::vector<char *> argv, bool quiet_stdin);

/* Timers (timers.cpp): the backend's source of a timer calls timer_fire
   every interval and stops when it gives false; once the source is gone
   the backend calls timer_release. */
bool timer_fire(void *timer);
void timer_release(void *timer);

/* ---- the GUI's state (gui.cpp): known without a backend ---- */

/* True on the GUI thread once dw_init opened a display. */
bool ready();
bool on_gui_thread();                   /* the calling thread is the GUI thread */
bool away_from_gui();                   /* another thread, once there is a GUI thread */
bool gui_started();                     /* dw_init opened a display (on any thread) */
/* The backend's dw_init, once it opened the display: the calling thread is
   the GUI thread from now on. */
void gui_opened();
/* An interruption (dw_interrupt) is pending: every loop returns. */
bool interrupt_pending();
/* The read end of the pipe dw_interrupt writes a byte into (non-blocking,
   made on the first call); the backend's loop watches it.  -1 when none. */
int interrupt_wake_fd();
/* The monotonic clock in microseconds: the scale of backend_turn_until. */
int64_t backend_now_us();

/* ---- the loops (loop.cpp) ---- */
/* Turns the backend's loop until done is set (true) or the toolkit is
   interrupted (false).  Every loop of the toolkit is one of these. */
bool run_until(const bool &done);

/* ---- a backend on GLib's default main context (glib_loop.cpp, linked into
   the backend: it defines the loop's hooks below with GLib) ---- */
/* The context watches the interruption pipe (once the GUI thread has it). */
void watch_interruptions();
/* Ends instance (a GObject: it takes a reference of its own) with end once
   no delivery runs any more, from the loop (backend_deliveries_done). */
void end_after_deliveries(void *instance, void (*end)(void *instance));
/* A session bus is there to reach (its address given, or its socket in
   the user's runtime directory). */
bool session_bus_reachable();

/* ---- the backend's interface (implemented in toolkit/<backend>/, reached
   through the table of backend.h) ---- */

/* Connects the platform's event for a generic signal on o; false when the
   object's kind has no such event (the connection is kept, a family may
   raise the signal itself). */
bool backend_hook_signal(Obj *o, int signal);
/* Releases the backend's part of an object that dies (o->peer, or the
   extras of a non-widget); the platform widget itself is the backend's. */
void backend_release(Obj *o);
/* Takes a reference on o's platform widget for the length of one delivery
   (null for objects without one), and drops it again. */
void *backend_hold(Obj *o);
void backend_unhold(void *held);
/* The last running delivery has returned: destructions that waited for it
   may go ahead. */
void backend_deliveries_done();

/* The GUI thread's loop, for handing calls over (handover.h) and for waits
   that keep it served. */
/* Any thread: the loop calls serve_handovers soon; behind_others: only
   once nothing else of the loop's is ready (a queue that stays full). */
void backend_kick_gui(bool behind_others);
void backend_wake_gui();                /* any thread: the loop stops waiting and looks again */
/* One turn of the GUI loop (events and handed-over calls), back by
   deadline_us (backend_now_us scale) at the latest; -1: no limit. */
void backend_turn_until(int64_t deadline_us);
/* A source that calls timer_fire(timer) every interval ms (the first time
   one interval from now) while it gives true, then timer_release(timer);
   its id (never 0).  Stopping it calls timer_release once it is not
   running. */
uintptr_t backend_timer_start(unsigned interval, void *timer);
void backend_timer_stop(uintptr_t source);
/* The platform's version, for dw_environment_query (left as it is when
   no backend is loaded). */
void backend_version(int *major, int *minor, int *micro);
/* A modal message box of a text dw_messagebox formatted; its answer. */
int backend_message_box(const char *title, int flags, const char *text);
/* Boxes: false when o holds no packed items (a window without its box);
   else the end marks of its items in screen order (spaces counted, a menu
   bar not). */
bool backend_box_items(Obj *o, std::vector<bool> *ends);
/* item has no parent and does not hold box (null: no box to check). */
bool backend_box_may_hold(Obj *box, Obj *item);
/* Packs item (null: an empty space) into box as placed. */
void backend_box_pack(Obj *box, Obj *item, const Packing &p);
/* Takes item out of the box it is packed in; false when it is in none. */
bool backend_box_unpack(Obj *item);
/* Takes the item at index (screen order, checked) out of box: its handle,
   0 for a space (which goes). */
HWND backend_box_take(Obj *box, int index);

/* The tree's view (the model and its calls: tree_nodes.h, tree.cpp).  The
   model calls these after it changed, the program's changes under Quiet.
   A tree object without a view (no peer) hears nothing.
     inserted: n is among its parent's kids now;
     removed:  the node that was parent->kids[index] is out, its rows'
               handles are dead (its nodes are freed after the call);
     changed:  n's title or icon;
     expand:   open: n and the rows above it open; else n closes;
     select:   n is the selected row and the cursor's (the rows above it
               were opened first). */
struct TreeModel;
struct Node;
void backend_tree_inserted(TreeModel *t, Node *n);
void backend_tree_removed(TreeModel *t, Node *parent, size_t index);
void backend_tree_changed(TreeModel *t, Node *n);
void backend_tree_expand(TreeModel *t, Node *n, bool open);
void backend_tree_select(TreeModel *t, Node *n);

/* The list box's view (listbox.h, listbox.cpp), told after the model
   changed.  A view serves only the rows it was told of: it may tell itself
   of rows appended at the end later (once the loop turns), and does so
   before any other hook.
     rows_inserted: rows[first .. first+n) are new;
     rows_deleted:  the n rows that were at first are gone;
     row_changed:   row's text;
     rows_reset:    every row is gone (the model has none);
     select:        row is selected (on) or not (a single-selection view
                    drops the row selected before);
     next_selected: the first selected row after row after (-1: the
                    first) into *row; false when none;
     set_top:       row goes to the top of the view (once it is laid out). */
struct ListboxModel;
void backend_listbox_rows_inserted(ListboxModel *l, size_t first, size_t n);
void backend_listbox_rows_deleted(ListboxModel *l, size_t first, size_t n);
void backend_listbox_row_changed(ListboxModel *l, size_t row);
void backend_listbox_rows_reset(ListboxModel *l);
void backend_listbox_select(ListboxModel *l, size_t row, bool on);
bool backend_listbox_next_selected(ListboxModel *l, long after, size_t *row);
void backend_listbox_set_top(ListboxModel *l, size_t row);

}  // namespace dwi

#include "handover.h"

#endif
