/*
 * controls.cpp - the value controls' models and their public calls: spin
 * buttons, sliders and scroll bars (a Range each), percent bars, calendars
 * and split bars.  The backend makes the views (dw_spinbutton_new, ...),
 * attaches the model and shows what it is told (backend_range_show, ...);
 * what the user sets comes back through range_user_set.  Changes a program
 * makes raise no event.
 */
#include "controls.h"

#include <climits>
#include <cmath>
#include <utility>

using namespace dwi;

namespace {

// Also serves as the mark of a Range: range_of casts o->ext only when free_ext is this function.
void free_range(void *p) { delete static_cast<Range *>(p); }
void free_split(void *p) { delete static_cast<Split *>(p); }

bool is_range_kind(Kind k) { return k == K_SPINBUTTON || k == K_SLIDER || k == K_SCROLLBAR; }

/* The range of a live control of this kind, or null. */
Range *range_in(HWND handle, Kind kind)
{
    Obj *o = ready() ? get(handle, kind) : nullptr;
    return o ? range_of(o) : nullptr;
}

void show_value(Obj *o, Range *r, long v)
{
    // Keeps the clamped value before showing it, so model and view agree. The guard then covers
    // the backend call: a report coming back through range_user_set raises no event.
    r->value = range_clamp(*r, v);
    Quiet q;
    backend_range_show(o, *r);
}

/* The position of a slider or scroll bar. */
unsigned int position_of(HWND handle, Kind kind)
{
    Range *r = range_in(handle, kind);
    // A spin button's range may go below zero, but this result is unsigned: a negative value, like
    // a missing range, reads as 0 instead of wrapping.
    return r && r->value > 0 ? (unsigned int)r->value : 0;
}

void set_position(HWND handle, Kind kind, unsigned int position)
{
    Obj *o = ready() ? get(handle, kind) : nullptr;
    if (Range *r = o ? range_of(o) : nullptr) show_value(o, r, (long)position);
}

}  // namespace

/* ---- the models -------------------------------------------------------- */

Range *dwi::range_of(Obj *o)
{
    // Accepts null and objects whose model is not attached yet, so callers can pass on the result
    // of a lookup and test only what comes back.
    return o && is_range_kind(o->kind) && o->free_ext == free_range ? static_cast<Range *>(o->ext) : nullptr;
}

long dwi::range_clamp(const Range &r, long v)
{
    // A top below lower counts as lower, leaving one position: with lower 10 and top 5, every v
    // gives 10.
    long top = r.top < r.lower ? r.lower : r.top;
    return v < r.lower ? r.lower : v > top ? top : v;
}

Range *dwi::range_attach(Obj *o, long lower, long top, long value, long page)
{
    // An object that already has a record is refused, so that record is neither replaced nor
    // leaked.
    if (!o || !is_range_kind(o->kind) || o->ext) return nullptr;
    // The value starts as 0 and is set next, because clamping needs the finished limits: 0 in 1 ..
    // 10 becomes 1.
    Range *r = new Range{lower, top < lower ? lower : top, 0, page < 0 ? 0 : page};
    r->value = range_clamp(*r, value);
    o->ext = r;
    o->free_ext = free_range;
    return r;
}

void dwi::range_user_set(Obj *o, long value)
{
    Range *r = range_of(o);
    if (!r) return;
    // Stored even under Quiet; only the event is held back. dw_spinbutton_get_pos relies on this
    // to read a value the view commits under its guard.
    r->value = range_clamp(*r, value);
    if (quiet()) return;
    long v = r->value;
    // The event carries an int while the model keeps the long: where long has 64 bits, 3000000000
    // is reported as 2147483647 but stays whole in the range.
    fire_int(o, S_VALUE_CHANGED, v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : (int)v);
}

Split *dwi::split_of(Obj *o)
{
    return o && o->kind == K_SPLITBAR && o->free_ext == free_split ? static_cast<Split *>(o->ext) : nullptr;
}

Split *dwi::split_attach(Obj *o)
{
    if (!o || o->kind != K_SPLITBAR || o->ext) return nullptr;
    // Starts at half. A view_max of 0 makes split_dragged ignore positions until split_position
    // has noted a real maximum.
    Split *s = new Split{50.0f, 0, false, -1};
    o->ext = s;
    o->free_ext = free_split;
    return s;
}

/* ---- combo boxes ------------------------------------------------------ */

namespace {

struct Combo {
    std::vector<std::string> items;
};

void free_combo(void *p) { delete static_cast<Combo *>(p); }

Combo *combo_of(Obj *o)
{
    return o && o->kind == K_COMBOBOX && o->free_ext == free_combo ? static_cast<Combo *>(o->ext) : nullptr;
}

// The negative test must come before the cast, which would turn -1 into a huge size_t.
bool has_item(Combo *c, int index) { return c && index >= 0 && (size_t)index < c->items.size(); }

}  // namespace

void dwi::combo_attach(Obj *o)
{
    if (!o || o->kind != K_COMBOBOX || o->ext) return;
    o->ext = new Combo;
    o->free_ext = free_combo;
}

void dwi::combo_insert(Obj *o, const char *text, int pos)
{
    Combo *c = combo_of(o);
    if (!c) return;
    int n = (int)c->items.size();
    // With 3 items, -1 and 7 both give 3, the end; 3 itself is also an append.
    int at = pos < 0 || pos > n ? n : pos;
    std::string spare;
    c->items.insert(c->items.begin() + at, valid_utf8(text, spare));
    Quiet q;
    // The view gets the resolved index and the stored text, not the caller's pos and text, so both
    // lists stay in step.
    backend_combo_insert(o, at, c->items[at].c_str());
}

void dwi::combo_append(Obj *o, const char *text) { combo_insert(o, text, -1); }

void dwi::combo_list_append(Obj *o, char **text, int count)
{
    if (!text) return;
    for (int i = 0; i < count; ++i) combo_insert(o, text[i], -1);
}

void dwi::combo_delete(Obj *o, int index)
{
    Combo *c = combo_of(o);
    // Also covers an object that is no combo box, since has_item is false for a null record. The
    // later items move down by one in the model, and the view is told the same index.
    if (!has_item(c, index)) return;
    c->items.erase(c->items.begin() + index);
    Quiet q;
    backend_combo_delete(o, index);
}

void dwi::combo_clear(Obj *o)
{
    Combo *c = combo_of(o);
    if (!c) return;
    c->items.clear();
    Quiet q;
    backend_combo_clear(o);
}

int dwi::combo_count(Obj *o)
{
    Combo *c = combo_of(o);
    return c ? (int)c->items.size() : 0;
}

char *dwi::combo_get_text(Obj *o, int index)
{
    Combo *c = combo_of(o);
    // The caller owns the copy, so later changes to the item do not touch it.
    return has_item(c, index) ? dup_text(c->items[index].c_str()) : nullptr;
}

void dwi::combo_set_text(Obj *o, int index, const char *text)
{
    Combo *c = combo_of(o);
    if (!has_item(c, index)) return;
    std::string spare;
    c->items[index] = valid_utf8(text, spare);
    Quiet q;
    backend_combo_change(o, index, c->items[index].c_str());
}

void dwi::combo_select(Obj *o, int index, int state)
{
    Combo *c = combo_of(o);
    if (!has_item(c, index)) return;
    Quiet q;
    if (state) backend_combo_choose(o, index);
    else if (backend_combo_chosen(o) == index) backend_combo_choose(o, -1);
}

// The choice is not kept in the record: the view is asked each time.
int dwi::combo_selected(Obj *o) { return combo_of(o) ? backend_combo_chosen(o) : -1; }

bool dwi::calendar_date_valid(unsigned year, unsigned month, unsigned day)
{
    static const unsigned char days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Must precede the table lookup, which uses month - 1 as its index.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
    // Every fourth year, except centuries not divisible by 400: 2024 and 2000 are leap years, 1900
    // is not.
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= days[month - 1] + (month == 2 && leap ? 1u : 0u);
}

/* ---- spin buttons ------------------------------------------------------ */

long dw_spinbutton_get_pos(HWND handle)
{
    DW_ON_GUI(dw_spinbutton_get_pos, handle);
    Obj *o = ready() ? get(handle, K_SPINBUTTON) : nullptr;
    Range *r = range_of(o);
    if (!r) return 0;
    {
        Quiet q;   /* takes up text the user typed but did not confirm */
        // The commit may change r->value through range_user_set, so the value is read only after
        // it.
        backend_range_commit(o);
    }
    return r->value < INT_MIN ? INT_MIN : r->value > INT_MAX ? INT_MAX : r->value;
}

void dw_spinbutton_set_pos(HWND handle, long position)
{
    DW_ON_GUI(dw_spinbutton_set_pos, handle, position);
    Obj *o = ready() ? get(handle, K_SPINBUTTON) : nullptr;
    if (Range *r = range_of(o)) show_value(o, r, position);
}

void dw_spinbutton_set_limits(HWND handle, long upper, long lower)
{
    DW_ON_GUI(dw_spinbutton_set_limits, handle, upper, lower);
    Obj *o = ready() ? get(handle, K_SPINBUTTON) : nullptr;
    Range *r = range_of(o);
    if (!r) return;
    // Limits given the wrong way round are accepted: upper 1 and lower 10 become 1 .. 10.
    if (upper < lower) std::swap(upper, lower);
    r->lower = lower;
    r->top = upper;
    // Clamps the old value into the new limits: 80 becomes 50 when the range shrinks to 1 .. 50.
    // The view is told even when the value stays, since its limits changed.
    show_value(o, r, r->value);
}

/* ---- sliders and scroll bars ------------------------------------------- */

unsigned int dw_slider_get_pos(HWND handle)
{
    DW_ON_GUI(dw_slider_get_pos, handle);
    return position_of(handle, K_SLIDER);
}

void dw_slider_set_pos(HWND handle, unsigned int position)
{
    DW_ON_GUI(dw_slider_set_pos, handle, position);
    set_position(handle, K_SLIDER, position);
}

unsigned int dw_scrollbar_get_pos(HWND handle)
{
    DW_ON_GUI(dw_scrollbar_get_pos, handle);
    return position_of(handle, K_SCROLLBAR);
}

void dw_scrollbar_set_pos(HWND handle, unsigned int position)
{
    DW_ON_GUI(dw_scrollbar_set_pos, handle, position);
    set_position(handle, K_SCROLLBAR, position);
}

/* range: the whole length; visible: the part shown at once.  Positions run
   from 0 to range - visible. */
void dw_scrollbar_set_range(HWND handle, unsigned int range, unsigned int visible)
{
    DW_ON_GUI(dw_scrollbar_set_range, handle, range, visible);
    Obj *o = ready() ? get(handle, K_SCROLLBAR) : nullptr;
    Range *r = range_of(o);
    if (!r) return;
    r->lower = 0;
    // The comparison keeps the unsigned subtraction from wrapping: range 100 with 30 visible gives
    // 70, and 30 with 100 visible gives 0.
    r->top = range > visible ? (long)(range - visible) : 0;
    r->page = (long)visible;
    // A position past the new end is pulled back to it, without an event.
    show_value(o, r, r->value);
}

/* ---- percent bars, calendars ------------------------------------------- */

void dw_percent_set_pos(HWND handle, int position)
{
    DW_ON_GUI(dw_percent_set_pos, handle, position);
    // No model is kept for a percent bar, so the position goes straight to the view: 150 shows as
    // 100, -5 as 0, and -1 stays indeterminate.
    if (Obj *o = ready() ? get(handle, K_PERCENT) : nullptr) backend_percent_show(o, percent_shown(position));
}

/* a date that does not exist (month 13, 31 June, year 0) changes nothing */
void dw_calendar_set_date(HWND handle, unsigned int year, unsigned int month, unsigned int day)
{
    DW_ON_GUI(dw_calendar_set_date, handle, year, month, day);
    Obj *o = ready() ? get(handle, K_CALENDAR) : nullptr;
    if (!o || !calendar_date_valid(year, month, day)) return;
    Quiet q;
    backend_calendar_show(o, year, month, day);
}

void dw_calendar_get_date(HWND handle, unsigned int *year, unsigned int *month, unsigned int *day)
{
    DW_ON_GUI(dw_calendar_get_date, handle, year, month, day);
    unsigned y = 0, m = 0, d = 0;
    Obj *o = ready() ? get(handle, K_CALENDAR) : nullptr;
    // Clears all three on failure, so a partly written date never reaches the caller. 0, 0, 0
    // cannot be mistaken for a date, as calendar_date_valid refuses year 0.
    if (!o || !backend_calendar_read(o, &y, &m, &d)) y = m = d = 0;
    if (year) *year = y;
    if (month) *month = m;
    if (day) *day = d;
}

/* ---- split bars -------------------------------------------------------- */

float dw_splitbar_get(HWND handle)
{
    DW_ON_GUI(dw_splitbar_get, handle);
    // A handle that gives no split bar passes null on to split_of, and the result is 0.
    Split *s = split_of(ready() ? get(handle, K_SPLITBAR) : nullptr);
    return s ? s->percent : 0.0f;
}

void dw_splitbar_set(HWND handle, float percent)
{
    DW_ON_GUI(dw_splitbar_set, handle, percent);
    Obj *o = ready() ? get(handle, K_SPLITBAR) : nullptr;
    Split *s = split_of(o);
    if (!s || !(percent >= 0.0f)) return;   /* negative and NaN change nothing */
    // Set before the view is told, because split_position works out the bar's place from
    // s->percent: 25 percent of a maximum of 200 is position 50.
    s->percent = percent > 100.0f ? 100.0f : percent;
    backend_split_show(o, s);
}
