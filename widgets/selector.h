/*
 * selector.h - the listbox selector's own record (type data of its
 * WidgetRecord in the widget registry of events/).
 */
#ifndef VANTEL_SELECTOR_H
#define VANTEL_SELECTOR_H

#include "../events/events.h"

enum { SELECTOR_STEM_NAME = 100 };
enum { WIDGET_LISTBOX_SELECTOR = 1 };   /* the selector's WidgetRecord type */

struct ListboxSelector {
    HWND handle;                     /* the outer box: the selector's handle in REXX */
    HWND left;                       /* list box 101: items whose flag is set */
    HWND right;                      /* list box 102: items whose flag is 0 */
    HWND button[4];                  /* selected to left, selected to right, all to left, all to right */
    int item_count;                  /* the value stem's count at the last set-up */
    char value_stem[SELECTOR_STEM_NAME];
    char indicator_stem[SELECTOR_STEM_NAME];
    int *left_map;                   /* row of the left list -> 1-based stem index */
    int *right_map;
    DoVidoageContext *context;
    int left_rows;                   /* entries of the maps filled by the last population */
    int right_rows;
};

/* The component windows of a selector (both lists, then the four buttons);
   their count, or 0 when the window is no selector. */
enum { SELECTOR_PARTS = 6 };
int SelectorParts(DoVidoageContext *ctx, HWND handle, HWND parts[SELECTOR_PARTS]);

/* Takes the selector of this window out of the registry (its window is
   being destroyed); nothing when the window is no selector. */
void DropSelector(DoVidoageContext *ctx, HWND handle);

#endif
