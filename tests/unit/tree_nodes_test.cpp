// The tree's items (toolkit/generic/tree_nodes.h), without a display: every
// node is visited once, children before their parent, also in a tree far
// deeper than a call stack would allow.
#include "toolkit/generic/tree_nodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using dwi::Node;

namespace {

Node *node(Node *parent, const char *title)
{
    Node *n = new Node{parent, {}, parent ? parent->kids.size() : 0, 0, 0, title, 0, nullptr};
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
