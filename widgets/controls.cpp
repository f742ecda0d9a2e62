/*
 * controls.cpp - buttons, entry fields and value controls.
 *
 * Most rows are plain wrap<> calls (rexxpkg/wrap.h); the toolkit copies
 * every text it keeps (a label's, a caption's), so texts go to it as the
 * call's own.  The bodies below are the ones with something of their own:
 * image data passed with its length, positions read as unsigned ints, and
 * the calendar's eight-digit date.
 */
#include "../rexxpkg/rxcall.h"
#include "../toolkit/dw.h"
#include "../rexxpkg/wrap.h"
#include "arguments.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

/* The image bytes go with the string's own length: they may hold NULs. */
int bitmapbutton_new_from_data(Call &c)
{
    const char *text = c.text(1);
    unsigned long id;
    if (!c.ulong_(2, &id)) return 1;
    // The check comes before the toolkit call, so empty image data creates no button; image_data
    // has already reported it, and only the failure status is left to return.
    if (!image_data(c, 3)) return 1;
    return c.unumber(dw_bitmapbutton_new_from_data(text, id, c.bytes(3), (int)c.length(3)));
}

/* position of a slider or scroll bar: "%ld" */
template <unsigned int (*Get)(HWND)>
int get_pos(Call &c)
{
    HWND w;
    if (!c.handle(1, &w)) return 1;
    // The toolkit's unsigned position is cast to long for the signed result, so a position above
    // 2147483647 stays positive only where long is wider than 32 bits.
    return c.number((long)Get(w));
}

// Converts all three arguments before it touches the scroll bar: the first one that fails ends the
// call with 1 and the old range stays as it was.
int scrollbar_set_range(Call &c)
{
    HWND w;
    unsigned int range, visible;
    if (!c.handle(1, &w) || !c.uint_(2, &range) || !c.uint_(3, &visible)) return 1;
    dw_scrollbar_set_range(w, range, visible);
    return c.empty();
}

// Takes the date as eight characters without separators and cuts it at fixed offsets: "20240315"
// becomes year 2024, month 3 and day 15. It is the form calendar_get_date returns.
int calendar_set_date(Call &c)
{
    HWND w;
    if (!c.handle(1, &w)) return 1;
    const char *date = c.text(2);
    // This test has to stay ahead of the number_piece calls, which copy from fixed offsets up to
    // the eighth character without looking for the end of the string; a shorter text would be read
    // past its end.
    if (strlen(date) != 8) {
        c.error("*ERROR* Invalid length for DATE argument %d.", 2);
        return 1;
    }
    dw_calendar_set_date(w, (unsigned)number_piece(date, 0, 4), (unsigned)number_piece(date, 4, 2),
                         (unsigned)number_piece(date, 6, 2));
    return c.empty();
}

int calendar_get_date(Call &c)
{
    HWND w;
    if (!c.handle(1, &w)) return 1;
    // The zeros are what the caller sees, as "00000000", if the toolkit leaves the three values
    // unset.
    unsigned int year = 0, month = 0, day = 0;
    dw_calendar_get_date(w, &year, &month, &day);
    char buf[48];
    // The precisions pad with zeros, so 2024, 3 and 5 give "20240305" and the month and day keep
    // their places. The buffer has room for three ints of any value, at most 11 characters each.
    snprintf(buf, sizeof buf, "%4.4d%2.2d%2.2d", (int)year, (int)month, (int)day);
    return c.string(buf);
}

}  // namespace

// The extern gives the table external linkage, which a const object at namespace scope would
// otherwise lack in C++. The two numbers in a row are the fewest and most arguments; they are
// equal throughout here, and the handlers above read their arguments without testing argc. Radio
// buttons share the check box get and set functions, and the null row marks the end.
extern const FamilyRow control_widget_rows[] = {
    ROW(DW_bitmapbutton_new_from_file, (wrap_names<dw_bitmapbutton_new_from_file, args(3)>), 3, 3),
    ROW(DW_bitmapbutton_new_from_data, bitmapbutton_new_from_data,           3, 3),
    ROW(DW_button_new,                 wrap<dw_button_new>,                  2, 2),
    ROW(DW_calendar_new,               wrap<dw_calendar_new>,                1, 1),
    ROW(DW_calendar_get_date,          calendar_get_date,                    1, 1),
    ROW(DW_calendar_set_date,          calendar_set_date,                    2, 2),
    ROW(DW_checkbox_new,               wrap<dw_checkbox_new>,                2, 2),
    ROW(DW_checkbox_get,               wrap<dw_checkbox_get>,                1, 1),
    ROW(DW_checkbox_set,               wrap<dw_checkbox_set>,                2, 2),
    ROW(DW_combobox_new,               wrap<dw_combobox_new>,                2, 2),
    ROW(DW_entryfield_new,             wrap<dw_entryfield_new>,              2, 2),
    ROW(DW_entryfield_password_new,    wrap<dw_entryfield_password_new>,     2, 2),
    ROW(DW_entryfield_set_limit,       wrap<dw_entryfield_set_limit>,        2, 2),
    ROW(DW_percent_new,                wrap<dw_percent_new>,                 1, 1),
    ROW(DW_percent_set_pos,            wrap<dw_percent_set_pos>,             2, 2),
    ROW(DW_radiobutton_new,            wrap<dw_radiobutton_new>,             2, 2),
    ROW(DW_radiobutton_get,            wrap<dw_checkbox_get>,                1, 1),
    ROW(DW_radiobutton_set,            wrap<dw_checkbox_set>,                2, 2),
    ROW(DW_scrollbar_new,              wrap<dw_scrollbar_new>,               2, 2),
    ROW(DW_scrollbar_get_pos,          get_pos<dw_scrollbar_get_pos>,        1, 1),
    ROW(DW_scrollbar_set_pos,          wrap_uint<dw_scrollbar_set_pos>,      2, 2),
    ROW(DW_scrollbar_set_range,        scrollbar_set_range,                  3, 3),
    ROW(DW_slider_new,                 wrap<dw_slider_new>,                  3, 3),
    ROW(DW_slider_get_pos,             get_pos<dw_slider_get_pos>,           1, 1),
    ROW(DW_slider_set_pos,             wrap_uint<dw_slider_set_pos>,         2, 2),
    ROW(DW_spinbutton_new,             wrap<dw_spinbutton_new>,              2, 2),
    ROW(DW_spinbutton_get_pos,         wrap<dw_spinbutton_get_pos>,          1, 1),
    ROW(DW_spinbutton_set_limits,      wrap<dw_spinbutton_set_limits>,       3, 3),
    ROW(DW_spinbutton_set_pos,         wrap<dw_spinbutton_set_pos>,          2, 2),
    ROW(DW_status_text_new,            wrap<dw_status_text_new>,             2, 2),
    ROW(DW_text_new,                   wrap<dw_text_new>,                    2, 2),
    {nullptr, nullptr},
};
