/*
 * listbox.h - the list box's model: its rows (RowTexts) and whether
 * several may be selected.  The calls on it are in listbox.cpp; a backend
 * makes the view around a model (its own record starts with one) and
 * hears of changes through the peer hooks backend_listbox_*.
 */
#ifndef VANTEL_TOOLKIT_LISTBOX_H
#define VANTEL_TOOLKIT_LISTBOX_H

#include "rowtexts.h"
#include "toolkit.h"

namespace dwi {

struct ListboxModel {
    HWND handle;
    RowTexts rows;
    bool multi;                  /* several rows may be selected */
    void *peer;                  /* the view's; null: no view (the hooks do nothing) */
};

/* The model of a live list box, or null. */
inline ListboxModel *listbox_model(HWND handle)
{
    Obj *o = get(handle, K_LISTBOX);
    return o ? static_cast<ListboxModel *>(o->ext) : nullptr;
}

/* A list box raises "item-select" and "item-context" from its view's own
   handlers: a view calls this when it makes a list box. */
inline void listbox_hook_signals()
{
    static bool hooked = false;
    if (hooked) return;
    add_signal_hook([](Obj *o, int signal) {
        return o->kind == K_LISTBOX && (signal == S_ITEM_SELECT || signal == S_CONTAINER_CONTEXT);
    });
    hooked = true;
}

}  // namespace dwi

#endif
