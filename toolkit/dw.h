/*
 * dw.h - Vantel's window toolkit, the one public header.
 *
 * A small cross-platform style GUI layer on GTK 3.  Every object that a
 * program holds is a 32-bit handle from the toolkit's handle tables: never a
 * pointer, never reused within a run, and tagged with its kind.  A handle that
 * is unknown, destroyed or of the wrong kind makes every call fail safely: no
 * effect, and the call's failure value (0 for handles, DW_ERROR_GENERAL for
 * status codes, nullptr for texts, -1 for indexes, 0 for numbers).
 * Before dw_init (or when dw_init found no display) every call fails the same
 * way.
 *
 * Texts are UTF-8.  Texts returned as char * are the caller's, released with
 * dw_free (they come from malloc: dw_free is free).
 *
 * Callbacks receive the window the event happened on, the event's values and
 * the user data given to dw_signal_connect; their return value goes back to
 * the event (for example nonzero from a delete_event callback keeps the
 * window).
 */
#ifndef VANTEL_DW_H
#define VANTEL_DW_H

#include <cstddef>
#include <cstdint>

typedef uint32_t HWND;        /* any window or control, menus and menu items included */
typedef uint32_t HMENUI;      /* a menu (popup or pulldown) or a menu bar */
typedef uint32_t HTREEITEM;   /* an item of a tree */
typedef uint32_t HICN;        /* an icon (image) */
typedef uint32_t DWDialog;    /* a dialog waiting point */
typedef uint32_t HPIXMAP;     /* an off-screen image */

#define DW_DESKTOP_HANDLE ((HWND)1)

enum {
    DW_ERROR_NONE = 0,
    DW_ERROR_GENERAL = 1,
    DW_ERROR_TIMEOUT = 2,
    DW_ERROR_NON_INIT = 3,
    DW_ERROR_NO_MEM = 4,
};

/* ------------------------------------------------------------------ */
/* Start-up, main loop, dialogs                                        */
/* ------------------------------------------------------------------ */

/* Opens the display.  0 on success, DW_ERROR_NON_INIT when no display. */
int dw_init(int newthread, int argc, char *argv[]);
int dw_initialized(void);
void dw_main(void);                     /* runs until dw_main_quit */
void dw_main_iteration(void);           /* handles pending events; waits at most 10 ms for one */
void dw_main_quit(void);
void dw_main_sleep(int milliseconds);   /* keeps handling events while it sleeps */
/* Interruption (a terminating signal, for one): dw_interrupt may be called
   from a signal handler and does nothing else that is unsafe there.  From
   then on every toolkit loop (dw_main, dw_main_sleep, dw_dialog_wait, a
   message box) returns at once, and returns again at once when entered,
   until dw_interrupt_clear.  dw_interrupted tells whether one is pending. */
void dw_interrupt(void);
int dw_interrupted(void);
void dw_interrupt_clear(void);
void dw_exit(int exitcode);
void dw_shutdown(void);
void dw_free(void *ptr);

DWDialog dw_dialog_new(void *data);
int dw_dialog_dismiss(DWDialog dialog, void *result);
void *dw_dialog_wait(DWDialog dialog);  /* nested loop until dismissed; the handle dies then
                                           (an interruption returns null and keeps it) */

/* Message box styles (buttons + icon, added together) and answers. */
enum {
    DW_MB_OK = 0, DW_MB_OKCANCEL = 1, DW_MB_YESNO = 4, DW_MB_YESNOCANCEL = 5,
    DW_MB_QUESTION = 16, DW_MB_WARNING = 32, DW_MB_INFORMATION = 48, DW_MB_ERROR = 64,
    DW_MB_RETURN_OK = 0, DW_MB_RETURN_YES = 1, DW_MB_RETURN_NO = 0, DW_MB_RETURN_CANCEL = 2,
};
/* A modal message box; events keep flowing while it is up.  Returns the
   answer; closing the box answers Cancel where there is one, else No, else
   OK.  Before dw_init (no display) it shows nothing and answers
   DW_MB_RETURN_OK, which is also the No answer. */
int dw_messagebox(const char *title, int flags, const char *format, ...)
    __attribute__((format(printf, 3, 4)));

/* ------------------------------------------------------------------ */
/* Signals and timers                                                  */
/* ------------------------------------------------------------------ */

/* The signals, one row each, in event-number order:
 *   X(event number, toolkit id, event name, signal name, callback shape)
 * The event number is the value of DW_<event name>_EVENT; the toolkit id
 * names the signal inside the toolkit (S_<id>).  Adding a signal is adding
 * a row here.  Callback shapes:
 *   Size     int f(HWND, int width, int height, void *data)
 *   Key      int f(HWND, char ch, int vk, int state, void *data)
 *   Mouse    int f(HWND, int x, int y, int button (motion: buttonmask), void *data)
 *   Plain    int f(HWND, void *data)
 *   Expose   int f(HWND, DWExpose *, void *data)
 *   Text     int f(HWND, char *text, void *data)
 *   Context  int f(HWND, char *text, int x, int y, void *itemdata, void *data)
 *   Int      int f(HWND, int value (index, column), void *data)
 *   Tree     int f(HWND, HTREEITEM item, char *text, void *itemdata, void *data)
 *   Ulong    int f(HWND, unsigned long value (page id), void *data)
 * Buttons are 1 left, 2 right, 3 middle; motion masks 1, 2, 4 likewise.
 * Coordinates are relative to the window.  Key state is a sum of
 * DW_KC_SHIFT, DW_KC_CTRL and DW_KC_ALT.
 */
#define DW_SIGNAL_LIST(X) \
    X(0,  CONFIGURE,         CONFIGURE,      "configure_event",      Size)    \
    X(1,  KEY_PRESS,         KEY_PRESS,      "key_press_event",      Key)     \
    X(2,  BUTTON_PRESS,      BUTTON_PRESS,   "button_press_event",   Mouse)   \
    X(3,  BUTTON_RELEASE,    BUTTON_RELEASE, "button_release_event", Mouse)   \
    X(4,  MOTION,            MOTION_NOTIFY,  "motion_notify_event",  Mouse)   \
    X(5,  DELETE,            DELETE,         "delete_event",         Plain)   \
    X(6,  EXPOSE,            EXPOSE,         "expose_event",         Expose)  \
    X(7,  CLICKED,           CLICKED,        "clicked",              Plain)   \
    X(8,  CONTAINER_SELECT,  ITEM_ENTER,     "container-select",     Text)    \
    X(9,  CONTAINER_CONTEXT, ITEM_CONTEXT,   "container-context",    Context) \
    X(10, ITEM_SELECT,       LIST_SELECT,    "item-select",          Int)     \
    X(11, TREE_SELECT,       ITEM_SELECT,    "tree-select",          Tree)    \
    X(12, SET_FOCUS,         SET_FOCUS,      "set-focus",            Plain)   \
    X(13, VALUE_CHANGED,     VALUE_CHANGED,  "value_changed",        Int)     \
    X(14, SWITCH_PAGE,       SWITCH_PAGE,    "switch-page",          Ulong)   \
    X(15, COLUMN_CLICK,      COLUMN_CLICK,   "click-column",         Int)

enum {
#define DW_EVENT_NUMBER_(number, id, event, name, shape) DW_##event##_EVENT = number,
    DW_SIGNAL_LIST(DW_EVENT_NUMBER_)
#undef DW_EVENT_NUMBER_
#define DW_EVENT_COUNT_(number, id, event, name, shape) +1
    DW_SIGNAL_COUNT = 0 DW_SIGNAL_LIST(DW_EVENT_COUNT_)
#undef DW_EVENT_COUNT_
};
typedef struct {
    int x, y, width, height;
} DWExpose;

enum { DW_KC_SHIFT_ = 8, DW_KC_CTRL_ = 16, DW_KC_ALT_ = 32 };

typedef int (*DWSignalFunc)();
typedef int (*DWTimerFunc)(void *data);

/* 0 on success, DW_ERROR_GENERAL for a bad window or unknown signal name. */
int dw_signal_connect(HWND window, const char *signame, void *sigfunc, void *data);
/* The same; release(data) is called once the connection is gone (it was
   disconnected or its window destroyed), when no delivery is running it. */
int dw_signal_connect_release(HWND window, const char *signame, void *sigfunc, void *data,
                              void (*release)(void *data));
void dw_signal_disconnect_by_name(HWND window, const char *signame);
void dw_signal_disconnect_by_window(HWND window);

/* A timer calls func every interval ms while it returns nonzero; returns its
   id (> 0), or 0 on failure. */
int dw_timer_connect(int interval, void *sigfunc, void *data);
/* The same; release(data) is called once the timer has ended (it was
   disconnected, or func returned 0) and is not running.  On failure (0)
   data stays the caller's. */
int dw_timer_connect_release(int interval, void *sigfunc, void *data, void (*release)(void *data));
void dw_timer_disconnect(int id);

/* ------------------------------------------------------------------ */
/* Threads, event semaphores and mutexes                               */
/* ------------------------------------------------------------------ */

/* Every toolkit call may be made from any thread.  GUI work runs on the
   thread that called dw_init (the GUI thread): a call from another thread
   is handed to it and waits for its result.  Events and timers are always
   delivered on the GUI thread, whichever thread connected them.  Threads,
   event semaphores and mutexes work with or without a display.

   Handles of threads, semaphores and mutexes come from a table of their
   own: never reused, never equal to a window handle. */
typedef uint32_t DWTID;       /* a thread */
typedef uint32_t HEV;         /* an event semaphore */
typedef uint32_t HMTX;        /* a mutex */

#define DW_TIMEOUT_INFINITE 4294967295UL

/* Starts func(data) on a new thread (stacksize 0: the default); its id, or
   0 when no thread could be made. */
DWTID dw_thread_new(void *func, void *data, int stacksize);
/* Marks the calling thread as ending: its toolkit waits return at once
   (DW_ERROR_GENERAL); the thread ends when its start function returns. */
void dw_thread_end(void);
/* The calling thread's id; the same number for the life of the thread (a
   thread that the toolkit did not start gets one the first time it asks);
   0 only when memory ran out. */
DWTID dw_thread_id(void);
/* Wakes the thread from any toolkit wait and makes its later waits return
   at once (DW_ERROR_GENERAL).  DW_ERROR_GENERAL for an unknown thread. */
int dw_thread_interrupt(DWTID thread);
/* Waits until the thread's start function has returned: DW_ERROR_NONE,
   DW_ERROR_TIMEOUT, or DW_ERROR_GENERAL (unknown thread, the calling thread
   itself, a thread that the toolkit did not start). */
int dw_thread_wait(DWTID thread, unsigned long milliseconds);

/* An event semaphore starts reset; once posted it stays posted (every wait
   returns at once) until it is reset.  Status results: DW_ERROR_NONE, or
   DW_ERROR_GENERAL for an unknown or closed handle. */
HEV dw_event_new(void);
int dw_event_reset(HEV event);
int dw_event_post(HEV event);
/* Waits until the semaphore is posted, at most timeout ms
   (DW_TIMEOUT_INFINITE: no limit): DW_ERROR_NONE once posted,
   DW_ERROR_TIMEOUT when the time ran out, DW_ERROR_GENERAL for an unknown
   handle, a semaphore closed while waiting, or an interrupted thread.  On
   the GUI thread the wait keeps handling events and handed-over calls, so
   the windows stay alive and threads that use them go on. */
int dw_event_wait(HEV event, unsigned long timeout);
int dw_event_close(HEV event);

/* A mutex is held by one thread at a time.  Locking a mutex the caller
   holds already returns at once; unlocking one the caller does not hold
   does nothing; closing wakes the threads waiting for it (they return
   without it); a thread started by dw_thread_new lets go of the mutexes it
   still holds when it ends.  On the GUI thread dw_mutex_lock keeps handling events and
   handed-over calls while it waits. */
HMTX dw_mutex_new(void);
void dw_mutex_lock(HMTX mutex);
void dw_mutex_unlock(HMTX mutex);
void dw_mutex_close(HMTX mutex);

/* ------------------------------------------------------------------ */
/* Windows (any window or control)                                     */
/* ------------------------------------------------------------------ */

/* Frame flags of dw_window_new (others are accepted and ignored). */
enum : unsigned long {
    DW_FCF_TITLEBAR = 1, DW_FCF_SIZEBORDER = 8, DW_FCF_DLGBORDER = 256, DW_FCF_SYSMODAL = 65536,
    DW_FCF_MAXIMIZE = 8388608,
};
/* Text styles (dw_window_set_style on texts and labels), and the border
   style of bitmap buttons. */
enum : unsigned long {
    DW_DT_LEFT = 0, DW_DT_QUERYEXTENT = 2, DW_DT_UNDERSCORE = 16, DW_DT_STRIKEOUT = 32,
    DW_DT_TEXTATTRS = 64, DW_DT_EXTERNALLEADING = 128, DW_DT_CENTER = 256, DW_DT_RIGHT = 512,
    DW_DT_VCENTER = 1024, DW_DT_TOP = 0, DW_DT_BOTTOM = 2048, DW_DT_HALFTONE = 4096,
    DW_DT_MNEMONIC = 8192, DW_DT_WORDBREAK = 16384, DW_DT_ERASERECT = 32768,
    DW_BS_NOBORDER = 4096,
};

HWND dw_window_new(HWND owner, const char *title, unsigned long flags);
HWND dw_mdi_new(unsigned long id);
int dw_window_show(HWND handle);
int dw_window_hide(HWND handle);
int dw_window_raise(HWND handle);
int dw_window_lower(HWND handle);
int dw_window_minimize(HWND handle);
int dw_window_destroy(HWND handle);
void dw_window_redraw(HWND handle);
void dw_window_set_focus(HWND handle);
void dw_window_enable(HWND handle);
void dw_window_disable(HWND handle);
void dw_window_capture(HWND handle);
void dw_window_release(void);
void dw_window_reparent(HWND handle, HWND newparent);
HWND dw_window_from_id(HWND handle, int id);
void dw_window_default(HWND window, HWND defaultitem);
void dw_window_click_default(HWND window, HWND next);
void dw_window_set_pos(HWND handle, long x, long y);
void dw_window_set_size(HWND handle, unsigned long width, unsigned long height);
void dw_window_set_pos_size(HWND handle, long x, long y, unsigned long width, unsigned long height);
void dw_window_get_pos_size(HWND handle, long *x, long *y, unsigned long *width, unsigned long *height);
void dw_window_get_preferred_size(HWND handle, int *width, int *height);
/* Gravity of dw_window_set_pos (low bits of each direction). */
enum { DW_GRAV_LEFT = 0, DW_GRAV_TOP = 0, DW_GRAV_CENTER = 1, DW_GRAV_RIGHT = 2, DW_GRAV_BOTTOM = 2 };
void dw_window_set_gravity(HWND handle, int horz, int vert);
void dw_window_set_style(HWND handle, unsigned long style, unsigned long mask);
int dw_window_set_color(HWND handle, unsigned long fore, unsigned long back);
int dw_window_set_border(HWND handle, int border);
/* Pointer types (any other value: the pointer of the window's parent). */
enum { DW_POINTER_DEFAULT = 0, DW_POINTER_ARROW = 1, DW_POINTER_CLOCK = 3, DW_POINTER_QUESTION = 12 };
void dw_window_set_pointer(HWND handle, int pointertype);
void dw_window_set_icon(HWND handle, HICN icon);
void dw_window_set_text(HWND handle, const char *text);
char *dw_window_get_text(HWND handle);
int dw_window_set_font(HWND handle, const char *fontname);   /* "12.Sans" or a Pango name */
char *dw_window_get_font(HWND handle);
void dw_window_set_tooltip(HWND handle, const char *text);   /* nullptr removes it */
/* What assistive technology (a screen reader) says for a control: its
   accessible name and description ("" for none).  A text label linked to
   a control names it (until the program names it itself, following the
   label's text) and its mnemonic ("~" in the text) focuses it; control 0
   unlinks.  0 on success, DW_ERROR_GENERAL for a bad handle. */
int dw_window_set_accessible_name(HWND handle, const char *name);
int dw_window_set_accessible_description(HWND handle, const char *text);
int dw_text_set_label_for(HWND text, HWND control);
void dw_window_set_data(HWND handle, const char *dataname, void *data);
void *dw_window_get_data(HWND handle, const char *dataname);
/* Text values, kept apart from the untyped values above: reading a name that
   holds a non-text value gives nullptr.  The text read is the caller's copy
   (dw_free). */
void dw_window_set_data_text(HWND handle, const char *dataname, const char *text);
char *dw_window_get_data_text(HWND handle, const char *dataname);

/* ------------------------------------------------------------------ */
/* Boxes and packing                                                   */
/* ------------------------------------------------------------------ */

#define DW_SIZE_AUTO_ (-1)
HWND dw_box_new(int type, int pad);                 /* type 0 horizontal, 1 vertical */
HWND dw_groupbox_new(int type, int pad, const char *title);
HWND dw_scrollbox_new(int type, int pad);
void dw_box_pack_start(HWND box, HWND item, int width, int height, int hsize, int vsize, int pad);
void dw_box_pack_end(HWND box, HWND item, int width, int height, int hsize, int vsize, int pad);
void dw_box_pack_at_index(HWND box, HWND item, int index, int width, int height, int hsize, int vsize, int pad);
int dw_box_unpack(HWND item);                       /* DW_ERROR_NONE or DW_ERROR_GENERAL */
int dw_box_is_box(HWND handle);                     /* 1: items can be packed into it (a box or a window) */
HWND dw_box_unpack_at_index(HWND box, int index);   /* the item taken out, or 0 */
HWND dw_splitbar_new(int type, HWND topleft, HWND bottomright, unsigned long id);
float dw_splitbar_get(HWND handle);                 /* percent of the first pane */
void dw_splitbar_set(HWND handle, float percent);

/* ------------------------------------------------------------------ */
/* Buttons, entry fields and value controls                            */
/* ------------------------------------------------------------------ */

HWND dw_button_new(const char *text, unsigned long id);
HWND dw_bitmapbutton_new_from_file(const char *text, unsigned long id, const char *filename);
HWND dw_bitmapbutton_new_from_data(const char *text, unsigned long id, const char *data, int len);
HWND dw_checkbox_new(const char *text, unsigned long id);
int dw_checkbox_get(HWND handle);
void dw_checkbox_set(HWND handle, int value);
HWND dw_radiobutton_new(const char *text, unsigned long id);
HWND dw_entryfield_new(const char *text, unsigned long id);
HWND dw_entryfield_password_new(const char *text, unsigned long id);
void dw_entryfield_set_limit(HWND handle, unsigned long limit);
HWND dw_combobox_new(const char *text, unsigned long id);
HWND dw_text_new(const char *text, unsigned long id);
HWND dw_status_text_new(const char *text, unsigned long id);
HWND dw_spinbutton_new(const char *text, unsigned long id);
long dw_spinbutton_get_pos(HWND handle);
void dw_spinbutton_set_pos(HWND handle, long position);
void dw_spinbutton_set_limits(HWND handle, long upper, long lower);
HWND dw_slider_new(int vertical, int increments, unsigned long id);
unsigned int dw_slider_get_pos(HWND handle);
void dw_slider_set_pos(HWND handle, unsigned int position);
HWND dw_scrollbar_new(int vertical, unsigned long id);
unsigned int dw_scrollbar_get_pos(HWND handle);
void dw_scrollbar_set_pos(HWND handle, unsigned int position);
void dw_scrollbar_set_range(HWND handle, unsigned int range, unsigned int visible);
HWND dw_percent_new(unsigned long id);
void dw_percent_set_pos(HWND handle, int position);     /* -1: indeterminate */
HWND dw_calendar_new(unsigned long id);
/* month 1 to 12, year 1 to 9999; a date that does not exist changes nothing */
void dw_calendar_set_date(HWND handle, unsigned int year, unsigned int month, unsigned int day);
void dw_calendar_get_date(HWND handle, unsigned int *year, unsigned int *month, unsigned int *day);

/* ------------------------------------------------------------------ */
/* List boxes (also combo boxes)                                       */
/* ------------------------------------------------------------------ */

HWND dw_listbox_new(unsigned long id, int multi);
void dw_listbox_append(HWND handle, const char *text);
void dw_listbox_list_append(HWND handle, char **text, int count);
void dw_listbox_insert(HWND handle, const char *text, int pos);
void dw_listbox_delete(HWND handle, int index);
void dw_listbox_clear(HWND handle);
int dw_listbox_count(HWND handle);
void dw_listbox_get_text(HWND handle, unsigned int index, char *buffer, unsigned int length);
void dw_listbox_set_text(HWND handle, unsigned int index, const char *buffer);
void dw_listbox_select(HWND handle, int index, int state);
int dw_listbox_selected(HWND handle);                   /* -1: none */
int dw_listbox_selected_multi(HWND handle, int where);  /* next selected after where, -1: none */
void dw_listbox_set_top(HWND handle, int top);

/* ------------------------------------------------------------------ */
/* Trees                                                               */
/* ------------------------------------------------------------------ */

/* Items are handles of their own (never reused); deleting an item, clearing
   or destroying the tree kills the handles of the items removed, children
   included.  Parent 0 is the top level.  Item data is stored and handed back
   as it is, never looked behind.  dw_tree_insert appends under the parent;
   dw_tree_insert_after puts the new item right after item (item 0: first
   under the parent), and then the parent must be 0 or item's parent.  A bad
   tree, parent or item makes an insert fail (0); an unknown icon shows none.
   The program's own changes (select included) raise no "tree-select";
   "container-context" gives screen coordinates.  A tree given a release
   function owns the item data of every insert that succeeded and of every
   dw_tree_item_set_data: release(data) runs when the item goes (deleted,
   cleared, the tree destroyed) or its data is replaced; data that
   dw_tree_item_set_data cannot give to an item is released at once. */
HWND dw_tree_new(unsigned long id);
void dw_tree_set_data_release(HWND handle, void (*release)(void *itemdata));
HTREEITEM dw_tree_insert(HWND handle, const char *title, HICN icon, HTREEITEM parent, void *itemdata);
HTREEITEM dw_tree_insert_after(HWND handle, HTREEITEM item, const char *title, HICN icon,
                               HTREEITEM parent, void *itemdata);
void dw_tree_clear(HWND handle);
void dw_tree_item_delete(HWND handle, HTREEITEM item);
void dw_tree_item_change(HWND handle, HTREEITEM item, const char *title, HICN icon);
void dw_tree_item_expand(HWND handle, HTREEITEM item);
void dw_tree_item_collapse(HWND handle, HTREEITEM item);
void dw_tree_item_select(HWND handle, HTREEITEM item);
void dw_tree_item_set_data(HWND handle, HTREEITEM item, void *itemdata);
void *dw_tree_item_get_data(HWND handle, HTREEITEM item);
HTREEITEM dw_tree_get_parent(HWND handle, HTREEITEM item);

/* ------------------------------------------------------------------ */
/* Multi-line edits                                                    */
/* Positions count characters (not bytes).                             */
/* ------------------------------------------------------------------ */

/* Positions and lengths count characters, never bytes.  A position below 0
   counts as 0 and one beyond the end as the end; a length below 0 as 0.
   Text that is not valid UTF-8 goes in with U+FFFD for the bad bytes. */
HWND dw_mle_new(unsigned long id);
int dw_mle_import(HWND handle, const char *buffer, int startpoint);  /* position after the text */
/* The same for the first length bytes of buffer (up to a NUL among them). */
int dw_mle_import_bytes(HWND handle, const char *buffer, size_t length, int startpoint);
/* Copies the characters [startpoint, startpoint + length) into buffer, at most
   size - 1 bytes, never cut inside a character, always terminated. */
void dw_mle_export(HWND handle, char *buffer, size_t size, int startpoint, int length);
/* bytes: UTF-8 size of the text; lines: 0 for an empty text, else the number
   of lines (a final newline starts one more). */
void dw_mle_get_size(HWND handle, unsigned long *bytes, unsigned long *lines);
void dw_mle_delete(HWND handle, int startpoint, int length);
void dw_mle_clear(HWND handle);
void dw_mle_freeze(HWND handle);   /* nests; no scrolling until the last thaw */
void dw_mle_thaw(HWND handle);
/* Looks for text from point on (flags: DW_MLE_CASESENSITIVE, else case is
   ignored); selects what it found and returns the position after it, or 0
   when not found. */
enum { DW_MLE_CASESENSITIVE = 1 };
int dw_mle_search(HWND handle, const char *text, int point, unsigned long flags);
void dw_mle_set_cursor(HWND handle, int point);
void dw_mle_set_visible(HWND handle, int line);   /* line (from 0) scrolled to the top */
void dw_mle_set_editable(HWND handle, int state);
void dw_mle_set_word_wrap(HWND handle, int state);

/* ------------------------------------------------------------------ */
/* Notebooks                                                           */
/* ------------------------------------------------------------------ */

HWND dw_notebook_new(unsigned long id, int top);
unsigned long dw_notebook_page_new(HWND handle, unsigned long flags, int front);  /* page id, 0 on failure */
void dw_notebook_pack(HWND handle, unsigned long pageid, HWND page);
void dw_notebook_page_destroy(HWND handle, unsigned int pageid);
unsigned long dw_notebook_page_get(HWND handle);
void dw_notebook_page_set(HWND handle, unsigned int pageid);
void dw_notebook_page_set_text(HWND handle, unsigned long pageid, const char *text);
void dw_notebook_page_set_status_text(HWND handle, unsigned long pageid, const char *text);

/* ------------------------------------------------------------------ */
/* Menus                                                               */
/* ------------------------------------------------------------------ */

/* Item states (flags of dw_menu_append_item, state of dw_menu_item_set_state). */
enum { DW_MIS_ENABLED = 1, DW_MIS_DISABLED = 2, DW_MIS_CHECKED = 4, DW_MIS_UNCHECKED = 8 };
/* Item ids: 0 lets the toolkit choose one; ~0 marks an item that opens a submenu. */
#define DW_MENU_AUTO_ 0UL
#define DW_MENU_POPUP_ (~0UL)

/* Titles: "" makes a separator; "~" marks the mnemonic letter ("~File").
   Item ids are looked up in the menu given and in its submenus.  Pop-up
   positions are screen coordinates; a popped-up menu is destroyed once it
   closes.  "clicked" on an item is raised when the user activates it (not
   when dw_menu_item_set_state changes it). */
HMENUI dw_menu_new(unsigned long id);
HMENUI dw_menubar_new(HWND location);   /* the window's menu bar; a second call returns the same */
HWND dw_menu_append_item(HMENUI menu, const char *title, unsigned long id, unsigned long flags,
                         int end, int check, HMENUI submenu);
int dw_menu_delete_item(HMENUI menu, unsigned long id);
void dw_menu_item_set_state(HMENUI menu, unsigned long id, unsigned long state);
void dw_menu_popup(HMENUI *menu, HWND parent, int x, int y);   /* the menu handle is cleared */
void dw_menu_destroy(HMENUI *menu);                            /* the menu handle is cleared */

/* ------------------------------------------------------------------ */
/* Containers and filesystem views                                     */
/* ------------------------------------------------------------------ */

/* A container is a detail list: one row per record, one typed column per
 * declared column.  Column flags: one type (DW_CFA_STRING, DW_CFA_ULONG,
 * DW_CFA_BITMAPORICON, DW_CFA_DATE, DW_CFA_TIME) plus alignment
 * (DW_CFA_LEFT, DW_CFA_RIGHT, DW_CFA_CENTER; numbers are right-aligned unless
 * told otherwise) and separators (DW_CFA_SEPARATOR: vertical lines between
 * the columns, DW_CFA_HORZSEPARATOR: lines between the rows).  Dates and
 * times are shown in the user's locale form.
 *
 * Rows are filled in blocks: dw_container_alloc reserves a block of rows
 * (a handle of its own, alive until the block is inserted or its container
 * goes), the cells and titles are set in the block, and dw_container_insert
 * appends the block's rows.  A block of another container, a dead block or
 * a row or column out of range changes nothing.  Inserted rows are
 * addressed by their index (from 0) and found by their title.
 *
 * Cell data, by column type: DW_CFA_STRING a char ** (the text is copied),
 * DW_CFA_ULONG a uint32_t *, DW_CFA_BITMAPORICON an HICN * (null: no icon),
 * DW_CFA_DATE a DWDate *, DW_CFA_TIME a DWTime *; a null pointer empties any
 * cell.
 *
 * A filesystem view is a container whose first column shows a file name
 * with its icon; the dw_filesystem_ calls count their columns after that
 * one (column 0 is the first declared column), the dw_container_ calls on
 * a filesystem view count the file column as column 0.
 *
 * "container-select" (double click or Enter on a row) carries the row's
 * title; "container-context" (right click) the title, the pointer's screen
 * position and the title again as the row's data (both null off the rows);
 * "click-column" the number of the clicked column header.  Changes made by
 * the program raise none of them. */
typedef uint32_t HCONTBLOCK;   /* a block of rows, from alloc until insert */

enum {
    DW_CFA_LEFT = 1, DW_CFA_RIGHT = 2, DW_CFA_CENTER = 4,
    DW_CFA_BITMAPORICON = 256, DW_CFA_SEPARATOR = 512, DW_CFA_HORZSEPARATOR = 1024,
    DW_CFA_STRING = 2048, DW_CFA_DATE = 8192, DW_CFA_TIME = 16384, DW_CFA_ULONG = 131072,
};
enum { DW_CRA_ALL = 0, DW_CRA_SELECTED = 1, DW_CRA_CURSORED = 4 };
enum { DW_SCROLL_UP = 0, DW_SCROLL_DOWN = 1, DW_SCROLL_TOP = 2, DW_SCROLL_BOTTOM = 3 };

typedef struct {
    uint8_t day, month;
    uint16_t year;
} DWDate;
typedef struct {
    uint8_t hours, minutes, seconds, reserved;
} DWTime;

HWND dw_container_new(unsigned long id, int multi);
/* Declares the columns (count of them, titles copied); again: the rows go.
   The separator column is accepted and has no effect here.  DW_ERROR_NONE or
   DW_ERROR_GENERAL. */
int dw_container_setup(HWND handle, const uint32_t *flags, char **titles, int count, int separator);
int dw_filesystem_setup(HWND handle, const uint32_t *flags, char **titles, int count);
/* The column's type (DW_CFA_STRING, ...); 0 for no such column. */
int dw_container_get_column_type(HWND handle, int column);
int dw_filesystem_get_column_type(HWND handle, int column);
/* At most DW_CONTAINER_BLOCK_MAX rows in one block; a row takes memory for
   its cells once it is filled. */
enum { DW_CONTAINER_BLOCK_MAX = 1000000 };
HCONTBLOCK dw_container_alloc(HWND handle, int rowcount);   /* 0 on failure */
/* The rows of a block of this container; 0 when it is none (stale, of
   another container, or from before the columns were declared anew). */
int dw_container_block_rows(HWND handle, HCONTBLOCK block);
void dw_container_set_item(HWND handle, HCONTBLOCK block, int column, int row, void *data);
void dw_filesystem_set_item(HWND handle, HCONTBLOCK block, int column, int row, void *data);
void dw_filesystem_set_file(HWND handle, HCONTBLOCK block, int row, const char *filename, HICN icon);
void dw_container_set_row_title(HCONTBLOCK block, int row, const char *title);   /* copied */
/* Appends the first rowcount rows of the block (all when it has fewer); the
   block's handle dies. */
void dw_container_insert(HWND handle, HCONTBLOCK block, int rowcount);
void dw_container_change_item(HWND handle, int column, int row, void *data);
void dw_filesystem_change_item(HWND handle, int column, int row, void *data);
void dw_filesystem_change_file(HWND handle, int row, const char *filename, HICN icon);
void dw_container_set_column_width(HWND handle, int column, int width);
/* Background colours of the odd (first, third, ...) and even rows;
   DW_CLR_DEFAULT for the theme's. */
void dw_container_set_stripe(HWND handle, unsigned long oddcolor, unsigned long evencolor);
void dw_container_optimize(HWND handle);            /* every column as wide as its contents */
void dw_container_scroll(HWND handle, int direction, long rows);
void dw_container_cursor(HWND handle, const char *title);       /* first row with that title */
void dw_container_delete_row(HWND handle, const char *title);   /* first row with that title */
void dw_container_delete(HWND handle, int rowcount);            /* the first rowcount rows */
void dw_container_clear(HWND handle, int redraw);
/* Titles of the rows that match flags: DW_CRA_ALL every row in order,
   DW_CRA_SELECTED the selected rows in order, DW_CRA_CURSORED the cursor
   row.  _start gives the first, _next the following ones; nullptr when
   there are no more.  The texts are the caller's (dw_free). */
char *dw_container_query_start(HWND handle, unsigned long flags);
char *dw_container_query_next(HWND handle, unsigned long flags);

/* ------------------------------------------------------------------ */
/* Bitmaps and icons                                                   */
/* ------------------------------------------------------------------ */

/* Images come from files (PNG, JPEG, BMP, ICO, XPM, GIF, and SVG where the
   loader is installed; a name without its extension is tried with .png,
   .ico, .bmp and .xpm) or from the bytes of such a file.  A file that
   cannot be read or data that is no image gives no image (icon 0), and no
   message; so does an image cut short, and one whose declared size is past
   the limits below (refused before it is decoded).  Resource ids (no
   resources here) show nothing. */
enum {
    DW_IMAGE_SIDE_MAX = 16384,          /* width and height, in pixels */
    DW_IMAGE_PIXELS_MAX = 33554432      /* width times height (32 Mi, 128 MiB as RGBA) */
};
HWND dw_bitmap_new(unsigned long id);
/* The image of a bitmap control or bitmap button; no image clears it. */
void dw_window_set_bitmap(HWND handle, unsigned long id, const char *filename);
void dw_window_set_bitmap_from_data(HWND handle, unsigned long id, const char *data, int len);
HICN dw_icon_load_from_file(const char *filename);
HICN dw_icon_load_from_data(const char *data, int len);

/* ------------------------------------------------------------------ */
/* Drawing: render areas, pixmaps, colours and fonts                   */
/* ------------------------------------------------------------------ */

/* A render area is a control that keeps what is drawn on it: drawing works
 * at any time (inside its "expose_event" callbacks and outside them, from a
 * click or a timer) and what was drawn stays through hiding, covering and
 * showing again.  Before it has a size, what is drawn is kept within the
 * size it was packed with.  Its "expose_event" callbacks run before the kept
 * picture goes to the screen, so what they draw shows at once.
 *
 * A pixmap is an off-screen image with an alpha channel, a handle of its own
 * kind.  New pixmaps are fully transparent.
 *
 * Every drawing call takes a render area and a pixmap: a pixmap other than 0
 * is the target (it must be alive), else the render area.  Coordinates are
 * pixels from the top left corner; lines and outlines are one pixel wide and
 * cover both end points.  Drawing uses the current colours: the foreground
 * for points, lines, shapes and text (DW_CLR_DEFAULT: black,
 * DW_CLR_TRANSPARENT: nothing), the background behind text (DW_CLR_DEFAULT
 * and DW_CLR_TRANSPARENT: none).  Colours are palette indexes 0 to 15 or
 * direct colours 0xF0bbggrr (DW_RGB_).  Text uses the font of the render
 * area, or of the window a pixmap was made for while that window lives, else
 * the default font. */
#define DW_RGB_(r, g, b) (0xF0000000UL | (unsigned long)(r) | ((unsigned long)(g) << 8) | ((unsigned long)(b) << 16))
enum { DW_CLR_DEFAULT = 16, DW_CLR_TRANSPARENT = 0x0F000000 };
/* fill flags of dw_draw_rect and dw_draw_polygon (DW_DRAW_FULL is accepted
   and has no effect on them) */
enum { DW_DRAW_DEFAULT = 0, DW_DRAW_FILL = 1, DW_DRAW_FULL = 2, DW_DRAW_NOAA = 4 };

HWND dw_render_new(unsigned long id);
void dw_draw_point(HWND handle, HPIXMAP pixmap, int x, int y);
void dw_draw_line(HWND handle, HPIXMAP pixmap, int x1, int y1, int x2, int y2);
void dw_draw_rect(HWND handle, HPIXMAP pixmap, int fill, int x, int y, int width, int height);
void dw_draw_polygon(HWND handle, HPIXMAP pixmap, int fill, int npoints, const int *x, const int *y);
void dw_draw_text(HWND handle, HPIXMAP pixmap, int x, int y, const char *text);   /* x, y: top left */
/* Size in pixels of the text in the font that dw_draw_text would use; 0 0
   for a bad target. */
void dw_font_text_extents_get(HWND handle, HPIXMAP pixmap, const char *text, int *width, int *height);

/* handle: the window the pixmap is made for (its font is the pixmap's), or
   0; any other value that is no live window fails.  Sizes 1 to 32767; the
   depth is taken as given by the screen.  Files and data are PNG, JPEG,
   BMP, XPM, ICO or any other image that gdk-pixbuf reads; their alpha is
   kept.  0 on failure. */
HPIXMAP dw_pixmap_new(HWND handle, unsigned long width, unsigned long height, int depth);
HPIXMAP dw_pixmap_new_from_file(HWND handle, const char *filename);
HPIXMAP dw_pixmap_new_from_data(HWND handle, const char *data, int len);
/* Copies width x height pixels from (xsrc, ysrc) of the source (a pixmap,
   or else a render area) to (xdest, ydest) of the destination, blended by
   their alpha; pixels of a source pixmap's transparent colour are left
   out.  Source and destination may be the same. */
void dw_pixmap_bitblt(HWND dest, HPIXMAP destp, int xdest, int ydest, int width, int height,
                      HWND src, HPIXMAP srcp, int xsrc, int ysrc);
/* Opaque pixels of exactly this colour are left out when the pixmap is the
   source of dw_pixmap_bitblt; DW_CLR_DEFAULT or DW_CLR_TRANSPARENT: none. */
void dw_pixmap_set_transparent_color(HPIXMAP pixmap, unsigned long color);
void dw_pixmap_destroy(HPIXMAP pixmap);
unsigned long dw_pixmap_width(HPIXMAP pixmap);    /* 0 for a bad pixmap */
unsigned long dw_pixmap_height(HPIXMAP pixmap);

void dw_color_foreground_set(unsigned long value);
void dw_color_background_set(unsigned long value);
unsigned long dw_color_depth_get(void);           /* bits per pixel of the screen */
/* Modal colour chooser starting at value; returns the colour chosen (a
   direct colour), or value itself when the user cancels. */
unsigned long dw_color_choose(unsigned long value);
/* The font of every window that sets none of its own (and of pixmaps made
   for no window); "" goes back to the system's font. */
void dw_font_set_default(const char *fontname);
/* Modal font chooser starting at currfont (nullptr: the system's font);
   returns the font chosen ("size.name", release with dw_free), or nullptr
   when the user cancels. */
char *dw_font_choose(const char *currfont);

/* ------------------------------------------------------------------ */
/* System services                                                     */
/* These work without a display (before dw_init) unless they say so.  */
/* ------------------------------------------------------------------ */

enum { DW_FILE_OPEN = 0, DW_FILE_SAVE = 1, DW_DIRECTORY_OPEN = 2 };
enum { DW_EXEC_CON = 0, DW_EXEC_GUI = 1 };

/* The file chooser (needs the display): a modal dialog; events keep flowing
   while it is up.  defpath is a folder to start in or a file name to start
   with; ext ("txt", ".txt" or "*.txt"; null or "" for none) adds a filter
   for that extension beside "All files".  Returns the chosen name, or null
   when cancelled. */
char *dw_file_browse(const char *title, const char *defpath, const char *ext, int flags);
/* Hands the URL to the desktop's handler (GIO's default application for its
   scheme, else xdg-open).  DW_ERROR_NONE once a handler was started. */
int dw_browse(const char *url);
/* Starts program with the argument vector params (params[0] is the name the
   program sees, ended by a null entry; null gives just the program).  No
   shell reads the arguments.  DW_EXEC_GUI starts it directly, its standard
   input from /dev/null; DW_EXEC_CON starts it in a terminal window (the
   command named by $TERMINAL, else x-terminal-emulator, else xterm, run as
   "terminal -e program args..."), or directly when there is no terminal or
   no display.  Returns the process id, or -1. */
int dw_exec(const char *program, int type, char **params);

/* The CLIPBOARD selection (needs the display).  Texts are UTF-8 and may
   hold NUL bytes: both calls carry the exact length. */
void dw_clipboard_set_text(const char *text, int length);
char *dw_clipboard_get_text(size_t *length);   /* null when it holds no text */

int dw_screen_width(void);          /* the whole screen (needs the display), 0 without */
int dw_screen_height(void);
void dw_pointer_query_pos(long *x, long *y);   /* screen position; 0 0 without a display */
void dw_pointer_set_pos(long x, long y);       /* moves the pointer there */

const char *dw_user_dir(void);      /* $HOME, else the password file's home */
const char *dw_app_dir(void);       /* the directory of the running executable */

typedef struct {
    char osName[30];                /* the kernel's name, "Linux" */
    char buildDate[30];             /* when this toolkit was built */
    char buildTime[30];
    short MajorVersion, MinorVersion;      /* the kernel release: 6.1.0-18 gives 6, 1, */
    short MajorBuild, MinorBuild;          /* 0, 18 */
    short DWMajorVersion, DWMinorVersion, DWSubVersion;  /* the GTK this build uses */
} DWEnv;
void dw_environment_query(DWEnv *env);

void dw_beep(int freq, int dur);    /* the display's bell; pitch and length are the desktop's */
void dw_debug(const char *format, ...) __attribute__((format(printf, 1, 2)));   /* to stderr */
void dw_flush(void);                /* sends what is waiting to the display */

/* Shared modules (need dw_init, as every handle does).  A module handle
   stands for a dlopen'ed module, a symbol handle for an address found in
   one; the address itself never leaves the toolkit.  Closing a module kills
   the handles of its symbols.  DW_ERROR_NONE or DW_ERROR_GENERAL. */
typedef uint32_t HMOD;
typedef uint32_t HSYM;
int dw_module_load(const char *name, HMOD *handle);    /* name as given, else name.so */
int dw_module_symbol(HMOD handle, const char *name, HSYM *symbol);
int dw_module_close(HMOD handle);
void *dw_symbol_address(HSYM symbol);                   /* for C callers; null for a bad handle */
/* Releases a handle that stands for memory (a symbol handle). */
int dw_handle_free(uint32_t handle);

/* ------------------------------------------------------------------ */
/* Taskbar icon and HTML view                                          */
/* ------------------------------------------------------------------ */

/* An icon in the desktop's notification area (an XEmbed system tray: the
   owner of _NET_SYSTEM_TRAY_S0), standing for the window handle.  A press
   of a mouse button on the icon raises "button_press_event" on handle with
   the position on the icon and the button.  One icon per handle: a second
   insert replaces the first.  bubble (null for none) is its tooltip. */
int dw_taskbar_insert(HWND handle, HICN icon, const char *bubble);
int dw_taskbar_delete(HWND handle, HICN icon);
int dw_taskbar_embedded(HWND handle);       /* 1 once a tray took the icon */

enum { DW_HTML_GOBACK = 0, DW_HTML_GOFORWARD = 1, DW_HTML_GOHOME = 2, DW_HTML_SEARCH = 3,
       DW_HTML_RELOAD = 4, DW_HTML_STOP = 5 };
/* An HTML view (WebKit).  0 when this build has none: dw_html_missing()
   then says why.  dw_window_get_text on the view gives the page's title.
   Home is the first page the view showed; Search loads $VANTEL_HTML_SEARCH
   (default https://duckduckgo.com/).  raw and url return 0 once the load
   has started, DW_ERROR_GENERAL for a bad view or an empty text. */
HWND dw_html_new(unsigned long id);
const char *dw_html_missing(void);          /* null when the view is built in */
void dw_html_action(HWND handle, int action);
int dw_html_raw(HWND handle, const char *string);
int dw_html_url(HWND handle, const char *url);

#endif
