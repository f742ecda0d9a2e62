/*
 * handles.cpp - the handle table and signal raising.
 */
#include "internal.h"

#include <cstring>

namespace dwi {

namespace {

std::vector<Obj *> table;        /* slot i holds handle FIRST_HANDLE + i */
std::vector<SignalHook> hooks;

const char OBJ_KEY[] = "vantel-obj";

void on_destroy(GtkWidget *w, gpointer handle)
{
    Obj *o = get((HWND)GPOINTER_TO_UINT(handle));
    if (!o || o->widget != w) return;
    if (o->free_ext) o->free_ext(o->ext);
    o->ext = nullptr;
    o->free_ext = nullptr;
    release_core(o);
    o->kind = K_DEAD;
    o->widget = o->inner = nullptr;
    o->conns.clear();
    o->data.clear();
    g_object_unref(w);          /* the table's own reference (see add) */
}

}  // namespace

HWND add(Kind kind, GtkWidget *widget, GtkWidget *inner, void *ext, void (*free_ext)(void *))
{
    if (!ready()) {
        if (free_ext) free_ext(ext);
        return 0;
    }
    Obj *o = new Obj{};
    o->kind = kind;
    o->handle = FIRST_HANDLE + (HWND)table.size();
    o->widget = widget;
    o->inner = inner ? inner : widget;
    o->ext = ext;
    o->free_ext = free_ext;
    table.push_back(o);
    if (widget) {
        g_object_ref_sink(widget);
        g_object_set_data(G_OBJECT(widget), OBJ_KEY, GUINT_TO_POINTER(o->handle));
        if (o->inner != widget) g_object_set_data(G_OBJECT(o->inner), OBJ_KEY, GUINT_TO_POINTER(o->handle));
        g_signal_connect(widget, "destroy", G_CALLBACK(on_destroy), GUINT_TO_POINTER(o->handle));
    }
    return o->handle;
}

void kill(HWND handle)
{
    Obj *o = get(handle);
    if (!o || o->widget) return;
    if (o->free_ext) o->free_ext(o->ext);
    o->ext = nullptr;
    o->free_ext = nullptr;
    release_core(o);
    o->kind = K_DEAD;
    o->conns.clear();
    o->data.clear();
}

Obj *get(HWND handle)
{
    if (handle < FIRST_HANDLE) return nullptr;
    size_t i = handle - FIRST_HANDLE;
    if (i >= table.size()) return nullptr;
    Obj *o = table[i];
    return o->kind == K_DEAD ? nullptr : o;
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

Obj *obj_of(GtkWidget *w)
{
    if (!w) return nullptr;
    return get((HWND)GPOINTER_TO_UINT(g_object_get_data(G_OBJECT(w), OBJ_KEY)));
}

bool has_conn(Obj *o, int signal)
{
    for (const Conn &c : o->conns)
        if (c.signal == signal) return true;
    return false;
}

static int quiet_depth = 0;   /* Quiet guards alive */

Quiet::Quiet() { ++quiet_depth; }
Quiet::~Quiet() { --quiet_depth; }
bool quiet() { return quiet_depth > 0; }

void add_signal_hook(SignalHook hook) { hooks.push_back(hook); }

bool run_signal_hooks(Obj *o, int signal)
{
    for (SignalHook h : hooks)
        if (h(o, signal)) return true;
    return false;
}

/* Calls every connection of one signal.  The matching connections are
   copied first (a callback may connect, disconnect or destroy the object);
   the copy lives on the stack for the usual few, so raising a signal
   allocates nothing. */
template <typename Invoke>
static int fire_each(Obj *o, int signal, Invoke invoke)
{
    if (!o) return 0;
    constexpr size_t FEW = 8;
    Conn few[FEW];
    std::vector<Conn> many;
    size_t n = 0;
    for (const Conn &c : o->conns) {
        if (c.signal != signal) continue;
        if (n < FEW) few[n] = c;
        else {
            if (many.empty()) many.assign(few, few + FEW);
            many.push_back(c);
        }
        ++n;
    }
    const Conn *conns = n > FEW ? many.data() : few;
    HWND h = o->handle;
    int result = 0;
    for (size_t i = 0; i < n; ++i) {
        result = invoke(h, conns[i]);
        if (!get(h)) break;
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

char *dup_text(const char *s) { return g_strdup(s ? s : ""); }

const char *valid_utf8(const char *text, std::string &spare)
{
    if (!text) return "";
    if (g_utf8_validate(text, -1, nullptr)) return text;
    gchar *fixed = g_utf8_make_valid(text, -1);
    spare.assign(fixed);
    g_free(fixed);
    return spare.c_str();
}

GtkWidget *scrolled(GtkWidget *view, GtkShadowType frame)
{
    GtkWidget *scroller = gtk_scrolled_window_new(nullptr, nullptr);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scroller), GTK_POLICY_AUTOMATIC, GTK_POLICY_AUTOMATIC);
    gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scroller), frame);
    gtk_container_add(GTK_CONTAINER(scroller), view);
    gtk_widget_show(view);
    gtk_widget_show(scroller);
    return scroller;
}

}  // namespace dwi

void dw_free(void *ptr) { g_free(ptr); }
