// The tree's model (toolkit/generic/tree_nodes.h, tree.cpp), without a
// display: every node is visited once, children before their parent, also in
// a tree far deeper than a call stack would allow; the dw_tree_ calls on a
// tree that has no view: order, parents, titles, icons as handles, item
// data and its release, which rows are open, and handles that die with
// their rows.
#include "toolkit/generic/tree_nodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using dwi::Node;
using dwi::TreeModel;

namespace {

Node *node(Node *parent, const char *title)
{
    Node *n = new Node{parent, {}, parent ? parent->kids.size() : 0, 0, 0, title, 0, nullptr, false, nullptr};
    if (parent) parent->kids.push_back(n);
    return n;
}

}  // namespace

TEST(TreeNodes, ChildrenComeBeforeTheirParent)
{
    Node *root = node(nullptr, "root");
    Node *a = node(root, "a");
    node(a, "a1");
    node(a, "a2");
    Node *b = node(root, "b");
    node(node(b, "b1"), "b1x");
    std::string order;
    dwi::each_below(root, [&](Node *n) { order += n->title + " "; });
    EXPECT_EQ("a1 a2 a b1x b1 b root ", order);
    dwi::each_below(root, [](Node *n) { delete n; });
}

TEST(TreeNodes, AVeryDeepTreeIsWalkedWithoutRecursion)
{
    Node *root = node(nullptr, "root");
    Node *at = root;
    for (int i = 0; i < 200000; ++i) at = node(at, "");
    size_t seen = 0;
    Node *first = nullptr;
    dwi::each_below(root, [&](Node *n) {
        if (!seen++) first = n;
    });
    EXPECT_EQ(200001u, seen);
    EXPECT_EQ(at, first);   // the deepest comes first
    dwi::each_below(root, [](Node *n) { delete n; });
}

namespace {

/* A tree object with its model and no view. */
class TreeCalls : public ::testing::Test {
protected:
    TreeModel model{};
    HWND tree = 0;
    static int released;
    static void release(void *p)
    {
        ++released;
        delete static_cast<std::string *>(p);
    }
    void SetUp() override
    {
        released = 0;
        model.root = dwi::tree_root(0);
        tree = model.handle = model.root->tree = dwi::add_object(dwi::K_TREE, nullptr, &model, nullptr);
        ASSERT_NE(0u, tree);
    }
    void TearDown() override
    {
        dw_tree_clear(tree);
        dwi::kill(tree);
        dwi::tree_free_nodes(model.root, nullptr);
    }
    /* the titles below item (0: the top level), depth first, children in brackets */
    std::string shape(HTREEITEM item = 0)
    {
        Node *n = item ? dwi::tree_node(tree, item) : model.root;
        if (!n) return "?";
        std::string s;
        for (Node *k : n->kids) {
            EXPECT_EQ(n, k->parent);
            EXPECT_EQ(k, n->kids[k->index]);
            s += k->title;
            if (!k->kids.empty()) s += "(" + shape(k->handle) + ")";
            s += " ";
        }
        if (!s.empty()) s.pop_back();
        return s;
    }
};
int TreeCalls::released = 0;

}  // namespace

TEST_F(TreeCalls, RowsGoWhereTheCallsSay)
{
    HTREEITEM a = dw_tree_insert(tree, "a", 0, 0, nullptr);
    HTREEITEM b = dw_tree_insert(tree, "b", 0, 0, nullptr);
    HTREEITEM a2 = dw_tree_insert(tree, "a2", 0, a, nullptr);
    dw_tree_insert_after(tree, 0, "a1", 0, a, nullptr);
    dw_tree_insert_after(tree, a2, "a3", 0, 0, nullptr);
    dw_tree_insert_after(tree, 0, "first", 0, 0, nullptr);
    dw_tree_insert_after(tree, a, "between", 0, 0, nullptr);
    EXPECT_EQ("first a(a1 a2 a3) between b", shape());
    EXPECT_EQ(a, dw_tree_get_parent(tree, a2));
    EXPECT_EQ(0u, dw_tree_get_parent(tree, b));
    /* an item to insert after decides the parent; another parent is refused */
    EXPECT_EQ(0u, dw_tree_insert_after(tree, a2, "x", 0, b, nullptr));
    EXPECT_EQ(0u, dw_tree_insert(tree, "x", 0, tree, nullptr));
    EXPECT_EQ("first a(a1 a2 a3) between b", shape());
}

TEST_F(TreeCalls, TitlesAreValidUtf8AndIconsStayHandles)
{
    HTREEITEM a = dw_tree_insert(tree, "caf\xc3", 77, 0, nullptr);
    Node *n = dwi::tree_node(tree, a);
    ASSERT_NE(nullptr, n);
    EXPECT_EQ("caf\xef\xbf\xbd", n->title);
    EXPECT_EQ(77u, n->icon);
    dw_tree_item_change(tree, a, nullptr, 0);
    EXPECT_EQ("", n->title);
    EXPECT_EQ(0u, n->icon);
}

TEST_F(TreeCalls, OpenRowsAreKeptInTheModel)
{
    HTREEITEM a = dw_tree_insert(tree, "a", 0, 0, nullptr);
    HTREEITEM a1 = dw_tree_insert(tree, "a1", 0, a, nullptr);
    HTREEITEM deep = dw_tree_insert(tree, "deep", 0, a1, nullptr);
    Node *na = dwi::tree_node(tree, a), *na1 = dwi::tree_node(tree, a1), *nd = dwi::tree_node(tree, deep);
    dw_tree_item_expand(tree, deep);   /* no rows of its own: the rows above open */
    EXPECT_TRUE(na->expanded && na1->expanded);
    EXPECT_FALSE(nd->expanded);
    dw_tree_item_collapse(tree, a);    /* the rows below forget */
    EXPECT_FALSE(na->expanded || na1->expanded);
    dw_tree_item_select(tree, deep);   /* a selected row is shown */
    EXPECT_TRUE(na->expanded && na1->expanded);
    dw_tree_item_delete(tree, deep);   /* a row that loses its last child closes */
    EXPECT_FALSE(na1->expanded);
    EXPECT_TRUE(na->expanded);
}

TEST_F(TreeCalls, HandlesDieWithTheirRowsAndAreNeverReused)
{
    HTREEITEM a = dw_tree_insert(tree, "a", 0, 0, nullptr);
    HTREEITEM b = dw_tree_insert(tree, "b", 0, a, nullptr);
    HTREEITEM c = dw_tree_insert(tree, "c", 0, b, nullptr);
    HTREEITEM d = dw_tree_insert(tree, "d", 0, a, nullptr);
    dw_tree_item_delete(tree, b);
    EXPECT_EQ(nullptr, dwi::get(b));
    EXPECT_EQ(nullptr, dwi::get(c));
    EXPECT_EQ(a, dw_tree_get_parent(tree, d));
    EXPECT_EQ(0u, dw_tree_insert(tree, "x", 0, c, nullptr));
    HTREEITEM e = dw_tree_insert(tree, "e", 0, 0, nullptr);
    EXPECT_GT(e, d);
    dw_tree_clear(tree);
    EXPECT_EQ("", shape());
    EXPECT_EQ(nullptr, dwi::get(a));
    EXPECT_EQ(nullptr, dwi::get(e));
    /* an item is only its own tree's */
    TreeModel other{};
    other.root = dwi::tree_root(0);
    HWND u = other.handle = other.root->tree = dwi::add_object(dwi::K_TREE, nullptr, &other, nullptr);
    HTREEITEM y = dw_tree_insert(u, "y", 0, 0, nullptr);
    EXPECT_EQ(0u, dw_tree_get_parent(tree, y));
    EXPECT_EQ(0u, dw_tree_insert(tree, "x", 0, y, nullptr));
    dw_tree_item_delete(tree, y);
    EXPECT_NE(nullptr, dwi::get(y));
    dw_tree_clear(u);
    dwi::kill(u);
    dwi::tree_free_nodes(other.root, nullptr);
}

TEST_F(TreeCalls, OwnedItemDataIsReleasedOnceWhateverHappens)
{
    dw_tree_set_data_release(tree, release);
    HTREEITEM a = dw_tree_insert(tree, "a", 0, 0, new std::string("one"));
    dw_tree_insert(tree, "b", 0, a, new std::string("two"));
    EXPECT_EQ("one", *static_cast<std::string *>(dw_tree_item_get_data(tree, a)));
    dw_tree_item_set_data(tree, a, new std::string("three"));   /* the old one goes */
    EXPECT_EQ(1, released);
    dw_tree_item_set_data(tree, 99999, new std::string("lost"));   /* refused, still released */
    EXPECT_EQ(2, released);
    dw_tree_item_delete(tree, a);   /* a's and b's */
    EXPECT_EQ(4, released);
}
