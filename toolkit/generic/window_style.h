/*
 * window_style.h - what the window functions keep and work out without a
 * platform (window_style.cpp): a window's gravity, pointer, default and
 * click-default items; font names ("12.Sans": size, dot, face) and their
 * bounds; the style sheet declarations of fonts and colours; the pointer
 * shapes' names.  Each backend keeps a WindowState beside its view.
 */
#ifndef VANTEL_TOOLKIT_GENERIC_WINDOW_STYLE_H
#define VANTEL_TOOLKIT_GENERIC_WINDOW_STYLE_H

#include "toolkit.h"

#include <string>

namespace dwi {

struct WindowState {
    int grav_h = 0, grav_v = 0;      /* DW_GRAV_ values (low bits) */
    int pointer = 0;                 /* DW_POINTER_ value */
    HWND default_item = 0;           /* focused when the window shows */
    HWND click_next = 0;             /* Enter in the window clicks (or focuses) it */
    std::string font;                /* the font the program set ("size.name"), "" for none */
};

/* Numbers from programs that become toolkit sizes.  GTK keeps margins in
   16 bits and X windows are at most 32767 pixels wide; a window adds up the
   sizes, pads and borders inside it, so each alone stays well below that
   (no screen is near either limit): sizes up to MAX_SIZE, pads and borders
   up to MAX_SPACING.  Where a window's picture is the program's own memory
   (GTK 3 on Wayland, GTK 4 on every display: a 16383 pixel square is a
   gigabyte, whose size in bytes GDK keeps in an int and the compositor
   refuses) the limits are OWN_BUFFER_MAX_SIZE and OWN_BUFFER_MAX_SPACING.
   Every family passes such numbers through these: size_request (-1, the
   natural size, for a negative value) and spacing. */
constexpr long MAX_SIZE = 16383, MAX_SPACING = 2047;
constexpr long OWN_BUFFER_MAX_SIZE = 8191, OWN_BUFFER_MAX_SPACING = 511;
/* True when the window pictures are the program's own memory; each backend
   says (only after dw_init). */
bool own_window_buffers();
inline long max_size() { return own_window_buffers() ? OWN_BUFFER_MAX_SIZE : MAX_SIZE; }
inline long max_spacing() { return own_window_buffers() ? OWN_BUFFER_MAX_SPACING : MAX_SPACING; }
inline int size_request(long v) { return v < 0 ? -1 : v > max_size() ? (int)max_size() : (int)v; }
inline int spacing(long v) { return v < 0 ? 0 : v > max_spacing() ? (int)max_spacing() : (int)v; }

/* dw_window_set_gravity's values as kept. */
void set_gravity(WindowState &s, int horz, int vert);
/* A window's place from the program's x, y under its gravity, on a screen
   of sw x sh for a window of w x h. */
void gravity_place(const WindowState &s, long sw, long sh, long w, long h, long *x, long *y);

/* "color: ...; background-color: ...;" of a foreground and background
   (DW_CLR_DEFAULT and other non-colours leave theirs out). */
std::string color_css(unsigned long fore, unsigned long back);
/* What dw_window_reparent does with o for the new parent p (both live,
   neither a menu's): nothing, make a top-level transient for another, or
   pack o into p (after taking it out of where it is). */
enum class Reparent { NOTHING, TRANSIENT, PACK };
Reparent reparent_rule(const Obj *o, const Obj *p);
/* dw_window_set_style on a text: the alignments it sets (-1: unchanged). */
void text_alignment(unsigned long style, unsigned long mask, float *x, float *y);

/* The cursor name of a DW_POINTER_ value; null for the default. */
const char *pointer_name(int type);

/* ---- the backend's part (peer hooks, backend.def) ---- */

/* The window state the backend keeps beside o's view (made on the first
   call); null for an object without a view of its own. */
WindowState *backend_window_state(Obj *o);
/* Raises (STACK_RAISE), lowers (STACK_LOWER) a window or control with a
   window of its own, or minimises (STACK_MINIMIZE) a top-level. */
enum { STACK_RAISE, STACK_LOWER, STACK_MINIMIZE };
void backend_window_stack(Obj *o, int how);
/* Gives the item the focus if it is on the screen. */
void backend_focus_shown(Obj *item);
/* Lets Enter in o click (or focus) its click-default item from now on. */
void backend_watch_enter(Obj *o);

}  // namespace dwi

#endif
