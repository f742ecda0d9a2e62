/*
 * signals.cpp - connecting programs to the events of their windows.
 *
 * A connection is stored on its object (Obj::conns).  The backend's handler
 * of a generic event is connected the first time a program connects that
 * signal on the object (Obj::hooked); before that, family hooks get the
 * chance to raise the signal themselves.
 */
#include "toolkit.h"

#include <cstring>

using namespace dwi;

namespace {

const char *const names[S_COUNT] = {
#define SIGNAL_NAME(number, id, event, name, shape) name,
    DW_SIGNAL_LIST(SIGNAL_NAME)
#undef SIGNAL_NAME
};

/* The rows of DW_SIGNAL_LIST are numbered 0, 1, 2, ... in order. */
constexpr int numbers[] = {
#define SIGNAL_NUMBER(number, id, event, name, shape) number,
    DW_SIGNAL_LIST(SIGNAL_NUMBER)
#undef SIGNAL_NUMBER
};
constexpr bool numbered_in_order()
{
    for (int i = 0; i < S_COUNT; ++i)
        if (numbers[i] != i) return false;
    return true;
}
static_assert(numbered_in_order(), "DW_SIGNAL_LIST rows are numbered in order from 0");
static_assert(S_COUNT <= 32, "Obj::hooked keeps one bit per signal");

int signal_of(const char *name)
{
    if (!name) return -1;
    for (int i = 0; i < S_COUNT; ++i)
        if (strcmp(names[i], name) == 0) return i;
    return -1;
}

}  // namespace

int dw_signal_connect(HWND window, const char *signame, void *sigfunc, void *data)
{
    DW_ON_GUI(dw_signal_connect, window, signame, sigfunc, data);
    return dw_signal_connect_release(window, signame, sigfunc, data, nullptr);
}

int dw_signal_connect_release(HWND window, const char *signame, void *sigfunc, void *data,
                              void (*release)(void *data))
{
    DW_ON_GUI(dw_signal_connect_release, window, signame, sigfunc, data, release);
    Obj *o = ready() ? widget_obj(window) : nullptr;
    int signal = signal_of(signame);
    if (!o || signal < 0 || !sigfunc) return DW_ERROR_GENERAL;
    o->conns.push_back(Conn{signal, sigfunc, data, release});
    uint32_t bit = 1u << signal;
    if (!(o->hooked & bit) && (run_signal_hooks(o, signal) || backend_hook_signal(o, signal)))
        o->hooked |= bit;
    return DW_ERROR_NONE;
}

void dw_signal_disconnect_by_name(HWND window, const char *signame)
{
    DW_ON_GUI(dw_signal_disconnect_by_name, window, signame);
    Obj *o = ready() ? widget_obj(window) : nullptr;
    int signal = signal_of(signame);
    if (!o || signal < 0) return;
    drop_connections(o, [signal](const Conn &c) { return c.signal == signal; });
}

void dw_signal_disconnect_by_window(HWND window)
{
    DW_ON_GUI(dw_signal_disconnect_by_window, window);
    Obj *o = ready() ? widget_obj(window) : nullptr;
    if (o) drop_connections(o, [](const Conn &) { return true; });
}

/* ---- keys and buttons of the events ---- */

int dwi::vk_of(unsigned keysym)
{
    /* keysyms, the key numbers of the X protocol, which the platforms keep */
    struct Row { unsigned key; int vk; };
    static const Row rows[] = {
        {0xff69, 4}, {0xff08, 5}, {0xff09, 6},                    /* Cancel, BackSpace, Tab */
        {0xfe20, 6}, {0xff0b, 57}, {0xff0d, 8},                   /* ISO_Left_Tab, Clear, Return */
        {0xff8d, 8}, {0xff67, 41}, {0xff13, 13},                  /* KP_Enter, Menu, Pause */
        {0xffe5, 14}, {0xff1b, 15}, {0x20, 16},                   /* Caps_Lock, Escape, space */
        {0xff55, 17}, {0xff56, 18}, {0xff57, 19},                 /* Page_Up, Page_Down, End */
        {0xff50, 20}, {0xff51, 21}, {0xff52, 22},                 /* Home, Left, Up */
        {0xff53, 23}, {0xff54, 24}, {0xff60, 133},                /* Right, Down, Select */
        {0xff61, 135}, {0xff62, 134}, {0xff63, 26},               /* Print, Execute, Insert */
        {0xffff, 27}, {0xff6a, 136}, {0xffeb, 137},               /* Delete, Help, Super_L */
        {0xffec, 138}, {0xffaa, 170}, {0xffab, 171},              /* Super_R, KP_Multiply, KP_Add */
        {0xffac, 141}, {0xffad, 173}, {0xffae, 174},              /* KP_Separator, KP_Subtract, KP_Decimal */
        {0xffaf, 175}, {0xff7f, 29}, {0xff14, 28},                /* KP_Divide, Num_Lock, Scroll_Lock */
        {0xffe1, 9}, {0xffe2, 147}, {0xffe3, 10},                 /* Shift_L, Shift_R, Control_L */
        {0xffe4, 149}, {0xffe9, 41}, {0xffea, 41},                /* Control_R, Alt_L, Alt_R */
        {0xff95, 20}, {0xff9c, 19}, {0xff96, 21},                 /* KP_Home, KP_End, KP_Left */
        {0xff97, 22}, {0xff98, 23}, {0xff99, 24},                 /* KP_Up, KP_Right, KP_Down */
        {0xff9a, 17}, {0xff9b, 18}, {0xff9e, 26},                 /* KP_Page_Up, KP_Page_Down, KP_Insert */
        {0xff9f, 27},                                             /* KP_Delete */
    };
    if (keysym >= 0xffb0 && keysym <= 0xffb9) return 176 + (int)(keysym - 0xffb0);   /* KP_0 .. KP_9 */
    if (keysym >= 0xffbe && keysym <= 0xffd5) return 32 + (int)(keysym - 0xffbe);    /* F1 .. F24 */
    for (const Row &r : rows)
        if (r.key == keysym) return r.vk;
    return 0;
}

int dwi::fire_keysym(Obj *o, unsigned keysym, uint32_t unicode, int state)
{
    char ch = unicode > 0 && unicode < 256 ? (char)unicode : 0;   /* the character, where it is Latin-1 */
    return fire_key(o, ch, vk_of(keysym), state);
}

int dwi::button_of(unsigned button)
{
    switch (button) {
    case 1: return 1;
    case 3: return 2;
    case 2: return 3;
    default: return (int)button;
    }
}
