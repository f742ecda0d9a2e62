/*
 * controls_test - the toolkit's simple controls driven directly: images of
 * bitmap buttons, radio groups formed by packing, combo box items, value
 * ranges, and handles that are unknown, destroyed or of the wrong kind.
 * Any GTK warning or critical message fails the test (it aborts).
 */
#include "tests/unit/instore.h"
#include "toolkit/gtk3/internal.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

using namespace dwi;

namespace {

// Each fixture test starts the toolkit, makes controls through the public dw_ calls and compares
// what those calls report with the GTK widgets underneath, reached with get(), widget_of() and
// inner_of(). Signals are tested with callbacks that add to a counter owned by the test, which
// tells a user's change from one made by the program. Destroying a control is followed by pump(),
// so that pending work runs before the old handle is tried again. The last test runs a Rexx script
// instead and compares block counts. One test stands outside the fixture, because it needs the
// toolkit not yet initialised.
class Controls : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The mask holds for the whole process and is set before dw_init, so a warning during
        // initialisation aborts as well.
        g_log_set_always_fatal((GLogLevelFlags)(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING));
        ASSERT_EQ(dw_init(0, 0, nullptr), DW_ERROR_NONE);
    }
    void TearDown() override
    {
        // Only the temporary files are undone here; the toolkit stays initialised for the tests
        // that follow.
        for (const std::string &f : files) unlink(f.c_str());
    }
    void pump()
    {
        // The number of turns is fixed, so a control that keeps renewing its timer, such as a
        // pulsing bar, cannot hold the test here.
        for (int i = 0; i < 20; ++i) dw_main_iteration();
    }
    /* a temporary file with the given bytes; suffix such as ".png" */
    std::string temp_file(const std::string &bytes, const char *suffix)
    {
        std::string path = std::string(g_get_tmp_dir()) + "/ctltestXXXXXX" + suffix;
        // mkstemps() writes the chosen name into its argument, so it needs a writable,
        // NUL-terminated copy. The suffix length tells it where the six X characters end.
        std::vector<char> name(path.begin(), path.end());
        name.push_back('\0');
        int fd = mkstemps(name.data(), (int)strlen(suffix));
        EXPECT_GE(fd, 0);
        EXPECT_EQ(write(fd, bytes.data(), bytes.size()), (ssize_t)bytes.size());
        close(fd);
        // The real name is in the buffer now; path still holds the X characters.
        files.push_back(name.data());
        return name.data();
    }
    std::vector<std::string> files;
};

/* the image a bitmap button shows, or null */
GdkPixbuf *image_of(HWND button)
{
    // A handle of another kind gives null just as a missing image does, so callers check the
    // handle itself first. The returned pixbuf belongs to the image widget and must not be
    // unreferenced.
    Obj *o = get(button, K_BITMAPBUTTON);
    if (!o) return nullptr;
    GtkWidget *img = gtk_button_get_image(GTK_BUTTON(widget_of(o)));
    return img ? gtk_image_get_pixbuf(GTK_IMAGE(img)) : nullptr;
}

std::string encoded(const char *type)
{
    GdkPixbuf *pb = gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, 24, 16);
    // The value is RGBA: red 0, green 255, blue 0, alpha 128, so half-transparent green.
    gdk_pixbuf_fill(pb, 0x00ff0080);
    gchar *buf = nullptr;
    gsize len = 0;
    EXPECT_TRUE(gdk_pixbuf_save_to_buffer(pb, &buf, &len, type, nullptr, nullptr));
    // The length is passed along because the encoded bytes contain NULs, at which a plain C string
    // would stop.
    std::string out(buf, len);
    g_free(buf);
    g_object_unref(pb);
    return out;
}

// gdk-pixbuf can save PNG, BMP and ICO but not XPM, so this image cannot come from encoded(). Its
// header gives width 24, height 16, one colour and one character per pixel, the same size as the
// others.
const char XPM[] =
    "/* XPM */\nstatic char *img[] = {\n\"24 16 1 1\",\n\"a c #00FF00\",\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaa\",\n\"aaaaaaaaaaaaaaaaaaaaaaaa\",\n\"aaaaaaaaaaaaaaaaaaaaaaaa\",\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaa\",\n\"aaaaaaaaaaaaaaaaaaaaaaaa\",\n\"aaaaaaaaaaaaaaaaaaaaaaaa\",\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaa\",\n\"aaaaaaaaaaaaaaaaaaaaaaaa\",\n\"aaaaaaaaaaaaaaaaaaaaaaaa\",\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaa\",\n\"aaaaaaaaaaaaaaaaaaaaaaaa\",\n\"aaaaaaaaaaaaaaaaaaaaaaaa\",\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaa\",\n\"aaaaaaaaaaaaaaaaaaaaaaaa\",\n\"aaaaaaaaaaaaaaaaaaaaaaaa\",\n"
    "\"aaaaaaaaaaaaaaaaaaaaaaaa\"};\n";

int count_calls(HWND, void *data)
{
    // data is the int whose address was given to dw_signal_connect, so that int must outlive the
    // connection.
    ++*static_cast<int *>(data);
    return 0;
}

/* TEST_BLOCKS(): how many blocks the package context tracks now (a tracked
   block starts with its links, the next one second) */
APIRET APIENTRY TestBlocks(PCSZ, ULONG, PRXSTRING, PCSZ, PRXSTRING result)
{
    size_t n = 0;
    // The outer pointer leads to the list head; b[1] is read as the next link until it is null. An
    // empty list gives 0.
    for (void **b = (void **)*GetDoVidoageContext()->allocation_list; b; b = (void **)b[1]) ++n;
    std::string text = std::to_string(n);
    // On entry strlength is the size of the buffer Rexx supplies, on return the length of the
    // text. A new buffer is allocated only when the digits would not leave a byte to spare.
    if (!result->strptr || text.size() >= result->strlength)
        result->strptr = (char *)RexxAllocateMemory((ULONG)text.size() + 1);
    memcpy(result->strptr, text.data(), text.size());
    result->strlength = (ULONG)text.size();
    return 0;
}

// Shared by the tests and not reset between them. Two tests expect 4 here, so each also checks its
// own counter to show that the signal really came.
int last_value = -12345;
int value_calls(HWND, int value, void *data)
{
    last_value = value;
    ++*static_cast<int *>(data);
    return 0;
}

}  // namespace

// A plain TEST without the fixture, so dw_init has not run. It must come before the Controls tests
// in the same process, and gtest keeps to the order of definition unless told to shuffle.
TEST(ControlsBeforeInit, EveryCallFails)
{
    EXPECT_EQ(dw_button_new("x", 1), 0u);
    EXPECT_EQ(dw_text_new("x", 1), 0u);
    EXPECT_EQ(dw_checkbox_new("x", 1), 0u);
    EXPECT_EQ(dw_radiobutton_new("x", 1), 0u);
    EXPECT_EQ(dw_entryfield_new("x", 1), 0u);
    EXPECT_EQ(dw_combobox_new("x", 1), 0u);
    EXPECT_EQ(dw_spinbutton_new("3", 1), 0u);
    EXPECT_EQ(dw_slider_new(0, 10, 1), 0u);
    EXPECT_EQ(dw_scrollbar_new(1, 1), 0u);
    EXPECT_EQ(dw_percent_new(1), 0u);
    EXPECT_EQ(dw_calendar_new(1), 0u);
    EXPECT_EQ(dw_bitmapbutton_new_from_data("x", 1, "abc", 3), 0u);
    EXPECT_EQ(dw_checkbox_get(FIRST_HANDLE), 0);
    EXPECT_EQ(dw_spinbutton_get_pos(FIRST_HANDLE), 0);
    // Starting from 9 each, the sum is 0 only if the failing call overwrites all three values.
    unsigned y = 9, m = 9, d = 9;
    dw_calendar_get_date(FIRST_HANDLE, &y, &m, &d);
    EXPECT_EQ(y + m + d, 0u);
}

// Each format is loaded from memory, from a file with its full name and from the same file named
// without its extension; the size of 24 by 16 shows that the image was really decoded.
TEST_F(Controls, BitmapButtonFromDataAndFileInEachFormat)
{
    struct Case { const char *name; std::string bytes; const char *suffix; };
    const Case cases[] = {
        {"png", encoded("png"), ".png"},
        {"bmp", encoded("bmp"), ".bmp"},
        {"ico", encoded("ico"), ".ico"},
        {"xpm", std::string(XPM), ".xpm"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name) != "xpm") {
            EXPECT_NE(c.bytes.find('\0'), std::string::npos);   /* the data holds NULs */
        }
        HWND b = dw_bitmapbutton_new_from_data("tip", 5, c.bytes.data(), (int)c.bytes.size());
        ASSERT_NE(b, 0u);
        GdkPixbuf *pb = image_of(b);
        ASSERT_NE(pb, nullptr);
        EXPECT_EQ(gdk_pixbuf_get_width(pb), 24);
        EXPECT_EQ(gdk_pixbuf_get_height(pb), 16);
        std::string path = temp_file(c.bytes, c.suffix);
        HWND f = dw_bitmapbutton_new_from_file("tip", 6, path.c_str());
        ASSERT_NE(image_of(f), nullptr);
        EXPECT_EQ(gdk_pixbuf_get_width(image_of(f)), 24);
        /* the name may leave out the extension */
        std::string bare = path.substr(0, path.size() - strlen(c.suffix));
        EXPECT_NE(image_of(dw_bitmapbutton_new_from_file("", 7, bare.c_str())), nullptr);
        gchar *tip = gtk_widget_get_tooltip_text(widget_of(get(b)));
        EXPECT_STREQ(tip, "tip");
        g_free(tip);
    }
}

TEST_F(Controls, BitmapButtonWithoutUsableImageIsAPlainButton)
{
    std::string png = encoded("png");
    // Half a PNG still starts with a valid signature, so it gets past format detection and fails
    // later, while the noise matches no format.
    const struct { const char *what; std::string data; } cases[] = {
        {"truncated png", png.substr(0, png.size() / 2)},
        {"noise with NULs", std::string("\0\1\2\0\3", 5)},
        {"empty", std::string()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        HWND b = dw_bitmapbutton_new_from_data("", 1, c.data.data(), (int)c.data.size());
        // This check must come first: image_of() would return null for a failed handle too.
        ASSERT_NE(b, 0u);
        EXPECT_EQ(image_of(b), nullptr);
    }
    // A null pointer with a length of 10 must not be read.
    EXPECT_EQ(image_of(dw_bitmapbutton_new_from_data("", 1, nullptr, 10)), nullptr);
    EXPECT_EQ(image_of(dw_bitmapbutton_new_from_file("", 1, "/nonexistent/image.png")), nullptr);
    EXPECT_EQ(image_of(dw_bitmapbutton_new_from_file("", 1, nullptr)), nullptr);
    EXPECT_EQ(image_of(dw_bitmapbutton_new_from_file("", 1, temp_file("not an image", ".png").c_str())), nullptr);
}

TEST_F(Controls, RadioButtonsPackedIntoOneBoxFormOneGroup)
{
    HWND win = dw_window_new(DW_DESKTOP_HANDLE, "radios", 0);
    HWND outer = dw_box_new(1, 0), box1 = dw_box_new(1, 0), box2 = dw_box_new(1, 0);
    HWND a1 = dw_radiobutton_new("a1", 1), a2 = dw_radiobutton_new("a2", 2), a3 = dw_radiobutton_new("a3", 3);
    HWND b1 = dw_radiobutton_new("b1", 4), b2 = dw_radiobutton_new("b2", 5);
    HWND check = dw_checkbox_new("c", 6);
    dw_box_pack_start(win, outer, 0, 0, 1, 1, 0);
    dw_box_pack_start(outer, box1, 0, 0, 1, 1, 0);
    dw_box_pack_start(outer, box2, 0, 0, 1, 1, 0);
    dw_box_pack_start(box1, a1, 0, 0, 1, 0, 0);
    dw_box_pack_start(box1, a2, 0, 0, 1, 0, 0);
    // The check box sits between a2 and a3, so grouping must pass over children that are not radio
    // buttons.
    dw_box_pack_start(box1, check, 0, 0, 1, 0, 0);
    dw_box_pack_start(box1, a3, 0, 0, 1, 0, 0);
    dw_box_pack_start(box2, b1, 0, 0, 1, 0, 0);
    dw_box_pack_start(box2, b2, 0, 0, 1, 0, 0);
    dw_window_show(win);
    pump();

    dw_checkbox_set(a3, 1);
    dw_checkbox_set(b2, 1);
    // A sum of 1 shows that the three exclude each other, although a3 was packed after the check
    // box.
    EXPECT_EQ(dw_checkbox_get(a1) + dw_checkbox_get(a2) + dw_checkbox_get(a3), 1);
    EXPECT_EQ(dw_checkbox_get(a3), 1);
    EXPECT_EQ(dw_checkbox_get(b2), 1);
    dw_checkbox_set(a2, 1);
    EXPECT_EQ(dw_checkbox_get(a3), 0);
    EXPECT_EQ(dw_checkbox_get(a2), 1);
    EXPECT_EQ(dw_checkbox_get(b2), 1);   /* the other box's group keeps its choice */

    /* a user click moves the choice and reports it on the chosen button only */
    int clicks_a1 = 0, clicks_a2 = 0;
    dw_signal_connect(a1, "clicked", (void *)count_calls, &clicks_a1);
    dw_signal_connect(a2, "clicked", (void *)count_calls, &clicks_a2);
    // GTK switches a2 off as part of this click, so clicks_a2 staying at 0 shows that losing the
    // choice is not reported.
    gtk_button_clicked(GTK_BUTTON(widget_of(get(a1))));
    EXPECT_EQ(dw_checkbox_get(a1), 1);
    EXPECT_EQ(dw_checkbox_get(a2), 0);
    EXPECT_EQ(clicks_a1, 1);
    EXPECT_EQ(clicks_a2, 0);
    /* setting from the program reports nothing */
    dw_checkbox_set(a2, 1);
    // The total is still the 1 from the click above.
    EXPECT_EQ(clicks_a1 + clicks_a2, 1);
    dw_window_destroy(win);
    pump();
    EXPECT_EQ(dw_checkbox_get(a1), 0);
    dw_checkbox_set(a1, 1);    /* stale: no effect, no warning */
}

TEST_F(Controls, ComboBoxItems)
{
    HWND cb = dw_combobox_new("start", 3);
    Obj *o = get(cb, K_COMBOBOX);
    ASSERT_NE(o, nullptr);
    // The order builds up as b; then a b; then a b d, since 99 is past the end and appends; then a
    // b c d. The list append adds the last two, making 6.
    combo_append(o, "b");
    combo_insert(o, "a", 0);
    combo_insert(o, "d", 99);
    combo_insert(o, "c", 2);
    char *many[] = {(char *)"e", (char *)"\xc3\xa9t\xc3\xa9"};
    combo_list_append(o, many, 2);
    ASSERT_EQ(combo_count(o), 6);
    const char *want[] = {"a", "b", "c", "d", "e", "\xc3\xa9t\xc3\xa9"};
    for (int i = 0; i < 6; ++i) {
        // The text is a copy that the caller frees.
        char *t = combo_get_text(o, i);
        EXPECT_STREQ(t, want[i]);
        g_free(t);
    }
    // With six items the valid indexes are 0 to 5, so 6 is the first one past the end.
    EXPECT_EQ(combo_get_text(o, 6), nullptr);
    EXPECT_EQ(combo_get_text(o, -1), nullptr);
    combo_set_text(o, 1, "B");
    char *t = combo_get_text(o, 1);
    EXPECT_STREQ(t, "B");
    g_free(t);

    int selects = 0;
    dw_signal_connect(cb, "item-select", (void *)value_calls, &selects);
    // The initial text "start" fills the entry but is not an item, so nothing is selected.
    EXPECT_EQ(combo_selected(o), -1);
    combo_select(o, 2, 1);
    EXPECT_EQ(combo_selected(o), 2);
    EXPECT_EQ(selects, 0);                 /* the program's own choice */
    EXPECT_STREQ(gtk_entry_get_text(GTK_ENTRY(inner_of(o))), "c");
    // This bypasses combo_select(), so the change counts as the user's and is reported with index
    // 4.
    gtk_combo_box_set_active(GTK_COMBO_BOX(widget_of(o)), 4);   /* as the drop-down list does */
    EXPECT_EQ(selects, 1);
    EXPECT_EQ(last_value, 4);
    combo_select(o, 3, 0);                 /* not the selected one: nothing */
    EXPECT_EQ(combo_selected(o), 4);
    combo_select(o, 4, 0);
    EXPECT_EQ(combo_selected(o), -1);
    // An index past the end leaves the selection empty.
    combo_select(o, 99, 1);
    EXPECT_EQ(combo_selected(o), -1);
    combo_delete(o, 0);
    // Only the first delete removes an item, so 6 becomes 5.
    combo_delete(o, 99);
    EXPECT_EQ(combo_count(o), 5);
    combo_clear(o);
    EXPECT_EQ(combo_count(o), 0);

    /* not a combo box */
    Obj *button = get(dw_button_new("b", 1));
    combo_append(button, "x");
    combo_append(nullptr, "x");
    EXPECT_EQ(combo_count(button), 0);
    EXPECT_EQ(combo_selected(button), -1);
    EXPECT_EQ(combo_get_text(nullptr, 0), nullptr);
}

TEST_F(Controls, ValueRangesClamp)
{
    HWND spin = dw_spinbutton_new("-7", 1);
    EXPECT_EQ(dw_spinbutton_get_pos(spin), -7);
    // The upper limit comes first: the range is 0 to 10, and the current -7 moves up to 0.
    dw_spinbutton_set_limits(spin, 10, 0);
    EXPECT_EQ(dw_spinbutton_get_pos(spin), 0);
    dw_spinbutton_set_pos(spin, 50);
    EXPECT_EQ(dw_spinbutton_get_pos(spin), 10);
    // The limits are swapped into -20 to 20, so -25 below becomes -20.
    dw_spinbutton_set_limits(spin, -20, 20);      /* given the wrong way round */
    dw_spinbutton_set_pos(spin, -25);
    EXPECT_EQ(dw_spinbutton_get_pos(spin), -20);

    int changes = 0;
    dw_signal_connect(spin, "value_changed", (void *)value_calls, &changes);
    dw_spinbutton_set_pos(spin, 3);
    EXPECT_EQ(changes, 0);
    // A step from 3 to 4 made on the widget itself counts as a user's change, unlike the set_pos
    // call before it.
    gtk_spin_button_spin(GTK_SPIN_BUTTON(widget_of(get(spin))), GTK_SPIN_STEP_FORWARD, 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(last_value, 4);

    // Ten positions run from 0 to 9, so setting 10 gives 9.
    HWND slider = dw_slider_new(1, 10, 2);
    dw_slider_set_pos(slider, 5);
    EXPECT_EQ(dw_slider_get_pos(slider), 5u);
    dw_slider_set_pos(slider, 10);
    EXPECT_EQ(dw_slider_get_pos(slider), 9u);
    // With no positions at all the slider stays at 0.
    HWND one = dw_slider_new(0, 0, 2);
    dw_slider_set_pos(one, 3);
    EXPECT_EQ(dw_slider_get_pos(one), 0u);

    HWND bar = dw_scrollbar_new(0, 3);
    dw_scrollbar_set_range(bar, 200, 20);
    dw_scrollbar_set_pos(bar, 150);
    EXPECT_EQ(dw_scrollbar_get_pos(bar), 150u);
    // The highest position is the range less the visible part, 200 - 20 = 180. The value is beyond
    // a signed 32-bit int, where it would turn negative and clamp to 0 instead.
    dw_scrollbar_set_pos(bar, 4000000000u);
    EXPECT_EQ(dw_scrollbar_get_pos(bar), 180u);
    // The visible part is larger than the range; 10 - 20 must end at 0 and not wrap round as
    // unsigned.
    dw_scrollbar_set_range(bar, 10, 20);
    EXPECT_EQ(dw_scrollbar_get_pos(bar), 0u);

    HWND cal = dw_calendar_new(4);
    unsigned y, m, d;
    dw_calendar_set_date(cal, 2024, 2, 29);
    dw_calendar_get_date(cal, &y, &m, &d);
    EXPECT_EQ(y * 10000 + m * 100 + d, 20240229u);
    // The four calls try a month of 13, 29 February in a common year, all zeros and a five-digit
    // year.
    dw_calendar_set_date(cal, 2023, 13, 99);      /* no such date: unchanged */
    dw_calendar_set_date(cal, 2023, 2, 29);
    dw_calendar_set_date(cal, 0, 0, 0);
    dw_calendar_set_date(cal, 10000, 1, 1);
    dw_calendar_get_date(cal, &y, &m, &d);
    EXPECT_EQ(y * 10000 + m * 100 + d, 20240229u);
    // Years below 1000 are accepted: 999 * 10000 + 1 * 100 + 2 = 9990102.
    dw_calendar_set_date(cal, 999, 1, 2);
    dw_calendar_get_date(cal, &y, &m, &d);
    EXPECT_EQ(y * 10000 + m * 100 + d, 9990102u);

    HWND pc = dw_percent_new(5);
    dw_percent_set_pos(pc, -1);
    pump();
    // A position ends the pulsing that -1 started, and 150 is held to 100 percent, a fraction of
    // 1.0.
    dw_percent_set_pos(pc, 150);
    EXPECT_DOUBLE_EQ(gtk_progress_bar_get_fraction(GTK_PROGRESS_BAR(widget_of(get(pc)))), 1.0);
    dw_percent_set_pos(pc, -1);
    dw_window_destroy(pc);          /* destroyed while pulsing: the pulse stops with it */
    pump();
    dw_percent_set_pos(pc, 5);
}

TEST_F(Controls, EntryLimitsTextsAndOddText)
{
    HWND e = dw_entryfield_new("hello world", 1);
    dw_entryfield_set_limit(e, 5);
    GtkEntry *entry = GTK_ENTRY(widget_of(get(e)));
    EXPECT_EQ(gtk_entry_get_max_length(entry), 5);
    gtk_entry_set_text(entry, "abcdefgh");
    EXPECT_STREQ(gtk_entry_get_text(entry), "abcde");
    // 65535 is the most a GtkEntry takes. Cast straight to int the value would be -1, which GTK
    // clamps to 0, meaning no limit.
    dw_entryfield_set_limit(e, 0xffffffffUL);
    EXPECT_EQ(gtk_entry_get_max_length(entry), 65535);
    HWND pw = dw_entryfield_password_new("secret", 2);
    EXPECT_FALSE(gtk_entry_get_visibility(GTK_ENTRY(widget_of(get(pw)))));

    std::string huge(300000, 'x');
    // GTK warns about text that is not UTF-8, and a warning aborts here, so the constructors must
    // repair such text before GTK sees it.
    const char *texts[] = {"", nullptr, "\xff\xfe not UTF-8", huge.c_str()};
    for (const char *t : texts) {
        EXPECT_NE(dw_button_new(t, 1), 0u);
        EXPECT_NE(dw_text_new(t, 1), 0u);
        EXPECT_NE(dw_status_text_new(t, 1), 0u);
        EXPECT_NE(dw_entryfield_new(t, 1), 0u);
        EXPECT_NE(dw_combobox_new(t, 1), 0u);
        EXPECT_NE(dw_checkbox_new(t, 1), 0u);
        EXPECT_NE(dw_spinbutton_new(t, 1), 0u);
    }

    HWND st = dw_status_text_new("status", 3);
    Obj *o = get(st);
    // The second number is the style, the third the mask of bits to change; 512 is in the mask but
    // not in the style, so it is cleared.
    ASSERT_TRUE(text_set_style(o, 256 | 1024, 256 | 512 | 1024));   /* centre, vertical centre */
    EXPECT_FLOAT_EQ(gtk_label_get_xalign(GTK_LABEL(inner_of(o))), 0.5f);
    EXPECT_FLOAT_EQ(gtk_label_get_yalign(GTK_LABEL(inner_of(o))), 0.5f);
    // The mask leaves out 1024, so the text moves to the right edge while the vertical centring
    // stays at 0.5.
    ASSERT_TRUE(text_set_style(o, 512, 256 | 512));
    EXPECT_FLOAT_EQ(gtk_label_get_xalign(GTK_LABEL(inner_of(o))), 1.0f);
    EXPECT_FLOAT_EQ(gtk_label_get_yalign(GTK_LABEL(inner_of(o))), 0.5f);
    // An entry field has no label to align, so the call reports failure.
    EXPECT_FALSE(text_set_style(get(e), 256, 256));
}

TEST_F(Controls, BadHandlesFailQuietly)
{
    HWND button = dw_button_new("b", 1);
    HWND dead = dw_checkbox_new("gone", 2);
    dw_window_destroy(dead);
    pump();
    // Besides numbers that were never handed out, the list has a destroyed control and a live
    // button, which is the wrong kind for every call below.
    const HWND bad[] = {0, 1, 0xffffffffu, FIRST_HANDLE - 1, dead, button};
    for (HWND h : bad) {
        SCOPED_TRACE(h);
        EXPECT_EQ(dw_checkbox_get(h), 0);
        dw_checkbox_set(h, 1);
        dw_entryfield_set_limit(h, 3);
        EXPECT_EQ(dw_spinbutton_get_pos(h), 0);
        dw_spinbutton_set_pos(h, 3);
        dw_spinbutton_set_limits(h, 3, 1);
        EXPECT_EQ(dw_slider_get_pos(h), 0u);
        dw_slider_set_pos(h, 3);
        EXPECT_EQ(dw_scrollbar_get_pos(h), 0u);
        dw_scrollbar_set_pos(h, 3);
        dw_scrollbar_set_range(h, 3, 1);
        dw_percent_set_pos(h, -1);
        dw_calendar_set_date(h, 2020, 1, 1);
        unsigned y = 9, m = 9, d = 9;
        dw_calendar_get_date(h, &y, &m, &d);
        EXPECT_EQ(y + m + d, 0u);
        // Null output pointers must be tolerated as well.
        dw_calendar_get_date(h, nullptr, nullptr, nullptr);
    }
}

/* A stem fill hands every item text back to the context once the list has
   its own copies: filling a list again and again keeps nothing behind. */
TEST_F(Controls, ListAppendFromStemKeepsNoTexts)
{
    RegisterPackageFunctions();
    RexxRegisterFunctionExe("TEST_BLOCKS", TestBlocks);
    // The first fill comes before the baseline, so blocks allocated only once are not counted as
    // growth. Five more fills of 1000 make 6000 items, and zero-based index 5999 is the last,
    // "item 1000". Rexx subtracts before it joins with blanks, so the first word is the growth in
    // blocks, 0.
    std::string out = RunInStorage("lb = DW_listbox_new(1, 0)\n"
                                   "items.0 = 1000\n"
                                   "do i = 1 to 1000; items.i = 'item' i; end\n"
                                   "call DW_listbox_list_append lb, 'items.'\n"
                                   "before = TEST_BLOCKS()\n"
                                   "do 5; call DW_listbox_list_append lb, 'items.'; end\n"
                                   "return TEST_BLOCKS() - before DW_listbox_count(lb) DW_listbox_get_text(lb, 5999)",
                                   "./controls_test.rex");
    EXPECT_EQ(out, "0 6000 item 1000");
}
