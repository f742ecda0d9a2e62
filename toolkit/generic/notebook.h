/*
 * notebook.h - the notebook's model: its pages in tab order, each with its
 * page id, tab text, status text and the box packed on it, and the page
 * ids, which come from one counter for the whole run, so that an id is
 * never given out twice, not even by two notebooks.  notebook.cpp defines
 * every dw_notebook_ function over it; the backend's view (tabs over the
 * pages) gives the hooks below and knows a page by its own page object
 * (view), which it made for it.
 */
#ifndef VANTEL_TOOLKIT_NOTEBOOK_H
#define VANTEL_TOOLKIT_NOTEBOOK_H

#include "toolkit.h"

#include <string>
#include <vector>

namespace dwi {

struct NotebookPage {
    uint32_t id;
    void *view;                  /* the backend's page */
    std::string text, status;
    HWND box;                    /* what dw_notebook_pack put there last, 0 for nothing */
};

struct NotebookModel {
    std::vector<NotebookPage> pages;   /* in tab order */
};

/* Page ids: counted up from 1, never reused; 0 once they ran out. */
struct PageIds {
    uint32_t next = 1;
    uint32_t take() { return next ? next++ : 0; }
};

/* The model of a live notebook, or null. */
NotebookModel *notebook_model(HWND handle);

/* ---- the model alone (no view needed) ---- */
/* A new page record at the front or the back, with an id from ids; null
   when the ids ran out (the view then makes no page). */
NotebookPage *notebook_add(NotebookModel &nb, PageIds &ids, bool front);
/* The page of an id, or of the backend's page object; null for none. */
NotebookPage *notebook_find(NotebookModel &nb, unsigned long id);
NotebookPage *notebook_find_view(NotebookModel &nb, const void *view);
/* Takes a page out (its id is gone for good). */
void notebook_remove(NotebookModel &nb, unsigned long id);
/* The page after (or before) the one shown, round the ends; null with
   fewer than two pages or none shown. */
NotebookPage *notebook_step(NotebookModel &nb, const void *shown, bool back);

/* The view tells that it shows another page (the user's click, a page set,
   the page shown when the current one went): raises the switch-page event
   with its id.  Nothing for a page the model no longer has. */
void notebook_switched(Obj *o, const void *view);

/* ---- the backend's part (the view), reached through backend.def ---- */
/* A new notebook object (its record a NotebookModel), 0 when not ready. */
HWND backend_notebook_new(int top);
/* A new empty page at the front or the back: the backend's page object. */
void *backend_notebook_page_new(Obj *o, bool front);
/* Shows w's object on the page instead of what was there; false when it
   cannot go there (packed elsewhere, or the notebook is inside it). */
bool backend_notebook_pack(Obj *o, void *page, Obj *w);
/* The page and what is packed on it go (now, or once the deliveries
   running have returned). */
void backend_notebook_page_destroy(Obj *o, void *page);
void *backend_notebook_shown(Obj *o);                 /* the page in front, or null */
void backend_notebook_show(Obj *o, void *page);
/* The tab text (status false) or the status text (empty: hidden). */
void backend_notebook_page_text(Obj *o, void *page, bool status, const char *text);

}  // namespace dwi

#endif
