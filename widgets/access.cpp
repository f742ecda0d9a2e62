/*
 * access.cpp - accessibility: the name and description assistive
 * technology (a screen reader) gives a control, and text labels linked to
 * the control they describe.  Plain wrap<> rows: the toolkit does the work
 * (toolkit/dw.h).
 */
#include "../rexxpkg/rxcall.h"
#include "../rexxpkg/wrap.h"
#include "../toolkit/dw.h"

extern const FamilyRow access_rows[] = {
    ROW(DW_window_set_accessible_name,        wrap<dw_window_set_accessible_name>,        2, 2),
    ROW(DW_window_set_accessible_description, wrap<dw_window_set_accessible_description>, 2, 2),
    ROW(DW_text_set_label_for,                wrap<dw_text_set_label_for>,                2, 2),
    {nullptr, nullptr},
};
