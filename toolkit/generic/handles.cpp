/*
 * handles.cpp - the handle table, signal raising and the quiet guard.
 */
#include "toolkit.h"

#include <new>
#include <unordered_map>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace dwi {

namespace {

/* Made once and never destroyed, as a backend may still destroy widgets
   (and kill their handles) while the process exits; marked for the leak
   checker of a sanitizer build as kept for the run, so that it and the
   records it holds stay reachable even when the library is unloaded. */
template <typename T>
T *Kept()
{
    auto *t = new T;
#if defined(__SANITIZE_ADDRESS__)
    __lsan_ignore_object(t);
#endif
    return t;
}

/* The objects by handle: the live ones, and the dead ones whose platform
   part has yet to go (destroyed inside a delivery).  Handles count up and
   are never issued twice; a retired object leaves the table, so a stale
   handle finds nothing and nothing of it stays behind. */
std::unordered_map<HWND, Obj *> &table = *Kept<std::unordered_map<HWND, Obj *>>();
HWND next_handle = FIRST_HANDLE;
/* Retired objects, freed when the next object is made: a caller may still
   hold one across the destruction that retired it. */
std::vector<Obj *> &retired = *Kept<std::vector<Obj *>>();
std::vector<SignalHook> hooks;
int quiet_depth = 0;             /* Quiet guards alive */
int deliveries = 0;              /* fire_* running, nested ones counted */

/* While one lives, a delivery to o runs: o's platform widget is held. */
struct Delivery {
    void *held;
    explicit Delivery(Obj *o) : held(backend_hold(o)) { ++deliveries; }
    ~Delivery()
    {
        backend_unhold(held);
        if (--deliveries == 0) backend_deliveries_done();
    }
    Delivery(const Delivery &) = delete;
    Delivery &operator=(const Delivery &) = delete;
};

}  // namespace

HWND add_object(Kind kind, Peer *peer, void *ext, void (*free_ext)(void *))
{
    for (Obj *dead : retired) delete dead;
    retired.clear();
    Obj *o = new Obj{};
    o->kind = kind;
    o->handle = next_handle;
    o->peer = peer;
    o->ext = ext;
    o->free_ext = free_ext;
    table.emplace(o->handle, o);
    ++next_handle;
    return o->handle;
}

void retire(Obj *o)
{
    if (o->free_ext) o->free_ext(o->ext);
    o->ext = nullptr;
    o->free_ext = nullptr;
    backend_release(o);
    o->kind = K_DEAD;
    o->peer = nullptr;
    drop_connections(o, [](const Conn &) { return true; });
    o->data.clear();
    table.erase(o->handle);
    retired.push_back(o);
}

void kill(HWND handle)
{
    Obj *o = get(handle);
    if (o && !o->peer) retire(o);
}

Obj *get(HWND handle)
{
    Obj *o = slot_of(handle);
    return o && o->kind != K_DEAD ? o : nullptr;
}

Obj *slot_of(HWND handle)
{
    auto it = table.find(handle);
    return it == table.end() ? nullptr : it->second;
}

int delivering() { return deliveries; }

bool dies_in_delivery(Obj *o)
{
    if (!deliveries) return false;
    o->kind = K_DEAD;
    drop_connections(o, [](const Conn &) { return true; });
    return true;
}

Obj *get(HWND handle, Kind kind)
{
    Obj *o = get(handle);
    return o && o->kind == kind ? o : nullptr;
}

Obj *widget_obj(HWND handle)
{
    Obj *o = get(handle);
    return o && is_widget(o->kind) ? o : nullptr;
}

bool has_conn(Obj *o, int signal)
{
    for (const Conn &c : o->conns)
        if (c.signal == signal) return true;
    return false;
}

void add_signal_hook(SignalHook hook) { hooks.push_back(hook); }

bool run_signal_hooks(Obj *o, int signal)
{
    for (SignalHook h : hooks)
        if (h(o, signal)) return true;
    return false;
}

void quiet_enter() { ++quiet_depth; }
void quiet_leave() { --quiet_depth; }
bool quiet() { return quiet_depth > 0; }

static bool still_connected(const Obj *o, const Conn &c)
{
    for (const Conn &now : o->conns)
        if (now.signal == c.signal && now.func == c.func && now.data == c.data) return true;
    return false;
}

/* Calls every connection of one signal.  The matching connections are
   copied first (a callback may connect, disconnect or destroy the object);
   the copy lives on the stack for the usual few, so raising a signal
   allocates nothing.  Signals are raised from the platform's C frames:
   when memory is too short to copy many connections, the signal reaches
   none rather than unwinding through them. */
template <typename Invoke>
static int fire_each(Obj *o, int signal, Invoke invoke)
{
    if (!o) return 0;
    constexpr size_t FEW = 8;
    Conn few[FEW];
    std::vector<Conn> many;
    size_t n = 0;
    try {
        for (const Conn &c : o->conns) {
            if (c.signal != signal) continue;
            if (n < FEW) few[n] = c;
            else {
                if (many.empty()) many.assign(few, few + FEW);
                many.push_back(c);
            }
            ++n;
        }
    } catch (const std::bad_alloc &) {
        return 0;
    }
    const Conn *conns = n > FEW ? many.data() : few;
    HWND h = o->handle;
    Delivery delivery(o);
    int result = 0;
    for (size_t i = 0; i < n; ++i) {
        /* a callback before may have disconnected this one (its data may
           be gone with it) or destroyed the object */
        if (i > 0 && !(o = get(h))) break;
        if (i > 0 && !still_connected(o, conns[i])) continue;
        result = invoke(h, conns[i]);
    }
    return result;
}

int fire(Obj *o, int signal)
{
    return fire_each(o, signal, [](HWND h, const Conn &c) {
        return ((int (*)(HWND, void *))c.func)(h, c.data);
    });
}

int fire_int(Obj *o, int signal, int value)
{
    return fire_each(o, signal, [value](HWND h, const Conn &c) {
        return ((int (*)(HWND, int, void *))c.func)(h, value, c.data);
    });
}

int fire_ulong(Obj *o, int signal, unsigned long value)
{
    return fire_each(o, signal, [value](HWND h, const Conn &c) {
        return ((int (*)(HWND, unsigned long, void *))c.func)(h, value, c.data);
    });
}

int fire_2int(Obj *o, int signal, int a, int b)
{
    return fire_each(o, signal, [a, b](HWND h, const Conn &c) {
        return ((int (*)(HWND, int, int, void *))c.func)(h, a, b, c.data);
    });
}

int fire_3int(Obj *o, int signal, int a, int b, int v)
{
    return fire_each(o, signal, [a, b, v](HWND h, const Conn &c) {
        return ((int (*)(HWND, int, int, int, void *))c.func)(h, a, b, v, c.data);
    });
}

int fire_key(Obj *o, char ch, int vk, int state)
{
    return fire_each(o, S_KEY_PRESS, [ch, vk, state](HWND h, const Conn &c) {
        return ((int (*)(HWND, char, int, int, void *))c.func)(h, ch, vk, state, c.data);
    });
}

int fire_expose(Obj *o, const DWExpose *e)
{
    return fire_each(o, S_EXPOSE, [e](HWND h, const Conn &c) {
        DWExpose copy = *e;
        return ((int (*)(HWND, DWExpose *, void *))c.func)(h, &copy, c.data);
    });
}

int fire_tree(Obj *o, HTREEITEM item, char *text, void *itemdata)
{
    return fire_each(o, S_TREE_SELECT, [=](HWND h, const Conn &c) {
        return ((int (*)(HWND, HTREEITEM, char *, void *, void *))c.func)(h, item, text, itemdata, c.data);
    });
}

int fire_context(Obj *o, char *text, int x, int y, void *itemdata)
{
    return fire_each(o, S_CONTAINER_CONTEXT, [=](HWND h, const Conn &c) {
        return ((int (*)(HWND, char *, int, int, void *, void *))c.func)(h, text, x, y, itemdata, c.data);
    });
}

int fire_text(Obj *o, int signal, char *text)
{
    return fire_each(o, signal, [text](HWND h, const Conn &c) {
        return ((int (*)(HWND, char *, void *))c.func)(h, text, c.data);
    });
}

}  // namespace dwi
