/*
 * menu_test - what menus look like: a separator item draws a line that
 * stands out from the menu's background, with room above and below it.
 * Any GTK warning or critical message fails the test (it aborts).
 */
#include "toolkit/gtk3/internal.h"

#include <gtest/gtest.h>

using namespace dwi;

namespace {

/* luminance 0..255 of the pixel at x, y of an ARGB32 surface */
int lum(cairo_surface_t *s, int x, int y)
{
    const unsigned char *p = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s) + x * 4;
    return (p[0] * 11 + p[1] * 59 + p[2] * 30) / 100;
}

TEST(Menu, SeparatorDrawsALineWithRoom)
{
    g_log_set_always_fatal((GLogLevelFlags)(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING));
    ASSERT_EQ(dw_init(0, 0, nullptr), DW_ERROR_NONE);
    HWND win = dw_window_new(DW_DESKTOP_HANDLE, "menus", 0);
    dw_window_set_size(win, 200, 200);
    dw_window_show(win);
    HMENUI menu = dw_menu_new(0);
    dw_menu_append_item(menu, "First", 0, 0, 1, 0, 0);
    HWND sep = dw_menu_append_item(menu, "", 0, 0, 1, 0, 0);
    dw_menu_append_item(menu, "Second", 0, 0, 1, 0, 0);
    GtkWidget *m = widget_of(get(menu));
    GtkWidget *s = widget_of(get(sep));
    ASSERT_TRUE(GTK_IS_SEPARATOR_MENU_ITEM(s));
    HMENUI popup = menu;
    dw_menu_popup(&popup, win, 20, 20);
    for (int i = 0; i < 300 && !gtk_widget_get_mapped(s); ++i) dw_main_iteration();
    ASSERT_TRUE(gtk_widget_get_mapped(s));
    for (int i = 0; i < 20; ++i) dw_main_iteration();

    GtkAllocation a;
    gtk_widget_get_allocation(s, &a);
    EXPECT_GE(a.height, 7) << "no room around the line";
    int w = gtk_widget_get_allocated_width(m), h = gtk_widget_get_allocated_height(m);
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t *cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    gtk_widget_draw(m, cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    /* the background just above the separator, against its darkest row */
    int x = a.x + a.width / 2;
    int background = lum(surface, x, a.y + 1);
    int darkest = 255;
    for (int y = a.y; y < a.y + a.height && y < h; ++y) darkest = std::min(darkest, lum(surface, x, y));
    EXPECT_GE(background - darkest, 50) << "background " << background << ", line " << darkest;
    cairo_surface_destroy(surface);
    dw_window_destroy(win);
}

}  // namespace
