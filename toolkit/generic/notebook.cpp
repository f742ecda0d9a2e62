/*
 * notebook.cpp - notebooks: every dw_notebook_ function, over the model of
 * notebook.h and the view's hooks.
 *
 * "switch-page" is raised after the view has changed the page in front, so
 * a callback that asks for the current page sees the new one.  It comes
 * for every change of the page in front: a click on a tab,
 * dw_notebook_page_set, and the page the view shows when the current one
 * is destroyed.  Page flags (tab styles of other platforms) are accepted
 * and ignored.
 */
#include "notebook.h"

#include <algorithm>

using namespace dwi;

namespace {

PageIds page_ids;

NotebookModel *model_of(Obj *o) { return static_cast<NotebookModel *>(o->ext); }

Obj *notebook_obj(HWND handle) { return ready() ? get(handle, K_NOTEBOOK) : nullptr; }

/* The notebook and one of its pages, or false. */
bool page_of(HWND handle, unsigned long pageid, Obj **o, NotebookPage **page)
{
    *o = notebook_obj(handle);
    *page = *o ? notebook_find(*model_of(*o), pageid) : nullptr;
    return *page != nullptr;
}

void set_page_text(HWND handle, unsigned long pageid, bool status, const char *text)
{
    Obj *o;
    NotebookPage *page;
    if (!page_of(handle, pageid, &o, &page)) return;
    (status ? page->status : page->text) = utf8(text).c_str();
    backend_notebook_page_text(o, page->view, status, (status ? page->status : page->text).c_str());
}

}  // namespace

NotebookModel *dwi::notebook_model(HWND handle)
{
    Obj *o = notebook_obj(handle);
    return o ? model_of(o) : nullptr;
}

NotebookPage *dwi::notebook_add(NotebookModel &nb, PageIds &ids, bool front)
{
    uint32_t id = ids.take();
    if (!id) return nullptr;
    auto at = front ? nb.pages.begin() : nb.pages.end();
    return &*nb.pages.insert(at, NotebookPage{id, nullptr, {}, {}, 0});
}

NotebookPage *dwi::notebook_find(NotebookModel &nb, unsigned long id)
{
    if (id == 0 || id > UINT32_MAX) return nullptr;
    for (NotebookPage &p : nb.pages)
        if (p.id == id) return &p;
    return nullptr;
}

NotebookPage *dwi::notebook_find_view(NotebookModel &nb, const void *view)
{
    for (NotebookPage &p : nb.pages)
        if (view && p.view == view) return &p;
    return nullptr;
}

void dwi::notebook_remove(NotebookModel &nb, unsigned long id)
{
    nb.pages.erase(std::remove_if(nb.pages.begin(), nb.pages.end(), [id](const NotebookPage &p) { return p.id == id; }),
                   nb.pages.end());
}

NotebookPage *dwi::notebook_step(NotebookModel &nb, const void *shown, bool back)
{
    NotebookPage *now = notebook_find_view(nb, shown);
    size_t n = nb.pages.size();
    if (!now || n < 2) return nullptr;
    size_t i = (size_t)(now - nb.pages.data());
    return &nb.pages[(i + (back ? n - 1 : 1)) % n];
}

void dwi::notebook_switched(Obj *o, const void *view)
{
    if (!o || o->kind != K_NOTEBOOK) return;
    if (NotebookPage *p = notebook_find_view(*model_of(o), view)) fire_ulong(o, S_SWITCH_PAGE, p->id);
}

HWND dw_notebook_new(unsigned long id, int top)
{
    DW_ON_GUI(dw_notebook_new, id, top);
    if (!ready()) return 0;
    HWND h = backend_notebook_new(top);
    if (Obj *o = get(h)) o->id = id;
    return h;
}

unsigned long dw_notebook_page_new(HWND handle, unsigned long flags, int front)
{
    DW_ON_GUI(dw_notebook_page_new, handle, flags, front);
    Obj *o = notebook_obj(handle);
    NotebookPage *page = o ? notebook_add(*model_of(o), page_ids, front != 0) : nullptr;
    if (!page) return 0;
    uint32_t id = page->id;
    void *view = backend_notebook_page_new(o, front != 0);
    /* the view may have raised events meanwhile: the record is found again */
    if ((page = notebook_find(*model_of(o), id))) page->view = view;
    return id;
}

void dw_notebook_pack(HWND handle, unsigned long pageid, HWND page)
{
    DW_ON_GUI(dw_notebook_pack, handle, pageid, page);
    Obj *o, *w = widget_obj(page);
    NotebookPage *p;
    if (!page_of(handle, pageid, &o, &p) || !w) return;
    /* a window or a menu cannot go into a page */
    if (w->kind == K_TOPLEVEL || w->kind == K_MENUBAR || w->kind == K_MENU || w->kind == K_MENUITEM) return;
    if (backend_notebook_pack(o, p->view, w)) p->box = page;
}

void dw_notebook_page_destroy(HWND handle, unsigned int pageid)
{
    DW_ON_GUI(dw_notebook_page_destroy, handle, pageid);
    Obj *o;
    NotebookPage *page;
    if (!page_of(handle, pageid, &o, &page)) return;
    /* the id is gone at once; inside an event (the notebook's own
       switch-page, say) the page itself goes once the event is over */
    void *view = page->view;
    notebook_remove(*model_of(o), pageid);
    backend_notebook_page_destroy(o, view);
}

unsigned long dw_notebook_page_get(HWND handle)
{
    DW_ON_GUI(dw_notebook_page_get, handle);
    Obj *o = notebook_obj(handle);
    NotebookPage *p = o ? notebook_find_view(*model_of(o), backend_notebook_shown(o)) : nullptr;
    return p ? p->id : 0;
}

void dw_notebook_page_set(HWND handle, unsigned int pageid)
{
    DW_ON_GUI(dw_notebook_page_set, handle, pageid);
    Obj *o;
    NotebookPage *page;
    if (page_of(handle, pageid, &o, &page)) backend_notebook_show(o, page->view);
}

void dw_notebook_page_set_text(HWND handle, unsigned long pageid, const char *text)
{
    DW_ON_GUI(dw_notebook_page_set_text, handle, pageid, text);
    set_page_text(handle, pageid, false, text);
}

void dw_notebook_page_set_status_text(HWND handle, unsigned long pageid, const char *text)
{
    DW_ON_GUI(dw_notebook_page_set_status_text, handle, pageid, text);
    set_page_text(handle, pageid, true, text);
}
