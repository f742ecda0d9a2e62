/*
 * tree_nodes.h - the tree's model: its items, each a node that knows its
 * parent, its children in order and its place among its parent's, its
 * title (valid UTF-8), its icon as a handle, the program's item data and
 * whether it is open.  tree.cpp defines the dw_tree_ calls on it (all but
 * dw_tree_new, which makes the view); the view reads the nodes and hears
 * of every change through the peer hooks declared in toolkit.h
 * (backend_tree_inserted, ...).  A platform image is looked up from the
 * icon's handle when the view draws the item.
 *
 * The tree object's ext is its TreeModel (the backend's record of a tree
 * starts with one).  Each item is an object of its own in the handle table
 * (K_TREEITEM, no widget) whose ext is its Node.  Removing rows kills the
 * handles of those rows and of every row below them first, so a handle
 * never outlives its row.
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
    bool expanded;               /* its rows are shown (while the rows above it are) */
    void *peer;                  /* the view's, for its own use; null when it keeps nothing */
};

struct TreeModel {
    HWND handle;                 /* the tree's */
    Node *root;                  /* the invisible root: the top-level rows are its kids */
    void (*release)(void *itemdata);   /* dw_tree_set_data_release; null: the data is not ours */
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

/* A new model's root, for the tree handle. */
inline Node *tree_root(HWND tree) { return new Node{nullptr, {}, 0, tree, 0, std::string(), 0, nullptr, true, nullptr}; }

/* The model of a live tree, or null. */
inline TreeModel *tree_model(HWND handle)
{
    Obj *o = get(handle, K_TREE);
    return o ? static_cast<TreeModel *>(o->ext) : nullptr;
}

/* The node of an item of this tree, or null (unknown, dead, or another tree's). */
inline Node *tree_node(HWND tree, HTREEITEM item)
{
    Obj *o = get(item, K_TREEITEM);
    Node *n = o ? static_cast<Node *>(o->ext) : nullptr;
    return n && n->tree == tree ? n : nullptr;
}

/* Kills the item handles of n's rows below it (and of n itself unless it is the root). */
inline void tree_kill_handles(Node *n)
{
    each_below(n, [](Node *d) {
        if (d->handle) kill(d->handle);
    });
}

/* Frees n and the nodes below it; release: what the tree's owner gave for
   its item data (may be null). */
inline void tree_free_nodes(Node *n, void (*release)(void *))
{
    each_below(n, [release](Node *d) {
        if (release && d->data) release(d->data);
        delete d;
    });
}

/* The tree's events (select, context) are raised by its view's own
   handlers: a view calls this when it makes a tree. */
inline void tree_hook_signals()
{
    static bool hooked = false;
    if (hooked) return;
    add_signal_hook([](Obj *o, int signal) {
        return o->kind == K_TREE && (signal == S_TREE_SELECT || signal == S_CONTAINER_CONTEXT);
    });
    hooked = true;
}

/* The indices from the top level down to n (empty for the root). */
inline std::vector<size_t> tree_path(const Node *n)
{
    std::vector<size_t> path;
    for (; n && n->parent; n = n->parent) path.push_back(n->index);
    return std::vector<size_t>(path.rbegin(), path.rend());
}

}  // namespace dwi

#endif
