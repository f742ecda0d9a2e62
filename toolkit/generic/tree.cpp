/*
 * tree.cpp - the tree's calls on its model (tree_nodes.h): rows added,
 * changed, opened, closed, selected and removed, item data and parents.
 * Every call checks the tree and the item (alive, of this tree) before it
 * touches anything, changes the model and then tells the view (the peer
 * hooks backend_tree_*).  dw_tree_new is the backend's: it makes the view
 * around a model.
 *
 * The program's own changes run under Quiet: the view's selection changes
 * they cause (the next row chosen when the selected one goes, say) raise
 * nothing, also when the call runs from a key press or click (a menu item
 * chosen with the keyboard calls dw_tree_clear with that key as the
 * platform's current event).
 */
#include "tree_nodes.h"

using namespace dwi;

namespace {

/* Titles are kept as valid UTF-8 (the platforms take nothing else). */
std::string valid_title(const char *title)
{
    std::string spare;
    return valid_utf8(title, spare);
}

void renumber(Node *p, size_t from)
{
    for (size_t i = from; i < p->kids.size(); ++i) p->kids[i]->index = i;
}

/* Takes n and the rows below it out of the tree: handles first, then the
   row, then the view hears of it; the nodes go last. */
void remove_node(TreeModel *t, Node *n)
{
    tree_kill_handles(n);
    Node *p = n->parent;
    size_t at = n->index;
    p->kids.erase(p->kids.begin() + (long)at);
    renumber(p, at);
    if (p->kids.empty() && p->parent) p->expanded = false;
    backend_tree_removed(t, p, at);
    tree_free_nodes(n, t->release);
}

/* Adds a row under parent (0: top level): at the end, or, with after_given,
   right after the item after (0: first under parent).  An item to insert
   after decides the parent; a parent given with it must be that parent. */
HTREEITEM add_row(HWND handle, bool after_given, HTREEITEM after, const char *title, HICN icon,
                  HTREEITEM parent, void *data)
{
    TreeModel *t = tree_model(handle);
    if (!t) return 0;
    Node *p = t->root;
    if (parent && !(p = tree_node(handle, parent))) return 0;
    size_t at = p->kids.size();
    if (after_given && after) {
        Node *s = tree_node(handle, after);
        if (!s || (parent && s->parent != p)) return 0;
        p = s->parent;
        at = s->index + 1;
    } else if (after_given) {
        at = 0;
    }
    Node *n = new Node{p, {}, at, handle, 0, valid_title(title), icon, data, false, nullptr};
    n->handle = add_object(K_TREEITEM, nullptr, n, nullptr);
    if (!n->handle) {
        delete n;   /* not taken: the caller keeps its data */
        return 0;
    }
    p->kids.insert(p->kids.begin() + (long)at, n);
    renumber(p, at + 1);
    backend_tree_inserted(t, n);
    return n->handle;
}

/* The model and node of a call on one item, both alive and matching. */
bool tree_item(HWND handle, HTREEITEM item, TreeModel **t, Node **n)
{
    *t = tree_model(handle);
    *n = *t ? tree_node(handle, item) : nullptr;
    return *n != nullptr;
}

}  // namespace

HTREEITEM dw_tree_insert(HWND handle, const char *title, HICN icon, HTREEITEM parent, void *itemdata)
{
    DW_ON_GUI(dw_tree_insert, handle, title, icon, parent, itemdata);
    return add_row(handle, false, 0, title, icon, parent, itemdata);
}

HTREEITEM dw_tree_insert_after(HWND handle, HTREEITEM item, const char *title, HICN icon,
                               HTREEITEM parent, void *itemdata)
{
    DW_ON_GUI(dw_tree_insert_after, handle, item, title, icon, parent, itemdata);
    return add_row(handle, true, item, title, icon, parent, itemdata);
}

/* Last row first: no row moves up, so no index changes. */
void dw_tree_clear(HWND handle)
{
    DW_ON_GUI(dw_tree_clear, handle);
    TreeModel *t = tree_model(handle);
    if (!t) return;
    Quiet q;
    while (!t->root->kids.empty()) remove_node(t, t->root->kids.back());
}

void dw_tree_item_delete(HWND handle, HTREEITEM item)
{
    DW_ON_GUI(dw_tree_item_delete, handle, item);
    TreeModel *t;
    Node *n;
    if (!tree_item(handle, item, &t, &n)) return;
    Quiet q;
    remove_node(t, n);
}

void dw_tree_item_change(HWND handle, HTREEITEM item, const char *title, HICN icon)
{
    DW_ON_GUI(dw_tree_item_change, handle, item, title, icon);
    TreeModel *t;
    Node *n;
    if (!tree_item(handle, item, &t, &n)) return;
    n->title = valid_title(title);
    n->icon = icon;
    Quiet q;
    backend_tree_changed(t, n);
}

namespace {

/* Opening a row opens the rows above it too (a row without children only
   opens once it has some); closing it, the rows below forget that they
   were open, as the views do. */
void open_row(HWND handle, HTREEITEM item, bool open)
{
    TreeModel *t;
    Node *n;
    if (!tree_item(handle, item, &t, &n)) return;
    if (open)
        for (Node *a = n->kids.empty() ? n->parent : n; a && a->parent; a = a->parent) a->expanded = true;
    else
        each_below(n, [](Node *d) { d->expanded = false; });
    Quiet q;
    backend_tree_expand(t, n, open);
}

}  // namespace

void dw_tree_item_expand(HWND handle, HTREEITEM item)
{
    DW_ON_GUI(dw_tree_item_expand, handle, item);
    open_row(handle, item, true);
}

void dw_tree_item_collapse(HWND handle, HTREEITEM item)
{
    DW_ON_GUI(dw_tree_item_collapse, handle, item);
    open_row(handle, item, false);
}

/* A row can only be selected while shown: the rows above it open first. */
void dw_tree_item_select(HWND handle, HTREEITEM item)
{
    DW_ON_GUI(dw_tree_item_select, handle, item);
    TreeModel *t;
    Node *n;
    if (!tree_item(handle, item, &t, &n)) return;
    Quiet q;
    if (n->parent->parent) {
        for (Node *a = n->parent; a->parent; a = a->parent) a->expanded = true;
        backend_tree_expand(t, n->parent, true);
    }
    backend_tree_select(t, n);
}

void dw_tree_item_set_data(HWND handle, HTREEITEM item, void *itemdata)
{
    DW_ON_GUI(dw_tree_item_set_data, handle, item, itemdata);
    TreeModel *t;
    Node *n;
    if (!tree_item(handle, item, &t, &n)) {
        /* not taken: a tree that owns its data releases this too */
        if ((t = tree_model(handle)) && t->release && itemdata) t->release(itemdata);
        return;
    }
    if (t->release && n->data && n->data != itemdata) t->release(n->data);
    n->data = itemdata;
}

void dw_tree_set_data_release(HWND handle, void (*release)(void *itemdata))
{
    DW_ON_GUI(dw_tree_set_data_release, handle, release);
    if (TreeModel *t = tree_model(handle)) t->release = release;
}

void *dw_tree_item_get_data(HWND handle, HTREEITEM item)
{
    DW_ON_GUI(dw_tree_item_get_data, handle, item);
    TreeModel *t;
    Node *n;
    return tree_item(handle, item, &t, &n) ? n->data : nullptr;
}

HTREEITEM dw_tree_get_parent(HWND handle, HTREEITEM item)
{
    DW_ON_GUI(dw_tree_get_parent, handle, item);
    TreeModel *t;
    Node *n;
    return tree_item(handle, item, &t, &n) ? n->parent->handle : 0;
}
