/*
 * selector.cpp - the listbox selector: two multiple-selection list boxes with
 * a column of four arrow buttons between them, kept in step with the REXX
 * program's value and indicator stems.  Items whose indicator is not 0 are
 * shown on the left, the others on the right; the buttons rewrite the
 * indicator stem and redraw both lists from the stems.
 *
 * DW_window_enable and DW_window_disable (widgets/window.cpp) reach the six
 * component windows of a selector through SelectorParts.
 */
#include "selector.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Window ids given to the two list boxes when list_column creates them.
enum { SEL_LEFT_ID = 101, SEL_RIGHT_ID = 102 };

/* ------------------------------------------------------------------ */
/* Button images: 16x16 32-bit icon files, 1150 bytes each             */
/* ------------------------------------------------------------------ */

constexpr int ICON_SIZE = 16;
// The sum is the 6-byte directory, its 16-byte entry, the 40-byte bitmap header, 1024 bytes of
// pixels and a 64-byte mask. A mask row needs 16 bits but is padded to 4 bytes, hence ICON_SIZE *
// 4.
constexpr int ICON_BYTES = 6 + 16 + 40 + ICON_SIZE * ICON_SIZE * 4 + ICON_SIZE * 4;
static_assert(ICON_BYTES == 1150, "a 16x16 32-bit icon file");

// Measured in pixels of the 16x16 picture and described pointing left, so apex must be less than
// base. shade mirrors the picture for the right-pointing buttons.
struct Triangle {
    double apex, base;   /* x of the tip and of the flat side (tip left of it: points left) */
    double half;         /* half the height of the flat side */
};

/* Colour of pixel (x, y), y counted from the top, in one arrow picture:
   alpha 0 outside every triangle. */
void shade(const Triangle *tri, int count, bool right, int x, int y, unsigned char bgra[4])
{
    // Works at pixel centres, and mirrors x for a right arrow: x = 0 becomes 15.5 instead of 0.5.
    double px = (right ? ICON_SIZE - 1 - x : x) + 0.5, py = y + 0.5, cy = ICON_SIZE / 2.0;
    for (int k = 0; k < count; ++k) {
        const Triangle &t = tri[k];
        // Runs from 0 at the tip to 1 at the flat side, and the permitted distance from the centre
        // line grows with it. For {3, 12.5, 6.5} and x = 7, along is 4.5 / 9.5 = 0.47 and reach
        // about 3.08, so rows 5 to 10 are inside.
        double along = (px - t.apex) / (t.base - t.apex);
        if (along < 0 || along > 1) continue;
        double reach = along * t.half, off = std::fabs(py - cy);
        if (off > reach) continue;
        int v;
        // Tested before the slanted edges, so the corners of the flat side are dark as well.
        if (t.base - px < 1.5) v = 48;                  /* dark flat edge */
        else if (reach - off < 1.0) v = 112;            /* grey slanted edges */
        else v = 250 - (int)(py * 7);                   /* white fading to grey */
        bgra[0] = bgra[1] = bgra[2] = (unsigned char)v;
        bgra[3] = 255;
        return;
    }
    bgra[0] = bgra[1] = bgra[2] = bgra[3] = 0;
}

// Icon files store numbers low byte first; writing single bytes gives that order on any host.
void put16(unsigned char *p, unsigned v) { p[0] = (unsigned char)v; p[1] = (unsigned char)(v >> 8); }
void put32(unsigned char *p, unsigned v) { put16(p, v & 0xFFFF); put16(p + 2, v >> 16); }

/* Picture 0 selected to left, 1 selected to right, 2 all to left, 3 all to right. */
const char *arrow_icon(int which)
{
    // The pictures are drawn on the first call and kept for the life of the program, so the
    // returned pointer stays valid and must not be freed.
    static unsigned char icons[4][ICON_BYTES];
    static bool made = false;
    if (!made) {
        static const Triangle one[] = {{3, 12.5, 6.5}};
        static const Triangle two[] = {{1, 7.5, 4.5}, {8, 14.5, 4.5}};
        for (int i = 0; i < 4; ++i) {
            unsigned char *p = icons[i];
            // The header fields not written below must be 0, and the mask bits are only ever OR-ed
            // in, so the buffer has to start cleared.
            memset(p, 0, ICON_BYTES);
            /* icon directory and its one entry */
            put16(p + 2, 1);
            put16(p + 4, 1);
            p[6] = ICON_SIZE;
            p[7] = ICON_SIZE;
            put16(p + 10, 1);
            put16(p + 12, 32);
            // The image data is everything after the 22 bytes of directory and entry: 1150 - 22 =
            // 1128 bytes, starting at offset 22.
            put32(p + 14, ICON_BYTES - 22);
            put32(p + 18, 22);
            /* bitmap information header: height counts image and mask */
            unsigned char *h = p + 22;
            put32(h, 40);
            put32(h + 4, ICON_SIZE);
            // 32 for a 16-pixel icon, because the colour rows and the mask rows are counted
            // together.
            put32(h + 8, ICON_SIZE * 2);
            put16(h + 12, 1);
            put16(h + 14, 32);
            put32(h + 20, ICON_SIZE * ICON_SIZE * 4 + ICON_SIZE * 4);
            unsigned char *pixels = h + 40, *mask = pixels + ICON_SIZE * ICON_SIZE * 4;
            for (int row = 0; row < ICON_SIZE; ++row) {         /* bottom row first */
                int y = ICON_SIZE - 1 - row;
                for (int x = 0; x < ICON_SIZE; ++x) {
                    unsigned char *px = pixels + (row * ICON_SIZE + x) * 4;
                    // Pictures 0 and 1 use the single triangle, 2 and 3 the double one; odd
                    // numbers point right. This matches the order of button_text and
                    // button_handler.
                    shade(i < 2 ? one : two, i < 2 ? 1 : 2, i % 2 == 1, x, y, px);
                    // A set mask bit marks a transparent pixel, leftmost pixel in the highest bit:
                    // x = 10 is bit 0x20 of the row's second byte.
                    if (px[3] == 0) mask[row * 4 + x / 8] |= (unsigned char)(0x80 >> (x % 8));
                }
            }
        }
        made = true;
    }
    return (const char *)icons[which];
}

/* ------------------------------------------------------------------ */
/* The record                                                          */
/* ------------------------------------------------------------------ */

/* Selectors alive: the buttons' user data is checked against it. */
std::vector<ListboxSelector *> live;

// Only compares the pointer with the list and does not read through it before a match, so a click
// carrying the address of a released record yields null.
ListboxSelector *alive(void *data)
{
    ListboxSelector *s = (ListboxSelector *)data;
    return std::find(live.begin(), live.end(), s) != live.end() ? s : nullptr;
}

ListboxSelector *selector_of(Call &c, HWND handle)
{
    WidgetRecord *r = FindWidget(c.ctx, WIDGET_LISTBOX_SELECTOR, handle);
    return r ? (ListboxSelector *)r->type_data : nullptr;
}

// Resetting the pointers and counts makes a second call harmless and tells
// VantelListboxSelectorPopulate that there is nothing to fill.
void release_maps(ListboxSelector *s)
{
    free(s->left_map);
    free(s->right_map);
    s->left_map = s->right_map = nullptr;
    s->left_rows = s->right_rows = 0;
}

/* The registry releases the record of a selector that goes. */
void release_selector(WidgetRecord *record)
{
    ListboxSelector *s = record ? (ListboxSelector *)record->type_data : nullptr;
    if (!s) return;
    // Leaves the live list before the memory is freed, so that alive cannot hand out a released
    // record.
    live.erase(std::remove(live.begin(), live.end(), s), live.end());
    release_maps(s);
    free(s);
    record->type_data = nullptr;
}

// Empties the selector but keeps its stem names. With item_count 0 and no maps, the buttons change
// nothing until the next set-up.
void VantelListboxSelectorClear(ListboxSelector *s)
{
    RxTrace(s->context, "VantelListboxSelectorClear", "Value Stem: %s, SetStemName: %s",
            s->value_stem, s->indicator_stem);
    s->item_count = 0;
    dw_listbox_clear(s->left);
    dw_listbox_clear(s->right);
    release_maps(s);
}

void population_failed(const char *stem, int i)
{
    dw_messagebox("Error!", DW_MB_OK | DW_MB_WARNING, "Error getting value of \"%s%d\". Did you EXPOSE this stem?",
                      stem, i);
}

/* Fills both lists from the stems, in stem order. */
void VantelListboxSelectorPopulate(ListboxSelector *s)
{
    DoVidoageContext *ctx = s->context;
    s->left_rows = s->right_rows = 0;
    // There are no maps before the first set-up, after a clear or when their allocation failed;
    // the lists then stay empty.
    if (!s->left_map || !s->right_map) return;
    // The callers have cleared both lists, so row numbers and map positions advance together.
    // Indicators 1, 0, 1 give left_map {1, 3} and right_map {2}. A variable that cannot be read
    // ends the loop, leaving the earlier rows in place.
    for (int i = 1; i <= s->item_count; ++i) {
        RXSTRING value{0, nullptr};
        int flag = 0;
        if (!GetRexxVariable(ctx, s->value_stem, &value, i)) {
            population_failed(s->value_stem, i);
            return;
        }
        if (!GetRexxVariableNumber(ctx, s->indicator_stem, &flag, i)) {
            // This early return skips the release at the end of the loop, so the value fetched
            // above is released here.
            ctx->release(ctx, value.strptr);
            population_failed(s->indicator_stem, i);
            return;
        }
        RxTrace(ctx, "VantelListboxSelectorPopulate", "Variable: <%s%d> Value: <%s> Set: %d",
                s->value_stem, i, value.strptr, flag);
        if (flag != 0) {
            dw_listbox_append(s->left, value.strptr);
            s->left_map[s->left_rows++] = i;
        } else {
            dw_listbox_append(s->right, value.strptr);
            s->right_map[s->right_rows++] = i;
        }
        ctx->release(ctx, value.strptr);
    }
}

// Builds the compound name from the stem, which already ends in a period: "I." and 3 give "I.3".
// The value length is fixed at 1, so flag must be a single character.
void set_indicator(ListboxSelector *s, int index, const char *flag)
{
    std::string name = s->indicator_stem + std::to_string(index);
    SetRexxVariable(s->context, &name[0], name.size(), flag, 1);
}

/* Indicators of the selected rows of one list become flag. */
void move_selected(ListboxSelector *s, HWND list, const int *map, int rows, const char *flag)
{
    // -1 starts the search and also ends it; each row found is where the next search begins. Only
    // the REXX variables change here, so the row numbers still fit the map until the caller
    // redraws. With map {1, 3}, selected row 1 changes indicator 3.
    for (int row = dw_listbox_selected_multi(list, -1); row != -1; row = dw_listbox_selected_multi(list, row))
        if (map && row >= 0 && row < rows) set_indicator(s, map[row], flag);
}

void move_all(ListboxSelector *s, const char *flag)
{
    for (int i = 1; i <= s->item_count; ++i) set_indicator(s, i, flag);
}

// Clears the list boxes directly instead of calling VantelListboxSelectorClear, which would also
// drop the maps and item_count that the refill needs. The values are read again too, so changes
// the program made to them appear.
void redraw(ListboxSelector *s)
{
    dw_listbox_clear(s->left);
    dw_listbox_clear(s->right);
    VantelListboxSelectorPopulate(s);
}

// The four click handlers share one order: check the record, write the indicators, then redraw.
// Moving left takes the selection of the right list and sets its flags to "1".
int VantelListBoxSelectorMoveItemLeftCallback(HWND, void *data)
{
    ListboxSelector *s = alive(data);
    if (!s) return 0;
    RxTrace(s->context, "VantelListBoxSelectorMoveItemLeftCallback", "Value Stem: %s, SetStemName: %s",
            s->value_stem, s->indicator_stem);
    move_selected(s, s->right, s->right_map, s->right_rows, "1");
    redraw(s);
    return 0;
}

// The reverse move: rows selected in the left list get flag "0".
int VantelListBoxSelectorMoveItemRightCallback(HWND, void *data)
{
    ListboxSelector *s = alive(data);
    if (!s) return 0;
    RxTrace(s->context, "VantelListBoxSelectorMoveItemRightCallback", "Value Stem: %s, SetStemName: %s",
            s->value_stem, s->indicator_stem);
    move_selected(s, s->left, s->left_map, s->left_rows, "0");
    redraw(s);
    return 0;
}

int VantelListBoxSelectorMoveAllItemLeftCallback(HWND, void *data)
{
    ListboxSelector *s = alive(data);
    if (!s) return 0;
    RxTrace(s->context, "VantelListBoxSelectorMoveAllItemLeftCallback", "Variable: %s", s->value_stem);
    move_all(s, "1");
    redraw(s);
    return 0;
}

int VantelListBoxSelectorMoveAllItemRightCallback(HWND, void *data)
{
    ListboxSelector *s = alive(data);
    if (!s) return 0;
    RxTrace(s->context, "VantelListBoxSelectorMoveAllItemRightCallback", "Variable: %s", s->value_stem);
    move_all(s, "0");
    redraw(s);
    return 0;
}

int ignore_delete(HWND, void *) { return 0; }

/* ------------------------------------------------------------------ */
/* REXX functions                                                      */
/* ------------------------------------------------------------------ */

/* A title over a list box, packed the same on both sides. */
HWND list_column(HWND outer, const char *title, unsigned long id, int width, int height)
{
    HWND column = dw_box_new(1, 0);
    dw_box_pack_start(outer, column, 0, 0, 1, 1, 0);
    HWND text = dw_text_new(title, 0);
    dw_box_pack_start(column, text, width, 20, 1, 0, 2);
    dw_window_set_style(text, DW_DT_CENTER | DW_DT_VCENTER, DW_DT_CENTER | DW_DT_VCENTER);
    // The second argument asks for multiple selection, which move_selected depends on.
    HWND list = dw_listbox_new(id, 1);
    dw_box_pack_start(column, list, width, height, 1, 1, 2);
    dw_text_set_label_for(text, list);   /* the title names the list */
    return list;
}

// Index i means the same button here, in button_handler, in arrow_icon and in
// ListboxSelector::button; reorder them together.
const char *const button_text[4] = {
    "Move selected to left", "Move selected to right", "Move all to left", "Move all to right",
};
int (*const button_handler[4])(HWND, void *) = {
    VantelListBoxSelectorMoveItemLeftCallback, VantelListBoxSelectorMoveItemRightCallback,
    VantelListBoxSelectorMoveAllItemLeftCallback, VantelListBoxSelectorMoveAllItemRightCallback,
};

int listbox_selector_new(Call &c)
{
    const char *left_title = c.text(1), *right_title = c.text(2);
    int width, height;
    // The numbers are checked before anything is registered, so a bad argument leaves nothing to
    // undo.
    if (!c.int_(3, &width) || !c.int_(4, &height)) return 1;
    WidgetRecord *r = AddWidget(c.ctx, WIDGET_LISTBOX_SELECTOR);
    if (!r) return 1;
    // Zeroed memory gives null maps and a count of 0, so a click before the first set-up finds
    // nothing to move.
    ListboxSelector *s = (ListboxSelector *)calloc(1, sizeof *s);
    if (!s) {
        DeleteWidget(c.ctx, r);
        return 1;
    }
    r->type_data = s;
    // From here on the registry's release of the record also frees s and takes it out of the live
    // list.
    r->release = release_selector;
    live.push_back(s);

    s->handle = r->handle = dw_box_new(0, 0);
    s->left = list_column(s->handle, left_title, SEL_LEFT_ID, width, height);

    HWND buttons = dw_box_new(1, 0);
    dw_box_pack_start(s->handle, buttons, 30, 0, 0, 1, 2);
    dw_box_pack_start(buttons, dw_text_new(" ", 0), 1, 20, 1, 0, 2);
    dw_box_pack_start(buttons, 0, 0, 0, 1, 1, 0);
    for (int i = 0; i < 4; ++i) {
        s->button[i] = dw_bitmapbutton_new_from_data(button_text[i], 0, arrow_icon(i), ICON_BYTES);
        dw_box_pack_start(buttons, s->button[i], 30, 30, 0, 0, 0);
        dw_window_set_style(s->button[i], DW_BS_NOBORDER, DW_BS_NOBORDER);
        // A fixed gap of 2 separates the buttons of a pair, while expanding space follows each
        // pair; the four buttons thus stand as two groups.
        if (i % 2 == 0) dw_box_pack_start(buttons, 0, 0, 2, 1, 0, 0);
        else dw_box_pack_start(buttons, 0, 0, 0, 1, 1, 0);
    }

    s->right = list_column(s->handle, right_title, SEL_RIGHT_ID, width, height);
    // The handlers use the context, so it is set before the signals are connected.
    s->context = c.ctx;
    for (int i = 0; i < 4; ++i) dw_signal_connect(s->button[i], "clicked", (void *)button_handler[i], s);
    dw_signal_connect(s->handle, "delete_event", (void *)ignore_delete, s);
    return c.unumber(s->handle);
}

/* Checks stem name argument i and reads its count. */
bool stem_count(Call &c, ULONG i, int *count)
{
    // The length must stay below SELECTOR_STEM_NAME so that the name and its closing NUL fit the
    // record's buffers uncut. Refusing an empty name first also keeps the last-byte test below in
    // bounds.
    if (!c.nonempty(i) || c.length(i) >= SELECTOR_STEM_NAME) {
        c.error("*ERROR* Invalid Stem Name for argument %d.", (int)i);
        return false;
    }
    if (c.bytes(i)[c.length(i) - 1] != '.') {
        c.error("*ERROR* Argument %d is not a Stem Name (no trailing period).", (int)i);
        return false;
    }
    // Element 0 holds the count: for "ITEMS." the variable read is "ITEMS.0".
    if (!GetRexxVariableNumber(c.ctx, c.text(i), count, 0)) {
        c.error("*ERROR* Invalid number for %s0.", c.text(i));
        return false;
    }
    return true;
}

int listbox_selector_setup(Call &c)
{
    HWND handle;
    int values, indicators;
    // Every argument check, here and below, comes before the clear, so a refused call leaves the
    // selector's present contents alone.
    if (!c.handle(1, &handle) || !stem_count(c, 2, &values) || !stem_count(c, 3, &indicators)) return 1;
    if (values != indicators) {
        c.error("*ERROR* Size of Value stem: %d is not the same as Indicator stem: %d.", values, indicators);
        return 1;
    }
    ListboxSelector *s = selector_of(c, handle);
    if (!s) {
        c.error("*ERROR* Window handle passed is not a Listbox Selector.");
        return 1;
    }
    VantelListboxSelectorClear(s);
    // A negative count is treated as 0. The extra map entry keeps calloc from being asked for zero
    // bytes, where a null result would not mean failure.
    size_t n = values > 0 ? (size_t)values : 0;
    s->left_map = (int *)calloc(n + 1, sizeof(int));
    s->right_map = (int *)calloc(n + 1, sizeof(int));
    // item_count is set only when both maps exist; otherwise it keeps the 0 left by the clear and
    // the lists stay empty.
    if (!s->left_map || !s->right_map) release_maps(s);
    else s->item_count = (int)n;
    // The names are copied because the button handlers go back to the stems after this call has
    // returned. They must be in place before the population below.
    snprintf(s->value_stem, sizeof s->value_stem, "%s", c.text(2));
    snprintf(s->indicator_stem, sizeof s->indicator_stem, "%s", c.text(3));
    VantelListboxSelectorPopulate(s);
    return c.empty();
}

int listbox_selector_clear(Call &c)
{
    HWND handle;
    if (!c.handle(1, &handle)) return 1;
    ListboxSelector *s = selector_of(c, handle);
    if (!s) {
        c.error("*ERROR* Window handle passed is not a Listbox Selector.");
        return 1;
    }
    // The windows stay and can be set up again; the program's stems are not changed.
    VantelListboxSelectorClear(s);
    return c.empty();
}

}  // namespace

// When the window is no selector the result is 0 and parts is left unwritten, so callers must use
// the returned count.
int SelectorParts(DoVidoageContext *ctx, HWND handle, HWND parts[SELECTOR_PARTS])
{
    WidgetRecord *r = FindWidget(ctx, WIDGET_LISTBOX_SELECTOR, handle);
    ListboxSelector *s = r ? (ListboxSelector *)r->type_data : nullptr;
    if (!s) return 0;
    parts[0] = s->left;
    parts[1] = s->right;
    for (int i = 0; i < 4; ++i) parts[2 + i] = s->button[i];
    return SELECTOR_PARTS;
}

void DropSelector(DoVidoageContext *ctx, HWND handle)
{
    // Deleting the record leads to release_selector, after which a late click on one of the
    // buttons is ignored.
    if (WidgetRecord *r = FindWidget(ctx, WIDGET_LISTBOX_SELECTOR, handle)) DeleteWidget(ctx, r);
}

// The numbers agree with the fixed argument positions each function reads, which is why none of
// them looks at c.argc. The null row ends the table.
extern const FamilyRow selector_rows[] = {
    ROW(DW_listbox_selector_new,   listbox_selector_new,             4, 4),
    ROW(DW_listbox_selector_setup, listbox_selector_setup,           3, 3),
    ROW(DW_listbox_selector_clear, listbox_selector_clear,           1, 1),
    {nullptr, nullptr},
};
