/*
 * toolkit_core_test - the toolkit's core driven directly: start-up without a
 * display, bad handles on every core call, window geometry before and after
 * showing, packing, styling and typed window data, every window call on every
 * kind, timers, main loops, dialogs (also dismissed from another thread), a
 * terminating signal while waiting, and the generic events raised by real X
 * input (xdotool, and xsend for the window manager's close request).  Any GTK
 * warning or critical message fails the test (it aborts).
 *
 * The test of calls before dw_init comes first, so it also holds when the
 * whole program runs in one process.
 */
#include <gtest/gtest.h>

#include "tests/unit/loop.h"
#include "toolkit/gtk3/internal.h"

#include <gdk/gdkx.h>

#include <climits>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace dwi;

namespace {

/* A text the toolkit handed out, released at the end of the expression. */
std::unique_ptr<char, void (*)(void *)> owned(char *text) { return {text, dw_free}; }

/* ---- calls on a handle that must fail ------------------------------------ */

/* Every core call on one handle; each returns true when the call gave its
   failure value. */
std::vector<std::pair<const char *, std::function<bool(HWND)>>> failing_calls()
{
    // The name is kept beside the check so that a failure names the call. The lambdas capture
    // nothing, so the same table can be run on one bad handle after another.
    return {
        {"window_show", [](HWND h) { return dw_window_show(h) == DW_ERROR_GENERAL; }},
        {"window_hide", [](HWND h) { return dw_window_hide(h) == DW_ERROR_GENERAL; }},
        {"window_raise", [](HWND h) { return dw_window_raise(h) == DW_ERROR_GENERAL; }},
        {"window_lower", [](HWND h) { return dw_window_lower(h) == DW_ERROR_GENERAL; }},
        {"window_minimize", [](HWND h) { return dw_window_minimize(h) == DW_ERROR_GENERAL; }},
        {"window_destroy", [](HWND h) { return dw_window_destroy(h) == DW_ERROR_GENERAL; }},
        {"window_set_color", [](HWND h) { return dw_window_set_color(h, 1, 2) == DW_ERROR_GENERAL; }},
        {"window_set_border", [](HWND h) { return dw_window_set_border(h, 3) == DW_ERROR_GENERAL; }},
        {"window_set_font", [](HWND h) { return dw_window_set_font(h, "12.Sans") == DW_ERROR_GENERAL; }},
        {"window_get_font", [](HWND h) { return dw_window_get_font(h) == nullptr; }},
        {"window_get_text", [](HWND h) {
             // Setting a text gives no result to compare, so the refusal is checked through the
             // getter: a text stored under a bad handle would come back here as non-null.
             dw_window_set_text(h, "x");
             return dw_window_get_text(h) == nullptr;
         }},
        {"window_from_id", [](HWND h) { return dw_window_from_id(h, 0) == 0; }},
        {"window_pos_size", [](HWND h) {
             dw_window_set_pos_size(h, 10, 20, 30, 40);
             // The outputs start at 7, so the check tells a call that writes zeros on failure from
             // one that leaves the caller's variables untouched.
             long x = 7, y = 7;
             unsigned long w = 7, hh = 7;
             dw_window_get_pos_size(h, &x, &y, &w, &hh);
             return x == 0 && y == 0 && w == 0 && hh == 0;
         }},
        {"window_preferred_size", [](HWND h) {
             int w = 7, hh = 7;
             dw_window_get_preferred_size(h, &w, &hh);
             return w == 0 && hh == 0;
         }},
        {"window_data", [](HWND h) {
             // Text data and pointer data are both tried, and neither may leave anything behind
             // for the getters to find.
             dw_window_set_data_text(h, "n", "v");
             dw_window_set_data(h, "m", (void *)1);
             return owned(dw_window_get_data_text(h, "n")).get() == nullptr && dw_window_get_data(h, "m") == nullptr;
         }},
        {"window_void_calls", [](HWND h) {
             // These calls return nothing that could be compared. The row passes if they all come
             // back, and once the fixture has made GTK warnings fatal, a warning from one of them
             // aborts the program.
             dw_window_redraw(h);
             dw_window_set_focus(h);
             dw_window_enable(h);
             dw_window_disable(h);
             dw_window_capture(h);
             dw_window_release();
             dw_window_reparent(h, h);
             dw_window_default(h, h);
             dw_window_click_default(h, h);
             dw_window_set_gravity(h, 1, 1);
             dw_window_set_style(h, 256, 256);
             dw_window_set_pointer(h, 3);
             dw_window_set_icon(h, h);
             dw_window_set_tooltip(h, "tip");
             return true;
         }},
        {"signal_connect", [](HWND h) {
             // The unary plus turns the captureless lambda into a plain function pointer, which
             // can then be cast to void *; the lambda object itself cannot be.
             bool bad = dw_signal_connect(h, "clicked", (void *)+[](HWND, void *) { return 0; }, nullptr) ==
                        DW_ERROR_GENERAL;
             dw_signal_disconnect_by_name(h, "clicked");
             dw_signal_disconnect_by_window(h);
             return bad;
         }},
        {"box_calls", [](HWND h) {
             // The packing calls are void, so a wrongly accepted item would show in the two unpack
             // calls below, which must find nothing to remove.
             dw_box_pack_start(h, 0, 10, 10, 1, 1, 0);
             dw_box_pack_end(h, 0, 10, 10, 1, 1, 0);
             dw_box_pack_at_index(h, 0, 0, 10, 10, 1, 1, 0);
             return dw_box_unpack(h) == DW_ERROR_GENERAL && dw_box_unpack_at_index(h, 0) == 0;
         }},
        {"splitbar", [](HWND h) {
             dw_splitbar_set(h, 30.0f);
             return dw_splitbar_get(h) == 0.0f;
         }},
        {"dialog", [](HWND h) { return dw_dialog_dismiss(h, nullptr) == DW_ERROR_GENERAL && !dw_dialog_wait(h); }},
    };
}

// Uses EXPECT rather than ASSERT, so one failing row does not hide the rows after it, and the
// message names both the call and the kind of handle.
void expect_all_fail(HWND h, const char *what)
{
    for (auto &row : failing_calls()) EXPECT_TRUE(row.second(h)) << row.first << " on " << what;
}

// Gives the X window id that the command line tools need. The result is 0 for a handle that is not
// a top-level window, and also for one whose GdkWindow has not been created yet, so call it after
// the window is mapped.
unsigned long xid_of(HWND window)
{
    Obj *o = get(window, K_TOPLEVEL);
    GdkWindow *w = o ? gtk_widget_get_window(widget_of(o)) : nullptr;
    return w ? (unsigned long)gdk_x11_window_get_xid(w) : 0;
}

// A stale or unknown handle counts as not mapped, so this can be polled without checking the
// handle first.
bool mapped(HWND window)
{
    Obj *o = get(window);
    return o && gtk_widget_get_mapped(widget_of(o));
}

/* Runs a command of the X tools in the background, the loop keeps going. */
void x_tool(const std::string &command)
{
    // The trailing & makes the shell return at once, because the events the tool causes can be
    // handled only while this thread runs its loop. The status checked below is therefore the
    // shell's own; a tool that fails shows up later as an event that never arrives.
    std::string line = command + " >/dev/null 2>&1 &";
    ASSERT_EQ(system(line.c_str()), 0);
}

/* Real input on a display other programs may share: the window is raised
   and the action retried a few times until its event arrived. */
bool act(HWND window, const std::string &command, const std::function<bool()> &done)
{
    // Up to three attempts of 1500 ms, so about 4.5 seconds before giving up. A slow first attempt
    // may still deliver its event during the second one, so callers can see the same input more
    // than once.
    for (int attempt = 0; attempt < 3; ++attempt) {
        dw_window_raise(window);
        x_tool(command);
        if (pump_until(done, 1500)) return true;
    }
    return false;
}

std::string helper_dir()
{
    char buf[PATH_MAX];
    // readlink does not add a terminating zero, so one byte of the buffer is held back for the one
    // written below.
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return ".";
    buf[n] = 0;
    std::string p(buf);
    // Cuts the program's own name off its path, so "/a/b/test" gives "/a/b", where the helper
    // programs are looked for.
    return p.substr(0, p.rfind('/'));
}

}  // namespace

/* ---- before dw_init ------------------------------------------------------- */

TEST(ToolkitBeforeInit, EveryCallFailsAndNoDisplayIsReported)
{
    // The checks below hold only while the toolkit has not been started, and a test that ran
    // earlier in this process may have started it.
    if (dw_initialized()) GTEST_SKIP() << "toolkit already started in this process";
    EXPECT_EQ(dw_window_new(DW_DESKTOP_HANDLE, "t", 0), 0u);
    EXPECT_EQ(dw_mdi_new(1), 0u);
    EXPECT_EQ(dw_box_new(0, 0), 0u);
    EXPECT_EQ(dw_groupbox_new(0, 0, "g"), 0u);
    EXPECT_EQ(dw_scrollbox_new(0, 0), 0u);
    EXPECT_EQ(dw_splitbar_new(0, 0, 0, 0), 0u);
    EXPECT_EQ(dw_dialog_new(nullptr), 0u);
    // Timer ids that were really given out are greater than 0, so 0 can report the failure.
    EXPECT_EQ(dw_timer_connect(10, (void *)+[](void *) { return 1; }, nullptr), 0);
    dw_timer_disconnect(1);
    // Without a started toolkit there is nothing that could end a loop later, so these calls must
    // return by themselves; one that waited would hang the test here.
    dw_main();                 /* returns at once */
    dw_main_iteration();
    dw_main_sleep(5);
    dw_main_quit();
    dw_shutdown();
    // All constructors above returned 0, so no object exists and even these well-formed handle
    // values must be refused.
    expect_all_fail(FIRST_HANDLE, "a handle before init");
    expect_all_fail(DW_DESKTOP_HANDLE, "the desktop before init");

    /* no display: dw_init reports it and everything keeps failing */
    std::string display = getenv("DISPLAY") ? getenv("DISPLAY") : "";
    // The value was copied into a string first, because the pointer from getenv need not stay
    // valid once the environment changes.
    unsetenv("DISPLAY");
    // argv needs writable characters, so the name is a local array and not a string literal.
    char name[] = "toolkit_core_test";
    char *argv[] = {name, nullptr};
    EXPECT_EQ(dw_init(1, 1, argv), DW_ERROR_NON_INIT);
    EXPECT_EQ(dw_initialized(), 0);
    EXPECT_EQ(dw_window_new(DW_DESKTOP_HANDLE, "t", 0), 0u);
    // Put back so that later tests in the same process can still reach the display. An empty value
    // is treated like a missing one and is not restored.
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
}

/* ---- with a display --------------------------------------------------------- */

class ToolkitCore : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Runs before every test of the fixture, so when several of them share a process dw_init
        // must also succeed on a toolkit that is already running.
        ASSERT_EQ(dw_init(1, 0, nullptr), DW_ERROR_NONE);
        // From here on a GTK or GLib warning or critical message aborts the process. That is how
        // calls without a result are checked in the tests below.
        g_log_set_always_fatal((GLogLevelFlags)(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING));
    }
    void TearDown() override
    {
        // The list may hold windows a test has already destroyed. Their handles are never given
        // out again, so destroying them a second time just fails and cannot hit a newer object.
        for (HWND h : windows) dw_window_destroy(h);
        pump(20);
    }
    // Makes a top-level window and records it for TearDown. The default flags are the title bar
    // (1) and the size border (8), so the window can be resized.
    HWND window(const char *title, unsigned long flags = 1 | 8)
    {
        HWND h = dw_window_new(DW_DESKTOP_HANDLE, title, flags);
        windows.push_back(h);
        return h;
    }
    std::vector<HWND> windows;
};

TEST_F(ToolkitCore, BadStaleAndWrongKindHandlesFailSafely)
{
    EXPECT_EQ(dw_initialized(), 1);
    // The values cover zero, small numbers and both sides of the sign bit, so a lookup that treats
    // handles as signed numbers or as plain indexes would show up.
    for (HWND h : {0u, 1u, 0xffu, 0x7fffffffu, 0xffffffffu}) expect_all_fail(h, "an invented handle");

    HWND w = window("stale");
    ASSERT_NE(w, 0u);
    HWND box = dw_box_new(1, 0);
    // The box has to be packed into the window first, since the check below is that destroying a
    // window also ends the handles of what it holds.
    dw_box_pack_start(w, box, -1, -1, 1, 1, 0);
    EXPECT_EQ(dw_window_destroy(w), DW_ERROR_NONE);
    expect_all_fail(w, "a destroyed window");
    expect_all_fail(box, "a child of a destroyed window");
    HWND next = dw_box_new(0, 0);
    EXPECT_GT(next, box) << "handles are never reused";

    /* a dialog is no window, and a window is no dialog */
    DWDialog d = dw_dialog_new(nullptr);
    EXPECT_EQ(dw_window_show(d), DW_ERROR_GENERAL);
    EXPECT_EQ(dw_window_get_text(d), nullptr);
    EXPECT_EQ(dw_signal_connect(d, "clicked", (void *)+[](HWND, void *) { return 0; }, nullptr),
              DW_ERROR_GENERAL);
    HWND top = window("kinds");
    EXPECT_EQ(dw_dialog_dismiss(top, nullptr), DW_ERROR_GENERAL);
    EXPECT_EQ(dw_dialog_wait(top), nullptr);
    /* a box cannot be minimised, a split bar is no box, a window no item */
    EXPECT_EQ(dw_window_minimize(next), DW_ERROR_GENERAL);
    HWND split = dw_splitbar_new(0, 0, 0, 0);
    // Packing gives no result, so the refusal is checked by unpacking: had the split bar accepted
    // the box, dw_box_unpack would succeed.
    dw_box_pack_start(split, next, 10, 10, 0, 0, 0);
    EXPECT_EQ(dw_box_unpack(next), DW_ERROR_GENERAL);
    // The same idea the other way round: after the refused packing, index 0 of the box must still
    // be empty.
    dw_box_pack_start(next, top, 10, 10, 0, 0, 0);
    EXPECT_EQ(dw_box_unpack_at_index(next, 0), 0u);
    EXPECT_EQ(dw_signal_connect(top, "no-such-signal", (void *)+[](HWND, void *) { return 0; }, nullptr),
              DW_ERROR_GENERAL);
    // None of these ids belongs to a running timer. Unknown, zero and negative ids must be ignored
    // without a GLib warning, which would abort here.
    dw_timer_disconnect(0);
    dw_timer_disconnect(-5);
    dw_timer_disconnect(123456);

    /* icons: a window is no icon; an icon is no window */
    EXPECT_EQ(pixbuf_of(top), nullptr);
    EXPECT_EQ(icon_add(nullptr), 0u);
    GdkPixbuf *p = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, 4, 4);
    HICN icon = icon_add(p);
    // The test gives up its own reference at once, so from here on the pixbuf lives only through
    // the icon, and comparing it with p below is meaningful only for that reason.
    g_object_unref(p);
    EXPECT_EQ(pixbuf_of(icon), p) << "the icon keeps its own reference";
    expect_all_fail(icon, "an icon");
    dw_window_set_icon(top, icon);
    EXPECT_EQ(gtk_window_get_icon(GTK_WINDOW(widget_of(get(top)))), p);
}

TEST_F(ToolkitCore, WindowGeometryBeforeAndAfterShowing)
{
    HWND w = window("geometry");
    // Set while the window is still hidden: the getter must already report the requested values,
    // and showing the window must then keep them.
    dw_window_set_pos_size(w, 100, 120, 300, 200);
    long x, y;
    unsigned long width, height;
    dw_window_get_pos_size(w, &x, &y, &width, &height);
    EXPECT_EQ(std::vector<long>({x, y, (long)width, (long)height}), std::vector<long>({100, 120, 300, 200}));

    ASSERT_EQ(dw_window_show(w), DW_ERROR_NONE);
    ASSERT_TRUE(pump_until([&] { return mapped(w); }));
    // Being mapped is not the end of it: the window manager may still move or resize the window,
    // so its events get time to arrive before the geometry is read.
    pump(100);
    dw_window_get_pos_size(w, &x, &y, &width, &height);
    EXPECT_EQ(std::vector<long>({x, y, (long)width, (long)height}), std::vector<long>({100, 120, 300, 200}));
    /* what the X server has */
    GdkWindow *gw = gtk_widget_get_window(widget_of(get(w)));
    int gx, gy;
    // Gives the corner of the window's own area in screen coordinates, as a check that does not go
    // through the toolkit's getter.
    gdk_window_get_origin(gw, &gx, &gy);
    EXPECT_EQ(gx, 100);
    EXPECT_EQ(gy, 120);
    EXPECT_EQ(gdk_window_get_width(gw), 300);
    dw_window_set_pointer(w, 3);
    EXPECT_NE(gdk_window_get_cursor(gw), nullptr);
    // Pointer 0 removes the window's own cursor. GDK then reports null, which means the cursor of
    // the parent window is used.
    dw_window_set_pointer(w, 0);
    EXPECT_EQ(gdk_window_get_cursor(gw), nullptr);

    dw_window_set_pos_size(w, 40, 50, 420, 260);
    // Read before any event is handled: the new size must be visible at once. The position is
    // compared only after the loop has run for a while.
    dw_window_get_pos_size(w, &x, &y, &width, &height);
    EXPECT_EQ(std::vector<long>({(long)width, (long)height}), std::vector<long>({420, 260}));
    pump(150);
    dw_window_get_pos_size(w, &x, &y, &width, &height);
    EXPECT_EQ(std::vector<long>({x, y, (long)width, (long)height}), std::vector<long>({40, 50, 420, 260}));

    /* gravity: right and bottom count from the far screen edges */
    dw_window_set_gravity(w, 2 | 0x400, 2 | 0x400);
    dw_window_set_pos(w, 10, 20);
    pump(150);
    dw_window_get_pos_size(w, &x, &y, &width, &height);
    // With right gravity the 10 is the gap to the right edge: 1280 - 420 - 10 = 850. The same way
    // y is 1024 - 260 - 20 = 744. The numbers hold only on a screen of 1280 by 1024.
    EXPECT_EQ(x, 1280 - 420 - 10);
    EXPECT_EQ(y, 1024 - 260 - 20);

    /* a window without a size border takes the sizes it is given too */
    HWND fixed = window("fixed", 1);
    dw_window_set_pos_size(fixed, 0, 0, 400, 300);
    dw_window_show(fixed);
    ASSERT_TRUE(pump_until([&] { return mapped(fixed); }));
    // The user cannot resize this window, but the program still can: it goes from 400 by 300 down
    // to 150 by 120 while shown.
    dw_window_set_size(fixed, 150, 120);
    pump(150);
    dw_window_get_pos_size(fixed, &x, &y, &width, &height);
    EXPECT_EQ(std::vector<long>({(long)width, (long)height}), std::vector<long>({150, 120}));

    int pw = 0, ph = 0;
    HWND box = dw_box_new(0, 0);
    // Item 0 packs an empty space, so the box has to ask for exactly 77 by 33 without holding any
    // widget.
    dw_box_pack_start(box, 0, 77, 33, 0, 0, 0);
    dw_window_get_preferred_size(box, &pw, &ph);
    EXPECT_EQ(pw, 77);
    EXPECT_EQ(ph, 33);
    // The box was never packed into a window, so TearDown would not reach it.
    dw_window_destroy(box);
}

TEST_F(ToolkitCore, PackingOrderIndexesAndUnpacking)
{
    HWND w = window("packing");
    HWND row = dw_box_new(0, 0);
    dw_box_pack_start(w, row, -1, -1, 1, 1, 0);
    HWND a = dw_box_new(0, 0), b = dw_box_new(0, 0), c = dw_box_new(0, 0), d = dw_box_new(0, 0),
         e = dw_box_new(0, 0), f = dw_box_new(0, 0), g = dw_box_new(0, 0);
    dw_box_pack_start(row, a, 20, 20, 0, 0, 0);
    dw_box_pack_start(row, b, 20, 20, 0, 0, 0);
    dw_box_pack_end(row, c, 20, 20, 0, 0, 0);            /* far right */
    dw_box_pack_end(row, f, 20, 20, 0, 0, 0);            /* left of c */
    // Indexes count from left to right over start and end items together. Before this call the row
    // reads a b f c; after it, a d b f c.
    dw_box_pack_at_index(row, d, 1, 20, 20, 0, 0, 0);   /* between a and b */
    // Index 4 now names c, so e goes in just before it: a d b f e c. Inserted among the end items,
    // it stays with the group at the right.
    dw_box_pack_at_index(row, e, 4, 20, 20, 0, 0, 0);   /* between f and c */
    dw_box_pack_at_index(row, g, 99, 20, 20, 0, 0, 0);  /* past the end: after the start items */
    dw_box_pack_start(row, a, 20, 20, 0, 0, 0);         /* already packed: no effect */
    // Seven items of 20 pixels take 140 of the 400, so a gap of 260 must open between the start
    // items and the end items. That gap shows which group each item joined.
    dw_window_set_size(w, 400, 100);
    dw_window_show(w);
    ASSERT_TRUE(pump_until([&] { return mapped(w); }));
    pump(100);
    auto x_of = [](HWND h) {
        long x, y;
        unsigned long width, height;
        dw_window_get_pos_size(h, &x, &y, &width, &height);
        return x;
    };
    std::vector<HWND> order = {a, d, b, g, f, e, c};
    // The start items sit at 0, 20 and 40. The end items in the next line count back from the
    // right edge: f at 400 - 60 = 340, e at 360 and c at 380. Index 3 is g, which is checked on
    // its own.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(x_of(order[i]), 20 * (long)i) << i;
    for (size_t i = 4; i < order.size(); ++i) EXPECT_EQ(x_of(order[i]), 400 - 20 * (7 - (long)i)) << i;
    EXPECT_EQ(x_of(g), 60);

    EXPECT_EQ(dw_box_unpack_at_index(row, 1), d);        /* a b g f e c */
    EXPECT_EQ(dw_box_unpack_at_index(row, 4), e);        /* a b g f c */
    // Five items are left, so 4 is the last valid index, and 5 must give 0 and remove nothing.
    EXPECT_EQ(dw_box_unpack_at_index(row, 5), 0u);
    EXPECT_EQ(dw_box_unpack(a), DW_ERROR_NONE);          /* b g f c */
    EXPECT_EQ(dw_box_unpack(a), DW_ERROR_GENERAL);      /* no longer in a box */
    // The indexes close up after each removal: taking b leaves g f c, index 2 is then c, and g and
    // f follow as index 0 in turn.
    EXPECT_EQ(dw_box_unpack_at_index(row, 0), b);
    EXPECT_EQ(dw_box_unpack_at_index(row, 2), c);
    EXPECT_EQ(dw_box_unpack_at_index(row, 0), g);
    EXPECT_EQ(dw_box_unpack_at_index(row, 0), f);
    /* unpacked items live on and can be packed again */
    dw_box_pack_start(row, d, 10, 10, 1, 1, 0);
    EXPECT_EQ(dw_box_unpack_at_index(row, 0), d);
    // Unpacked items have no parent left that would destroy them. Success here also proves that
    // their handles stayed valid after unpacking.
    for (HWND h : {a, b, c, d, e, f, g}) EXPECT_EQ(dw_window_destroy(h), DW_ERROR_NONE);

    /* group boxes keep their title; scroll boxes and split bars hold items */
    HWND group = dw_groupbox_new(1, 2, "Group");
    char *t = dw_window_get_text(group);
    EXPECT_STREQ(t, "Group");
    dw_free(t);
    EXPECT_EQ(dw_window_set_font(group, "14.Sans Bold"), DW_ERROR_NONE);
    char *font = dw_window_get_font(group);
    EXPECT_STREQ(font, "14.Sans Bold");
    dw_free(font);
    HWND s = dw_scrollbox_new(1, 0);
    HWND inner = dw_box_new(0, 0);
    dw_box_pack_start(s, inner, 500, 500, 0, 0, 0);
    // The item goes straight into the scroll box's handle, and unpacking must find it there,
    // whatever widgets GTK puts between the two.
    EXPECT_EQ(dw_box_unpack(inner), DW_ERROR_NONE);
    HWND split = dw_splitbar_new(0, group, s, 9);
    dw_box_pack_start(row, split, -1, -1, 1, 1, 0);
    // The split bar is not a direct child of the window but sits inside the row, so the search by
    // id has to go down through nested boxes.
    EXPECT_EQ(dw_window_from_id(w, 9), split);
    EXPECT_FLOAT_EQ(dw_splitbar_get(split), 50.0f);
    dw_splitbar_set(split, 25.0f);
    pump(100);
    EXPECT_FLOAT_EQ(dw_splitbar_get(split), 25.0f);
    // The percentage is checked against the real widget as well: 25 percent must put the divider
    // at a quarter of the largest position GTK allows, with one pixel of slack for rounding.
    int pos = gtk_paned_get_position(GTK_PANED(widget_of(get(split))));
    int max = 0;
    g_object_get(widget_of(get(split)), "max-position", &max, NULL);
    EXPECT_NEAR(pos, max / 4, 1);
}

TEST_F(ToolkitCore, TextsFontsColoursAndTypedData)
{
    HWND w = window("title one");
    char *t = dw_window_get_text(w);
    EXPECT_STREQ(t, "title one");
    dw_free(t);
    dw_window_set_text(w, "title two");
    t = dw_window_get_text(w);
    EXPECT_STREQ(t, "title two");
    dw_free(t);
    HWND box = dw_box_new(0, 0);
    EXPECT_EQ(dw_window_get_text(box), nullptr);

    // The font may be given with the size at the end, as Pango writes it, but is handed back with
    // the size first, followed by a dot.
    EXPECT_EQ(dw_window_set_font(w, "Serif Italic 9"), DW_ERROR_NONE);
    char *f = dw_window_get_font(w);
    EXPECT_STREQ(f, "9.Serif Italic");
    dw_free(f);
    // No font was set on this box, so the name depends on the theme. The check is only that one is
    // reported and that it has the dot of the size-first form.
    f = dw_window_get_font(box);
    ASSERT_NE(f, nullptr);
    EXPECT_NE(strchr(f, '.'), nullptr) << f;
    dw_free(f);
    // 9 is a palette entry, pure red. The second value is a direct colour, marked by the top bits,
    // with red in the lowest byte, then green, then blue: here 0xF0302010.
    EXPECT_EQ(dw_window_set_color(w, 9, 0xF0000000UL | 0x10 | 0x20 << 8 | 0x30 << 16), DW_ERROR_NONE);
    GtkStyleContext *ctx = gtk_widget_get_style_context(widget_of(get(w)));
    GdkRGBA fg;
    gtk_style_context_get_color(ctx, gtk_style_context_get_state(ctx), &fg);
    EXPECT_EQ(std::vector<double>({fg.red, fg.green, fg.blue}), std::vector<double>({1.0, 0.0, 0.0}));
    GdkRGBA *bg = nullptr;
    // GTK hands out a newly allocated colour here, so it has to be freed below, unlike the
    // foreground colour, which is copied into a local variable.
    gtk_style_context_get(ctx, gtk_style_context_get_state(ctx), "background-color", &bg, NULL);
    ASSERT_NE(bg, nullptr);
    // GTK stores the channels as fractions from 0 to 1; they are scaled and rounded back to bytes,
    // so tiny rounding differences do not matter.
    EXPECT_EQ(std::vector<int>({(int)lround(bg->red * 255), (int)lround(bg->green * 255), (int)lround(bg->blue * 255)}),
              std::vector<int>({0x10, 0x20, 0x30}));
    gdk_rgba_free(bg);
    EXPECT_EQ(dw_window_set_color(w, 16, 16), DW_ERROR_NONE);   /* back to the theme's colours */
    gtk_style_context_get_color(ctx, gtk_style_context_get_state(ctx), &fg);
    // The theme's own colour is unknown, so the test can only require that the red set before is
    // gone.
    EXPECT_NE(std::vector<double>({fg.red, fg.green, fg.blue}), std::vector<double>({1.0, 0.0, 0.0}));
    bool dflt;
    // The low byte 255 is red, so 1.0; 128 and 64 become 128/255 and 64/255. The flag reports
    // whether the theme's colour is meant, which among the values tried here is so only for 16.
    GdkRGBA c = color_of(0xF0000000UL | 255 | 128 << 8 | 64 << 16, &dflt);
    EXPECT_FALSE(dflt);
    EXPECT_DOUBLE_EQ(c.red, 1.0);
    EXPECT_DOUBLE_EQ(c.green, 128 / 255.0);
    EXPECT_DOUBLE_EQ(c.blue, 64 / 255.0);
    c = color_of(12, &dflt);
    EXPECT_FALSE(dflt);
    EXPECT_DOUBLE_EQ(c.blue, 1.0);
    color_of(16, &dflt);
    EXPECT_TRUE(dflt);

    dw_window_set_data_text(w, "name", "value");
    dw_window_set_data(w, "_dw_textcomp", (void *)1);
    EXPECT_STREQ(owned(dw_window_get_data_text(w, "name")).get(), "value");
    // Data remembers its type. Asked for as text, the pointer value 1 must give null, since
    // reading it as a string would crash; the text "name" is likewise refused as a plain pointer
    // two lines below.
    EXPECT_EQ(owned(dw_window_get_data_text(w, "_dw_textcomp")).get(), nullptr);
    EXPECT_EQ(dw_window_get_data(w, "_dw_textcomp"), (void *)1);
    EXPECT_EQ(dw_window_get_data(w, "name"), nullptr);
    EXPECT_EQ(owned(dw_window_get_data_text(w, "never")).get(), nullptr);
    dw_window_set_data_text(w, "name", "second");
    EXPECT_STREQ(owned(dw_window_get_data_text(w, "name")).get(), "second");
    // A null text removes the entry, after which the getter answers as it does for a name that was
    // never set.
    dw_window_set_data_text(w, "name", nullptr);
    EXPECT_EQ(owned(dw_window_get_data_text(w, "name")).get(), nullptr);

    dw_window_set_tooltip(box, "tip");
    // This text comes from GTK itself and not from the toolkit, so it is released with g_free
    // instead of dw_free.
    gchar *tip = gtk_widget_get_tooltip_text(widget_of(get(box)));
    EXPECT_STREQ(tip, "tip");
    g_free(tip);
    dw_window_set_tooltip(box, nullptr);
    EXPECT_EQ(gtk_widget_get_tooltip_text(widget_of(get(box))), nullptr);
    dw_window_disable(box);
    EXPECT_FALSE(gtk_widget_get_sensitive(widget_of(get(box))));
    dw_window_enable(box);
    EXPECT_TRUE(gtk_widget_get_sensitive(widget_of(get(box))));
    dw_window_destroy(box);
}

/* Every window call on every kind of window, shown and hidden: no GTK
   warning, and the generic texts reach the kinds that have one. */
TEST_F(ToolkitCore, WindowCallsOnEveryKind)
{
    HWND w = window("kinds");
    HWND column = dw_box_new(1, 0);
    dw_box_pack_start(w, column, -1, -1, 1, 1, 0);
    // The kinds are stored as functions, so each object is created only when its turn comes, after
    // the objects before it have been destroyed.
    struct Kind { const char *name; std::function<HWND()> make; bool has_text; };
    std::vector<Kind> kinds = {
        {"box", [] { return dw_box_new(0, 2); }, false},
        {"groupbox", [] { return dw_groupbox_new(1, 2, "g"); }, true},
        {"scrollbox", [] { return dw_scrollbox_new(1, 0); }, false},
        {"splitbar", [] { return dw_splitbar_new(1, dw_box_new(0, 0), dw_box_new(0, 0), 5); }, false},
        {"mdi", [] { return dw_mdi_new(6); }, false},
        {"button", [] { return dw_button_new("b", 7); }, true},
        {"text", [] { return dw_text_new("t", 8); }, true},
        {"entryfield", [] { return dw_entryfield_new("e", 9); }, true},
        {"checkbox", [] { return dw_checkbox_new("c", 10); }, true},
        {"listbox", [] { return dw_listbox_new(11, 0); }, false},
        {"mle", [] { return dw_mle_new(12); }, true},
    };
    auto callback = (void *)+[](HWND, void *) { return 0; };
    for (const Kind &k : kinds) {
        SCOPED_TRACE(k.name);
        HWND h = k.make();
        ASSERT_NE(h, 0u);
        dw_box_pack_start(column, h, 60, 30, 1, 0, 1);
        // True only in the first pass: the window is shown once it has something in it, and later
        // kinds are added to a window already on the screen.
        if (!mapped(w)) {
            dw_window_show(w);
            ASSERT_TRUE(pump_until([&] { return mapped(w); }));
        }
        // The second round repeats everything on an item that has been hidden, shown again and
        // stripped of its handlers, so state left over from the first round would show.
        for (int round = 0; round < 2; ++round) {
            dw_window_set_text(h, "new text");
            char *t = dw_window_get_text(h);
            if (k.has_text) EXPECT_STREQ(t, "new text");
            else EXPECT_EQ(t, nullptr);
            // For the kinds without a text this passes null, which dw_free has to accept.
            dw_free(t);
            EXPECT_EQ(dw_window_set_font(h, "9.Monospace"), DW_ERROR_NONE);
            char *f = dw_window_get_font(h);
            EXPECT_STREQ(f, "9.Monospace");
            dw_free(f);
            EXPECT_EQ(dw_window_set_color(h, 4, 0xF0000000UL | 0xff), DW_ERROR_NONE);
            EXPECT_EQ(dw_window_set_border(h, 2), DW_ERROR_NONE);
            dw_window_set_style(h, 256, 256);
            dw_window_set_pointer(h, 12);
            dw_window_set_tooltip(h, "tip");
            dw_window_set_focus(h);
            dw_window_capture(h);
            dw_window_release();
            dw_window_redraw(h);
            dw_window_disable(h);
            dw_window_enable(h);
            // Only the absence of warnings counts for the size calls here. The values read back
            // are not compared, because the box may lay the item out differently.
            dw_window_set_size(h, 70, 30);
            long x, y;
            unsigned long width, height;
            dw_window_get_pos_size(h, &x, &y, &width, &height);
            int pw, ph;
            dw_window_get_preferred_size(h, &pw, &ph);
            EXPECT_EQ(dw_window_raise(h), DW_ERROR_NONE);
            EXPECT_EQ(dw_window_lower(h), DW_ERROR_NONE);
            // Every signal name must be accepted on every kind, even where the widget can never
            // raise that event, so callers need not ask for the kind first.
            for (const char *sig : {"configure_event", "key_press_event", "button_press_event",
                                    "button_release_event", "motion_notify_event", "delete_event",
                                    "expose_event", "clicked", "container-select", "container-context",
                                    "item-select", "tree-select", "set-focus", "value_changed", "switch-page",
                                    "click-column"})
                EXPECT_EQ(dw_signal_connect(h, sig, callback, nullptr), DW_ERROR_NONE) << sig;
            // An id of 0 means the item was made without one, so there is nothing to look up.
            if (get(h)->id) {
                EXPECT_EQ(dw_window_from_id(w, (int)get(h)->id), h);
            }
            pump(30);
            dw_signal_disconnect_by_window(h);
            EXPECT_EQ(dw_window_hide(h), DW_ERROR_NONE);
            pump(10);
            EXPECT_FALSE(gtk_widget_get_visible(widget_of(get(h))));
            // Showing the parent again must not reveal an item that was hidden on its own, as a
            // plain gtk_widget_show_all would.
            EXPECT_EQ(dw_window_show(w), DW_ERROR_NONE);
            EXPECT_FALSE(gtk_widget_get_visible(widget_of(get(h)))) << "hidden items stay hidden";
            EXPECT_EQ(dw_window_show(h), DW_ERROR_NONE);
            EXPECT_TRUE(gtk_widget_get_visible(widget_of(get(h))));
        }
        EXPECT_EQ(dw_window_destroy(h), DW_ERROR_NONE);
        EXPECT_EQ(get(h), nullptr);
    }
}

/* ---- timers, loops and dialogs --------------------------------------------- */

namespace {
int ticks;
// Nonzero keeps the timer running. The tenth call raises ticks to 10, returns 0 and ends it. The
// second counter is reached through the data pointer, which proves that the pointer arrives
// unchanged.
int tick_until_10(void *data)
{
    ++ticks;
    *(int *)data += 1;
    return ticks < 10;
}
int quit_main(void *) { dw_main_quit(); return 0; }
int nested_returned;
int inner_quit(void *) { dw_main_quit(); return 0; }
// Called from a timer of the outer dw_main, so two loops are active at once. Each quit must end
// just the innermost loop: inner_quit lets this function go on, and quit_main then ends the outer
// one.
int enter_nested(void *)
{
    // The timer has to be set before the inner loop starts, since nothing after dw_main runs until
    // that loop has ended.
    dw_timer_connect(20, (void *)inner_quit, nullptr);
    dw_main();                 /* ends on inner_quit; the outer loop goes on */
    nested_returned = 1;
    dw_timer_connect(10, (void *)quit_main, nullptr);
    return 0;
}
// The data is the address of the caller's handle variable, which must live until the timer fires.
// Here it does, because its owner is blocked in dw_dialog_wait.
int dismiss_dialog(void *data)
{
    dw_dialog_dismiss(*(DWDialog *)data, (void *)"done");
    return 0;
}
}  // namespace

TEST_F(ToolkitCore, TimersLoopsAndDialogs)
{
    int count = 0;
    ticks = 0;
    int id = dw_timer_connect(0, (void *)tick_until_10, &count);
    EXPECT_GT(id, 0);
    ASSERT_TRUE(pump_until([&] { return ticks >= 10; }));
    // Keeps the loop going past the tenth call, so a timer that failed to stop would push the
    // count above 10.
    pump(50);
    EXPECT_EQ(count, 10) << "a callback returning 0 ends its timer";
    dw_timer_disconnect(id);     /* already ended: harmless */

    int other = dw_timer_connect(5, (void *)+[](void *) { return 1; }, nullptr);
    EXPECT_GT(other, id) << "timer ids are not reused";
    dw_timer_disconnect(other);
    dw_timer_disconnect(other);

    nested_returned = 0;
    dw_timer_connect(10, (void *)enter_nested, nullptr);
    dw_main();
    EXPECT_EQ(nested_returned, 1);

    gint64 t0 = g_get_monotonic_time();
    int slept_ticks = 0;
    int st = dw_timer_connect(10, (void *)+[](void *p) { ++*(int *)p; return 1; }, &slept_ticks);
    dw_main_sleep(100);
    dw_timer_disconnect(st);
    // The clock counts microseconds, so 100000 is the 100 ms asked for; a sleep that handled
    // events but returned early would fail here.
    EXPECT_GE(g_get_monotonic_time() - t0, 100000);
    // A 10 ms timer could fire about ten times in 100 ms. Half of that is enough, so a busy
    // machine does not fail the test.
    EXPECT_GE(slept_ticks, 5) << "sleep keeps handling events";

    t0 = g_get_monotonic_time();
    dw_main_iteration();
    EXPECT_LT(g_get_monotonic_time() - t0, 50000) << "an idle iteration waits at most 10 ms";

    DWDialog d = dw_dialog_new(nullptr);
    ASSERT_NE(d, 0u);
    // The timer must exist before the wait begins, because the wait runs the loop that fires it
    // and returns only once the dialog is dismissed.
    dw_timer_connect(20, (void *)dismiss_dialog, &d);
    EXPECT_STREQ((const char *)dw_dialog_wait(d), "done");
    EXPECT_EQ(dw_dialog_dismiss(d, nullptr), DW_ERROR_GENERAL) << "the handle dies after the wait";
    DWDialog early = dw_dialog_new(nullptr);
    // Dismissed before anybody waits: the result must be kept, and the wait below returns it
    // instead of waiting for a second dismissal.
    EXPECT_EQ(dw_dialog_dismiss(early, (void *)"first"), DW_ERROR_NONE);
    EXPECT_STREQ((const char *)dw_dialog_wait(early), "first");

    /* from another thread: the waiting thread's loop wakes up */
    DWDialog threaded = dw_dialog_new(nullptr);
    std::thread other_thread([threaded] {
        // The delay gives the main thread time to enter its wait, so the dismissal has to wake a
        // loop that is idle.
        g_usleep(30000);
        dw_dialog_dismiss(threaded, (void *)"from a thread");
    });
    EXPECT_STREQ((const char *)dw_dialog_wait(threaded), "from a thread");
    other_thread.join();
    // The same for a plain main loop: a quit from another thread must wake it, as no timer or
    // event of this test would.
    std::thread quitter([] {
        g_usleep(30000);
        dw_main_quit();
    });
    dw_main();
    quitter.join();
}

/* ---- events from real X input ------------------------------------------------ */

namespace {
// What a handler received: one row of arguments per event, in order of arrival, and the window it
// was called for. The result is set by the test and handed back to the toolkit by the handlers
// that use it.
struct Seen {
    std::vector<std::vector<int>> values;
    HWND window = 0;
    int result = 0;
};
int on_button(HWND h, int x, int y, int button, void *data)
{
    Seen *s = (Seen *)data;
    s->window = h;
    s->values.push_back({x, y, button});
    return s->result;
}
int on_key(HWND h, char ch, int vk, int state, void *data)
{
    Seen *s = (Seen *)data;
    s->window = h;
    // The cast keeps characters above 127 from turning negative where char is signed.
    s->values.push_back({(unsigned char)ch, vk, state});
    return s->result;
}
int on_configure(HWND h, int width, int height, void *data)
{
    Seen *s = (Seen *)data;
    s->window = h;
    s->values.push_back({width, height});
    return 0;
}
int on_delete(HWND h, void *data)
{
    Seen *s = (Seen *)data;
    s->window = h;
    s->values.push_back({1});
    return s->result;
}
}  // namespace

TEST_F(ToolkitCore, EventsFromRealInput)
{
    HWND w = window("events");
    dw_window_set_pos_size(w, 900, 650, 300, 200);   /* away from where most test windows go */
    Seen press, release, key, configure, del;
    // Connected before the window is shown, so events that come with showing it are recorded too.
    // Each signal gets its own record, so press and release cannot be mixed up.
    ASSERT_EQ(dw_signal_connect(w, "button_press_event", (void *)on_button, &press), DW_ERROR_NONE);
    ASSERT_EQ(dw_signal_connect(w, "button_release_event", (void *)on_button, &release), DW_ERROR_NONE);
    ASSERT_EQ(dw_signal_connect(w, "key_press_event", (void *)on_key, &key), DW_ERROR_NONE);
    ASSERT_EQ(dw_signal_connect(w, "configure_event", (void *)on_configure, &configure), DW_ERROR_NONE);
    ASSERT_EQ(dw_signal_connect(w, "delete_event", (void *)on_delete, &del), DW_ERROR_NONE);
    dw_window_show(w);
    ASSERT_TRUE(pump_until([&] { return mapped(w); }));
    pump(100);
    // Read only after mapping, since before that there may be no X window and the id would be 0.
    std::string xid = std::to_string(xid_of(w));

    struct Click { const char *xbutton; int dw_button; };
    // X counts left, middle, right as 1, 2, 3, while the toolkit reports the right button as 2 and
    // the middle one as 3, so X button 3 must arrive as 2.
    for (Click c : {Click{"1", 1}, Click{"3", 2}, Click{"2", 3}}) {
        press.values.clear();
        release.values.clear();
        // Waiting for the release is enough: the press comes before it, so both lists are filled.
        // The checks use the first row because a repeated attempt may add more.
        ASSERT_TRUE(act(w, "xdotool mousemove --window " + xid + " 30 40 click " + c.xbutton,
                        [&] { return !release.values.empty(); }))
            << "button " << c.xbutton;
        EXPECT_EQ(press.window, w);
        EXPECT_EQ(press.values.at(0), std::vector<int>({30, 40, c.dw_button}));
        EXPECT_EQ(release.values.at(0), std::vector<int>({30, 40, c.dw_button}));
    }

    /* "A" comes as Shift (no character, DW_VK_LSHIFT) then the letter */
    auto seen_key = [&](std::vector<int> v) {
        for (const auto &k : key.values)
            if (k == v) return true;
        return false;
    };
    // The whole list is searched, since the letter is not the first event. Its row holds the
    // character 0x41, no virtual key and the Shift state.
    ASSERT_TRUE(act(w, "xdotool windowfocus --sync " + xid + " key A",
                    [&] { return seen_key({0x41, 0, DW_KC_SHIFT_}); }));
    EXPECT_EQ(key.window, w);
    // The first row is the Shift key itself, with state 0: X reports the modifiers as they were
    // just before the event, so a modifier does not show in its own press.
    EXPECT_EQ(key.values.front(), std::vector<int>({0, 9, 0}));
    pump(200);                  /* let the first xdotool release Shift */
    // Ctrl+Return is sent last, so once it is seen F5 must have arrived already, and the line
    // after can check for it without waiting again.
    ASSERT_TRUE(act(w, "xdotool windowfocus --sync " + xid + " key F5 ctrl+Return",
                    [&] { return seen_key({0x0d, 8, DW_KC_CTRL_}); }));
    EXPECT_TRUE(seen_key({0, 36, 0})) << ::testing::PrintToString(key.values);

    // Drops the sizes reported while the window was being shown. Sizes in between may still come,
    // so the wait looks at the last row.
    configure.values.clear();
    dw_window_set_size(w, 333, 222);
    ASSERT_TRUE(pump_until([&] {
        return !configure.values.empty() && configure.values.back() == std::vector<int>({333, 222});
    }));
    EXPECT_EQ(configure.window, w);

    /* the window manager's close request: nonzero keeps the window */
    del.result = 1;
    std::string xsend = helper_dir() + "/xsend";
    ASSERT_TRUE(act(w, xsend + " close " + xid, [&] { return !del.values.empty(); }));
    pump(50);
    EXPECT_TRUE(get(w) != nullptr) << "kept";
    EXPECT_EQ(del.window, w);
    del.result = 0;
    // Sent once and without the retry helper, because this time success removes the window, and a
    // further attempt would work on a handle that is gone.
    x_tool(xsend + " close " + xid);
    ASSERT_TRUE(pump_until([&] { return get(w) == nullptr; })) << "zero lets it be destroyed";
    // One row for the refused request and one for the accepted one, so neither was reported twice.
    EXPECT_EQ(del.values.size(), 2u);
    EXPECT_EQ(dw_window_show(w), DW_ERROR_GENERAL);

    /* disconnected signals deliver nothing */
    HWND w2 = window("disconnect");
    Seen again;
    dw_signal_connect(w2, "button_press_event", (void *)on_button, &again);
    dw_signal_connect(w2, "key_press_event", (void *)on_key, &again);
    // Both signals share one record. The first is removed by name, and the key handler stays until
    // the removal by window below, so each way of disconnecting is tested by its own input.
    dw_signal_disconnect_by_name(w2, "button_press_event");
    dw_window_set_pos_size(w2, 900, 650, 100, 100);
    dw_window_show(w2);
    ASSERT_TRUE(pump_until([&] { return mapped(w2); }));
    pump(50);
    std::string xid2 = std::to_string(xid_of(w2));
    x_tool("xdotool mousemove --window " + xid2 + " 20 20 click 1");
    // There is no event to wait for when nothing should happen, so the loop simply runs for a
    // fixed time in which a wrong delivery would arrive.
    pump(300);
    EXPECT_TRUE(again.values.empty());
    dw_signal_disconnect_by_window(w2);
    x_tool("xdotool windowfocus --sync " + xid2 + " key b");
    pump(300);
    EXPECT_TRUE(again.values.empty());
}

/* ---- frame flags ------------------------------------------------------------ */

TEST_F(ToolkitCore, FrameFlagsShapeTheWindow)
{
    // Names for the frame bits used here. TITLEBAR | SIZEBORDER equals the 1 | 8 that the fixture
    // uses by default.
    enum : unsigned long { TITLEBAR = 1, SIZEBORDER = 8, DLGBORDER = 256, SYSMODAL = 65536 };
    struct Case {
        unsigned long flags;
        bool decorated, resizable, modal, dialog;
    };
    // The last two rows differ only in the size border: a dialog border alone gives the dialog
    // type hint, but together with a size border the window is resizable and counts as a normal
    // one.
    const Case cases[] = {
        {0, false, false, false, false},
        {TITLEBAR, true, false, false, false},
        {TITLEBAR | SIZEBORDER, true, true, false, false},
        {SYSMODAL, false, false, true, false},
        {TITLEBAR | DLGBORDER, true, false, false, true},
        {TITLEBAR | DLGBORDER | SIZEBORDER, true, true, false, false},
    };
    for (const Case &c : cases) {
        // Made through the fixture, so these windows are destroyed in TearDown even when a check
        // fails.
        GtkWindow *w = GTK_WINDOW(widget_of(get(window("flags", c.flags))));
        EXPECT_EQ(gtk_window_get_decorated(w) != FALSE, c.decorated) << c.flags;
        EXPECT_EQ(gtk_window_get_resizable(w) != FALSE, c.resizable) << c.flags;
        EXPECT_EQ(gtk_window_get_modal(w) != FALSE, c.modal) << c.flags;
        EXPECT_EQ(gtk_window_get_type_hint(w) == GDK_WINDOW_TYPE_HINT_DIALOG, c.dialog) << c.flags;
    }
}

/* ---- an interruption while waiting in a loop ------------------------------ */

namespace {
/* A handler that does only what is safe in a signal handler: the
   package's handler interrupts the toolkit like this. */
void interrupting_handler(int) { dw_interrupt(); }

/* Writes one byte to the test's pipe once the child's loop runs. */
gboolean report_waiting(gpointer fd)
{
    // An idle callback runs only from inside a running loop, so this byte proves that the child is
    // really waiting. If the write fails, status 5 keeps that apart from the expected 43.
    if (write(GPOINTER_TO_INT(fd), "w", 1) != 1) _exit(5);
    return G_SOURCE_REMOVE;
}

/* The test below runs this program again with TOOLKIT_CORE_CHILD set; it
   then only waits, in dw_main, in a message box ("msgbox"), in the file
   chooser ("chooser"), in a dialog
   ("dialog") or in a sleep ("sleep"), before any test runs, says so on the
   file descriptor TOOLKIT_CORE_READY_FD, and ends with status 40 + the
   number of checks that held once interrupted.  It runs as a test
   environment, once every static object of the program has been made. */
struct Child : ::testing::Environment {
    std::string mode;
    explicit Child(const char *m) : mode(m) {}
    void SetUp() override
    {
        // Installed before the parent is told anything, so once the byte has arrived the signal
        // meets this handler and not the default action, which would kill the child.
        signal(SIGTERM, interrupting_handler);
        if (dw_init(1, 0, nullptr) != DW_ERROR_NONE) _exit(3);
        const char *ready = getenv("TOOLKIT_CORE_READY_FD");
        // Queued before the loop is entered, as nothing after that call runs until the loop ends.
        // Without a descriptor the value is -1, the write fails and the child ends with status 5.
        g_idle_add(report_waiting, GINT_TO_POINTER(ready ? atoi(ready) : -1));
        // Each branch blocks in a different loop of the toolkit. None of them ends by itself
        // within the time the parent allows, so getting past this statement means the interruption
        // worked.
        if (mode == "msgbox") dw_messagebox("wait", DW_MB_OK, "waiting");
        else if (mode == "chooser") dw_free(dw_file_browse("wait", "/", nullptr, DW_FILE_OPEN));
        else if (mode == "dialog") dw_dialog_wait(dw_dialog_new(nullptr));
        else if (mode == "sleep") dw_main_sleep(60000);
        else dw_main();
        int held = 1;                       /* the loop returned */
        /* still interrupted: the next loop returns at once as well */
        dw_main_sleep(60000);
        // Counts one more if the interruption is still recorded after two loops have returned
        // because of it; returning from a loop must not clear it.
        held += dw_interrupted();
        dw_interrupt_clear();
        dw_main_sleep(1);
        // After the clearing, a short sleep must run without finding an interruption. With all
        // checks held the count is 1 + 1 + 1 = 3, so the status is 43.
        held += !dw_interrupted();
        // Leaves at once, so the child never runs a test and skips the cleanup of static objects.
        _exit(40 + held);
    }
};

// A namespace-scope constant, so its initialiser runs before main and the environment is
// registered before the tests start. In a normal run the variable is unset and nothing is added.
// Googletest takes ownership of the object.
const bool child_mode = [] {
    const char *mode = getenv("TOOLKIT_CORE_CHILD");
    if (!mode) return false;
    ::testing::AddGlobalTestEnvironment(new Child(mode));
    return true;
}();
}  // namespace

TEST_F(ToolkitCore, InterruptionEndsEveryLoop)
{
    std::string self;
    {
        char buf[PATH_MAX];
        ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
        ASSERT_GT(n, 0);
        // Takes the length from readlink, so no terminating zero is needed in the buffer.
        self.assign(buf, (size_t)n);
    }
    for (const char *mode : {"main", "msgbox", "chooser", "dialog", "sleep"}) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        // The child must not go on with the GTK state and X connection copied by fork, so it
        // replaces itself with a fresh run of the program right away.
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(ready[0]);
            setenv("TOOLKIT_CORE_CHILD", mode, 1);
            // The write end of the pipe stays open across execl, so its number can be handed over
            // as text in the environment.
            setenv("TOOLKIT_CORE_READY_FD", std::to_string(ready[1]).c_str(), 1);
            execl(self.c_str(), self.c_str(), (char *)nullptr);
            // Reached only if execl fails. _exit keeps the copied process from running on into the
            // parent's tests.
            _exit(127);
        }
        // The parent must close its copy of the write end. Otherwise a child that dies early would
        // leave the pipe open and the poll below would wait the full 30 seconds instead of seeing
        // the end of the data.
        close(ready[1]);
        /* the signal goes only to a child that waits in its loop */
        struct pollfd waiting = {ready[0], POLLIN, 0};
        char byte;
        // poll also returns 1 when the child has gone; read then gives 0 bytes, so only a byte
        // that really arrived counts as waiting.
        bool is_waiting = poll(&waiting, 1, 30000) == 1 && read(ready[0], &byte, 1) == 1;
        close(ready[0]);
        EXPECT_TRUE(is_waiting) << mode << ": the child never reached its loop";
        // Sent even if the child never reported, so it is ended and collected below in either
        // case.
        kill(pid, SIGTERM);
        int status = 0;
        pid_t done = 0;
        // At most 300 rounds of 10 ms, about 3 seconds. The child's sleeps last 60 seconds, so a
        // sleep that was not interrupted cannot pass as one that was.
        for (int i = 0; i < 300 && done == 0; ++i) {
            done = waitpid(pid, &status, WNOHANG);
            if (!done) usleep(10 * 1000);
        }
        if (!done) {
            // SIGKILL cannot be handled, so the blocking waitpid after it is sure to collect the
            // child, and the remaining modes are still tested.
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            ADD_FAILURE() << "an interruption did not end a program waiting in " << mode;
            continue;
        }
        // A child killed by a signal has no exit status to compare, so that case is ruled out
        // first.
        ASSERT_TRUE(WIFEXITED(status)) << mode << ": status " << status;
        EXPECT_EQ(WEXITSTATUS(status), 43) << mode;
    }
}
