/*
 * drawing.cpp - the GTK 4 side of render areas and text (the drawing calls
 * themselves are the toolkit's, toolkit/generic/canvas.cpp).
 *
 * A render area is a GtkDrawingArea whose draw function puts the render
 * area's own backing surface on the screen in one paint.  GTK 4 records
 * what a draw function draws until the frame (about 2 KB a stroke); the
 * drawing calls go into the backing surface at once instead, so a program
 * that draws 10^5 lines costs a surface, not a recording of them.  The
 * program's expose callbacks run from the draw function, before the paint,
 * with the widget's whole area.  Mouse buttons, motion and keys come
 * through the event controllers of signals.cpp; a press gives the render
 * area the focus, so that keys go to it once it was clicked.  The default
 * font of windows (dw_font_set_default) is a style sheet on the display.
 */
#include "../generic/canvas.h"
#include "internal.h"

#include <algorithm>
#include <cmath>

#ifdef GDK_WINDOWING_X11
#include <X11/Xlib.h>
#include <gdk/x11/gdkx.h>
#endif

using namespace dwi;

namespace {

void render_draw(GtkDrawingArea *area, cairo_t *cr, int width, int height, gpointer h)
{
    cairo_surface_t *s = render_expose((HWND)GPOINTER_TO_UINT(h), true, 0, 0, width, height);
    if (!s) return;
    (void)area;
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
}

void render_size_changed(GtkDrawingArea *, int, int, gpointer h)
{
    if (Obj *o = get((HWND)GPOINTER_TO_UINT(h), K_RENDER)) render_backing(o);
}

/* A new size request or scale: the next drawing call checks the backing surface. */
void render_requested(GObject *, GParamSpec *, gpointer h) { render_resized((HWND)GPOINTER_TO_UINT(h)); }

void render_press(GtkGestureClick *g, int, double, double, gpointer)
{
    GtkWidget *w = gtk_event_controller_get_widget(GTK_EVENT_CONTROLLER(g));
    if (!gtk_widget_has_focus(w)) gtk_widget_grab_focus(w);
}

GtkWidget *window_widget(HWND window)
{
    Obj *o = window ? widget_obj(window) : nullptr;
    return o ? (o->kind == K_TOPLEVEL ? widget_of(o) : inner_of(o)) : nullptr;
}

}  // namespace

/* ---- what the drawing calls ask of the backend ----------------------- */

bool dwi::backend_widget_size(HWND handle, WidgetSize *size)
{
    GtkWidget *w = window_widget(handle);
    if (!w) return false;
    size->width = gtk_widget_get_width(w);
    size->height = gtk_widget_get_height(w);
    gtk_widget_get_size_request(w, &size->request_width, &size->request_height);
    size->scale = gtk_widget_get_scale_factor(w);
    return true;
}

void dwi::backend_render_queue(Obj *o) { gtk_widget_queue_draw(inner_of(o)); }

int dwi::backend_screen_scale()
{
    GdkDisplay *d = gdk_display_get_default();
    GListModel *monitors = d ? gdk_display_get_monitors(d) : nullptr;
    int scale = 1;
    if (monitors && g_list_model_get_n_items(monitors) > 0) {
        GdkMonitor *m = GDK_MONITOR(g_list_model_get_item(monitors, 0));
        scale = std::max(1, gdk_monitor_get_scale_factor(m));
        g_object_unref(m);
    }
    return scale;
}

PangoLayout *dwi::backend_text_layout(HWND window)
{
    if (GtkWidget *w = window_widget(window)) return gtk_widget_create_pango_layout(w, nullptr);
    /* no window: the default font, else the display's settings' */
    PangoContext *ctx = pango_font_map_create_context(pango_cairo_font_map_get_default());
    if (default_font()) {
        pango_context_set_font_description(ctx, default_font());
    } else {
        gchar *name = nullptr;
        if (GtkSettings *s = gtk_settings_get_default()) g_object_get(s, "gtk-font-name", &name, NULL);
        PangoFontDescription *d = pango_font_description_from_string(name ? name : "Sans 10");
        g_free(name);
        pango_context_set_font_description(ctx, d);
        pango_font_description_free(d);
    }
    PangoLayout *layout = pango_layout_new(ctx);
    g_object_unref(ctx);
    return layout;
}

HWND dw_render_new(unsigned long id)
{
    DW_ON_GUI(dw_render_new, id);
    if (!ready()) return 0;
    GtkWidget *area = gtk_drawing_area_new();
    gtk_widget_set_focusable(area, TRUE);
    HWND h = render_made(add(K_RENDER, area, nullptr, render_new(), render_free), id);
    if (!h) return 0;
    gpointer hp = GUINT_TO_POINTER(h);
    gtk_drawing_area_set_draw_func(GTK_DRAWING_AREA(area), render_draw, hp, nullptr);
    g_signal_connect(area, "resize", G_CALLBACK(render_size_changed), hp);
    g_signal_connect(area, "notify::width-request", G_CALLBACK(render_requested), hp);
    g_signal_connect(area, "notify::height-request", G_CALLBACK(render_requested), hp);
    g_signal_connect(area, "notify::scale-factor", G_CALLBACK(render_requested), hp);
    GtkGesture *press = gtk_gesture_click_new();
    gtk_gesture_single_set_button(GTK_GESTURE_SINGLE(press), 0);
    g_signal_connect(press, "pressed", G_CALLBACK(render_press), nullptr);
    gtk_widget_add_controller(area, GTK_EVENT_CONTROLLER(press));
    return h;
}

unsigned long dw_color_depth_get(void)
{
    DW_ON_GUI(dw_color_depth_get);
    if (!ready()) return 0;
#ifdef GDK_WINDOWING_X11
    GdkDisplay *d = gdk_display_get_default();
    if (d && GDK_IS_X11_DISPLAY(d)) {
        Display *x = gdk_x11_display_get_xdisplay(d);
        return (unsigned long)DefaultDepth(x, DefaultScreen(x));
    }
#endif
    return 24;   /* a Wayland compositor's buffers: 8 bits a colour */
}

void dw_font_set_default(const char *fontname)
{
    DW_ON_GUI(dw_font_set_default, fontname);
    static GtkCssProvider *provider = nullptr;   /* the default font, on every window */
    if (!ready() || !set_default_font(fontname)) return;
    if (!provider) {
        if (!default_font()) return;
        provider = gtk_css_provider_new();
        /* below a window's own font, above the theme */
        gtk_style_context_add_provider_for_display(gdk_display_get_default(), GTK_STYLE_PROVIDER(provider),
                                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    }
    gtk_css_provider_load_from_data(provider, default_font_css().c_str(), -1);
}

/* ---- the colour and font choosers ------------------------------------- */

namespace {

/* Runs a chooser (dialogs.cpp); take sees an OK before the chooser goes. */
template <typename Take>
void run_chooser(GtkWidget *dialog, Take take)
{
    gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_OK);   /* Return chooses */
    run_dialog(dialog, [&](int response) {
        if (response == GTK_RESPONSE_OK) take();
    });
}

}  // namespace

unsigned long dw_color_choose(unsigned long value)
{
    DW_ON_GUI(dw_color_choose, value);
    if (!ready()) return value;
    GtkWidget *dialog = gtk_color_chooser_dialog_new("Choose a colour", nullptr);
    gtk_color_chooser_set_use_alpha(GTK_COLOR_CHOOSER(dialog), FALSE);
    bool none;
    Rgba start = rgba_of(value, &none);
    if (!none) {
        GdkRGBA c = {(float)start.red, (float)start.green, (float)start.blue, 1.0f};
        gtk_color_chooser_set_rgba(GTK_COLOR_CHOOSER(dialog), &c);
    }
    unsigned long chosen = value;
    run_chooser(dialog, [&] {
        GdkRGBA c;
        gtk_color_chooser_get_rgba(GTK_COLOR_CHOOSER(dialog), &c);
        chosen = color_chosen(c.red, c.green, c.blue);
    });
    return chosen;
}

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
    run_chooser(dialog, [&] {
        name = font_chosen(gtk_font_chooser_get_font_desc(GTK_FONT_CHOOSER(dialog)));
    });
    return name;
}
