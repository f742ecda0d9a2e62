/*
 * drawing.cpp - the GTK 3 side of render areas and text (the drawing calls
 * themselves are the toolkit's, toolkit/generic/canvas.cpp): a render area
 * is a GtkDrawingArea whose "draw" handler puts its backing surface on the
 * screen; the font text is drawn in; the colour depth, and the colour and
 * font choosers.
 */
#include "../generic/canvas.h"
#include "internal.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace dwi;

namespace {

// Made by the first dw_font_set_default call that has a font to set, then kept: later calls load
// new CSS into the same provider, so it is added to the screen only once.
GtkCssProvider *font_provider = nullptr;   /* the default font dw_font_set_default sets */

// For layouts that belong to no widget. The context is made on first use and kept, so callers must
// not unref it.
PangoContext *plain_context()
{
    static PangoContext *ctx = nullptr;
    if (!ctx) ctx = gdk_pango_context_get();
    return ctx;
}

/* The font text is drawn in for this target; the caller frees it. */
PangoFontDescription *text_font(HWND window)
{
    Obj *o = window ? widget_obj(window) : nullptr;
    if (o) {
        // A top-level window is asked through its outer widget, any other control through its
        // inner one, whose style carries the font.
        GtkWidget *w = o->kind == K_TOPLEVEL ? widget_of(o) : inner_of(o);
        GtkStyleContext *ctx = gtk_widget_get_style_context(w);
        PangoFontDescription *d = nullptr;
        gtk_style_context_get(ctx, gtk_style_context_get_state(ctx), "font", &d, NULL);
        if (d) return d;
    }
    // Copied because the caller frees whatever it gets; the style lookup above and the parse below
    // also hand over descriptions of their own.
    if (default_font()) return pango_font_description_copy(default_font());
    gchar *name = nullptr;
    g_object_get(gtk_settings_get_default(), "gtk-font-name", &name, NULL);
    PangoFontDescription *d = pango_font_description_from_string(name ? name : "Sans 10");
    g_free(name);
    return d;
}

/* ---- render areas ----------------------------------------------------- */

gboolean render_draw(GtkWidget *w, cairo_t *cr, gpointer h)
{
    GdkRectangle clip;
    bool clipped = gdk_cairo_get_clip_rectangle(cr, &clip);
    // The clip is the part GTK wants redrawn, so render_expose is told which rectangle is needed.
    cairo_surface_t *s = render_expose((HWND)GPOINTER_TO_UINT(h), clipped, clip.x, clip.y, clip.width, clip.height);
    if (!s) return FALSE;
    GtkStyleContext *style = gtk_widget_get_style_context(w);
    // The background goes down first, so it shows wherever the backing surface is transparent or
    // does not reach.
    gtk_render_background(style, cr, 0, 0, gtk_widget_get_allocated_width(w), gtk_widget_get_allocated_height(w));
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    // TRUE ends the handling of "draw" here; the FALSE above, when there is no surface, lets GTK
    // carry on with it.
    return TRUE;
}

// The signal data is the handle, not an Obj pointer: the object is looked up at each allocation,
// and nothing happens if it is not found.
void render_allocate(GtkWidget *, GdkRectangle *, gpointer h)
{
    if (Obj *o = get((HWND)GPOINTER_TO_UINT(h), K_RENDER)) render_backing(o);
}

/* A new size request: the next drawing call checks the backing surface. */
void render_requested(GObject *, GParamSpec *, gpointer h) { render_resized((HWND)GPOINTER_TO_UINT(h)); }

/* Keys go to a render area once it was clicked. */
gboolean render_press(GtkWidget *w, GdkEventButton *, gpointer)
{
    if (!gtk_widget_has_focus(w)) gtk_widget_grab_focus(w);
    // FALSE lets the press go on to other handlers, as taking the focus does not use it up.
    return FALSE;
}

}  // namespace

/* ---- what the drawing calls ask of the backend ----------------------- */

bool dwi::backend_widget_size(HWND handle, WidgetSize *size)
{
    Obj *o = handle ? widget_obj(handle) : nullptr;
    GtkWidget *w = o ? (o->kind == K_TOPLEVEL ? widget_of(o) : inner_of(o)) : nullptr;
    if (!w) return false;
    // Sizes are in GTK's logical pixels and the scale is given apart: a width of 200 at scale 2
    // covers 400 device pixels. A request that was never set reads as -1.
    size->width = gtk_widget_get_allocated_width(w);
    size->height = gtk_widget_get_allocated_height(w);
    gtk_widget_get_size_request(w, &size->request_width, &size->request_height);
    size->scale = gtk_widget_get_scale_factor(w);
    return true;
}

// Only marks the widget for redrawing; render_draw runs later, from the main loop.
void dwi::backend_render_queue(Obj *o) { gtk_widget_queue_draw(inner_of(o)); }

int dwi::backend_screen_scale()
{
    GdkDisplay *d = gdk_display_get_default();
    GdkMonitor *m = d ? gdk_display_get_primary_monitor(d) : nullptr;
    // There may be no primary monitor, as on Wayland; the first one then stands in, and with no
    // monitor at all the scale is 1.
    if (!m && d && gdk_display_get_n_monitors(d) > 0) m = gdk_display_get_monitor(d, 0);
    return m ? std::max(1, gdk_monitor_get_scale_factor(m)) : 1;
}

// The caller owns the layout. The layout keeps its own copy of the font description, so the one
// from text_font is freed here.
PangoLayout *dwi::backend_text_layout(HWND window)
{
    Obj *o = window ? widget_obj(window) : nullptr;
    PangoLayout *layout = pango_layout_new(o ? gtk_widget_get_pango_context(inner_of(o)) : plain_context());
    PangoFontDescription *d = text_font(window);
    pango_layout_set_font_description(layout, d);
    pango_font_description_free(d);
    return layout;
}

HWND dw_render_new(unsigned long id)
{
    DW_ON_GUI(dw_render_new, id);
    if (!ready()) return 0;
    GtkWidget *area = gtk_drawing_area_new();
    // Without this the grab in render_press would have no effect, and without the event mask below
    // the area would get no button presses.
    gtk_widget_set_can_focus(area, TRUE);
    gtk_widget_add_events(area, GDK_BUTTON_PRESS_MASK);
    HWND h = render_made(add(K_RENDER, area, nullptr, render_new(), render_free), id);
    // A failed creation leaves before any signal is connected, since the handlers all carry the
    // handle.
    if (!h) return 0;
    gpointer hp = GUINT_TO_POINTER(h);
    g_signal_connect(area, "draw", G_CALLBACK(render_draw), hp);
    g_signal_connect(area, "size-allocate", G_CALLBACK(render_allocate), hp);
    // Width and height requests are separate properties, so both are watched.
    g_signal_connect(area, "notify::width-request", G_CALLBACK(render_requested), hp);
    g_signal_connect(area, "notify::height-request", G_CALLBACK(render_requested), hp);
    g_signal_connect(area, "button-press-event", G_CALLBACK(render_press), hp);
    gtk_widget_show(area);
    return h;
}

/* ---- colours and fonts ------------------------------------------------ */

unsigned long dw_color_depth_get(void)
{
    DW_ON_GUI(dw_color_depth_get);
    if (!ready()) return 0;
    return (unsigned long)gdk_visual_get_depth(gdk_screen_get_system_visual(gdk_screen_get_default()));
}

unsigned long dw_color_choose(unsigned long value)
{
    DW_ON_GUI(dw_color_choose, value);
    if (!ready()) return value;
    GtkWidget *dialog = gtk_color_chooser_dialog_new("Choose a colour", nullptr);
    gtk_color_chooser_set_use_alpha(GTK_COLOR_CHOOSER(dialog), FALSE);
    bool none;
    GdkRGBA c = color_of(value, &none);
    // When the value stands for the default colour there is no colour to preselect, and the
    // chooser keeps its own.
    if (!none) gtk_color_chooser_set_rgba(GTK_COLOR_CHOOSER(dialog), &c);
    unsigned long chosen = value;
    // The lambda changes locals by reference, so it has to run before this function returns. Any
    // response but OK leaves chosen at the value passed in.
    run_dialog(dialog, [&](int response) {
        if (response != GTK_RESPONSE_OK) return;
        gtk_color_chooser_get_rgba(GTK_COLOR_CHOOSER(dialog), &c);
        chosen = color_chosen(c.red, c.green, c.blue);
    });
    return chosen;
}

void dw_font_set_default(const char *fontname)
{
    DW_ON_GUI(dw_font_set_default, fontname);
    if (!ready() || !set_default_font(fontname)) return;
    if (!font_provider) {
        // With no provider yet and no default font there is nothing to load. Once a provider
        // exists the load below always runs, since it replaces the earlier rules.
        if (!default_font()) return;
        font_provider = gtk_css_provider_new();
        /* below a window's own font (APPLICATION + 1), above the theme */
        gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(font_provider),
                                                  GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    }
    /* set on the windows, inherited by what they hold */
    gtk_css_provider_load_from_data(font_provider, default_font_css().c_str(), -1, nullptr);
}

// Returns null unless the dialog ends with OK. A current font that yields no description leaves
// the chooser at its own starting font.
char *dw_font_choose(const char *currfont)
{
    DW_ON_GUI(dw_font_choose, currfont);
    if (!ready()) return nullptr;
    GtkWidget *dialog = gtk_font_chooser_dialog_new("Choose a font", nullptr);
    if (PangoFontDescription *d = font_to_choose(currfont)) {
        gtk_font_chooser_set_font_desc(GTK_FONT_CHOOSER(dialog), d);
        pango_font_description_free(d);
    }
    char *name = nullptr;
    run_dialog(dialog, [&](int response) {
        if (response != GTK_RESPONSE_OK) return;
        name = font_chosen(gtk_font_chooser_get_font_desc(GTK_FONT_CHOOSER(dialog)));
    });
    return name;
}
