/*
 * tree_nodes.h - the items of a tree (its model): each node knows its
 * parent, its children in order and its place among its parent's, its
 * title (valid UTF-8), its icon as a handle and the program's item data.
 * The view reads them; a platform image is looked up from the icon's
 * handle when the view draws the item.
 */
#ifndef VANTEL_TOOLKIT_TREE_NODES_H
#define VANTEL_TOOLKIT_TREE_NODES_H

#include "toolkit.h"

#include <string>
#include <utility>
#include <vector>

namespace dwi {

struct Node {
    Node *parent;                /* null for the invisible root */
    std::vector<Node *> kids;
    size_t index;                /* position in parent->kids */
    HWND tree;
    HTREEITEM handle;            /* 0 for the root */
    std::string title;
    HICN icon;                   /* the icon's handle (icons live for the run), or 0 */
    void *data;
};

/* Calls f on n and on every node below it, children before their parent.
   No recursion: a program may build a very deep tree. */
template <typename F>
void each_below(Node *n, F f)
{
    std::vector<std::pair<Node *, size_t>> stack{{n, 0}};
    while (!stack.empty()) {
        auto &[node, next] = stack.back();
        if (next < node->kids.size()) {
            Node *kid = node->kids[next++];
            stack.push_back({kid, 0});   /* may move what node and next refer to */
        } else {
            Node *done = node;
            stack.pop_back();
            f(done);
        }
    }
}

}  // namespace dwi

#endif
