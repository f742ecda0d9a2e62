/*
 * container_test - containers as the view sees them: every typed cell read
 * back through the view's own model as it is drawn (dates and times in the
 * locale's form), cells a REXX program fills from texts read back from the
 * view's renderers, the one type every column has, row blocks that are
 * stale or another container's, the filesystem view's columns, queries,
 * deletes, and what the X server shows in an icon column; icons and bitmaps
 * from files and from bytes, bad ones included.  Any GTK warning or critical message fails the test (it aborts).
 */
#include "tests/unit/instore.h"
#include "tests/unit/loop.h"
#include "toolkit/gtk3/internal.h"

#include <glib/gstdio.h>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

using namespace dwi;

namespace {

// Builds an expected text with the C library's own formatting, in whatever locale is current at
// the call, so a test can compare with a cell without fixing the locale's form in the source. A
// text that does not fit the buffer makes strftime return 0, and the result is then empty.
std::string strftime_of(const char *format, const struct tm &tm)
{
    char buf[128];
    size_t n = strftime(buf, sizeof buf, format, &tm);
    return std::string(buf, n);
}

/* A one-colour 24-bit BMP file's bytes (its header holds NUL bytes). */
std::string bmp(int w, int h, unsigned char r, unsigned char g, unsigned char b)
{
    // Rows in a BMP file are padded to a multiple of four bytes. A width of 3 needs 9 bytes and
    // gets (9 + 3) / 4 * 4 = 12, so three padding bytes follow; a width of 16 needs 48 and gets
    // none.
    int rowbytes = (w * 3 + 3) / 4 * 4;
    std::string pixels;
    for (int y = 0; y < h; ++y) {
        // The format stores a 24-bit pixel as blue, green, red, so the parameters go in backwards.
        for (int x = 0; x < w; ++x) pixels += {(char)b, (char)g, (char)r};
        pixels.append((size_t)(rowbytes - w * 3), '\0');
    }
    // Writes the low n bytes of v, lowest first, as BMP headers need whatever the machine's own
    // byte order: le(54, 4) gives 36 00 00 00 in hex.
    auto le = [](uint32_t v, int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += (char)((v >> (8 * i)) & 0xff);
        return s;
    };
    // The two headers take 14 + 40 = 54 bytes, which is both the offset of the pixels and what is
    // added for the file size: 54 + 768 = 822 for 16 x 16. A positive height means the rows run
    // from the bottom up, which makes no difference in a picture of one colour.
    return "BM" + le(54 + (uint32_t)pixels.size(), 4) + le(0, 4) + le(54, 4) + le(40, 4) + le((uint32_t)w, 4) +
           le((uint32_t)h, 4) + le(1, 2) + le(24, 2) + le(0, 4) + le((uint32_t)pixels.size(), 4) + le(2835, 4) +
           le(2835, 4) + le(0, 4) + le(0, 4) + pixels;
}

/* A picture as a cell shows it, described by its size in pixels of the
   view (a surface's device scale taken out) and the colour of its middle
   pixel ("16x16 ff0000"); "" for none. */
std::string picture_of(cairo_surface_t *s)
{
    // Only image surfaces have pixels that can be read directly, so a surface of another type is
    // described as "", the same as no surface.
    if (!s || cairo_surface_get_type(s) != CAIRO_SURFACE_TYPE_IMAGE) return "";
    // Cairo must finish pending drawing before the pixel memory is read directly.
    cairo_surface_flush(s);
    double sx = 1, sy = 1;
    cairo_surface_get_device_scale(s, &sx, &sy);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const unsigned char *row = cairo_image_surface_get_data(s) + (h / 2) * cairo_image_surface_get_stride(s);
    // Cairo keeps these pixels as 32-bit words in the machine's byte order with red, green and
    // blue in the low 24 bits. Reading a whole word avoids caring about byte order, and the mask
    // drops the top byte, which is alpha or unused.
    uint32_t px = reinterpret_cast<const uint32_t *>(row)[w / 2] & 0xffffffu;
    char buf[64];
    // Dividing by the device scale gives the size the view lays out: a surface 32 pixels wide with
    // scale 2 is reported as 16.
    snprintf(buf, sizeof buf, "%dx%d %06x", (int)(w / sx), (int)(h / sy), (unsigned)px);
    return buf;
}

// Goes through a surface of scale 1, so the size reported is the pixbuf's own and both overloads
// write the same form. That lets a test compare an icon with what a cell shows. The surface made
// here is released here; the pixbuf stays the caller's.
std::string picture_of(GdkPixbuf *pb)
{
    if (!pb) return "";
    cairo_surface_t *s = gdk_cairo_surface_create_from_pixbuf(pb, 1, nullptr);
    std::string d = picture_of(s);
    cairo_surface_destroy(s);
    return d;
}

// Gives each test a fresh window with one container packed in it, and helpers that fill rows
// through the public calls and read them back through the view's GTK model. A test calls
// five_columns, or another setup, before it adds rows, because the helpers count on the columns it
// makes.
class Container : public ::testing::Test {
protected:
    HWND window = 0, cont = 0;
    // Borrowed from the view, with no reference taken, and fetched once in SetUp. The tests set up
    // columns afterwards and go on using this pointer, so they rely on a column setup keeping the
    // same model object.
    GtkTreeModel *model = nullptr;
    void SetUp() override
    {
        // Set before dw_init, so a warning given while GTK starts aborts the run too. The mask
        // holds for the whole process, not just for this fixture.
        g_log_set_always_fatal((GLogLevelFlags)(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING));
        ASSERT_EQ(dw_init(0, 0, nullptr), DW_ERROR_NONE);
        window = dw_window_new(DW_DESKTOP_HANDLE, "container", 0);
        cont = dw_container_new(1, 1);
        ASSERT_NE(cont, 0u);
        dw_box_pack_start(window, cont, 400, 300, 1, 1, 0);
        model = gtk_tree_view_get_model(view());
    }
    void TearDown() override { dw_window_destroy(window); }
    GtkTreeView *view() { return GTK_TREE_VIEW(inner_of(get(cont))); }
    /* the five types, in this order */
    void five_columns(HWND c)
    {
        uint32_t flags[] = {DW_CFA_STRING, DW_CFA_ULONG | DW_CFA_RIGHT, DW_CFA_DATE, DW_CFA_TIME,
                            DW_CFA_BITMAPORICON};
        const char *titles[] = {"Name", "Size", "Date", "Time", "Icon"};
        // A failed ASSERT leaves only this helper, not the test that called it; the test goes on
        // and fails at its later checks.
        ASSERT_EQ(dw_container_setup(c, flags, (char **)titles, 5, 0), DW_ERROR_NONE);
    }
    /* what the view is given for the text of column k of row i */
    std::string shown(int row, int k)
    {
        GtkTreeIter it;
        // The "?" keeps a missing row apart from an empty cell, which gives "".
        if (!gtk_tree_model_iter_nth_child(model, &it, nullptr, row)) return "?";
        gchar *t = nullptr;
        // The model holds two columns for each column of the view, the picture at 2k and the text
        // at 2k + 1, so the date in column 2 is read from model column 5. The string handed out is
        // a copy to be freed here.
        gtk_tree_model_get(model, &it, 2 * k + 1, &t, -1);
        std::string s = t ? t : "";
        g_free(t);
        return s;
    }
    /* the picture of a cell (picture_of), "" for none */
    std::string icon_shown(int row, int k)
    {
        GtkTreeIter it;
        cairo_surface_t *s = nullptr;
        // Pictures are in the even model columns: the icon column 4 is model column 8. A missing
        // row leaves s null and so gives "" like an empty cell. The model hands out a reference of
        // its own, dropped below once the surface has been described.
        if (gtk_tree_model_iter_nth_child(model, &it, nullptr, row)) gtk_tree_model_get(model, &it, 2 * k, &s, -1);
        std::string d = picture_of(s);
        if (s) cairo_surface_destroy(s);
        return d;
    }
    /* one row, filled the way the package fills it */
    void add_row(HWND c, const char *title, const char *text, uint32_t n, DWDate d, DWTime t, HICN icon)
    {
        HCONTBLOCK b = dw_container_alloc(c, 1);
        ASSERT_NE(b, 0u);
        // Every value is passed by its address, and for a text that is the address of the pointer,
        // not the pointer itself. The arguments are the column first, then the row in the block.
        dw_container_set_item(c, b, 0, 0, &text);
        dw_container_set_item(c, b, 1, 0, &n);
        dw_container_set_item(c, b, 2, 0, &d);
        dw_container_set_item(c, b, 3, 0, &t);
        // Icon 0 is passed as a null pointer, which leaves the cell empty instead of storing a
        // handle of 0.
        dw_container_set_item(c, b, 4, 0, icon ? &icon : nullptr);
        // The title is separate from the text in column 0, and queries, the cursor and deletes by
        // title go by it. It must be set before the insert, since inserting ends the block's
        // handle.
        dw_container_set_row_title(b, 0, title);
        dw_container_insert(c, b, 1);
    }
    // Walks a whole query and joins the titles with commas. The flag, not the emptiness of s,
    // decides about the comma, so rows without a title still count: an untitled row before
    // "second" gives ",second". Each title returned belongs to the caller and is released with
    // dw_free; a null pointer ends the walk.
    std::string query(unsigned long flags)
    {
        std::string s;
        bool first = true;
        for (char *t = dw_container_query_start(cont, flags); t; t = dw_container_query_next(cont, flags)) {
            s += std::string(first ? "" : ",") + t;
            first = false;
            dw_free(t);
        }
        return s;
    }
};

TEST_F(Container, CellsAreShownByTheirColumnType)
{
    five_columns(cont);
    GdkPixbuf *red = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, 16, 16);
    // The fill colour is written as red, green, blue, alpha, so this is opaque red, which
    // picture_of reports as ff0000.
    gdk_pixbuf_fill(red, 0xff0000ff);
    HICN icon = icon_add(red);
    // The test's own reference goes before the icon is used, so the rows below show it only if
    // icon_add kept one.
    g_object_unref(red);
    // 4294967295 is the largest 32-bit value; a cell that took it as signed would show -1. The
    // second row has the awkward values: a byte that is not UTF-8, month 0 and no icon.
    add_row(cont, "one", "Alpha ☃", 4294967295u, {31, 1, 2024}, {9, 5, 7, 0}, icon);
    add_row(cont, "two", "bad \xff", 0, {31, 0, 2024}, {23, 59, 59, 0}, 0);
    struct tm date = {};
    // struct tm counts years from 1900 and months from 0, so January 2024 is year 124 and month 0.
    date.tm_year = 124;
    date.tm_mon = 0;
    date.tm_mday = 31;
    struct tm time = {};
    time.tm_hour = 9;
    time.tm_min = 5;
    time.tm_sec = 7;
    EXPECT_EQ(shown(0, 0), "Alpha ☃");
    EXPECT_EQ(shown(0, 1), "4294967295");
    EXPECT_EQ(shown(0, 2), strftime_of("%x", date));
    EXPECT_EQ(shown(0, 3), strftime_of("%X", time));
    EXPECT_EQ(icon_shown(0, 4), "16x16 ff0000");
    EXPECT_EQ(shown(1, 0), "bad \xef\xbf\xbd") << "bad UTF-8 repaired";
    EXPECT_EQ(shown(1, 1), "0");
    // The stored month 0 is one before January, so the matching tm_mon is -1; day and year are the
    // same in both rows.
    date.tm_mon = -1;
    EXPECT_EQ(shown(1, 2), strftime_of("%x", date)) << "month 0 is shown as it is";
    EXPECT_EQ(icon_shown(1, 4), "") << "icon 0 is no icon";
    EXPECT_EQ(dw_container_get_column_type(cont, 2), DW_CFA_DATE);
    // The five columns are 0 to 4. An index outside them gives 0, which is none of the types.
    EXPECT_EQ(dw_container_get_column_type(cont, 5), 0);
    EXPECT_EQ(dw_container_get_column_type(cont, -1), 0);

    /* a changed cell, and an emptied one */
    uint32_t n = 12;
    // The change calls take the column before the row, while shown takes the row before the
    // column.
    dw_container_change_item(cont, 1, 1, &n);
    dw_container_change_item(cont, 0, 0, nullptr);
    EXPECT_EQ(shown(1, 1), "12");
    EXPECT_EQ(shown(0, 0), "");
    /* numbers sit on the right by default, texts on the left */
    auto xalign = [&](int k) {
        // Reads the last renderer packed in the column. The list is freed but not its renderers,
        // which belong to the column. The start value -1 lies outside the 0 to 1 that xalign can
        // have, so a value that was not read cannot pass for a right one.
        GList *cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(gtk_tree_view_get_column(view(), k)));
        gfloat x = -1;
        g_object_get(g_list_last(cells)->data, "xalign", &x, nullptr);
        g_list_free(cells);
        return x;
    };
    EXPECT_EQ(xalign(0), 0.0f);
    EXPECT_EQ(xalign(1), 1.0f);
    // In this mode GTK takes one height for all rows instead of measuring each, and it requires
    // columns of fixed sizing. Changes to the columns must keep to that.
    EXPECT_TRUE(gtk_tree_view_get_fixed_height_mode(view()));
}

TEST_F(Container, DatesAndTimesFollowTheLocale)
{
    const char *old = setlocale(LC_TIME, nullptr);
    // A later setlocale call may overwrite the string that setlocale returned, so the name is
    // copied before the locale is changed.
    std::string saved = old ? old : "C";
    // A setlocale that fails changes nothing, so skipping here leaves no locale to restore.
    if (!setlocale(LC_TIME, "de_DE.UTF-8")) GTEST_SKIP() << "no de_DE.UTF-8 locale (scripts/setup.sh makes it)";
    five_columns(cont);
    add_row(cont, "one", "x", 1, {31, 1, 2024}, {9, 5, 7, 0}, 0);
    EXPECT_EQ(shown(0, 2), "31.01.2024");
    EXPECT_EQ(shown(0, 3), "09:05:07");
    // The locale belongs to the process and would carry over into later tests. The checks above
    // are EXPECTs, which do not leave the test, so a failed one still gets here.
    setlocale(LC_TIME, saved.c_str());
}

TEST_F(Container, EveryColumnHasOneOfTheFiveTypes)
{
    /* no type, two types, an alignment only, an unknown bit: text columns,
       which show a value as it was set */
    uint32_t flags[] = {0, DW_CFA_DATE | DW_CFA_TIME, DW_CFA_ULONG | DW_CFA_BITMAPORICON, DW_CFA_CENTER,
                        1u << 20, DW_CFA_TIME | DW_CFA_SEPARATOR};
    const char *titles[] = {"a", "b", "c", "d", "e", "f"};
    ASSERT_EQ(dw_container_setup(cont, flags, (char **)titles, 6, 0), DW_ERROR_NONE);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(dw_container_get_column_type(cont, k), DW_CFA_STRING) << k;
    EXPECT_EQ(dw_container_get_column_type(cont, 5), DW_CFA_TIME) << "the other flags do not count";
    HCONTBLOCK b = dw_container_alloc(cont, 1);
    // Column 1 was declared as both a date and a time and so became a text column. It therefore
    // takes the address of a string, and the digits come back as given, not as a formatted date.
    const char *text = "20240131";
    dw_container_set_item(cont, b, 1, 0, &text);
    dw_container_insert(cont, b, 1);
    EXPECT_EQ(shown(0, 1), "20240131");
}

// Follows a block's handle through its life: it can be filled only through the container it was
// made for, and it dies when the block is inserted, when the container's columns are set up again
// or when the container is destroyed. Calls with a dead or foreign handle must change nothing,
// which the row counts and texts in between check.
TEST_F(Container, BlocksAreRefusedOnceInsertedOrWhenForeign)
{
    five_columns(cont);
    HWND other = dw_container_new(2, 0);
    five_columns(other);
    const char *text = "x";
    HCONTBLOCK mine = dw_container_alloc(cont, 2);
    HCONTBLOCK theirs = dw_container_alloc(other, 1);
    ASSERT_NE(mine, 0u);
    EXPECT_NE(mine, theirs);
    // Zero rows, a negative count and a window that is no container are each refused with handle
    // 0.
    EXPECT_EQ(dw_container_alloc(cont, 0), 0u);
    EXPECT_EQ(dw_container_alloc(cont, -3), 0u);
    EXPECT_EQ(dw_container_alloc(window, 1), 0u);
    EXPECT_EQ(dw_container_block_rows(cont, mine), 2);
    EXPECT_EQ(dw_container_block_rows(cont, theirs), 0) << "another container's block has no rows here";
    EXPECT_EQ(dw_container_block_rows(other, theirs), 1);
    EXPECT_EQ(dw_container_block_rows(window, mine), 0);

    dw_container_set_item(cont, theirs, 0, 0, &text);   /* another container's block: nothing */
    dw_container_insert(cont, theirs, 1);
    EXPECT_EQ(gtk_tree_model_iter_n_children(model, nullptr), 0);
    dw_container_set_item(cont, mine, 0, 5, &text);     /* row out of the block */
    dw_container_set_item(cont, mine, 9, 0, &text);     /* no such column */
    // The one cell write that counts: column 0 of the block's second row. The first row keeps
    // neither text nor title, which is why the query further down begins with a comma.
    dw_container_set_item(cont, mine, 0, 1, &text);
    dw_container_set_row_title(mine, 1, "second");
    dw_container_set_row_title(mine, 2, "none");
    dw_container_insert(cont, mine, 5);                 /* more than the block has: all of it */
    EXPECT_EQ(gtk_tree_model_iter_n_children(model, nullptr), 2);
    EXPECT_EQ(get(mine), nullptr) << "an inserted block's handle dies";
    EXPECT_EQ(dw_container_block_rows(cont, mine), 0) << "an inserted block has no rows";
    dw_container_insert(cont, mine, 2);                 /* stale: nothing */
    dw_container_set_row_title(mine, 0, "stale");
    EXPECT_EQ(gtk_tree_model_iter_n_children(model, nullptr), 2);
    EXPECT_EQ(shown(1, 0), "x");
    EXPECT_EQ(query(DW_CRA_ALL), ",second");
    // Handles count upwards. The refused allocations took no number, so the next one comes
    // directly after theirs, and the number of the inserted block is not given out again.
    EXPECT_EQ(dw_container_alloc(cont, 1), theirs + 1) << "handles are never reused";

    /* a block made before the columns changed, or of a destroyed container */
    HCONTBLOCK before = dw_container_alloc(cont, 1);
    uint32_t flags[] = {DW_CFA_STRING};
    const char *titles[] = {"Only"};
    // Setting up the columns anew drops the rows already in the view as well as the waiting block.
    dw_container_setup(cont, flags, (char **)titles, 1, 0);
    EXPECT_EQ(get(before), nullptr);
    EXPECT_EQ(gtk_tree_model_iter_n_children(model, nullptr), 0);
    dw_window_destroy(other);
    EXPECT_EQ(get(theirs), nullptr);
    EXPECT_EQ(dw_container_alloc(other, 1), 0u);
}

// The filesystem view puts a file column with icon and name before the declared ones, so the
// filesystem calls number columns one lower than the container calls. Size is column 0 for
// dw_filesystem_set_item but column 1 for shown.
TEST_F(Container, FilesystemColumnsComeAfterTheFileColumn)
{
    uint32_t flags[] = {DW_CFA_ULONG, DW_CFA_DATE};
    const char *titles[] = {"Size", "Modified"};
    ASSERT_EQ(dw_filesystem_setup(cont, flags, (char **)titles, 2), DW_ERROR_NONE);
    EXPECT_EQ(dw_filesystem_get_column_type(cont, 0), DW_CFA_ULONG);
    EXPECT_EQ(dw_filesystem_get_column_type(cont, 1), DW_CFA_DATE);
    EXPECT_EQ(dw_filesystem_get_column_type(cont, 2), 0);
    EXPECT_EQ(dw_container_get_column_type(cont, 0), DW_CFA_STRING);
    GdkPixbuf *pb = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, 32, 32);
    gdk_pixbuf_fill(pb, 0x00ff00ff);
    HICN icon = icon_add(pb);
    g_object_unref(pb);
    HCONTBLOCK b = dw_container_alloc(cont, 1);
    uint32_t size = 1234;
    dw_filesystem_set_file(cont, b, 0, "readme.txt", icon);
    dw_filesystem_set_item(cont, b, 0, 0, &size);
    dw_container_set_row_title(b, 0, "readme.txt");
    dw_container_insert(cont, b, 1);
    EXPECT_EQ(shown(0, 0), "readme.txt");
    EXPECT_EQ(shown(0, 1), "1234");
    EXPECT_EQ(icon_shown(0, 0), "16x16 00ff00") << "cells show big icons at 16 pixels";
    // Changing the file replaces name and icon together; icon 0 takes the old picture away.
    dw_filesystem_change_file(cont, 0, "other.txt", 0);
    size = 7;
    dw_filesystem_change_item(cont, 0, 0, &size);
    EXPECT_EQ(shown(0, 0), "other.txt");
    EXPECT_EQ(icon_shown(0, 0), "");
    EXPECT_EQ(shown(0, 1), "7");
    /* the filesystem calls on a plain container do nothing */
    five_columns(cont);
    EXPECT_EQ(dw_filesystem_get_column_type(cont, 0), 0);
}

TEST_F(Container, QueriesDeletesAndTheCursorGoByTitle)
{
    five_columns(cont);
    EXPECT_EQ(dw_container_query_start(cont, DW_CRA_ALL), nullptr);
    // Two rows share the title "b", so that the delete by title below has to choose between them.
    for (const char *t : {"a", "b", "c", "b", "d", "e"}) add_row(cont, t, t, 0, {1, 1, 2000}, {0, 0, 0, 0}, 0);
    EXPECT_EQ(query(DW_CRA_ALL), "a,b,c,b,d,e");
    EXPECT_EQ(query(DW_CRA_SELECTED), "");
    EXPECT_EQ(query(DW_CRA_CURSORED), "");
    GtkTreeSelection *sel = gtk_tree_view_get_selection(view());
    // Selected out of order on purpose: the query must give the rows as they stand in the view,
    // not in the order of selection.
    for (int i : {4, 1, 2}) {
        GtkTreePath *p = gtk_tree_path_new_from_indices(i, -1);
        gtk_tree_selection_select_path(sel, p);
        gtk_tree_path_free(p);
    }
    EXPECT_EQ(query(DW_CRA_SELECTED), "b,c,d") << "selected rows in their order";
    dw_container_cursor(cont, "d");
    EXPECT_EQ(query(DW_CRA_CURSORED), "d");
    // A title that no row has leaves the cursor on "d".
    dw_container_cursor(cont, "nothing");
    EXPECT_EQ(query(DW_CRA_CURSORED), "d");

    dw_container_delete_row(cont, "b");                 /* the first of two */
    EXPECT_EQ(query(DW_CRA_ALL), "a,c,b,d,e");
    dw_container_delete_row(cont, "zz");
    // This deletes by count from the top. With a,c,b,d,e in the view, 2 removes a and c. The 99
    // further down is more than there are and removes all of them.
    dw_container_delete(cont, 2);                       /* the first two rows */
    EXPECT_EQ(query(DW_CRA_ALL), "b,d,e");
    dw_container_delete(cont, 99);
    EXPECT_EQ(query(DW_CRA_ALL), "");
    add_row(cont, "x", "x", 0, {1, 1, 2000}, {0, 0, 0, 0}, 0);
    dw_container_clear(cont, 1);
    EXPECT_EQ(query(DW_CRA_ALL), "");
    EXPECT_EQ(gtk_tree_model_iter_n_children(model, nullptr), 0);
}

// The three rows are filled differently: the first not at all, the second in two cells only, the
// third with just a title. A cell that was not set must show as empty, so an unset number gives ""
// and not "0".
TEST_F(Container, RowsOfABlockLeftUnfilledShowEmptyCells)
{
    five_columns(cont);
    HCONTBLOCK b = dw_container_alloc(cont, 3);
    ASSERT_NE(b, 0u);
    const char *text = "middle";
    uint32_t n = 7;
    dw_container_set_item(cont, b, 0, 1, &text);
    dw_container_set_item(cont, b, 1, 1, &n);
    dw_container_set_row_title(b, 2, "last");
    dw_container_insert(cont, b, 3);
    ASSERT_EQ(gtk_tree_model_iter_n_children(model, nullptr), 3);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(shown(0, k), "") << "column " << k;
        EXPECT_EQ(shown(2, k), "") << "column " << k;
    }
    EXPECT_EQ(icon_shown(0, 4), "");
    EXPECT_EQ(shown(1, 0), "middle");
    EXPECT_EQ(shown(1, 1), "7");
    EXPECT_EQ(shown(1, 2), "");
    dw_container_change_item(cont, 1, 0, &n);
    EXPECT_EQ(shown(0, 1), "7") << "a row first filled once it is in the view";
    // Here the columns are fitted to their contents while most cells are still empty, which must
    // raise no GTK message.
    dw_container_optimize(cont);
    EXPECT_EQ(query(DW_CRA_ALL), ",,last");
    // One row more than the largest block allowed is refused with handle 0.
    EXPECT_EQ(dw_container_alloc(cont, DW_CONTAINER_BLOCK_MAX + 1), 0u);
}

// A walk must keep its place while rows vanish under it. After each title the test deletes either
// the row of that title or the first row, and the rest of the walk must neither skip nor repeat a
// row.
TEST_F(Container, AWalkThatDeletesRowsGoesOnAfterTheDeletedRow)
{
    five_columns(cont);
    GtkTreeSelection *sel = gtk_tree_view_get_selection(view());
    // In the last case r0 and r1 are first in the view when they are given, so they are the rows
    // deleted. When r3 is given, r2 has become the first, so r2 goes and r3 is left.
    struct Case {
        unsigned long flags;
        bool by_title;          /* else dw_container_delete of the first row */
        const char *visited;
        const char *left;
    };
    /* four rows, r0 r1 r3 selected; each row the walk gives is deleted */
    const Case cases[] = {
        {DW_CRA_ALL, true, "r0,r1,r2,r3", ""},
        {DW_CRA_ALL, false, "r0,r1,r2,r3", ""},
        {DW_CRA_SELECTED, true, "r0,r1,r3", "r2"},
        {DW_CRA_SELECTED, false, "r0,r1,r3", "r3"},   /* the third deletion takes r2 */
    };
    for (const Case &k : cases) {
        // Each case starts from an empty view, so rows left by the one before do not count.
        dw_container_clear(cont, 0);
        for (const char *t : {"r0", "r1", "r2", "r3"}) add_row(cont, t, t, 0, {1, 1, 2000}, {0, 0, 0, 0}, 0);
        for (int i : {0, 1, 3}) {
            GtkTreePath *p = gtk_tree_path_new_from_indices(i, -1);
            gtk_tree_selection_select_path(sel, p);
            gtk_tree_path_free(p);
        }
        std::string seen;
        for (char *t = dw_container_query_start(cont, k.flags); t; t = dw_container_query_next(cont, k.flags)) {
            seen += (seen.empty() ? "" : ",") + std::string(t);
            if (k.by_title)
                dw_container_delete_row(cont, t);
            else
                dw_container_delete(cont, 1);
            // The walk's title is the caller's copy, so it outlives its row; it is released only
            // after the delete has used it.
            dw_free(t);
        }
        EXPECT_EQ(seen, k.visited) << "flags " << k.flags << (k.by_title ? " by title" : " first row");
        EXPECT_EQ(query(DW_CRA_ALL), k.left);
    }
}

TEST_F(Container, LargeInsertsKeepTheSelection)
{
    five_columns(cont);
    add_row(cont, "first", "first", 0, {1, 1, 2000}, {0, 0, 0, 0}, 0);
    GtkTreePath *p = gtk_tree_path_new_from_indices(0, -1);
    gtk_tree_selection_select_path(gtk_tree_view_get_selection(view()), p);
    gtk_tree_path_free(p);
    HCONTBLOCK b = dw_container_alloc(cont, 5000);
    for (int i = 0; i < 5000; ++i) {
        std::string t = "row " + std::to_string(i);
        // The pointer is good only for this turn of the loop, as t is destroyed at its end. The
        // texts read back later show that the calls copy both cell and title.
        const char *s = t.c_str();
        dw_container_set_item(cont, b, 0, i, &s);
        dw_container_set_row_title(b, i, s);
    }
    dw_container_insert(cont, b, 5000);
    EXPECT_EQ(gtk_tree_model_iter_n_children(model, nullptr), 5001);
    // The row already there keeps index 0, so the block's row 4999 is at 5000.
    EXPECT_EQ(shown(5000, 0), "row 4999");
    EXPECT_EQ(query(DW_CRA_SELECTED), "first");
    // Deletes "first" and the block's rows 0 to 3998. That leaves 5001 - 4000 = 1001 rows, with
    // "row 3999" at the top.
    dw_container_delete(cont, 4000);
    EXPECT_EQ(gtk_tree_model_iter_n_children(model, nullptr), 1001);
    EXPECT_EQ(shown(0, 0), "row 3999");
}

TEST_F(Container, TheIconColumnShowsTheIconOnScreen)
{
    five_columns(cont);
    std::string data = bmp(16, 16, 255, 0, 0);
    // Checks that the data really holds NUL bytes. A loader that took it for a C string would stop
    // at the first one, so the length has to be passed and used.
    ASSERT_NE(data.find('\0'), std::string::npos);
    HICN icon = dw_icon_load_from_data(data.data(), (int)data.size());
    ASSERT_NE(icon, 0u);
    add_row(cont, "one", "one", 1, {1, 1, 2000}, {0, 0, 0, 0}, icon);
    add_row(cont, "two", "two", 2, {1, 1, 2000}, {0, 0, 0, 0}, 0);
    dw_window_set_pos_size(window, 0, 0, 400, 300);
    dw_window_show(window);
    GtkTreeView *tv = view();
    ASSERT_TRUE(pump_until([&] { return gtk_widget_get_mapped(GTK_WIDGET(tv)); }));
    // A mapped window need not be painted yet, so the main loop runs on for a while before pixels
    // are read.
    pump(200);
    /* the middle of the icon cells, as the X server has them */
    auto pixel = [&](int row) {
        GdkRectangle cell;
        GtkTreePath *p = gtk_tree_path_new_from_indices(row, -1);
        // The cell area is in the coordinates of the view's bin window, the same window the
        // picture is taken from below, so no conversion is needed. Two pixels are left out at the
        // left and right edges.
        gtk_tree_view_get_cell_area(tv, p, gtk_tree_view_get_column(tv, 4), &cell);
        gtk_tree_path_free(p);
        GdkPixbuf *shot = gdk_pixbuf_get_from_window(gtk_tree_view_get_bin_window(tv), cell.x + 2, cell.y,
                                                     cell.width - 4, cell.height);
        guint32 rgb = 0;
        if (shot) {
            int w = gdk_pixbuf_get_width(shot), h = gdk_pixbuf_get_height(shot);
            int stride = gdk_pixbuf_get_rowstride(shot), ch = gdk_pixbuf_get_n_channels(shot);
            const guchar *px = gdk_pixbuf_get_pixels(shot);
            /* the reddest pixel of the cell */
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    // Rows may be padded, so a row starts at y times the stride, not at y times
                    // the width. Of the pixels that count as red the last one found is kept; if
                    // there is none the result stays 0, as the row without an icon must give.
                    const guchar *q = px + y * stride + x * ch;
                    if (q[0] > 200 && q[1] < 50 && q[2] < 50) rgb = (guint32)q[0] << 16 | q[1] << 8 | q[2];
                }
            g_object_unref(shot);
        }
        return rgb;
    };
    EXPECT_EQ(pixel(0), 0xff0000u);
    EXPECT_EQ(pixel(1), 0u);
}

TEST_F(Container, StripesWidthsAndScrolling)
{
    five_columns(cont);
    // Only the eighth row has the long text, so fitting the column has to look beyond the first
    // few rows.
    for (int i = 0; i < 60; ++i) add_row(cont, "r", i == 7 ? "a much longer text than the others" : "x", 1,
                                         {1, 1, 2000}, {0, 0, 0, 0}, 0);
    /* stripes: the colour column of the first (odd) and second (even) rows */
    auto stripe = [&](int row) {
        GtkTreeIter it;
        GdkRGBA *c = nullptr;
        gtk_tree_model_iter_nth_child(model, &it, nullptr, row);
        // The stripe colour comes after the five pairs of cell columns, at 2 * 5 = 10. It is
        // handed out as a copy, freed below, or as null when the row has no colour of its own.
        gtk_tree_model_get(model, &it, 10, &c, -1);
        std::string s = "none";
        if (c) {
            gchar *text = gdk_rgba_to_string(c);
            s = text;
            g_free(text);
            gdk_rgba_free(c);
        }
        return s;
    };
    EXPECT_EQ(stripe(0), "none");
    // The first colour is for the odd rows counted from 1, so it falls on index 0 and 2, and the
    // second on index 1.
    dw_container_set_stripe(cont, 15, 9);          /* white, red */
    EXPECT_EQ(stripe(0), "rgb(255,255,255)");
    EXPECT_EQ(stripe(1), "rgb(255,0,0)");
    EXPECT_EQ(stripe(2), "rgb(255,255,255)");
    dw_container_set_stripe(cont, 16, 16);         /* DW_CLR_DEFAULT: the theme's */
    EXPECT_EQ(stripe(1), "none");

    GtkTreeViewColumn *text = gtk_tree_view_get_column(view(), 0);
    dw_container_set_column_width(cont, 0, 33);
    EXPECT_EQ(gtk_tree_view_column_get_fixed_width(text), 33);
    dw_container_set_column_width(cont, 0, 0);     /* refused */
    dw_container_set_column_width(cont, 9, 50);
    EXPECT_EQ(gtk_tree_view_column_get_fixed_width(text), 33);
    dw_container_optimize(cont);
    // The layout comes from the view itself and so measures in the view's font. The fitted column
    // must hold this text with less than 40 pixels to spare, which allows for padding without
    // fixing its size.
    PangoLayout *layout = gtk_widget_create_pango_layout(GTK_WIDGET(view()), "a much longer text than the others");
    int tw, th;
    pango_layout_get_pixel_size(layout, &tw, &th);
    g_object_unref(layout);
    EXPECT_GE(gtk_tree_view_column_get_fixed_width(text), tw);
    EXPECT_LT(gtk_tree_view_column_get_fixed_width(text), tw + 40);

    dw_window_set_pos_size(window, 0, 0, 400, 300);
    dw_window_show(window);
    GtkAdjustment *vadj = gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(view()));
    // The scroll range is known only once the view has laid out its rows. Waiting for over 100
    // pixels of overflow makes sure there is something to scroll.
    ASSERT_TRUE(pump_until([&] {
        return gtk_adjustment_get_upper(vadj) > gtk_adjustment_get_page_size(vadj) + 100;
    }));
    // An adjustment's value goes no further than its upper bound less one page, which is the
    // position that shows the last row.
    double bottom = gtk_adjustment_get_upper(vadj) - gtk_adjustment_get_page_size(vadj);
    dw_container_scroll(cont, DW_SCROLL_BOTTOM, 0);
    EXPECT_EQ(gtk_adjustment_get_value(vadj), bottom);
    GdkRectangle area;
    GtkTreePath *p = gtk_tree_path_new_from_indices(0, -1);
    // The background area covers the full height of a row with its spacing, so it is the distance
    // from one row to the next, the unit in which scrolling up by 3 is counted.
    gtk_tree_view_get_background_area(view(), p, nullptr, &area);
    gtk_tree_path_free(p);
    dw_container_scroll(cont, DW_SCROLL_UP, 3);
    EXPECT_EQ(gtk_adjustment_get_value(vadj), bottom - 3 * area.height);
    // Far more rows than there are: the position must stop at the bottom.
    dw_container_scroll(cont, DW_SCROLL_DOWN, 1000);
    EXPECT_EQ(gtk_adjustment_get_value(vadj), bottom);
    dw_container_scroll(cont, DW_SCROLL_TOP, 0);
    EXPECT_EQ(gtk_adjustment_get_value(vadj), 0);
    dw_container_scroll(cont, 17, 1);              /* no such direction */
    EXPECT_EQ(gtk_adjustment_get_value(vadj), 0);
}

TEST(Images, IconsAndBitmapsFromFilesAndBytes)
{
    g_log_set_always_fatal((GLogLevelFlags)(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING));
    ASSERT_EQ(dw_init(0, 0, nullptr), DW_ERROR_NONE);
    // Three pixels wide, so each row ends in padding bytes, and a loader has to skip them.
    std::string data = bmp(3, 2, 0, 0, 255);
    HICN a = dw_icon_load_from_data(data.data(), (int)data.size());
    ASSERT_NE(a, 0u);
    EXPECT_EQ(gdk_pixbuf_get_width(pixbuf_of(a)), 3);
    // 20 bytes end inside the 54 bytes of headers.
    EXPECT_EQ(dw_icon_load_from_data(data.data(), 20), 0u) << "a cut file is no image";
    EXPECT_EQ(dw_icon_load_from_data("not an image at all", 19), 0u);
    EXPECT_EQ(dw_icon_load_from_data(nullptr, 10), 0u);
    EXPECT_EQ(dw_icon_load_from_data(data.data(), 0), 0u);

    gchar *dir = g_dir_make_tmp("vantel_icons_XXXXXX", nullptr);
    ASSERT_NE(dir, nullptr);
    std::string png = std::string(dir) + "/icon.png";
    ASSERT_TRUE(gdk_pixbuf_save(pixbuf_of(a), png.c_str(), "png", nullptr, nullptr));
    std::string svg = std::string(dir) + "/icon.svg";
    ASSERT_TRUE(g_file_set_contents(svg.c_str(),
                                    "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'>"
                                    "<rect width='8' height='8' fill='red'/></svg>", -1, nullptr));
    std::string junk = std::string(dir) + "/junk.png";
    ASSERT_TRUE(g_file_set_contents(junk.c_str(), "junk", -1, nullptr));
    HICN b = dw_icon_load_from_file(png.c_str());
    EXPECT_NE(b, 0u);
    /* the other file types, each written by gdk-pixbuf's own savers (XPM as text) */
    for (const char *type : {"jpeg", "bmp", "ico", "tiff"}) {
        std::string f = std::string(dir) + "/icon." + type;
        ASSERT_TRUE(gdk_pixbuf_save(pixbuf_of(a), f.c_str(), type, nullptr, nullptr)) << type;
        HICN i = dw_icon_load_from_file(f.c_str());
        EXPECT_NE(i, 0u) << type;
        // A failed load is already reported above; the guard keeps handle 0 from being looked up.
        if (i) {
            EXPECT_EQ(gdk_pixbuf_get_width(pixbuf_of(i)), 3) << type;
        }
        // This file goes at once and the XPM goes below, so of the files named icon only the PNG
        // and the SVG are left when the name is tried without an extension. The directory must
        // also be empty before it can be removed.
        remove(f.c_str());
    }
    std::string xpm = std::string(dir) + "/icon.xpm";
    ASSERT_TRUE(g_file_set_contents(xpm.c_str(),
                                    "/* XPM */\nstatic char *x[] = {\"2 1 1 1\", \"a c #FF0000\", \"aa\"};\n", -1,
                                    nullptr));
    EXPECT_NE(dw_icon_load_from_file((std::string(dir) + "/icon.xpm").c_str()), 0u);
    remove(xpm.c_str());
    EXPECT_NE(dw_icon_load_from_file((std::string(dir) + "/icon").c_str()), 0u) << "found with .png added";
    EXPECT_EQ(dw_icon_load_from_file(junk.c_str()), 0u);
    EXPECT_EQ(dw_icon_load_from_file((std::string(dir) + "/missing.png").c_str()), 0u);
    EXPECT_EQ(dw_icon_load_from_file(dir), 0u) << "a directory";
    EXPECT_EQ(dw_icon_load_from_file(""), 0u);
    EXPECT_EQ(dw_icon_load_from_file(nullptr), 0u);
    // Support for SVG is a separate loader that a system may lack. Without it gdk-pixbuf does not
    // recognise the file, and the check is left out.
    if (gdk_pixbuf_get_file_info(svg.c_str(), nullptr, nullptr)) {
        EXPECT_NE(dw_icon_load_from_file(svg.c_str()), 0u) << "the SVG loader is installed";
    }

    /* bitmap controls and bitmap buttons show what they are given */
    HWND bitmap = dw_bitmap_new(5);
    ASSERT_NE(bitmap, 0u);
    GtkImage *image = GTK_IMAGE(inner_of(get(bitmap)));
    dw_window_set_bitmap(bitmap, 0, png.c_str());
    ASSERT_NE(gtk_image_get_pixbuf(image), nullptr);
    EXPECT_EQ(gdk_pixbuf_get_width(gtk_image_get_pixbuf(image)), 3);
    // A file that is no image takes away the picture shown before instead of leaving it.
    dw_window_set_bitmap(bitmap, 0, junk.c_str());
    EXPECT_EQ(gtk_image_get_storage_type(image), GTK_IMAGE_EMPTY);
    dw_window_set_bitmap_from_data(bitmap, 0, data.data(), (int)data.size());
    EXPECT_NE(gtk_image_get_pixbuf(image), nullptr);
    // The button is made even though its file is no image. It just has no picture until one is set
    // from the bytes.
    HWND button = dw_bitmapbutton_new_from_file("tip", 6, junk.c_str());
    EXPECT_EQ(gtk_button_get_image(GTK_BUTTON(inner_of(get(button)))), nullptr);
    dw_window_set_bitmap_from_data(button, 0, data.data(), (int)data.size());
    EXPECT_NE(gtk_button_get_image(GTK_BUTTON(inner_of(get(button)))), nullptr);
    /* anything else is left alone */
    HWND text = dw_text_new("t", 0);
    // Three targets that cannot show a bitmap: a text control, a number that is no handle made
    // here, and the handle of an icon instead of a window.
    dw_window_set_bitmap(text, 0, png.c_str());
    dw_window_set_bitmap(424242, 0, png.c_str());
    dw_window_set_bitmap(b, 0, png.c_str());

    for (const std::string &f : {png, svg, junk}) remove(f.c_str());
    g_rmdir(dir);
    g_free(dir);
}

/* The bytes of a PNG file of w x h pixels (gdk-pixbuf's own saver). */
std::string png_of(int w, int h)
{
    GdkPixbuf *pb = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, w, h);
    gdk_pixbuf_fill(pb, 0x3060c0ff);
    gchar *buf = nullptr;
    gsize len = 0;
    bool saved = gdk_pixbuf_save_to_buffer(pb, &buf, &len, "png", nullptr, nullptr);
    g_object_unref(pb);
    // Built with the length, since PNG data holds NUL bytes. A failed save gives an empty string;
    // buf is then still null, which g_free accepts.
    std::string bytes = saved ? std::string(buf, len) : std::string();
    g_free(buf);
    return bytes;
}

/* The same PNG with another size in its header (and the header's CRC to
   match): the image data stays that of the real size. */
std::string png_declaring(std::string png, uint32_t w, uint32_t h)
{
    // A PNG starts with 8 signature bytes, then the header chunk's 4-byte length and its type at
    // 12. That puts the width at 16 and the height at 20, both highest byte first: 30000 is
    // written as 00 00 75 30 in hex.
    for (int i = 0; i < 4; ++i) {
        png[16 + (size_t)i] = (char)(w >> (24 - 8 * i));
        png[20 + (size_t)i] = (char)(h >> (24 - 8 * i));
    }
    uint32_t crc = 0xffffffffu;
    // The checksum covers the chunk's type and its 13 data bytes, 12 to 28, but not its length. It
    // has to match, or a loader could refuse the file as damaged and the size limit would go
    // untested.
    for (size_t i = 12; i < 29; ++i) {
        crc ^= (unsigned char)png[i];
        // One step of the CRC-32 that PNG uses, taken bit by bit from the low end. 0u - (crc & 1)
        // is all ones when the low bit is set and 0 otherwise, so the constant is mixed in only
        // when a one is shifted out.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1)));
    }
    crc ^= 0xffffffffu;
    for (int i = 0; i < 4; ++i) png[29 + (size_t)i] = (char)(crc >> (24 - 8 * i));
    return png;
}

TEST(Images, CutAndOversizedImagesAreNoImageFromFilesAndBytesAlike)
{
    g_log_set_always_fatal((GLogLevelFlags)(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING));
    ASSERT_EQ(dw_init(0, 0, nullptr), DW_ERROR_NONE);
    gchar *dir = g_dir_make_tmp("vantel_limits_XXXXXX", nullptr);
    ASSERT_NE(dir, nullptr);
    const std::string whole = png_of(64, 64);
    // The signature and header chunk end at byte 33. With more than 100 bytes, both the cut at 60
    // and the cut in half come after that, so those files give their size correctly and lack only
    // image data.
    ASSERT_GT(whole.size(), 100u);
    // Each case goes through the file loader, the loader from bytes and the pixmap loader, which
    // must agree. The limit itself is still allowed and one more is not. The declared sizes come
    // with the data of a 64 x 64 image, so they test the size named in the header; 2^31 would be
    // negative as a signed 32-bit number.
    struct Case {
        const char *what;
        std::string bytes;
        int width;              /* of the image given; 0: no image */
    };
    const Case cases[] = {
        {"whole", whole, 64},
        {"cut in half", whole.substr(0, whole.size() / 2), 0},
        {"cut after its header", whole.substr(0, 60), 0},
        {"as wide as the limit", png_of(DW_IMAGE_SIDE_MAX, 1), DW_IMAGE_SIDE_MAX},
        {"one wider than the limit", png_of(DW_IMAGE_SIDE_MAX + 1, 1), 0},
        {"one higher than the limit", png_of(1, DW_IMAGE_SIDE_MAX + 1), 0},
        {"declares 30000 x 30000", png_declaring(whole, 30000, 30000), 0},
        {"declares more pixels than the limit", png_declaring(whole, 8192, 8192), 0},
        {"declares 2^31 x 1", png_declaring(whole, 0x80000000u, 1), 0},
    };
    for (const Case &k : cases) {
        std::string file = std::string(dir) + "/image.png";
        ASSERT_TRUE(g_file_set_contents(file.c_str(), k.bytes.data(), (gssize)k.bytes.size(), nullptr));
        HICN from_file = dw_icon_load_from_file(file.c_str());
        HICN from_data = dw_icon_load_from_data(k.bytes.data(), (int)k.bytes.size());
        for (HICN icon : {from_file, from_data}) {
            const char *how = icon == from_file ? "from the file" : "from the bytes";
            if (!k.width) {
                EXPECT_EQ(icon, 0u) << k.what << ", " << how;
            } else {
                EXPECT_NE(icon, 0u) << k.what << ", " << how;
                if (icon) {
                    EXPECT_EQ(gdk_pixbuf_get_width(pixbuf_of(icon)), k.width) << k.what << ", " << how;
                }
            }
        }
        HPIXMAP pixmap = dw_pixmap_new_from_file(0, file.c_str());
        EXPECT_EQ(pixmap != 0, k.width != 0) << k.what << ", a pixmap from the file";
        if (pixmap) dw_pixmap_destroy(pixmap);
        // Every case writes the same file name, so the file is removed before the next, and the
        // directory is empty at the end.
        remove(file.c_str());
    }
    g_rmdir(dir);
    g_free(dir);
}

/* The text the view's renderer for column k is given for a row, after the
   column has set its cells up for it as it does before it draws the row;
   "?" when there is no such row or no text renderer. */
std::string rendered_text(GtkTreeView *tv, int row, int k)
{
    GtkTreeModel *m = gtk_tree_view_get_model(tv);
    GtkTreeViewColumn *col = gtk_tree_view_get_column(tv, k);
    GtkTreeIter it;
    if (!m || !col || !gtk_tree_model_iter_nth_child(m, &it, nullptr, row)) return "?";
    // Loads the row's values into the column's renderers. Without this call they would still hold
    // those of the row set up last, and the text read below could belong to another row.
    gtk_tree_view_column_cell_set_cell_data(col, m, &it, FALSE, FALSE);
    std::string s = "?";
    GList *cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(col));
    // A column can have an icon renderer beside the text one, so the list is searched by type
    // instead of by position.
    for (GList *l = cells; l; l = l->next)
        if (GTK_IS_CELL_RENDERER_TEXT(l->data)) {
            gchar *t = nullptr;
            g_object_get(l->data, "text", &t, nullptr);
            s = t ? t : "";
            g_free(t);
        }
    g_list_free(cells);
    return s;
}

/* The picture the renderer for column k is given for a row (picture_of),
   "" for none. */
std::string rendered_icon(GtkTreeView *tv, int row, int k)
{
    GtkTreeModel *m = gtk_tree_view_get_model(tv);
    GtkTreeViewColumn *col = gtk_tree_view_get_column(tv, k);
    GtkTreeIter it;
    if (!m || !col || !gtk_tree_model_iter_nth_child(m, &it, nullptr, row)) return "?";
    // As in rendered_text, the renderers must be set up for this row before one is read.
    gtk_tree_view_column_cell_set_cell_data(col, m, &it, FALSE, FALSE);
    cairo_surface_t *s = nullptr;
    GList *cells = gtk_cell_layout_get_cells(GTK_CELL_LAYOUT(col));
    for (GList *l = cells; l; l = l->next)
        if (GTK_IS_CELL_RENDERER_PIXBUF(l->data)) g_object_get(l->data, "surface", &s, nullptr);
    g_list_free(cells);
    std::string d = picture_of(s);
    // g_object_get gave a reference of its own, so it is dropped here.
    if (s) cairo_surface_destroy(s);
    return d;
}

/* A REXX program declares the five column types and fills the cells from
   texts, the way programs write them; what each cell then shows is read
   from the view's own renderers, in two locales.  Each date and time has
   distinct digits in every place, so a day read as the month, or minutes
   read from the hours' places, show differently. */
TEST(ContainerCells, TextsFromRexxAreShownAsWritten)
{
    g_log_set_always_fatal((GLogLevelFlags)(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING));
    // Makes the package's functions known to the interpreter, so it has to come before the program
    // runs.
    RegisterPackageFunctions();
    gchar *dir = g_dir_make_tmp("vantel_cells_XXXXXX", nullptr);
    ASSERT_NE(dir, nullptr);
    std::string icon_file = std::string(dir) + "/red.bmp";
    std::string bytes = bmp(16, 16, 255, 0, 0);
    ASSERT_TRUE(g_file_set_contents(icon_file.c_str(), bytes.data(), (gssize)bytes.size(), nullptr));
    // The program returns its window, container and icon handles as three numbers, and the checks
    // below work on what it left on the screen. If a step fails it returns a message instead,
    // which does not scan as three numbers and is printed by the ASSERT.
    std::string out = RunInStorage(
        "iconfile = '" + icon_file + "'\n"
        "call DW_LoadFuncs\n"
        "if DW_init() <> 0 then return 'no display'\n"
        "w = DW_window_new(!VANTEL.!DW_DESKTOP, 'cells', 0)\n"
        "c = DW_container_new(1, 0)\n"
        "call DW_box_pack_start w, c, 500, 200, 1, 1, 0\n"
        "f.0 = 5\n"
        "f.1 = !VANTEL.!DW_CFA_STRING; f.2 = !VANTEL.!DW_CFA_ULONG; f.3 = !VANTEL.!DW_CFA_DATE\n"
        "f.4 = !VANTEL.!DW_CFA_TIME;   f.5 = !VANTEL.!DW_CFA_BITMAPORICON\n"
        "t.0 = 5; t.1 = 'Name'; t.2 = 'Size'; t.3 = 'Date'; t.4 = 'Time'; t.5 = 'Icon'\n"
        "if DW_container_setup(c, 'f.', 't.') <> 0 then return 'setup failed'\n"
        "icon = DW_icon_load_from_file(iconfile)\n"
        "if icon = 0 then return 'no icon from' iconfile\n"
        "name.0 = 'Alpha';    size.0 = 0;          date.0 = '20240131'; time.0 = '09.05.07'; pic.0 = 0\n"
        "name.1 = 'Älpha ☃';  size.1 = 4294967295; date.1 = '19991231'; time.1 = '23:59:58'; pic.1 = icon\n"
        "name.2 = '';         size.2 = '0012';     date.2 = '20000101'; time.2 = '00:00:00'; pic.2 = 0\n"
        "name.3 = 'Omega';    size.3 = 7;          date.3 = '2024ab31'; time.3 = '1x2y3z45'; pic.3 = 0\n"
        "b = DW_container_alloc(c, 4)\n"
        "do i = 0 to 3\n"
        "    call DW_container_set_item c, b, 0, i, name.i\n"
        "    call DW_container_set_item c, b, 1, i, size.i\n"
        "    call DW_container_set_item c, b, 2, i, date.i\n"
        "    call DW_container_set_item c, b, 3, i, time.i\n"
        "    call DW_container_set_item c, b, 4, i, pic.i\n"
        "    call DW_container_set_row_title b, i, 'row' i\n"
        "end\n"
        "call DW_container_insert c, b, 4\n"
        "/* inserted rows changed: the third row's date, time and icon */\n"
        "call DW_container_change_item c, 2, 2, '20251203'\n"
        "call DW_container_change_item c, 3, 2, '14-36-27'\n"
        "call DW_container_change_item c, 4, 2, icon\n"
        "call DW_window_show w\n"
        "return w c icon\n",
        "./container_cells.rex");
    // The file is gone before any cell is read, so the pictures checked below come from the loaded
    // icon and not from the disk.
    remove(icon_file.c_str());
    g_rmdir(dir);
    g_free(dir);
    unsigned long w = 0, c = 0, icon = 0;
    ASSERT_EQ(sscanf(out.c_str(), "%lu %lu %lu", &w, &c, &icon), 3) << out;
    Obj *o = get((HWND)c, K_CONTAINER);
    ASSERT_NE(o, nullptr);
    GtkTreeView *tv = GTK_TREE_VIEW(inner_of(o));
    ASSERT_TRUE(pump_until([&] { return gtk_widget_get_mapped(GTK_WIDGET(tv)); }));
    ASSERT_EQ(gtk_tree_model_iter_n_children(gtk_tree_view_get_model(tv), nullptr), 4);

    /* texts and numbers do not depend on the locale */
    EXPECT_EQ(rendered_text(tv, 0, 0), "Alpha");
    EXPECT_EQ(rendered_text(tv, 1, 0), "Älpha ☃");
    EXPECT_EQ(rendered_text(tv, 2, 0), "");
    EXPECT_EQ(rendered_text(tv, 0, 1), "0");
    EXPECT_EQ(rendered_text(tv, 1, 1), "4294967295");
    EXPECT_EQ(rendered_text(tv, 2, 1), "12");
    EXPECT_EQ(rendered_icon(tv, 0, 4), "") << "icon 0 is no icon";
    EXPECT_EQ(rendered_icon(tv, 1, 4), picture_of(pixbuf_of((HICN)icon)));
    EXPECT_EQ(rendered_icon(tv, 2, 4), picture_of(pixbuf_of((HICN)icon))) << "a changed icon";
    // picture_of gives "" for a missing pixbuf, so the two comparisons above would also hold if
    // nothing was there on either side. This rules that out.
    ASSERT_NE(pixbuf_of((HICN)icon), nullptr);
    EXPECT_EQ(gdk_pixbuf_get_width(pixbuf_of((HICN)icon)), 16);

    /* dates and times as the locale writes them, the C locale's first */
    const char *old = setlocale(LC_TIME, nullptr);
    std::string saved = old ? old : "C";
    ASSERT_NE(setlocale(LC_TIME, "C"), nullptr);
    EXPECT_EQ(rendered_text(tv, 0, 2), "01/31/24");
    EXPECT_EQ(rendered_text(tv, 1, 2), "12/31/99");
    EXPECT_EQ(rendered_text(tv, 2, 2), "12/03/25") << "a changed date";
    EXPECT_EQ(rendered_text(tv, 0, 3), "09:05:07") << "any separators";
    EXPECT_EQ(rendered_text(tv, 1, 3), "23:59:58");
    EXPECT_EQ(rendered_text(tv, 2, 3), "14:36:27") << "a changed time";
    // '2024ab31' has the year in places 1 to 4, the month in 5 and 6 and the day in 7 and 8. The
    // letters count as month 0 and do not disturb the other parts.
    EXPECT_EQ(rendered_text(tv, 3, 2), "00/31/24") << "no digits in the month's places: month 0";
    // '1x2y3z45' is read at fixed places: '1x' gives hour 1, '2' stands where a separator goes,
    // 'y3' gives minute 0, 'z' is the other separator and '45' gives the seconds.
    EXPECT_EQ(rendered_text(tv, 3, 3), "01:00:45") << "each place read on its own";
    // The same rows are read again without being filled anew. The cells keep the date and time
    // values, and the text is formed only when it is asked for, so it follows the new locale.
    if (setlocale(LC_TIME, "de_DE.UTF-8")) {
        EXPECT_EQ(rendered_text(tv, 0, 2), "31.01.2024");
        EXPECT_EQ(rendered_text(tv, 1, 2), "31.12.1999");
        EXPECT_EQ(rendered_text(tv, 2, 2), "03.12.2025");
        EXPECT_EQ(rendered_text(tv, 0, 3), "09:05:07");
        EXPECT_EQ(rendered_text(tv, 2, 3), "14:36:27");
        EXPECT_EQ(rendered_text(tv, 3, 2), "31.00.2024");
    } else {
        // The test is not skipped here, because the checks for the C locale have already run and
        // should count.
        fprintf(stderr, "no de_DE.UTF-8 locale (scripts/setup.sh makes it): the C locale's forms only\n");
    }
    setlocale(LC_TIME, saved.c_str());
    dw_window_destroy((HWND)w);
}

TEST(ContainerRows, TitlesCellsAndQueriesLeaveNoCopiesBehind)
{
    RegisterPackageFunctions();
    RexxRegisterFunctionExe("TEST_HEAP", TestHeap);
    /* rounds of 1000 rows with 4000-byte titles and texts, walked by a
       query and cleared: a copy kept per title, cell or query result would
       grow the heap by 12 MB a round */
    std::string growth = RunInStorage(
        "if DW_init() <> 0 then return 'no display'\n"
        "c = DW_container_new(1, 0)\n"
        "f.0 = 1; f.1 = 2048; t.0 = 1; t.1 = 'Text'\n"
        "call DW_container_setup c, 'f.', 't.'\n"
        "long = copies('t', 4000)\n"
        "do round = 1 to 5\n"
        "  if round = 3 then start = TEST_HEAP()\n"
        "  b = DW_container_alloc(c, 1000)\n"
        "  do i = 0 to 999\n"
        "    call DW_container_set_item c, b, 0, i, long\n"
        "    call DW_container_set_row_title b, i, long\n"
        "  end\n"
        "  call DW_container_insert c, b, 1000\n"
        "  t = DW_container_query_start(c, 0)\n"
        "  do while t <> ''; t = DW_container_query_next(c, 0); end\n"
        "  call DW_container_clear c, 0\n"
        "end\n"
        "return TEST_HEAP() - start\n",
        "./container_test.rex");
    // The first two rounds let the heap settle, and the count runs from the start of the third to
    // the end of the fifth. A single 4000-byte copy kept per row would add 1000 * 4000 * 3 = 12
    // million bytes, well over the limit of 4194304, while small changes in the heap stay below
    // it.
    EXPECT_LT(std::stol(growth), 4L << 20) << growth << " bytes more after three rounds";
}

}  // namespace
