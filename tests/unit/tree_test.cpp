/*
 * tree_test - the tree's own row model as the view sees it (order, parents,
 * icons, rows and handles going away), which REXX cannot look at, and
 * the memory that titles given from REXX leave behind.  Any GTK warning or critical message fails the test (it aborts).
 */
#include "tests/unit/instore.h"
#include "toolkit/gtk3/internal.h"

#include <gtest/gtest.h>

#include <string>

using namespace dwi;

namespace {

// Builds trees through the dw_tree calls, then reads the GtkTreeModel behind the view directly to
// check what the view would draw. SetUp gives each fixture test a new tree, and titles and icon_at
// turn rows of its model into values to compare. The model pointer is borrowed from the view, so
// neither helper may run once the tree's widget is destroyed. The last test stands outside the
// fixture: it runs a REXX program and measures heap growth instead of looking at rows.
class TreeModel : public ::testing::Test {
protected:
    HWND tree = 0;
    GtkTreeModel *model = nullptr;
    void SetUp() override
    {
        // Set before dw_init so that a warning during start-up aborts too; the setting is
        // process-wide and stays on for tests that run later.
        g_log_set_always_fatal((GLogLevelFlags)(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING));
        ASSERT_EQ(dw_init(0, 0, nullptr), DW_ERROR_NONE);
        tree = dw_tree_new(1);
        ASSERT_NE(tree, 0u);
        model = gtk_tree_view_get_model(GTK_TREE_VIEW(inner_of(get(tree))));
    }
    /* titles of the rows under path ("" for the top level), in order */
    std::string titles(const char *path = "")
    {
        GtkTreeIter parent, it;
        GtkTreeIter *pp = nullptr;
        if (*path) {
            // "?" keeps a missing row apart from a row without children, which gives "";
            // titles("3") and titles("0") below rely on that.
            if (!gtk_tree_model_get_iter_from_string(model, &parent, path)) return "?";
            pp = &parent;
        }
        std::string s;
        for (bool ok = gtk_tree_model_iter_children(model, &it, pp); ok; ok = gtk_tree_model_iter_next(model, &it)) {
            gchar *t = nullptr;
            gtk_tree_model_get(model, &it, 1, &t, -1);
            s += std::string(s.empty() ? "" : ",") + t;
            g_free(t);
        }
        return s;
    }
    // Gives nullptr both for a missing row and for a row without an icon; the pointer returned
    // holds no reference and serves only for comparison.
    GdkPixbuf *icon_at(const char *path)
    {
        GtkTreeIter it;
        GdkPixbuf *pb = nullptr;
        if (gtk_tree_model_get_iter_from_string(model, &it, path)) gtk_tree_model_get(model, &it, 0, &pb, -1);
        if (pb) g_object_unref(pb);   /* the row keeps its own reference */
        return pb;
    }
};

TEST_F(TreeModel, RowsStandWhereTheyWereInserted)
{
    HTREEITEM a = dw_tree_insert(tree, "a", 0, 0, nullptr);
    HTREEITEM b = dw_tree_insert(tree, "b", 0, 0, nullptr);
    HTREEITEM a1 = dw_tree_insert(tree, "a1", 0, a, nullptr);
    HTREEITEM a0 = dw_tree_insert_after(tree, 0, "a0", 0, a, nullptr);
    // Parent 0 does not mean the top level here: the new row takes a1's parent, so a's children
    // become a0,a1,a2.
    dw_tree_insert_after(tree, a1, "a2", 0, 0, nullptr);
    dw_tree_insert_after(tree, a, "ab", 0, 0, nullptr);
    dw_tree_insert_after(tree, 0, "first", 0, 0, nullptr);
    HTREEITEM deep = dw_tree_insert(tree, "deep", 0, a0, nullptr);
    EXPECT_EQ(titles(), "first,a,ab,b");
    EXPECT_EQ(titles("1"), "a0,a1,a2");
    EXPECT_EQ(titles("1:0"), "deep");
    EXPECT_EQ(titles("3"), "");
    EXPECT_EQ(dw_tree_get_parent(tree, deep), a0);
    EXPECT_EQ(dw_tree_get_parent(tree, a0), a);
    EXPECT_EQ(dw_tree_get_parent(tree, b), 0u);

    GtkTreeIter it, up;
    ASSERT_TRUE(gtk_tree_model_get_iter_from_string(model, &it, "1:0:0"));
    gchar *path = gtk_tree_model_get_string_from_iter(model, &it);
    EXPECT_STREQ(path, "1:0:0");
    g_free(path);
    EXPECT_TRUE(gtk_tree_model_iter_parent(model, &up, &it));
    EXPECT_FALSE(gtk_tree_model_iter_has_child(model, &it));
    EXPECT_TRUE(gtk_tree_model_iter_has_child(model, &up));
    EXPECT_EQ(gtk_tree_model_iter_n_children(model, nullptr), 4);
    // Four top-level rows have indexes 0 to 3, so 4 is the first one out of range.
    EXPECT_FALSE(gtk_tree_model_iter_nth_child(model, &it, nullptr, 4));
    EXPECT_FALSE(gtk_tree_model_get_iter_from_string(model, &it, "0:0"));
    EXPECT_FALSE(gtk_tree_model_get_iter_from_string(model, &it, "9"));
}

TEST_F(TreeModel, RowsAndTheirHandlesGoTogether)
{
    HTREEITEM a = dw_tree_insert(tree, "a", 0, 0, (void *)7);
    HTREEITEM a1 = dw_tree_insert(tree, "a1", 0, a, nullptr);
    HTREEITEM a11 = dw_tree_insert(tree, "a11", 0, a1, nullptr);
    HTREEITEM b = dw_tree_insert(tree, "b", 0, 0, (void *)8);
    // Expanding and selecting a11 first makes the delete of its parent a1 take away a row that the
    // view's selection refers to.
    dw_tree_item_expand(tree, a11);
    dw_tree_item_select(tree, a11);
    dw_tree_item_delete(tree, a1);
    EXPECT_EQ(titles(), "a,b");
    EXPECT_EQ(titles("0"), "");
    EXPECT_EQ(get(a1), nullptr);
    EXPECT_EQ(get(a11), nullptr);
    EXPECT_EQ(dw_tree_item_get_data(tree, a), (void *)7);
    // A dead parent must fail the insert, not let the row fall back to the top level.
    EXPECT_EQ(dw_tree_insert(tree, "x", 0, a11, nullptr), 0u);
    dw_tree_item_delete(tree, a1);
    dw_tree_item_delete(tree, a);
    EXPECT_EQ(titles(), "b");
    HTREEITEM c = dw_tree_insert(tree, "c", 0, b, nullptr);
    EXPECT_GT(c, b);
    dw_tree_clear(tree);
    EXPECT_EQ(titles(), "");
    EXPECT_EQ(get(b), nullptr);
    EXPECT_EQ(get(c), nullptr);

    HTREEITEM d = dw_tree_insert(tree, "d", 0, 0, nullptr);
    dw_tree_insert(tree, "d1", 0, d, nullptr);
    HWND other = dw_tree_new(2);
    EXPECT_EQ(dw_tree_insert(other, "x", 0, d, nullptr), 0u);   /* another tree's item */
    EXPECT_EQ(dw_tree_get_parent(other, d), 0u);
    // Destroys the GTK widget directly instead of calling dw_window_destroy; the item handles must
    // die on this path as well.
    gtk_widget_destroy(widget_of(get(tree)));
    EXPECT_EQ(get(d), nullptr);
    EXPECT_EQ(dw_tree_insert(tree, "x", 0, 0, nullptr), 0u);
    // Lets events left over from the destroyed widget run, so that a late GTK warning still aborts
    // inside this test.
    for (int i = 0; i < 10; ++i) dw_main_iteration();
}

TEST_F(TreeModel, IconsComeAndGo)
{
    GdkPixbuf *pb = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, 16, 16);
    HICN icon = icon_add(pb);
    // Drops the test's own reference; the icon table must hold one, as pixbuf_of(icon) is compared
    // below.
    g_object_unref(pb);
    ASSERT_NE(icon, 0u);
    HTREEITEM a = dw_tree_insert(tree, "a", icon, 0, nullptr);
    dw_tree_insert(tree, "b", 424242, 0, nullptr);              /* unknown icon: none */
    EXPECT_EQ(icon_at("0"), pixbuf_of(icon));
    EXPECT_EQ(icon_at("1"), nullptr);
    dw_tree_item_change(tree, a, "a\xff", 0);
    EXPECT_EQ(icon_at("0"), nullptr);
    EXPECT_EQ(titles(), "a\xef\xbf\xbd,b");                      /* bad UTF-8 repaired */
    dw_tree_item_change(tree, a, "a", icon);
    EXPECT_EQ(icon_at("0"), pixbuf_of(icon));
}

TEST(TreeTitles, LeaveNoCopiesBehind)
{
    RegisterPackageFunctions();
    RexxRegisterFunctionExe("TEST_HEAP", TestHeap);
    /* rounds of 2000 items with 4000-byte titles, cleared each time: a copy
       kept per title would grow the heap by 8 MB a round */
    std::string growth = RunInStorage(
        "if DW_init() <> 0 then return 'no display'\n"
        "t = DW_tree_new(1)\n"
        "title = copies('t', 4000)\n"
        "do round = 1 to 5\n"
        "  if round = 3 then start = TEST_HEAP()\n"
        "  do i = 1 to 2000; call DW_tree_insert t, title; end\n"
        "  call DW_tree_clear t\n"
        "end\n"
        "return TEST_HEAP() - start\n",
        "./tree_test.rex");
    // Counting starts at round 3, after two warm-up rounds, so growth covers rounds 3 to 5: kept
    // copies would add about 24 MB against a limit of 4 MB (4,194,304 bytes). If the program
    // returns 'no display', std::stol throws and the test fails.
    EXPECT_LT(std::stol(growth), 4L << 20) << growth << " bytes more after three rounds";
}

}  // namespace
