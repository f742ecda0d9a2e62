/*
 * window.cpp - top-level windows and the operations every window and
 * control shares: showing, stacking, geometry, styling, texts, fonts,
 * tooltips, focus, named data, capture, re-parenting and look-up by id.
 *
 * Texts are found generically from the GTK widget types (window title,
 * frame title, button and menu item label, label, entry, combo box entry,
 * text view), so a family needs nothing of its own for dw_window_get_text
 * and dw_window_set_text.  Colours and fonts are one CSS provider per styled
 * widget, made on the first call; nothing is loaded globally.
 */
#include "internal.h"

#include "../generic/window_style.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

using namespace dwi;

namespace dwi {

// What the program has set on one window or control beyond its widget. core_of makes it at the
// first setting, so a null peer->core means nothing was set; code that only reads tests for null
// instead of making one.
struct Core {
    GtkCssProvider *color_css = nullptr;
    GtkCssProvider *font_css = nullptr;
    std::string colors;              /* the colour declarations in use */
    PangoFontDescription *font = nullptr;  /* font set by the program, null: the default */
    WindowState state;
    // This flag and the next keep a signal handler from being connected a second time when the
    // pointer or the click default is set again.
    bool pointer_hooked = false;
    bool click_hooked = false;
    bool size_pending = false;       /* a resize of a mapped window not yet confirmed */
    // The size last asked for, already clamped. It stands in for gtk_window_get_size while
    // size_pending is true.
    int req_w = 0, req_h = 0;
};

// Drops only the references Core owns; a style context a provider was added to holds its own. The
// pointer is cleared at the end, so a second call returns early.
void release_core(Obj *o)
{
    Core *c = o->peer->core;
    if (!c) return;
    if (c->color_css) g_object_unref(c->color_css);
    if (c->font_css) g_object_unref(c->font_css);
    if (c->font) pango_font_description_free(c->font);
    delete c;
    o->peer->core = nullptr;
}

}  // namespace dwi

namespace {

// Makes the Core on first use. The object must have a peer, which is why backend_window_state
// tests for one before it calls this.
Core *core_of(Obj *o)
{
    if (!o->peer->core) o->peer->core = new Core;
    return o->peer->core;
}

Obj *live(HWND h) { return ready() ? widget_obj(h) : nullptr; }

// Narrows live to top-level windows: a control's handle gives null here, so calls such as
// dw_window_set_pos and dw_window_set_icon leave controls alone.
Obj *toplevel(HWND h)
{
    Obj *o = live(h);
    return o && o->kind == K_TOPLEVEL ? o : nullptr;
}

// The configure event brings the size the window really got, so from here on gtk_window_get_size
// is right again and the requested size is no longer needed. The handler gets the handle, not the
// object, and looks it up anew at each event.
gboolean on_toplevel_configure(GtkWidget *, GdkEventConfigure *, gpointer h)
{
    if (Obj *o = get((HWND)GPOINTER_TO_UINT(h))) {
        if (o->peer->core) o->peer->core->size_pending = false;
    }
    // FALSE lets the event go on to GtkWindow's own handler, which has to take in the new size.
    return FALSE;
}

/* A window finds the mnemonic of a key press through a table of key codes
   that GTK makes again only from an idle callback once a mnemonic has
   changed (a caption set, a control packed).  Key presses are handled before
   idle callbacks, so a press already waiting then would be looked up in the
   table of the old captions: the new letter would do nothing.  Dropping
   the table ("keys-changed") when a key comes with the mnemonic modifier
   makes GTK look the key up among the mnemonics as they are now. */
gboolean on_toplevel_key(GtkWidget *win, GdkEventKey *e, gpointer)
{
    GdkModifierType m = gtk_window_get_mnemonic_modifier(GTK_WINDOW(win));
    // The test for zero matters: without a modifier, (state & 0) == 0 would hold for every key.
    // Other modifiers may be down too: with Alt as 8 and a state of 24, 24 & 8 is 8 and the key
    // counts.
    if (m && (e->state & m) == m) g_signal_emit_by_name(win, "keys-changed");
    return FALSE;
}

/* ---- texts ------------------------------------------------------------ */

/* A text label's new text with a mnemonic: set, true; false when it has none. */
bool label_mnemonic(GtkLabel *label, const char *text)
{
    bool marked;
    std::string gtk_form = text_mnemonic_of(text, &marked);
    // Leaves the label untouched, so that set_label can go on and set the text as a plain one.
    if (!marked) return false;
    gtk_label_set_text_with_mnemonic(label, gtk_form.c_str());
    // Tells get_label that this label holds GTK's underscore form and has to be converted when it
    // is read.
    g_object_set_data(G_OBJECT(label), "vantel-tilde", GINT_TO_POINTER(1));
    return true;
}

/* The widget carrying a window's text, or null. */
GtkWidget *text_widget(GtkWidget *w)
{
    if (!w) return nullptr;
    // These tests also accept derived types: check and radio buttons pass as GtkButton, a spin
    // button as GtkEntry.
    if (GTK_IS_WINDOW(w) || GTK_IS_FRAME(w) || GTK_IS_BUTTON(w) || GTK_IS_LABEL(w) || GTK_IS_ENTRY(w) ||
        GTK_IS_TEXT_VIEW(w))
        return w;
    // A combo box with an entry keeps its text in that child; one without an entry has no text
    // widget here.
    if (GTK_IS_COMBO_BOX(w) && gtk_combo_box_get_has_entry(GTK_COMBO_BOX(w)))
        return gtk_bin_get_child(GTK_BIN(w));
    return nullptr;
}

// Finds the text widget of an object. Top-levels and group boxes carry the text on the outer
// widget, so their inner one is not searched; for other kinds the inner widget is tried first,
// then the outer one if it is a different widget.
GtkWidget *text_widget(Obj *o)
{
    if (o->kind == K_TOPLEVEL || o->kind == K_GROUPBOX) return widget_of(o);
    if (GtkWidget *t = text_widget(inner_of(o))) return t;
    return inner_of(o) != widget_of(o) ? text_widget(widget_of(o)) : nullptr;
}

/* ---- styling ---------------------------------------------------------- */

GtkWidget *color_target(Obj *o) { return is_container(o->kind) ? widget_of(o) : inner_of(o); }

// A group box's font goes on its title label, or on the frame while it has no label. The label can
// be replaced, so set_frame_label must apply the font again after a new title.
GtkWidget *font_target(Obj *o)
{
    if (o->kind == K_GROUPBOX) {
        GtkWidget *l = gtk_frame_get_label_widget(GTK_FRAME(widget_of(o)));
        return l ? l : widget_of(o);
    }
    return o->kind == K_TOPLEVEL ? widget_of(o) : inner_of(o);
}

// Tells the whole subtree, internal children included, to take up its style now, and has each
// widget measured again so that no size from the old font stays in use.
void restyle(GtkWidget *w)
{
    g_signal_emit_by_name(w, "style-updated");
    if (GTK_IS_CONTAINER(w))
        gtk_container_forall(GTK_CONTAINER(w), [](GtkWidget *child, gpointer) { restyle(child); }, nullptr);
    gtk_widget_queue_resize(w);
}

// The first call makes the provider and attaches it to the target; later calls only load new
// declarations into it and do not look at the target's style context again. A caller whose target
// has been replaced must therefore empty the slot first.
void apply_css(GtkCssProvider **slot, GtkWidget *target, const std::string &decls)
{
    if (!*slot) {
        *slot = gtk_css_provider_new();
        // One step above the application priority, so these declarations win over a provider added
        // at that level.
        gtk_style_context_add_provider(gtk_widget_get_style_context(target), GTK_STYLE_PROVIDER(*slot),
                                       GTK_STYLE_PROVIDER_PRIORITY_APPLICATION + 1);
    }
    // Loading replaces what the provider held. With "color: red;" the sheet is "* {color: red;}";
    // with no declarations it is "* {}", which takes the earlier styling away while the provider
    // stays attached.
    std::string css = "* {" + decls + "}";
    gtk_css_provider_load_from_data(*slot, css.c_str(), -1, nullptr);
    /* GTK brings the new style to a widget only as it lays out a shown
       window; until then sizes (and texts measured for them) would keep
       the old font.  Let the widget and its children take it now. */
    if (!gtk_widget_get_mapped(target)) restyle(target);
}

/* ---- pointer ---------------------------------------------------------- */

void apply_pointer(GtkWidget *w, int type)
{
    GdkWindow *win = gtk_widget_get_window(w);
    // Before the widget is realized there is no GdkWindow to set a cursor on; on_realize_pointer
    // applies the stored pointer later.
    if (!win) return;
    const char *name = pointer_name(type);
    // A type without a name gives a null cursor, and the window then shows its parent's.
    GdkCursor *cursor = name ? gdk_cursor_new_from_name(gtk_widget_get_display(w), name) : nullptr;
    gdk_window_set_cursor(win, cursor);
    if (cursor) g_object_unref(cursor);
}

// Reads the pointer type at the time of realizing, so the latest setting counts, and it is applied
// again whenever the widget gets a new GdkWindow.
void on_realize_pointer(GtkWidget *w, gpointer h)
{
    Obj *o = get((HWND)GPOINTER_TO_UINT(h));
    if (o && o->peer->core) apply_pointer(w, o->peer->core->state.pointer);
}

/* ---- click default ---------------------------------------------------- */

gboolean on_enter_key(GtkWidget *, GdkEventKey *e, gpointer h)
{
    if (e->keyval != GDK_KEY_Return && e->keyval != GDK_KEY_KP_Enter) return FALSE;
    Obj *o = get((HWND)GPOINTER_TO_UINT(h));
    if (!o || !o->peer->core) return FALSE;
    // click_next is a handle looked up at each press. If it leads to no widget, FALSE lets Enter
    // do its usual work.
    Obj *next = widget_obj(o->peer->core->state.click_next);
    if (!next) return FALSE;
    // A button is clicked as if the user had pressed it; any other control just gets the focus.
    if (GTK_IS_BUTTON(inner_of(next))) gtk_button_clicked(GTK_BUTTON(inner_of(next)));
    else gtk_widget_grab_focus(inner_of(next));
    // The key has been used: TRUE keeps it from the widget's own handling, such as an entry's
    // activation.
    return TRUE;
}

// Handle of the window holding the pointer grab, 0 for none. It is set only once a grab has
// succeeded.
HWND captured = 0;

// Searches depth first, so with duplicate ids the first match wins, and a match deep in one child
// comes before that child's later siblings. The root itself never matches, and an object counts
// only at its outer widget.
HWND find_id(GtkWidget *w, GtkWidget *root, unsigned long id)
{
    Obj *o = obj_of(w);
    if (w != root && o && widget_of(o) == w && o->id == id) return o->handle;
    if (!GTK_IS_CONTAINER(w)) return 0;
    GList *kids = gtk_container_get_children(GTK_CONTAINER(w));
    HWND found = 0;
    for (GList *l = kids; l && !found; l = l->next) found = find_id(GTK_WIDGET(l->data), root, id);
    // Frees the list alone; the widgets in it belong to the container.
    g_list_free(kids);
    return found;
}

// Takes the primary monitor, or the first one where none is marked primary (as on Wayland). With
// no monitor at all the size is 1024 by 768, so the gravity arithmetic still has numbers to work
// with.
void monitor_size(GtkWidget *w, int *width, int *height)
{
    GdkDisplay *d = gtk_widget_get_display(w);
    GdkMonitor *m = gdk_display_get_primary_monitor(d);
    if (!m && gdk_display_get_n_monitors(d) > 0) m = gdk_display_get_monitor(d, 0);
    GdkRectangle r = {0, 0, 1024, 768};
    if (m) gdk_monitor_get_geometry(m, &r);
    *width = r.width;
    *height = r.height;
}

}  // namespace

/* ---- creation ----------------------------------------------------------- */

HWND dw_window_new(HWND owner, const char *title, unsigned long flags)
{
    DW_ON_GUI(dw_window_new, owner, title, flags);
    if (!ready()) return 0;
    GtkWidget *win = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(win), utf8(title).c_str());
    // This choice is read back in dw_window_set_size, which must size a window without a size
    // border in another way.
    gtk_window_set_resizable(GTK_WINDOW(win), (flags & DW_FCF_SIZEBORDER) != 0);
    if (!(flags & DW_FCF_TITLEBAR)) gtk_window_set_decorated(GTK_WINDOW(win), FALSE);
    if (flags & DW_FCF_SYSMODAL) gtk_window_set_modal(GTK_WINDOW(win), TRUE);
    if (flags & DW_FCF_MAXIMIZE) gtk_window_maximize(GTK_WINDOW(win));
    if ((flags & DW_FCF_DLGBORDER) && !(flags & DW_FCF_SIZEBORDER))
        gtk_window_set_type_hint(GTK_WINDOW(win), GDK_WINDOW_TYPE_HINT_DIALOG);
    // An owner of 0, or one that is not a top-level, gives null here and the window simply has no
    // owner.
    if (Obj *parent = toplevel(owner)) gtk_window_set_transient_for(GTK_WINDOW(win), GTK_WINDOW(widget_of(parent)));
    // A GtkWindow holds a single child, so this box is the inner widget that takes the contents.
    // It is shown now; the window itself stays hidden until dw_window_show.
    GtkWidget *box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    gtk_container_add(GTK_CONTAINER(win), box);
    gtk_widget_show(box);
    HWND h = add(K_TOPLEVEL, win, box);
    g_signal_connect(win, "configure-event", G_CALLBACK(on_toplevel_configure), GUINT_TO_POINTER(h));
    // Handlers run in the order they are connected, and before GtkWindow's own key handling.
    // on_toplevel_key depends on that: it has to drop the old mnemonic table before GTK looks the
    // key up. If on_page_keys uses the key, the second handler is not called.
    g_signal_connect(win, "key-press-event", G_CALLBACK(on_page_keys), nullptr);
    g_signal_connect(win, "key-press-event", G_CALLBACK(on_toplevel_key), nullptr);
    return h;
}

HWND dw_mdi_new(unsigned long id)
{
    DW_ON_GUI(dw_mdi_new, id);
    if (!ready()) return 0;
    GtkWidget *box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    gtk_widget_show(box);
    HWND h = add(K_MDI, box);
    get(h)->id = id;
    return h;
}

/* ---- visibility and stacking ------------------------------------------ */

int dw_window_show(HWND handle)
{
    DW_ON_GUI(dw_window_show, handle);
    Obj *o = live(handle);
    if (!o) return DW_ERROR_GENERAL;
    // Undoes the mark dw_window_hide leaves on a control; with it still set, gtk_widget_show_all
    // would pass the control by.
    gtk_widget_set_no_show_all(widget_of(o), FALSE);
    if (o->kind == K_TOPLEVEL && !gtk_widget_get_visible(widget_of(o))) {
        /* Measured once before it is mapped: that brings the styles of what
           it holds up to date (a default font set since they were made, a
           large one say), so the first allocation comes from their real
           minimum sizes and no view is allocated below its own. */
        if (GtkWidget *child = gtk_bin_get_child(GTK_BIN(widget_of(o)))) gtk_widget_show_all(child);
        GtkRequisition minimum;
        gtk_widget_get_preferred_size(widget_of(o), &minimum, nullptr);
    }
    gtk_widget_show_all(widget_of(o));
    if (o->kind == K_TOPLEVEL) {
        gtk_window_present(GTK_WINDOW(widget_of(o)));
        // Done after showing, and each time the window is shown, even if it was visible already. A
        // default item that no longer leads to a widget is passed over.
        if (Obj *item = o->peer->core ? widget_obj(o->peer->core->state.default_item) : nullptr) gtk_widget_grab_focus(inner_of(item));
    }
    return DW_ERROR_NONE;
}

int dw_window_hide(HWND handle)
{
    DW_ON_GUI(dw_window_hide, handle);
    Obj *o = live(handle);
    if (!o) return DW_ERROR_GENERAL;
    // Without this mark, showing the top-level again with gtk_widget_show_all would bring back a
    // control the program had hidden. A top-level needs no mark, but its popups are closed before
    // it goes.
    if (o->kind != K_TOPLEVEL) gtk_widget_set_no_show_all(widget_of(o), TRUE);
    else close_popups(widget_of(o));
    gtk_widget_hide(widget_of(o));
    return DW_ERROR_NONE;
}

void dwi::backend_window_stack(Obj *o, int how)
{
    // The widget must be a GtkWindow in this case, since it is cast to one without a check of the
    // kind.
    if (how == STACK_MINIMIZE) {
        gtk_window_iconify(GTK_WINDOW(widget_of(o)));
        return;
    }
    GdkWindow *win = gtk_widget_get_window(widget_of(o));
    // A widget without a GdkWindow of its own reports its parent's; raising or lowering that would
    // move the parent and all it holds.
    if (!win || (o->kind != K_TOPLEVEL && !gtk_widget_get_has_window(widget_of(o)))) return;
    if (how == STACK_RAISE) gdk_window_raise(win);
    else gdk_window_lower(win);
}

int dw_window_destroy(HWND handle)
{
    DW_ON_GUI(dw_window_destroy, handle);
    Obj *o = live(handle);
    if (!o) return DW_ERROR_GENERAL;
    // The grab is given up while the window still exists, so the pointer is not left tied to a
    // window that is gone.
    if (captured == handle) dw_window_release();
    if (o->kind == K_TOPLEVEL) close_popups(widget_of(o));
    destroy_widget(o);
    return DW_ERROR_NONE;
}

void dw_window_redraw(HWND handle)
{
    DW_ON_GUI(dw_window_redraw, handle);
    if (Obj *o = live(handle)) {
        // The resize has the contents measured again as well; the draw alone would only repaint
        // them at their present sizes.
        gtk_widget_queue_resize(widget_of(o));
        gtk_widget_queue_draw(widget_of(o));
    }
}

void dw_window_set_focus(HWND handle)
{
    DW_ON_GUI(dw_window_set_focus, handle);
    Obj *o = live(handle);
    if (!o) return;
    // Focusing a top-level presents it, which also shows and raises it; a control only takes the
    // keyboard focus, on its inner widget.
    if (o->kind == K_TOPLEVEL) gtk_window_present(GTK_WINDOW(widget_of(o)));
    else gtk_widget_grab_focus(inner_of(o));
}

void dw_window_enable(HWND handle)
{
    DW_ON_GUI(dw_window_enable, handle);
    // Children follow the sensitivity of what holds them but keep their own flag, so a control
    // disabled by itself stays disabled when its container is enabled.
    if (Obj *o = live(handle)) gtk_widget_set_sensitive(widget_of(o), TRUE);
}

void dw_window_disable(HWND handle)
{
    DW_ON_GUI(dw_window_disable, handle);
    if (Obj *o = live(handle)) gtk_widget_set_sensitive(widget_of(o), FALSE);
}

void dw_window_capture(HWND handle)
{
    DW_ON_GUI(dw_window_capture, handle);
    Obj *o = live(handle);
    if (!o) return;
    GdkWindow *win = gtk_widget_get_window(inner_of(o));
    // A widget that is not realized has no window to grab for, and the call does nothing.
    if (!win) return;
    GdkSeat *seat = gdk_display_get_default_seat(gtk_widget_get_display(inner_of(o)));
    // With owner events on (TRUE), events over the program's other windows still go to those
    // windows; the rest come to the grabbing one. If the grab fails, captured keeps its value.
    if (gdk_seat_grab(seat, win, GDK_SEAT_CAPABILITY_ALL_POINTING, TRUE, nullptr, nullptr, nullptr, nullptr) ==
        GDK_GRAB_SUCCESS)
        captured = handle;
}

void dw_window_release(void)
{
    DW_ON_GUI(dw_window_release);
    // Ungrabs only after a dw_window_capture that succeeded, so a stray call does not end a grab
    // made elsewhere, such as by an open menu.
    if (!ready() || !captured) return;
    captured = 0;
    gdk_seat_ungrab(gdk_display_get_default_seat(gdk_display_get_default()));
}

void dw_window_reparent(HWND handle, HWND newparent)
{
    DW_ON_GUI(dw_window_reparent, handle, newparent);
    Obj *o = live(handle);
    Obj *p = live(newparent);
    Reparent rule = reparent_rule(o, p);
    if (rule == Reparent::TRANSIENT) gtk_window_set_transient_for(GTK_WINDOW(widget_of(o)), GTK_WINDOW(widget_of(p)));
    // Packing a window into something it already contains would make a loop, so that is refused.
    // The rule is tested first: inner_of(p) is reached only for PACK.
    if (rule != Reparent::PACK || gtk_widget_is_ancestor(inner_of(p), widget_of(o))) return;
    GtkWidget *old = gtk_widget_get_parent(widget_of(o));
    // Already in this parent: taking it out and packing it again would move it among its siblings.
    if (old == inner_of(p)) return;
    if (old) {
        if (!GTK_IS_CONTAINER(old)) return;
        gtk_container_remove(GTK_CONTAINER(old), widget_of(o));   /* the table keeps the widget alive */
    }
    // The packing is always this one; the sizes and padding the window had in its old parent are
    // not carried over.
    dw_box_pack_start(p->handle, handle, DW_SIZE_AUTO_, DW_SIZE_AUTO_, 1, 1, 0);
}

HWND dw_window_from_id(HWND handle, int id)
{
    DW_ON_GUI(dw_window_from_id, handle, id);
    Obj *o = live(handle);
    // The cast sign-extends, so an id of -1 is found where the control was made with (unsigned
    // long)-1.
    return o ? find_id(widget_of(o), widget_of(o), (unsigned long)(long)id) : 0;
}

// The result points into the object's Core, made here if need be, and is valid only until
// release_core. Null means the object has no peer.
WindowState *dwi::backend_window_state(Obj *o)
{
    return o->peer ? &core_of(o)->state : nullptr;
}

void dwi::backend_focus_shown(Obj *item)
{
    // An item not on screen yet is left alone; dw_window_show focuses the window's default item
    // when the window appears.
    if (gtk_widget_get_mapped(inner_of(item))) gtk_widget_grab_focus(inner_of(item));
}

// Connects the Enter handler once per object. on_enter_key reads click_next at each press, so a
// changed target needs no new connection.
void dwi::backend_watch_enter(Obj *o)
{
    Core *c = core_of(o);
    if (c->click_hooked) return;
    c->click_hooked = true;
    g_signal_connect(inner_of(o), "key-press-event", G_CALLBACK(on_enter_key), GUINT_TO_POINTER(o->handle));
}

/* ---- geometry --------------------------------------------------------- */

void dw_window_set_pos(HWND handle, long x, long y)
{
    DW_ON_GUI(dw_window_set_pos, handle, x, y);
    Obj *o = toplevel(handle);
    if (!o) return;
    Core *c = core_of(o);
    // Without gravity, x and y go to the window as they are and no monitor or window size is
    // needed.
    if (c->state.grav_h || c->state.grav_v) {
        int sw, sh, w, h;
        monitor_size(widget_of(o), &sw, &sh);
        // A resize of a mapped window takes effect later. If a 200 by 100 window has just been
        // asked to be 400 by 300, GTK may still report 200 by 100, and a window placed from the
        // right or bottom edge would end up in the wrong place.
        if (c->size_pending) {
            w = c->req_w;
            h = c->req_h;
        } else {
            gtk_window_get_size(GTK_WINDOW(widget_of(o)), &w, &h);
        }
        // Rewrites x and y in place as the coordinates to move to.
        gravity_place(c->state, sw, sh, w, h, &x, &y);
    }
    gtk_window_move(GTK_WINDOW(widget_of(o)), (int)x, (int)y);
}

void dw_window_set_size(HWND handle, unsigned long width, unsigned long height)
{
    DW_ON_GUI(dw_window_set_size, handle, width, height);
    Obj *o = live(handle);
    if (!o) return;
    // Compared as unsigned long before the cast: a huge value such as (unsigned long)-1 becomes
    // max_size() and not a negative int.
    int w = width > (unsigned long)max_size() ? (int)max_size() : (int)width;
    int h = height > (unsigned long)max_size() ? (int)max_size() : (int)height;
    if (o->kind != K_TOPLEVEL) {
        // For a control this is a minimum, and 0 leaves that direction to the control itself: 0 by
        // 50 becomes a request of -1 by 50.
        gtk_widget_set_size_request(widget_of(o), w > 0 ? w : -1, h > 0 ? h : -1);
        return;
    }
    // GTK does not accept a window size below 1, so 0 becomes 1 here, unlike for a control.
    if (w < 1) w = 1;
    if (h < 1) h = 1;
    Core *c = core_of(o);
    c->req_w = w;
    c->req_h = h;
    // Only a mapped window has a configure event to wait for; for an unmapped one GTK already
    // answers from the default size set next.
    c->size_pending = gtk_widget_get_mapped(widget_of(o));
    gtk_window_set_default_size(GTK_WINDOW(widget_of(o)), w, h);
    /* a window without a size border takes the size its contents ask for */
    if (!gtk_window_get_resizable(GTK_WINDOW(widget_of(o)))) gtk_widget_set_size_request(widget_of(o), w, h);
    gtk_window_resize(GTK_WINDOW(widget_of(o)), w, h);
}

void dw_window_set_pos_size(HWND handle, long x, long y, unsigned long width, unsigned long height)
{
    DW_ON_GUI(dw_window_set_pos_size, handle, x, y, width, height);
    if (!live(handle)) return;
    // The size goes first, because dw_window_set_pos needs the new width and height to work out a
    // position under gravity.
    dw_window_set_size(handle, width, height);
    dw_window_set_pos(handle, x, y);
}

// Any of the four pointers may be null. An unknown handle gives zeros for all of them.
void dw_window_get_pos_size(HWND handle, long *x, long *y, unsigned long *width, unsigned long *height)
{
    DW_ON_GUI(dw_window_get_pos_size, handle, x, y, width, height);
    long px = 0, py = 0;
    int w = 0, h = 0;
    if (Obj *o = live(handle)) {
        if (o->kind == K_TOPLEVEL) {
            int ix = 0, iy = 0;
            /* Wayland tells no program where its windows are: 0 0 there */
            if (!on_wayland()) gtk_window_get_position(GTK_WINDOW(widget_of(o)), &ix, &iy);
            px = ix;
            py = iy;
            // Until the resize is confirmed the program reads back the size it asked for, not the
            // one before.
            if (o->peer->core && o->peer->core->size_pending) {
                w = o->peer->core->req_w;
                h = o->peer->core->req_h;
            } else {
                gtk_window_get_size(GTK_WINDOW(widget_of(o)), &w, &h);
            }
        } else if (gtk_widget_get_realized(widget_of(o))) {
            // A control's position is relative to the GdkWindow it is laid out in, not to the
            // screen.
            GtkAllocation a;
            gtk_widget_get_allocation(widget_of(o), &a);
            px = a.x;
            py = a.y;
            w = a.width;
            h = a.height;
        } else {
            // Not laid out yet: only the requested size is known, with -1 (not set) reported as 0,
            // and the position stays 0 0.
            gtk_widget_get_size_request(widget_of(o), &w, &h);
            if (w < 0) w = 0;
            if (h < 0) h = 0;
        }
    }
    if (x) *x = px;
    if (y) *y = py;
    if (width) *width = (unsigned long)w;
    if (height) *height = (unsigned long)h;
}

void dw_window_get_preferred_size(HWND handle, int *width, int *height)
{
    DW_ON_GUI(dw_window_get_preferred_size, handle, width, height);
    GtkRequisition nat = {0, 0};
    // Asks for the natural size, not the minimum. An unknown handle leaves 0 by 0.
    if (Obj *o = live(handle)) gtk_widget_get_preferred_size(widget_of(o), nullptr, &nat);
    if (width) *width = nat.width;
    if (height) *height = nat.height;
}

void dw_window_set_style(HWND handle, unsigned long style, unsigned long mask)
{
    DW_ON_GUI(dw_window_set_style, handle, style, mask);
    Obj *o = live(handle);
    if (!o) return;
    // The text kinds get the first look; true means the style has been dealt with there. What
    // remains matters only to labels.
    if (text_set_style(o, style, mask)) return;
    GtkWidget *l = inner_of(o);
    if (!GTK_IS_LABEL(l)) return;
    float x, y;
    text_alignment(style, mask, &x, &y);
    // A negative value means that direction is not to change, so setting one alignment keeps the
    // other.
    if (x >= 0) gtk_label_set_xalign(GTK_LABEL(l), x);
    if (y >= 0) gtk_label_set_yalign(GTK_LABEL(l), y);
}

/* ---- colours, border, pointer, icon ----------------------------------- */

int dw_window_set_color(HWND handle, unsigned long fore, unsigned long back)
{
    DW_ON_GUI(dw_window_set_color, handle, fore, back);
    Obj *o = live(handle);
    if (!o) return DW_ERROR_GENERAL;
    std::string decls = color_css(fore, back);
    Core *c = core_of(o);
    // No colours wanted and none ever set: there is nothing to undo. If there is a provider, empty
    // declarations go on to apply_css and clear it.
    if (decls.empty() && !c->color_css) return DW_ERROR_NONE;
    c->colors = decls;
    apply_css(&c->color_css, color_target(o), decls);
    return DW_ERROR_NONE;
}

int dw_window_set_border(HWND handle, int border)
{
    DW_ON_GUI(dw_window_set_border, handle, border);
    Obj *o = live(handle);
    if (!o || border < 0) return DW_ERROR_GENERAL;
    // For a container the space goes around the contents, inside the inner widget; otherwise the
    // outer widget is used. A widget that cannot have a border is left as it is, and the call
    // still succeeds.
    GtkWidget *w = is_container(o->kind) ? inner_of(o) : widget_of(o);
    if (GTK_IS_CONTAINER(w)) gtk_container_set_border_width(GTK_CONTAINER(w), (guint)spacing(border));
    return DW_ERROR_NONE;
}

void dw_window_set_pointer(HWND handle, int pointertype)
{
    DW_ON_GUI(dw_window_set_pointer, handle, pointertype);
    Obj *o = live(handle);
    if (!o) return;
    Core *c = core_of(o);
    // Stored before anything else, because the widget may not be realized yet and
    // on_realize_pointer reads it from here.
    c->state.pointer = pointertype;
    GtkWidget *w = o->kind == K_TOPLEVEL ? widget_of(o) : inner_of(o);
    if (!c->pointer_hooked) {
        c->pointer_hooked = true;
        // Connected to run after GTK's own realize handler, when the GdkWindow exists.
        g_signal_connect_after(w, "realize", G_CALLBACK(on_realize_pointer), GUINT_TO_POINTER(handle));
    }
    apply_pointer(w, pointertype);
}

void dw_window_set_icon(HWND handle, HICN icon)
{
    DW_ON_GUI(dw_window_set_icon, handle, icon);
    Obj *o = toplevel(handle);
    if (!o) return;
    const IconImage *i = icon_of(icon);
    // An icon handle that leads to no image changes nothing, while 0 goes on with an empty list
    // and takes the window's icon away.
    if (icon && !i) return;
    /* the window manager picks the size it draws from the list: the dense
       image serves a dense screen */
    GList *sizes = nullptr;
    if (i && i->dense) sizes = g_list_prepend(sizes, i->dense);
    if (i) sizes = g_list_prepend(sizes, i->plain);
    gtk_window_set_icon_list(GTK_WINDOW(widget_of(o)), sizes);
    // Only the list is freed: GTK holds its own references to the images, and the icon keeps its
    // own.
    g_list_free(sizes);
}

/* ---- text and font ---------------------------------------------------- */

/* ---- texts, per kind (dw_window_set_text, dw_window_get_text) ----------- */

namespace {

// The text widget, if it is of the wanted type. The null otherwise lets the setters below do
// nothing and the getters return null instead of casting a wrong widget.
GtkWidget *text_of(Obj *o, GType type)
{
    GtkWidget *w = text_widget(o);
    return w && G_TYPE_CHECK_INSTANCE_TYPE(w, type) ? w : nullptr;
}

void set_title(Obj *o, const char *t)
{
    if (GtkWidget *w = text_of(o, GTK_TYPE_WINDOW)) gtk_window_set_title(GTK_WINDOW(w), t);
}

char *get_title(Obj *o)
{
    GtkWidget *w = text_of(o, GTK_TYPE_WINDOW);
    return w ? dup_text(gtk_window_get_title(GTK_WINDOW(w))) : nullptr;
}

void set_frame_label(Obj *o, const char *t)
{
    GtkWidget *w = text_of(o, GTK_TYPE_FRAME);
    if (!w) return;
    gtk_frame_set_label(GTK_FRAME(w), t);
    if (o->kind == K_GROUPBOX && o->peer->core && o->peer->core->font) {
        /* a new title label: give it the group box's font again */
        Core *c = o->peer->core;
        // gtk_frame_set_label makes a new label, and the old provider was attached to the one it
        // replaced. Emptying the slot makes apply_css build a provider and attach it to the new
        // label; a reload alone would not reach it.
        if (c->font_css) {
            g_object_unref(c->font_css);
            c->font_css = nullptr;
        }
        apply_css(&c->font_css, font_target(o), css_font(c->font));
    }
}

char *get_frame_label(Obj *o)
{
    GtkWidget *w = text_of(o, GTK_TYPE_FRAME);
    return w ? dup_text(gtk_frame_get_label(GTK_FRAME(w))) : nullptr;
}

void set_button_label(Obj *o, const char *t)
{
    GtkWidget *w = text_of(o, GTK_TYPE_BUTTON);
    if (!w) return;
    // A button with underlines on needs its mnemonic in GTK's form; with them off the text goes in
    // as it is, and an underscore in it is just a character.
    if (gtk_button_get_use_underline(GTK_BUTTON(w))) gtk_button_set_label(GTK_BUTTON(w), mnemonic_of(t).c_str());
    else gtk_button_set_label(GTK_BUTTON(w), t);
}

char *get_button_label(Obj *o)
{
    GtkWidget *w = text_of(o, GTK_TYPE_BUTTON);
    if (!w) return nullptr;
    // The counterpart of set_button_label: only a label stored in GTK's underscore form goes
    // through plain_of.
    if (gtk_button_get_use_underline(GTK_BUTTON(w)))
        return dup_text(plain_of(gtk_button_get_label(GTK_BUTTON(w))).c_str());
    return dup_text(gtk_button_get_label(GTK_BUTTON(w)));
}

void set_label(Obj *o, const char *t)
{
    GtkWidget *w = text_of(o, GTK_TYPE_LABEL);
    if (!w) return;
    if (o->kind == K_TEXT && label_mnemonic(GTK_LABEL(w), t)) return;   /* "~" marks the mnemonic of a text label as of a button */
    gtk_label_set_text(GTK_LABEL(w), t);
    // Clears the mark a former text may have left; otherwise get_label would treat an underscore
    // in this plain text, as in "a_b", as a mnemonic sign.
    g_object_set_data(G_OBJECT(w), "vantel-tilde", nullptr);
}

char *get_label(Obj *o)
{
    GtkWidget *w = text_of(o, GTK_TYPE_LABEL);
    if (!w) return nullptr;
    // gtk_label_get_label returns the text with its underscores, which plain_of expects;
    // gtk_label_get_text would return it without them.
    if (g_object_get_data(G_OBJECT(w), "vantel-tilde")) return dup_text(plain_of(gtk_label_get_label(GTK_LABEL(w))).c_str());
    return dup_text(gtk_label_get_text(GTK_LABEL(w)));
}

void set_entry(Obj *o, const char *t)
{
    // Serves entry fields, spin buttons and combo boxes alike: text_widget has already gone from a
    // combo box to its entry.
    if (GtkWidget *w = text_of(o, GTK_TYPE_ENTRY)) gtk_entry_set_text(GTK_ENTRY(w), t);
}

char *get_entry(Obj *o)
{
    GtkWidget *w = text_of(o, GTK_TYPE_ENTRY);
    return w ? dup_text(gtk_entry_get_text(GTK_ENTRY(w))) : nullptr;
}

// Pairs each kind with its setter and getter. A kind given a shared pair must have a text widget
// of the type that pair asks text_of for, or its texts are neither set nor found.
const TextRow kind_texts[] = {
    {K_TOPLEVEL, set_title, get_title},
    {K_GROUPBOX, set_frame_label, get_frame_label},
    {K_BUTTON, set_button_label, get_button_label},
    {K_BITMAPBUTTON, set_button_label, get_button_label},
    {K_CHECKBOX, set_button_label, get_button_label},
    {K_RADIOBUTTON, set_button_label, get_button_label},
    {K_TEXT, set_label, get_label},
    {K_STATUSTEXT, set_label, get_label},
    {K_ENTRYFIELD, set_entry, get_entry},
    {K_SPINBUTTON, set_entry, get_entry},
    {K_COMBOBOX, set_entry, get_entry},
};

}  // namespace

void dwi::register_window_texts()
{
    register_texts(kind_texts);
}

int dw_window_set_font(HWND handle, const char *fontname)
{
    DW_ON_GUI(dw_window_set_font, handle, fontname);
    Obj *o = live(handle);
    if (!o || !fontname) return DW_ERROR_GENERAL;
    // Parsed before anything is changed, so a name that is refused leaves the old font in place.
    // An empty name is no error: it asks for the default font.
    PangoFontDescription *font = *fontname ? parse_font(utf8(fontname).c_str()) : nullptr;
    if (*fontname && !font) return DW_ERROR_GENERAL;   /* a size out of range changes nothing */
    Core *c = core_of(o);
    if (c->font) pango_font_description_free(c->font);
    c->font = font;
    if (!font) {
        // Back to the default: the provider is emptied, not removed, so a later font can be loaded
        // into it again.
        if (c->font_css) apply_css(&c->font_css, font_target(o), "");
        return DW_ERROR_NONE;
    }
    apply_css(&c->font_css, font_target(o), css_font(c->font));
    return DW_ERROR_NONE;
}

char *dw_window_get_font(HWND handle)
{
    DW_ON_GUI(dw_window_get_font, handle);
    Obj *o = live(handle);
    if (!o) return nullptr;
    // A font set by the program is reported as it was set; without one the answer comes from the
    // style GTK has worked out for the widget that would carry the font.
    if (o->peer->core && o->peer->core->font) return font_name(o->peer->core->font);
    GtkStyleContext *ctx = gtk_widget_get_style_context(font_target(o));
    PangoFontDescription *d = nullptr;
    gtk_style_context_get(ctx, gtk_style_context_get_state(ctx), "font", &d, NULL);
    if (!d) return nullptr;
    char *name = font_name(d);
    // gtk_style_context_get hands over a copy of the description, which has to be freed here.
    pango_font_description_free(d);
    return name;
}

void dw_window_set_tooltip(HWND handle, const char *text)
{
    DW_ON_GUI(dw_window_set_tooltip, handle, text);
    // A null or empty text removes the tooltip. The converted string lives until the call ends,
    // and GTK keeps its own copy.
    if (Obj *o = live(handle)) gtk_widget_set_tooltip_text(widget_of(o), text && *text ? utf8(text).c_str() : nullptr);
}

/* ---- named data ------------------------------------------------------- */
