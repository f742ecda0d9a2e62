/*
 * tree.cpp - trees.
 *
 * Item data is text: the package hands the toolkit a heap copy, which the
 * tree releases (with free) when the item goes or gets new data, and reads
 * it back as a string.  Titles are copied by the toolkit itself.
 */
#include "../rexxpkg/rxcall.h"
#include "../toolkit/dw.h"
#include "../rexxpkg/keep.h"
#include "../rexxpkg/wrap.h"

#include <cstdlib>
#include <cstring>

namespace {

/* The optional tail of both inserts, from position first on: icon, parent
   item and item data, each taken only when the call reaches its position. */
bool insert_tail(Call &c, ULONG first, HICN *icon, HTREEITEM *parent, char **data)
{
    *icon = 0;
    *parent = 0;
    *data = nullptr;
    if (c.argc >= first && !c.handle(first, icon)) return false;
    if (c.argc >= first + 1 && !c.handle(first + 1, parent)) return false;
    if (c.argc >= first + 2) *data = KeepForRun(strdup(c.text(first + 2)));
    return true;
}

int tree_insert(Call &c)
{
    HWND tree;
    HICN icon;
    HTREEITEM parent;
    char *data;
    if (!c.handle(1, &tree)) return 1;
    const char *title = c.text(2);
    if (!insert_tail(c, 3, &icon, &parent, &data)) return 1;
    HTREEITEM item = dw_tree_insert(tree, title, icon, parent, data);
    if (!item) free(data);   /* not taken */
    return c.unumber(item);
}

int tree_insert_after(Call &c)
{
    HWND tree;
    HTREEITEM after, parent;
    HICN icon;
    char *data;
    if (!c.handle(1, &tree) || !c.handle(2, &after)) return 1;
    const char *title = c.text(3);
    if (!insert_tail(c, 4, &icon, &parent, &data)) return 1;
    HTREEITEM item = dw_tree_insert_after(tree, after, title, icon, parent, data);
    if (!item) free(data);   /* not taken */
    return c.unumber(item);
}

int tree_item_set_data(Call &c)
{
    HWND tree;
    HTREEITEM item;
    if (!c.handle(1, &tree) || !c.handle(2, &item)) return 1;
    dw_tree_item_set_data(tree, item, KeepForRun(strdup(c.text(3))));   /* the tree releases the earlier copy */
    return c.empty();
}

/* A new tree releases its item data with free. */
int tree_new(Call &c)
{
    unsigned long id;
    if (!c.ulong_(1, &id)) return 1;
    HWND tree = dw_tree_new(id);
    if (tree) dw_tree_set_data_release(tree, free);
    return c.unumber(tree);
}

int tree_item_get_data(Call &c)
{
    HWND tree;
    HTREEITEM item;
    if (!c.handle(1, &tree) || !c.handle(2, &item)) return 1;
    const char *data = (const char *)dw_tree_item_get_data(tree, item);
    return c.string(data ? data : "");
}

}  // namespace

extern const FamilyRow tree_rows[] = {
    ROW(DW_tree_clear,          wrap<dw_tree_clear>,          1, 1),
    ROW(DW_tree_item_collapse,  wrap<dw_tree_item_collapse>,  2, 2),
    ROW(DW_tree_item_delete,    wrap<dw_tree_item_delete>,    2, 2),
    ROW(DW_tree_item_expand,    wrap<dw_tree_item_expand>,    2, 2),
    ROW(DW_tree_item_get_data,  tree_item_get_data,           2, 2),
    ROW(DW_tree_insert,         tree_insert,                  2, 5),
    ROW(DW_tree_insert_after,   tree_insert_after,            3, 6),
    ROW(DW_tree_item_select,    wrap<dw_tree_item_select>,    2, 2),
    ROW(DW_tree_new,            tree_new,                     1, 1),
    ROW(DW_tree_item_change,    wrap<dw_tree_item_change>,    4, 4),
    ROW(DW_tree_item_set_data,  tree_item_set_data,           3, 3),
    ROW(DW_tree_get_parent,     wrap<dw_tree_get_parent>,     2, 2),
    {nullptr, nullptr},
};
