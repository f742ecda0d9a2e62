/*
 * constants.cpp - the package constants and their publication as REXX
 * variables (prefix + name, for example !VANTEL.!DW_CLR_RED).
 *
 * Values are those of our toolkit on Linux with GTK 3.
 */
#include "../rexxpkg/pkgframe.h"

#include <cstdio>
#include <cstring>
#include <string>

// Keeps a table of named values, turns each row into text and sets it as a REXX variable.
// SetPackageConstants walks its table up to the row with a null name and builds each variable name
// from the prefix in the context and the name in the row. RxConstantSlot finds a row of
// RxPackageConstants so that its number can be read or changed in place. Such a change stays
// inside the table until SetPackageConstants runs again, so a caller sets the number first and
// publishes afterwards, as load_funcs does with HAVE_REXXCALLBACK.
#define NUM(name, v)  {name, 0, v, nullptr, 0.0, 0}
// The initialisers are positional, so this macro, NUM and the closing row must all follow the
// member order of RxConstantEntry. Type 1 makes ConstantText read the text member. Only the
// pointer is stored, so t must live as long as the table, as a string literal does.
#define TEXT(name, t) {name, 1, 0, t, 0.0, 0}

// Not const, because RxSetConstantNumber writes into the rows. The null name at the end stops the
// loops over the table, so new rows go before it. Lookup takes the first row with a given name, so
// names must be unique, while values may repeat: DW_DT_CENTER and DW_DT_CENTRE are both 256. Some
// rows combine others and have to change with them: DW_FCF_MINMAX is 48, the sum of
// DW_FCF_MINBUTTON (16) and DW_FCF_MAXBUTTON (32).
RxConstantEntry RxPackageConstants[] = {
    /* Host and platform */
    NUM("HAVE_REXXCALLBACK", 0),
    NUM("GTK_MAJOR_VERSION", 3),
    NUM("DW_DESKTOP", 1),
    TEXT("DIRSEP", "/"),
    TEXT("PATHSEP", ":"),
    /* File dialogs */
    NUM("DW_FILE_OPEN", 0),
    NUM("DW_FILE_SAVE", 1),
    NUM("DW_DIRECTORY_OPEN", 2),
    /* Program execution */
    NUM("DW_EXEC_CON", 0),
    NUM("DW_EXEC_GUI", 1),
    /* Scrolling */
    NUM("DW_SCROLL_UP", 0),
    NUM("DW_SCROLL_DOWN", 1),
    NUM("DW_SCROLL_TOP", 2),
    NUM("DW_SCROLL_BOTTOM", 3),
    /* Text drawing flags */
    NUM("DW_DT_LEFT", 0),
    NUM("DW_DT_RIGHT", 512),
    NUM("DW_DT_CENTER", 256),
    NUM("DW_DT_CENTRE", 256),
    NUM("DW_DT_VCENTER", 1024),
    NUM("DW_DT_VCENTRE", 1024),
    NUM("DW_DT_QUERYEXTENT", 2),
    NUM("DW_DT_UNDERSCORE", 16),
    NUM("DW_DT_STRIKEOUT", 32),
    NUM("DW_DT_TEXTATTRS", 64),
    NUM("DW_DT_EXTERNALLEADING", 128),
    NUM("DW_DT_TOP", 0),
    NUM("DW_DT_BOTTOM", 2048),
    NUM("DW_DT_HALFTONE", 4096),
    NUM("DW_DT_MNEMONIC", 8192),
    NUM("DW_DT_WORDBREAK", 16384),
    NUM("DW_DT_ERASERECT", 32768),
    /* Border style */
    NUM("DW_BS_NOBORDER", 4096),
    /* Frame creation flags */
    NUM("DW_FCF_TITLEBAR", 1),
    NUM("DW_FCF_SYSMENU", 67108866),
    NUM("DW_FCF_MENU", 4),
    NUM("DW_FCF_SIZEBORDER", 8),
    NUM("DW_FCF_MINBUTTON", 16),
    NUM("DW_FCF_MAXBUTTON", 32),
    NUM("DW_FCF_MINMAX", 48),
    NUM("DW_FCF_DLGBORDER", 256),
    NUM("DW_FCF_BORDER", 512),
    NUM("DW_FCF_TASKLIST", 2048),
    NUM("DW_FCF_NOMOVEWITHOWNER", 8192),
    NUM("DW_FCF_SYSMODAL", 65536),
    NUM("DW_FCF_HIDEBUTTON", 16777216),
    NUM("DW_FCF_HIDEMAX", 16777248),
    NUM("DW_FCF_AUTOICON", 1073741824),
    NUM("DW_FCF_MAXIMIZE", 8388608),
    NUM("DW_FCF_MINIMIZE", 16777216),
    NUM("DW_FCF_COMPOSITED", 0),
    NUM("DW_FCF_TEXTURED", 0),
    NUM("DW_FCF_FULLSCREEN", 0),
    NUM("DW_FCF_VERTSCROLL", 0),
    NUM("DW_FCF_HORZSCROLL", 0),
    NUM("DW_FCF_NOBYTEALIGN", 0),
    NUM("DW_FCF_SHELLPOSITION", 0),
    /* Gravity */
    NUM("DW_GRAV_CENTER", 1),
    NUM("DW_GRAV_CENTRE", 1),
    NUM("DW_GRAV_LEFT", 0),
    NUM("DW_GRAV_RIGHT", 2),
    NUM("DW_GRAV_TOP", 0),
    NUM("DW_GRAV_BOTTOM", 2),
    /* Container column attributes */
    NUM("DW_CFA_BITMAPORICON", 256),
    NUM("DW_CFA_STRING", 2048),
    NUM("DW_CFA_ULONG", 131072),
    NUM("DW_CFA_TIME", 16384),
    NUM("DW_CFA_DATE", 8192),
    NUM("DW_CFA_CENTER", 4),
    NUM("DW_CFA_CENTRE", 4),
    NUM("DW_CFA_LEFT", 1),
    NUM("DW_CFA_RIGHT", 2),
    NUM("DW_CFA_STRINGANDICON", 0),
    NUM("DW_CFA_HORZSEPARATOR", 1024),
    NUM("DW_CFA_SEPARATOR", 512),
    /* Container record queries */
    NUM("DW_CRA_ALL", 0),
    NUM("DW_CRA_SELECTED", 1),
    NUM("DW_CRA_CURSORED", 4),
    /* Multi-line edit */
    NUM("DW_MLE_CASESENSITIVE", 1),
    NUM("DW_EDITABLE", 1),
    NUM("DW_READONLY", 0),
    NUM("DW_WORD_WRAP", 1),
    NUM("DW_DONT_WORD_WRAP", 0),
    /* Mouse pointers */
    NUM("DW_POINTER_DEFAULT", 0),
    NUM("DW_POINTER_ARROW", 1),
    NUM("DW_POINTER_CLOCK", 3),
    NUM("DW_POINTER_QUESTION", 12),
    /* Mouse button masks */
    NUM("DW_BUTTON1_MASK", 1),
    NUM("DW_BUTTON2_MASK", 2),
    NUM("DW_BUTTON3_MASK", 4),
    /* Colours */
    NUM("DW_CLR_BLACK", 0),
    NUM("DW_CLR_DARKRED", 1),
    NUM("DW_CLR_DARKGREEN", 2),
    NUM("DW_CLR_BROWN", 3),
    NUM("DW_CLR_DARKBLUE", 4),
    NUM("DW_CLR_DARKPINK", 5),
    NUM("DW_CLR_DARKCYAN", 6),
    NUM("DW_CLR_PALEGRAY", 7),
    NUM("DW_CLR_DARKGRAY", 8),
    NUM("DW_CLR_RED", 9),
    NUM("DW_CLR_GREEN", 10),
    NUM("DW_CLR_YELLOW", 11),
    NUM("DW_CLR_BLUE", 12),
    NUM("DW_CLR_PINK", 13),
    NUM("DW_CLR_CYAN", 14),
    NUM("DW_CLR_WHITE", 15),
    NUM("DW_CLR_DEFAULT", 16),
    NUM("DW_CLR_TRANSPARENT", 251658240),
    /* Event types */
    NUM("DW_CONFIGURE_EVENT", 0),
    NUM("DW_KEY_PRESS_EVENT", 1),
    NUM("DW_BUTTON_PRESS_EVENT", 2),
    NUM("DW_BUTTON_RELEASE_EVENT", 3),
    NUM("DW_MOTION_NOTIFY_EVENT", 4),
    NUM("DW_DELETE_EVENT", 5),
    NUM("DW_EXPOSE_EVENT", 6),
    NUM("DW_CLICKED_EVENT", 7),
    NUM("DW_ITEM_ENTER_EVENT", 8),
    NUM("DW_ITEM_CONTEXT_EVENT", 9),
    NUM("DW_LIST_SELECT_EVENT", 10),
    NUM("DW_ITEM_SELECT_EVENT", 11),
    NUM("DW_SET_FOCUS_EVENT", 12),
    NUM("DW_VALUE_CHANGED_EVENT", 13),
    NUM("DW_SWITCH_PAGE_EVENT", 14),
    NUM("DW_COLUMN_CLICK_EVENT", 15),
    /* Orientation */
    NUM("DW_VERT", 1),
    NUM("DW_HORZ", 0),
    /* HTML view actions */
    NUM("DW_HTML_GOBACK", 0),
    NUM("DW_HTML_GOFORWARD", 1),
    NUM("DW_HTML_GOHOME", 2),
    NUM("DW_HTML_SEARCH", 3),
    NUM("DW_HTML_RELOAD", 4),
    NUM("DW_HTML_STOP", 5),
    /* Notebook */
    NUM("DW_TAB_TO_TOP", 1),
    NUM("DW_TAB_TO_BOTTOM", 0),
    NUM("DW_PAGE_TO_FRONT", 1),
    NUM("DW_PAGE_TO_BACK", 0),
    /* Menus */
    NUM("DW_MENU_END", 1),
    NUM("DW_MENU_START", 0),
    NUM("DW_MENU_CHECKABLE", 1),
    NUM("DW_MENU_NOT_CHECKABLE", 0),
    TEXT("DW_MENU_SEPARATOR", ""),
    NUM("DW_MENU_AUTO", 0),
    NUM("DW_MENU_POPUP", -1),
    NUM("DW_MENU_NOMENU", 0),
    NUM("DW_MENU_CHECKED", 4),
    NUM("DW_MENU_UNCHECKED", 8),
    NUM("DW_MENU_ENABLED", 1),
    NUM("DW_MENU_DISABLED", 2),
    /* Packing */
    NUM("DW_EXPAND_HORZ", 1),
    NUM("DW_DONT_EXPAND_HORZ", 0),
    NUM("DW_EXPAND_VERT", 1),
    NUM("DW_DONT_EXPAND_VERT", 0),
    NUM("DW_SIZE_AUTO", -1),
    /* Fonts */
    NUM("DW_FONT_NORMAL", 0),
    NUM("DW_FONT_BOLD", 1),
    NUM("DW_FONT_ITALIC", 2),
    /* List boxes */
    NUM("DW_LB_SINGLE_SELECTION", 0),
    NUM("DW_LB_MULTIPLE_SELECTION", 1),
    NUM("DW_LB_SELECTED", 1),
    NUM("DW_LB_UNSELECTED", 0),
    NUM("DW_LB_NONE", -1),
    /* Check state, redraw, selection mode */
    NUM("DW_CHECKED", 1),
    NUM("DW_UNCHECKED", 0),
    NUM("DW_REDRAW", 1),
    NUM("DW_DONT_REDRAW", 0),
    NUM("DW_MULTIPLE_SELECTION", 1),
    NUM("DW_SINGLE_SELECTION", 0),
    /* Drawing */
    NUM("DW_DRAW_DEFAULT", 0),
    NUM("DW_DRAW_FILL", 1),
    NUM("DW_DRAW_FULL", 2),
    NUM("DW_DRAW_NOAA", 4),
    NUM("DW_FILL", 1),
    NUM("DW_DONT_FILL", 0),
    /* Message boxes */
    NUM("DW_MB_OK", 0),
    NUM("DW_MB_OKCANCEL", 1),
    NUM("DW_MB_YESNO", 4),
    NUM("DW_MB_YESNOCANCEL", 5),
    NUM("DW_MB_WARNING", 32),
    NUM("DW_MB_ERROR", 64),
    NUM("DW_MB_INFORMATION", 48),
    NUM("DW_MB_QUESTION", 16),
    NUM("DW_MB_RETURN_OK", 0),
    NUM("DW_MB_RETURN_YES", 1),
    NUM("DW_MB_RETURN_NO", 0),
    NUM("DW_MB_RETURN_CANCEL", 2),
    /* Virtual keys */
    NUM("DW_VK_CANCEL", 4),
    NUM("DW_VK_BACK", 5),
    NUM("DW_VK_TAB", 6),
    NUM("DW_VK_CLEAR", 57),
    NUM("DW_VK_RETURN", 8),
    NUM("DW_VK_MENU", 41),
    NUM("DW_VK_PAUSE", 13),
    NUM("DW_VK_CAPITAL", 14),
    NUM("DW_VK_ESCAPE", 15),
    NUM("DW_VK_SPACE", 16),
    NUM("DW_VK_PRIOR", 17),
    NUM("DW_VK_NEXT", 18),
    NUM("DW_VK_END", 19),
    NUM("DW_VK_HOME", 20),
    NUM("DW_VK_LEFT", 21),
    NUM("DW_VK_UP", 22),
    NUM("DW_VK_RIGHT", 23),
    NUM("DW_VK_DOWN", 24),
    NUM("DW_VK_SELECT", 133),
    NUM("DW_VK_PRINT", 135),
    NUM("DW_VK_EXECUTE", 134),
    NUM("DW_VK_SNAPSHOT", 25),
    NUM("DW_VK_INSERT", 26),
    NUM("DW_VK_DELETE", 27),
    NUM("DW_VK_HELP", 136),
    NUM("DW_VK_LWIN", 137),
    NUM("DW_VK_RWIN", 138),
    NUM("DW_VK_NUMPAD0", 176),
    NUM("DW_VK_NUMPAD1", 177),
    NUM("DW_VK_NUMPAD2", 178),
    NUM("DW_VK_NUMPAD3", 179),
    NUM("DW_VK_NUMPAD4", 180),
    NUM("DW_VK_NUMPAD5", 181),
    NUM("DW_VK_NUMPAD6", 182),
    NUM("DW_VK_NUMPAD7", 183),
    NUM("DW_VK_NUMPAD8", 184),
    NUM("DW_VK_NUMPAD9", 185),
    NUM("DW_VK_MULTIPLY", 170),
    NUM("DW_VK_ADD", 171),
    NUM("DW_VK_SEPARATOR", 141),
    NUM("DW_VK_SUBTRACT", 173),
    NUM("DW_VK_DECIMAL", 174),
    NUM("DW_VK_DIVIDE", 175),
    NUM("DW_VK_F1", 32),
    NUM("DW_VK_F2", 33),
    NUM("DW_VK_F3", 34),
    NUM("DW_VK_F4", 35),
    NUM("DW_VK_F5", 36),
    NUM("DW_VK_F6", 37),
    NUM("DW_VK_F7", 38),
    NUM("DW_VK_F8", 39),
    NUM("DW_VK_F9", 40),
    NUM("DW_VK_F10", 41),
    NUM("DW_VK_F11", 42),
    NUM("DW_VK_F12", 43),
    NUM("DW_VK_F13", 44),
    NUM("DW_VK_F14", 45),
    NUM("DW_VK_F15", 46),
    NUM("DW_VK_F16", 47),
    NUM("DW_VK_F17", 48),
    NUM("DW_VK_F18", 49),
    NUM("DW_VK_F19", 50),
    NUM("DW_VK_F20", 51),
    NUM("DW_VK_F21", 52),
    NUM("DW_VK_F22", 53),
    NUM("DW_VK_F23", 54),
    NUM("DW_VK_F24", 55),
    NUM("DW_VK_NUMLOCK", 29),
    NUM("DW_VK_SCROLL", 28),
    NUM("DW_VK_LSHIFT", 9),
    NUM("DW_VK_RSHIFT", 147),
    NUM("DW_VK_LCONTROL", 10),
    NUM("DW_VK_RCONTROL", 149),
    NUM("DW_VK_LMENU", 41),
    NUM("DW_VK_RMENU", 41),
    /* Key modifiers */
    NUM("DW_KC_CTRL", 16),
    NUM("DW_KC_SHIFT", 8),
    NUM("DW_KC_ALT", 32),
    /* Mouse buttons as keys */
    NUM("DW_VK_LBUTTON", 1),
    NUM("DW_VK_RBUTTON", 2),
    NUM("DW_VK_MBUTTON", 3),
    /* Percent bar */
    NUM("DW_PERCENT_INDETERMINATE", -1),
    {nullptr, 0, 0, nullptr, 0.0, 0},
};
// Compares names exactly, case included and without the constant prefix, and returns the address
// of the number inside the table, so writing through it changes the row; null when no row matches.
// The type is not checked: a text row such as DIRSEP has a slot too, but ConstantText does not
// read it.
int32_t *RxConstantSlot(const char *name)
{
    for (RxConstantEntry *row = RxPackageConstants; row->name; ++row)
        if (strcmp(row->name, name) == 0) return &row->number;
    return nullptr;
}

// An unknown name is ignored without a report. Only the row is altered here; a REXX variable
// already published is not touched.
void RxSetConstantNumber(const char *name, int32_t value)
{
    if (int32_t *slot = RxConstantSlot(name)) *slot = value;
}

// Gives 0 for an unknown name as well as for a row that holds 0, so DW_HORZ and a misspelled name
// look the same here. A caller that must tell them apart can test RxConstantSlot for null.
int32_t RxConstantNumber(const char *name)
{
    int32_t *slot = RxConstantSlot(name);
    return slot ? *slot : 0;
}

/* The value of one row as the REXX program sees it. */
static std::string ConstantText(const RxConstantEntry *row)
{
    char buf[64];
    switch (row->type) {
    // int32_t need not be long, so the cast makes the argument fit %ld. DW_MENU_POPUP comes out as
    // "-1".
    case 0: snprintf(buf, sizeof buf, "%ld", (long)row->number); return buf;
    // A std::string must not be built from a null pointer, so a row without text gives an empty
    // string.
    case 1: return row->text ? row->text : "";
    // %f writes six decimals, so 0.5 becomes "0.500000".
    case 2: snprintf(buf, sizeof buf, "%f", row->dbl); return buf;
    // A type other than 0, 1 and 2 ends here and gives a string of exactly one character.
    default: return std::string(1, row->chr);
    }
}

// With drop nonzero, the variable under previous_prefix is dropped before the one under
// constant_prefix is set, row by row; set_prefix uses this, while load_funcs passes 0 for a plain
// publication. With the prefix "!" the row DW_CLR_RED sets the name "!DW_CLR_RED" to "9". Building
// the strings can throw std::bad_alloc, which load_funcs catches.
int SetPackageConstants(DoVidoageContext *ctx, const RxConstantEntry *table, int drop)
{
    RxTrace(ctx, "SetPackageConstants", "Drop: %d", drop);
    // A null table, or one whose first row is already the end row, publishes nothing.
    if (!table || !table->name) return 0;
    std::string name;
    for (const RxConstantEntry *row = table; row->name; ++row) {
        // The order matters when both prefixes are equal: the two names are then the same, and
        // dropping last would remove the value just set.
        if (drop) {
            name = std::string(ctx->previous_prefix) + row->name;
            DropRexxVariable(ctx, &name[0], name.size());
        }
        name = std::string(ctx->constant_prefix) + row->name;
        std::string value = ConstantText(row);
        // value is destroyed at the end of each pass and name is overwritten in the next, so
        // neither pointer may be kept beyond this call.
        SetRexxVariable(ctx, &name[0], name.size(), value.data(), value.size());
    }
    return 0;
}
