/*
 * system_test - the toolkit's system services driven directly: calls before
 * dw_init, the file chooser as dw_file_browse builds it (extension filter,
 * starting folder or name), modules and symbols as handles (a symbol's
 * address is the real function, closing kills the symbols, numbers of the
 * wrong kind are refused), the taskbar icon's tooltip and its carrier's end,
 * the environment record, and the HTML view's stop ending a load that a
 * server never answers.  Any GTK warning or critical message fails
 * the test (it aborts).
 *
 * The test of calls before dw_init comes first, so it also holds when the
 * whole program runs in one process.
 */
#include "toolkit/gtk3/internal.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/utsname.h>
#include <unistd.h>

#ifdef VANTEL_HAVE_WEBKIT
#include <webkit2/webkit2.h>
#endif

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

using namespace dwi;

namespace {

TEST(SystemBeforeInit, DisplayServicesFailSafely)
{
    if (dw_initialized()) GTEST_SKIP() << "toolkit already started in this process";
    size_t n = 7;
    EXPECT_EQ(dw_clipboard_get_text(&n), nullptr);
    EXPECT_EQ(n, 0u);
    dw_clipboard_set_text("x", 1);
    EXPECT_EQ(dw_screen_width(), 0);
    EXPECT_EQ(dw_screen_height(), 0);
    long x = 5, y = 5;
    dw_pointer_query_pos(&x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(dw_file_browse("t", "/", nullptr, DW_FILE_OPEN), nullptr);
    HMOD m = 9;
    EXPECT_EQ(dw_module_load("libm.so.6", &m), DW_ERROR_GENERAL);
    EXPECT_EQ(m, 0u);
    EXPECT_EQ(dw_html_new(1), 0u);
    EXPECT_EQ(dw_render_new(1), 0u);
    EXPECT_EQ(dw_taskbar_insert(0x100, 0, "b"), DW_ERROR_GENERAL);
}

class System : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_log_set_always_fatal((GLogLevelFlags)(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING));
        ASSERT_EQ(dw_init(0, 0, nullptr), DW_ERROR_NONE);
    }
};

TEST_F(System, ExtensionPatterns)
{
    const struct { const char *given, *pattern; } cases[] = {
        {"txt", "*.txt"}, {".txt", "*.txt"}, {"*.txt", "*.txt"}, {"tar.gz", "*.tar.gz"},
        {"", ""}, {"*", ""}, {"*.", ""}, {nullptr, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(extension_pattern(c.given), c.pattern) << (c.given ? c.given : "(null)");
}

/* the names of the chooser's filters, "|"-separated, and the current one */
std::string filters(GtkWidget *d, std::string *current)
{
    GSList *all = gtk_file_chooser_list_filters(GTK_FILE_CHOOSER(d));
    std::string names;
    for (GSList *f = all; f; f = f->next)
        names += std::string(names.empty() ? "" : "|") + gtk_file_filter_get_name(GTK_FILE_FILTER(f->data));
    g_slist_free(all);
    GtkFileFilter *now = gtk_file_chooser_get_filter(GTK_FILE_CHOOSER(d));
    *current = now ? gtk_file_filter_get_name(now) : "";
    return names;
}

TEST_F(System, FileChooserFilterAndStart)
{
    const struct { const char *ext; int mode; const char *names, *current; } cases[] = {
        {"txt", DW_FILE_OPEN, "*.txt|All files", "*.txt"},
        {".rex", DW_FILE_SAVE, "*.rex|All files", "*.rex"},
        {"", DW_FILE_OPEN, "", ""},
        {nullptr, DW_FILE_SAVE, "", ""},
        {"txt", DW_DIRECTORY_OPEN, "", ""},   /* folders have no extension */
    };
    for (const auto &c : cases) {
        GtkWidget *d = file_chooser_new("t", nullptr, c.ext, c.mode);
        std::string current;
        EXPECT_EQ(filters(d, &current), c.names) << (c.ext ? c.ext : "(null)") << " mode " << c.mode;
        EXPECT_EQ(current, c.current);
        gtk_widget_destroy(d);
    }
    const struct { int mode; GtkFileChooserAction action; } modes[] = {
        {DW_FILE_OPEN, GTK_FILE_CHOOSER_ACTION_OPEN},
        {DW_FILE_SAVE, GTK_FILE_CHOOSER_ACTION_SAVE},
        {DW_DIRECTORY_OPEN, GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER},
        {7, GTK_FILE_CHOOSER_ACTION_OPEN},
    };
    for (const auto &m : modes) {
        GtkWidget *d = file_chooser_new("t", nullptr, nullptr, m.mode);
        EXPECT_EQ(gtk_file_chooser_get_action(GTK_FILE_CHOOSER(d)), m.action) << m.mode;
        gtk_widget_destroy(d);
    }
    /* a save starting from a file name offers that name, and asks before
       replacing a file */
    GtkWidget *d = file_chooser_new("t", "/tmp/some-new-name.txt", nullptr, DW_FILE_SAVE);
    gchar *name = gtk_file_chooser_get_current_name(GTK_FILE_CHOOSER(d));
    EXPECT_STREQ(name, "some-new-name.txt");
    EXPECT_TRUE(gtk_file_chooser_get_do_overwrite_confirmation(GTK_FILE_CHOOSER(d)));
    g_free(name);
    gtk_widget_destroy(d);
}

TEST_F(System, ModulesAndSymbolsAreHandles)
{
    HMOD m = 0, again = 0;
    ASSERT_EQ(dw_module_load("libm.so.6", &m), DW_ERROR_NONE);
    ASSERT_NE(m, 0u);
    HSYM cosine = 0, sine = 0, none = 5;
    ASSERT_EQ(dw_module_symbol(m, "cos", &cosine), DW_ERROR_NONE);
    ASSERT_EQ(dw_module_symbol(m, "sin", &sine), DW_ERROR_NONE);
    EXPECT_EQ(dw_module_symbol(m, "no_such_symbol", &none), DW_ERROR_GENERAL);
    EXPECT_EQ(none, 0u);
    auto cos_fn = reinterpret_cast<double (*)(double)>(dw_symbol_address(cosine));
    ASSERT_NE(cos_fn, nullptr);
    EXPECT_DOUBLE_EQ(cos_fn(0.0), 1.0);

    /* numbers of other kinds are refused */
    HWND box = dw_box_new(0, 0);
    EXPECT_EQ(dw_module_close(box), DW_ERROR_GENERAL);
    EXPECT_EQ(dw_module_close(cosine), DW_ERROR_GENERAL);
    EXPECT_EQ(dw_module_symbol(box, "cos", &none), DW_ERROR_GENERAL);
    EXPECT_EQ(dw_handle_free(m), DW_ERROR_GENERAL);
    EXPECT_EQ(dw_handle_free(box), DW_ERROR_GENERAL);
    EXPECT_EQ(dw_symbol_address(box), nullptr);

    /* freeing a symbol kills that handle only; closing kills the rest */
    EXPECT_EQ(dw_handle_free(cosine), DW_ERROR_NONE);
    EXPECT_EQ(dw_handle_free(cosine), DW_ERROR_GENERAL);
    EXPECT_EQ(dw_symbol_address(cosine), nullptr);
    EXPECT_NE(dw_symbol_address(sine), nullptr);
    EXPECT_EQ(dw_module_close(m), DW_ERROR_NONE);
    EXPECT_EQ(dw_symbol_address(sine), nullptr);
    EXPECT_EQ(dw_module_close(m), DW_ERROR_GENERAL);
    EXPECT_EQ(dw_module_symbol(m, "cos", &none), DW_ERROR_GENERAL);

    /* a new load is a new handle, never an old one again */
    ASSERT_EQ(dw_module_load("libm.so.6", &again), DW_ERROR_NONE);
    EXPECT_GT(again, sine);
    EXPECT_EQ(dw_module_close(again), DW_ERROR_NONE);
    EXPECT_EQ(dw_module_load("/nonexistent/libnothing.so", &none), DW_ERROR_GENERAL);
    EXPECT_EQ(dw_module_load("", &none), DW_ERROR_GENERAL);
    EXPECT_EQ(dw_module_load("libm.so.6", nullptr), DW_ERROR_GENERAL);
    dw_window_destroy(box);
}

TEST_F(System, TaskbarIconFollowsItsCarrier)
{
    /* no session bus, so no watcher takes the item: the status icon shows */
    setenv("DBUS_SESSION_BUS_ADDRESS", "", 1);
    unsetenv("XDG_RUNTIME_DIR");
    HWND carrier = dw_render_new(3);
    ASSERT_NE(carrier, 0u);
    EXPECT_EQ(dw_taskbar_delete(carrier, 0), DW_ERROR_GENERAL);   /* none yet */
    ASSERT_EQ(dw_taskbar_insert(carrier, 0, "Bubble text"), DW_ERROR_NONE);
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    GtkStatusIcon *icon = taskbar_icon(carrier);
    ASSERT_NE(icon, nullptr);
    gchar *tip = gtk_status_icon_get_tooltip_text(icon);
    EXPECT_STREQ(tip, "Bubble text");
    g_free(tip);
    /* a second insert replaces the first; no bubble leaves no tooltip */
    ASSERT_EQ(dw_taskbar_insert(carrier, 0, nullptr), DW_ERROR_NONE);
    EXPECT_EQ(gtk_status_icon_get_tooltip_text(taskbar_icon(carrier)), nullptr);
    G_GNUC_END_IGNORE_DEPRECATIONS
    EXPECT_EQ(dw_taskbar_embedded(carrier), 0);   /* no tray on this display */
    EXPECT_EQ(dw_taskbar_delete(carrier, 0), DW_ERROR_NONE);
    EXPECT_EQ(taskbar_icon(carrier), nullptr);
    /* destroying the carrier takes its icon along */
    ASSERT_EQ(dw_taskbar_insert(carrier, 0, "again"), DW_ERROR_NONE);
    dw_window_destroy(carrier);
    EXPECT_EQ(taskbar_icon(carrier), nullptr);
    EXPECT_EQ(dw_taskbar_insert(carrier, 0, "dead"), DW_ERROR_GENERAL);
}

/* What a StatusNotifierItem host gets of an icon: ARGB32 in network byte
   order (alpha, red, green, blue), opaque without an alpha channel, at most
   256 pixels each way (the shape kept). */
TEST_F(System, TaskbarIconPixelsForTheHost)
{
    int width = -1, height = -1;
    std::string argb;
    EXPECT_FALSE(icon_argb(0, &width, &height, &argb));
    const guchar rgba[] = {10, 20, 30, 40, 50, 60, 70, 80};
    GdkPixbuf *two = gdk_pixbuf_new_from_data(rgba, GDK_COLORSPACE_RGB, TRUE, 8, 2, 1, 8, nullptr, nullptr);
    HICN small = icon_add(two);
    g_object_unref(two);
    ASSERT_TRUE(icon_argb(small, &width, &height, &argb));
    EXPECT_EQ(width, 2);
    EXPECT_EQ(height, 1);
    EXPECT_EQ(argb, std::string("\x28\x0a\x14\x1e\x50\x32\x3c\x46", 8));
    GdkPixbuf *wide = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, 300, 150);
    gdk_pixbuf_fill(wide, 0x3060C000);
    HICN big = icon_add(wide);
    g_object_unref(wide);
    ASSERT_TRUE(icon_argb(big, &width, &height, &argb));
    EXPECT_EQ(width, 256);
    EXPECT_EQ(height, 128);
    ASSERT_EQ(argb.size(), 256u * 128 * 4);
    EXPECT_EQ(argb.substr(0, 4), std::string("\xff\x30\x60\xc0", 4));
    EXPECT_EQ(argb.substr(argb.size() - 4), std::string("\xff\x30\x60\xc0", 4));
    kill(small);
    kill(big);
}

TEST_F(System, EnvironmentRecord)
{
    DWEnv env;
    memset(&env, 0x55, sizeof env);
    dw_environment_query(&env);
    struct utsname u;
    ASSERT_EQ(uname(&u), 0);
    EXPECT_STREQ(env.osName, u.sysname);
    EXPECT_EQ(env.MajorVersion, atoi(u.release));
    EXPECT_EQ(env.DWMajorVersion, GTK_MAJOR_VERSION);
    EXPECT_EQ(env.DWMinorVersion, GTK_MINOR_VERSION);
    EXPECT_EQ(env.DWSubVersion, GTK_MICRO_VERSION);
    EXPECT_STREQ(env.buildDate, __DATE__);   /* this test is built with the toolkit */
    EXPECT_EQ(strlen(env.buildTime), 8u);
}

#ifdef VANTEL_HAVE_WEBKIT
TEST_F(System, HtmlStopEndsALoad)
{
    /* a server that takes connections and never answers */
    int server = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(server, 0);
    sockaddr_in a = {};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(server, (sockaddr *)&a, sizeof a), 0);
    ASSERT_EQ(listen(server, 4), 0);
    socklen_t len = sizeof a;
    ASSERT_EQ(getsockname(server, (sockaddr *)&a, &len), 0);
    std::string url = "http://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/never";

    HWND h = dw_html_new(1);
    ASSERT_NE(h, 0u);
    WebKitWebView *v = WEBKIT_WEB_VIEW(inner_of(get(h, K_HTML)));
    auto pump_until = [](const std::function<bool()> &done) {
        for (int i = 0; i < 500 && !done(); ++i) dw_main_iteration();
        return done();
    };
    /* a stop at once (before WebKit has started the load) and one later */
    for (int settle : {0, 100}) {
        ASSERT_EQ(dw_html_url(h, url.c_str()), DW_ERROR_NONE);
        EXPECT_TRUE(webkit_web_view_is_loading(v));
        for (int i = 0; i < settle; ++i) dw_main_iteration();
        EXPECT_TRUE(webkit_web_view_is_loading(v)) << "the server never answers";
        dw_html_action(h, DW_HTML_STOP);
        EXPECT_TRUE(pump_until([&] { return webkit_web_view_is_loading(v) == FALSE; })) << settle;
    }
    dw_window_destroy(h);
    close(server);
}
#endif

}  // namespace
