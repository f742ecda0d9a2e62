/*
 * sni.cpp - the taskbar icon as a StatusNotifierItem, over GDBus (GLib and
 * GIO, no platform), for any backend.
 *
 * Each carrier's item has a connection of its own to the session bus, so
 * that it can own its name (org.kde.StatusNotifierItem-PID-N) and export
 * /StatusNotifierItem and its menu at /MenuBar; closing the connection is
 * what takes the item off the bus, and the watcher sees its name go.  The
 * connection watches org.kde.StatusNotifierWatcher: while one is there the
 * item is registered with it and the backend's own tray icon is hidden;
 * while none is (and without a session bus at all) that icon is shown.
 *
 * The host's calls become button presses on the carrier: Activate 1,
 * ContextMenu 2, SecondaryActivate 3, at the host's screen position.  A host
 * that shows the item's menu asks AboutToShow(0) first: that raises press 2
 * at 0, 0, and a menu the program pops up during it (as it would on a right
 * click) becomes the menu the host shows, read from the backend each time
 * the host asks for its layout.  Menu items carry their handles as their
 * ids; an id from the host is looked for among the menu's items, never
 * used otherwise.
 */
#include "canvas.h"
#include "menu.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gio/gio.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <unistd.h>

using namespace dwi;

namespace {

const char WATCHER[] = "org.kde.StatusNotifierWatcher";
const char WATCHER_PATH[] = "/StatusNotifierWatcher";
const char ITEM_IFACE[] = "org.kde.StatusNotifierItem";
const char ITEM_PATH[] = "/StatusNotifierItem";
const char MENU_IFACE[] = "com.canonical.dbusmenu";
const char MENU_PATH[] = "/MenuBar";
/* the icon a program gave none for */
const char DEFAULT_ICON[] = "application-x-executable";

const char ITEM_XML[] =
    "<node><interface name='org.kde.StatusNotifierItem'>"
    "<property name='Category' type='s' access='read'/>"
    "<property name='Id' type='s' access='read'/>"
    "<property name='Title' type='s' access='read'/>"
    "<property name='Status' type='s' access='read'/>"
    "<property name='IconName' type='s' access='read'/>"
    "<property name='IconPixmap' type='a(iiay)' access='read'/>"
    "<property name='ToolTip' type='(sa(iiay)ss)' access='read'/>"
    "<property name='ItemIsMenu' type='b' access='read'/>"
    "<property name='Menu' type='o' access='read'/>"
    "<method name='Activate'><arg name='x' type='i' direction='in'/><arg name='y' type='i' direction='in'/></method>"
    "<method name='SecondaryActivate'><arg name='x' type='i' direction='in'/><arg name='y' type='i' direction='in'/></method>"
    "<method name='ContextMenu'><arg name='x' type='i' direction='in'/><arg name='y' type='i' direction='in'/></method>"
    "<method name='Scroll'><arg name='delta' type='i' direction='in'/><arg name='orientation' type='s' direction='in'/></method>"
    "<signal name='NewIcon'/><signal name='NewToolTip'/><signal name='NewTitle'/>"
    "<signal name='NewStatus'><arg name='status' type='s'/></signal>"
    "</interface></node>";

const char MENU_XML[] =
    "<node><interface name='com.canonical.dbusmenu'>"
    "<property name='Version' type='u' access='read'/>"
    "<property name='TextDirection' type='s' access='read'/>"
    "<property name='Status' type='s' access='read'/>"
    "<property name='IconThemePath' type='as' access='read'/>"
    "<method name='GetLayout'><arg type='i' name='parentId' direction='in'/>"
    "<arg type='i' name='recursionDepth' direction='in'/><arg type='as' name='propertyNames' direction='in'/>"
    "<arg type='u' name='revision' direction='out'/><arg type='(ia{sv}av)' name='layout' direction='out'/></method>"
    "<method name='GetGroupProperties'><arg type='ai' name='ids' direction='in'/>"
    "<arg type='as' name='propertyNames' direction='in'/><arg type='a(ia{sv})' name='properties' direction='out'/></method>"
    "<method name='GetProperty'><arg type='i' name='id' direction='in'/><arg type='s' name='name' direction='in'/>"
    "<arg type='v' name='value' direction='out'/></method>"
    "<method name='Event'><arg type='i' name='id' direction='in'/><arg type='s' name='eventId' direction='in'/>"
    "<arg type='v' name='data' direction='in'/><arg type='u' name='timestamp' direction='in'/></method>"
    "<method name='EventGroup'><arg type='a(isvu)' name='events' direction='in'/>"
    "<arg type='ai' name='idErrors' direction='out'/></method>"
    "<method name='AboutToShow'><arg type='i' name='id' direction='in'/>"
    "<arg type='b' name='needUpdate' direction='out'/></method>"
    "<method name='AboutToShowGroup'><arg type='ai' name='ids' direction='in'/>"
    "<arg type='ai' name='updatesNeeded' direction='out'/><arg type='ai' name='idErrors' direction='out'/></method>"
    "<signal name='LayoutUpdated'><arg type='u' name='revision'/><arg type='i' name='parent'/></signal>"
    "<signal name='ItemsPropertiesUpdated'><arg type='a(ia{sv})' name='updatedProps'/>"
    "<arg type='a(ias)' name='removedProps'/></signal>"
    "<signal name='ItemActivationRequested'><arg type='i' name='id'/><arg type='u' name='timestamp'/></signal>"
    "</interface></node>";

struct Item {
    HWND carrier = 0;
    GDBusConnection *bus = nullptr;
    std::string name;              /* the bus name owned for the item */
    guint item_id = 0, menu_id = 0, watch = 0;
    bool registered = false;       /* a watcher holds it */
    bool fallback = false;         /* the backend's own icon is shown */
    int width = 0, height = 0;
    std::string argb;              /* the icon, ARGB32 in network byte order */
    std::string tip;               /* valid UTF-8 */
    HMENUI menu = 0;               /* the menu the host shows */
    guint32 revision = 1;
};

/* Group calls from a host are bounded: the events and ids past these are
   answered as errors, not looked for (each is a walk over the menu). */
constexpr size_t MOST_EVENTS = 256, MOST_IDS = 1024;

std::map<HWND, Item *> items;
unsigned serial = 0;               /* for the bus names */
HWND asking = 0;                   /* the carrier whose host asks for its menu now */
bool taken = false;                /* a popup went to it meanwhile */
unsigned ask_serial = 0;           /* counts the asks that wait for the loop's next turn */

}  // namespace

bool dwi::icon_argb(HICN icon, int *width, int *height, std::string *argb)
{
    GdkPixbuf *pixbuf = pixbuf_of(icon);
    if (!pixbuf) return false;
    const int most = 256;
    int w = gdk_pixbuf_get_width(pixbuf), h = gdk_pixbuf_get_height(pixbuf);
    GdkPixbuf *scaled = nullptr;
    if (w > most || h > most) {
        int sw = w >= h ? most : std::max(1, (int)((long)w * most / h));
        int sh = h >= w ? most : std::max(1, (int)((long)h * most / w));
        scaled = gdk_pixbuf_scale_simple(pixbuf, sw, sh, GDK_INTERP_BILINEAR);
        if (!scaled) return false;
        pixbuf = scaled;
        w = sw;
        h = sh;
    }
    /* RGB is the one colour space of gdk-pixbuf */
    if (gdk_pixbuf_get_bits_per_sample(pixbuf) != 8 ||
        gdk_pixbuf_get_n_channels(pixbuf) < 3) {
        if (scaled) g_object_unref(scaled);
        return false;
    }
    int channels = gdk_pixbuf_get_n_channels(pixbuf), stride = gdk_pixbuf_get_rowstride(pixbuf);
    bool alpha = gdk_pixbuf_get_has_alpha(pixbuf);
    const guchar *pixels = gdk_pixbuf_read_pixels(pixbuf);
    argb->resize((size_t)w * h * 4);
    char *out = &(*argb)[0];
    for (int y = 0; y < h; y++) {
        const guchar *p = pixels + (size_t)y * stride;
        for (int x = 0; x < w; x++, p += channels) {
            *out++ = (char)(alpha ? p[3] : 255);
            *out++ = (char)p[0];
            *out++ = (char)p[1];
            *out++ = (char)p[2];
        }
    }
    *width = w;
    *height = h;
    if (scaled) g_object_unref(scaled);
    return true;
}

namespace {

void show_fallback(Item *m, bool shown)
{
    m->fallback = shown;
    backend_tray_fallback(m->carrier, shown);
}

Item *item_of(gpointer carrier)
{
    auto it = items.find((HWND)GPOINTER_TO_UINT(carrier));
    return it == items.end() ? nullptr : it->second;
}

/* The session bus's address, or "" for none.  Without an address in the
   environment only the per-user bus of the runtime folder counts: nothing
   is started to make one. */
std::string session_address()
{
    const char *env = getenv("DBUS_SESSION_BUS_ADDRESS");
    if (env && *env) return env;
    const char *runtime = getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return "";
    std::string path = std::string(runtime) + "/bus";
    if (!g_file_test(path.c_str(), G_FILE_TEST_EXISTS)) return "";
    gchar *escaped = g_dbus_address_escape_value(path.c_str());
    std::string address = std::string("unix:path=") + escaped;
    g_free(escaped);
    return address;
}

/* ---- the item ---- */

GVariant *pixmaps(const Item *m)
{
    GVariantBuilder b;
    g_variant_builder_init(&b, G_VARIANT_TYPE("a(iiay)"));
    if (!m->argb.empty())
        g_variant_builder_add(&b, "(ii@ay)", m->width, m->height,
                              g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, m->argb.data(), m->argb.size(), 1));
    return g_variant_builder_end(&b);
}

GVariant *item_property(GDBusConnection *, const gchar *, const gchar *, const gchar *, const gchar *prop,
                        GError **error, gpointer carrier)
{
    Item *m = item_of(carrier);
    if (!m) {
        g_set_error(error, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_OBJECT, "no such item");
        return nullptr;
    }
    if (!strcmp(prop, "Category")) return g_variant_new_string("ApplicationStatus");
    if (!strcmp(prop, "Id") || !strcmp(prop, "Title")) return g_variant_new_string("vantel");
    if (!strcmp(prop, "Status")) return g_variant_new_string("Active");
    if (!strcmp(prop, "IconName")) return g_variant_new_string(m->argb.empty() ? DEFAULT_ICON : "");
    if (!strcmp(prop, "IconPixmap")) return pixmaps(m);
    if (!strcmp(prop, "ToolTip")) {
        GVariantBuilder none;
        g_variant_builder_init(&none, G_VARIANT_TYPE("a(iiay)"));
        return g_variant_new("(s@a(iiay)ss)", "", g_variant_builder_end(&none), m->tip.c_str(), "");
    }
    if (!strcmp(prop, "ItemIsMenu")) return g_variant_new_boolean(FALSE);
    if (!strcmp(prop, "Menu")) return g_variant_new_object_path(MENU_PATH);
    g_set_error(error, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_PROPERTY, "no property %s", prop);
    return nullptr;
}

/* A button press on the carrier, as the host's call gives it. */
void press(HWND carrier, int x, int y, int button)
{
    Obj *o = get(carrier);
    if (o) fire_3int(o, S_BUTTON_PRESS, x, y, button);
}

void item_call(GDBusConnection *, const gchar *, const gchar *, const gchar *, const gchar *method,
               GVariant *args, GDBusMethodInvocation *call, gpointer carrier)
{
    static const struct { const char *method; int button; } presses[] = {
        {"Activate", 1}, {"ContextMenu", 2}, {"SecondaryActivate", 3},
    };
    HWND h = (HWND)GPOINTER_TO_UINT(carrier);
    for (const auto &p : presses) {
        if (strcmp(method, p.method) != 0) continue;
        gint32 x, y;
        g_variant_get(args, "(ii)", &x, &y);
        g_dbus_method_invocation_return_value(call, nullptr);
        if (item_of(carrier)) press(h, x, y, p.button);
        return;
    }
    /* Scroll: the carrier has no event for it */
    g_dbus_method_invocation_return_value(call, nullptr);
}

const GDBusInterfaceVTable item_vtable = {item_call, item_property, nullptr, {}};

/* ---- the menu ---- */

/* The menu's items as the backend has them now (none without a menu). */
std::vector<MenuEntry> entries_of(const Item *m)
{
    std::vector<MenuEntry> e;
    if (m->menu && !menu_entries(m->menu, &e)) e.clear();
    return e;
}

/* The index of the entry with this bus id; -1 for the menu itself (id 0),
   -2 for none. */
int index_of(const std::vector<MenuEntry> &e, gint32 id)
{
    if (id == 0) return -1;
    for (size_t i = 0; i < e.size(); i++)
        if ((gint64)e[i].item == id) return (int)i;
    return -2;
}

bool wanted(const char *const *names, const char *name)
{
    if (!names || !*names) return true;
    for (; *names; names++)
        if (!strcmp(*names, name)) return true;
    return false;
}

GVariant *entry_properties(const std::vector<MenuEntry> &e, int index, const char *const *names)
{
    GVariantBuilder b;
    g_variant_builder_init(&b, G_VARIANT_TYPE("a{sv}"));
    auto put = [&](const char *name, GVariant *v) {
        if (wanted(names, name))
            g_variant_builder_add(&b, "{sv}", name, v);
        else
            g_variant_unref(g_variant_ref_sink(v));
    };
    bool parent = index < 0;
    for (size_t i = 0; i < e.size() && !parent; i++) parent = e[i].parent == index;
    if (index < 0) {
        put("children-display", g_variant_new_string("submenu"));
        return g_variant_builder_end(&b);
    }
    const MenuEntry &x = e[index];
    if (x.separator) {
        put("type", g_variant_new_string("separator"));
    } else {
        put("label", g_variant_new_string(x.label.c_str()));
        put("enabled", g_variant_new_boolean(x.enabled));
        if (x.checkable) {
            put("toggle-type", g_variant_new_string("checkmark"));
            put("toggle-state", g_variant_new_int32(x.checked ? 1 : 0));
        }
        if (x.submenu && parent) put("children-display", g_variant_new_string("submenu"));
    }
    put("visible", g_variant_new_boolean(x.visible));
    return g_variant_builder_end(&b);
}

/* (ia{sv}av): the entry (or the menu, index -1) with its children to the
   given depth (-1: all). */
GVariant *layout(const std::vector<MenuEntry> &e, int index, int depth, const char *const *names)
{
    GVariantBuilder kids;
    g_variant_builder_init(&kids, G_VARIANT_TYPE("av"));
    if (depth != 0)
        for (size_t i = 0; i < e.size(); i++)
            if (e[i].parent == index)
                g_variant_builder_add(&kids, "v", layout(e, (int)i, depth < 0 ? -1 : depth - 1, names));
    gint32 id = index < 0 ? 0 : (gint32)e[index].item;
    return g_variant_new("(i@a{sv}@av)", id, entry_properties(e, index, names), g_variant_builder_end(&kids));
}

/* The answer to AboutToShow (or, group, AboutToShowGroup for the root):
   whether the host should fetch the menu again: a new one came, or the one
   it has may have changed since (its items' states are read afresh each
   time). */
void answer_ask(GDBusMethodInvocation *call, bool group, HWND carrier, bool got)
{
    Item *now = item_of(GUINT_TO_POINTER(carrier));   /* the procedure may have ended it */
    bool update = got || (now && now->menu);
    if (!group) {
        g_dbus_method_invocation_return_value(call, g_variant_new("(b)", update));
        return;
    }
    GVariantBuilder ids, errors;
    g_variant_builder_init(&ids, G_VARIANT_TYPE("ai"));
    g_variant_builder_init(&errors, G_VARIANT_TYPE("ai"));
    if (update) g_variant_builder_add(&ids, "i", 0);
    g_dbus_method_invocation_return_value(call, g_variant_new("(@ai@ai)", g_variant_builder_end(&ids),
                                                              g_variant_builder_end(&errors)));
}

/* An ask that waits for the loop's next turn. */
struct Ask {
    unsigned serial;
    HWND carrier;
    GDBusMethodInvocation *call;
    bool group;
};

gboolean end_ask(gpointer data)
{
    Ask *a = static_cast<Ask *>(data);
    bool got = false;
    if (a->serial == ask_serial) {   /* no later ask took its place */
        got = taken;
        asking = 0;
        taken = false;
    }
    answer_ask(a->call, a->group, a->carrier, got);
    delete a;
    return G_SOURCE_REMOVE;
}

/* The host is about to show the menu: the program hears a right click and
   may pop up the menu to show.  Where its procedure runs at once (the
   event is delivered directly) the popup comes during the press; where
   the program takes its events from a queue (stock regina, no callbacks:
   DW_main_iteration hands the event over) it comes after the loop's turn
   that raised the press, before the next one.  So an ask whose press took
   no popup stays open until the loop turns again, and the host gets its
   answer then. */
void about_to_show(HWND carrier, GDBusMethodInvocation *call, bool group)
{
    HWND outer = asking;
    bool outer_taken = taken;
    asking = carrier;
    taken = false;
    press(carrier, 0, 0, 2);
    bool got = taken;
    if (got || outer) {   /* taken, or an ask inside another one's procedure */
        asking = outer;
        taken = outer_taken;
        answer_ask(call, group, carrier, got);
        return;
    }
    asking = carrier;
    g_idle_add(end_ask, new Ask{++ask_serial, carrier, call, group});
}

/* A click from the host on the item with this id; false when the menu has
   no such item. */
bool menu_event(Item *m, gint32 id, const char *event)
{
    std::vector<MenuEntry> e = entries_of(m);
    int i = index_of(e, id);
    if (i == -2) return false;
    if (i >= 0 && !strcmp(event, "clicked") && !e[i].separator && !e[i].submenu && e[i].enabled)
        menu_activate(e[i].item);
    return true;
}

/* The menu's methods: each answers the call (and may then deliver events,
   after which the item may be gone). */
typedef void (*MenuMethod)(Item *m, GVariant *args, GDBusMethodInvocation *call);

void get_layout(Item *m, GVariant *args, GDBusMethodInvocation *call)
{
    gint32 parent, depth;
    const gchar **names = nullptr;
    g_variant_get(args, "(ii^a&s)", &parent, &depth, &names);
    std::vector<MenuEntry> e = entries_of(m);
    int i = index_of(e, parent);
    if (i == -2) {
        g_free(names);
        g_dbus_method_invocation_return_error(call, G_DBUS_ERROR, G_DBUS_ERROR_INVALID_ARGS, "no item %d", parent);
        return;
    }
    GVariant *tree = layout(e, i, depth < 0 ? -1 : depth, names);
    g_free(names);
    g_dbus_method_invocation_return_value(call, g_variant_new("(u@(ia{sv}av))", m->revision, tree));
}

void get_group_properties(Item *m, GVariant *args, GDBusMethodInvocation *call)
{
    GVariantIter *ids;
    const gchar **names = nullptr;
    g_variant_get(args, "(ai^a&s)", &ids, &names);
    std::vector<MenuEntry> e = entries_of(m);
    GVariantBuilder b;
    g_variant_builder_init(&b, G_VARIANT_TYPE("a(ia{sv})"));
    gint32 id;
    for (size_t n = 0; n < MOST_IDS && g_variant_iter_next(ids, "i", &id); n++) {
        int i = index_of(e, id);
        if (i != -2) g_variant_builder_add(&b, "(i@a{sv})", id, entry_properties(e, i, names));
    }
    g_variant_iter_free(ids);
    g_free(names);
    g_dbus_method_invocation_return_value(call, g_variant_new("(@a(ia{sv}))", g_variant_builder_end(&b)));
}

void get_property(Item *m, GVariant *args, GDBusMethodInvocation *call)
{
    gint32 id;
    const gchar *name;
    g_variant_get(args, "(i&s)", &id, &name);
    std::vector<MenuEntry> e = entries_of(m);
    int i = index_of(e, id);
    GVariant *props = i == -2 ? nullptr : g_variant_ref_sink(entry_properties(e, i, nullptr));
    GVariant *v = props ? g_variant_lookup_value(props, name, nullptr) : nullptr;
    if (props) g_variant_unref(props);
    if (!v) {
        g_dbus_method_invocation_return_error(call, G_DBUS_ERROR, G_DBUS_ERROR_INVALID_ARGS, "no property %s", name);
        return;
    }
    g_dbus_method_invocation_return_value(call, g_variant_new("(v)", v));
    g_variant_unref(v);
}

/* Event and EventGroup: the events (at most MOST_EVENTS; ids past that and
   ids of no item are the errors) are delivered once the call is answered. */
void deliver(Item *m, const std::vector<std::pair<gint32, std::string>> &todo)
{
    HWND h = m->carrier;
    for (const auto &t : todo)
        if ((m = item_of(GUINT_TO_POINTER(h)))) menu_event(m, t.first, t.second.c_str());
}

void event(Item *m, GVariant *args, GDBusMethodInvocation *call)
{
    gint32 id;
    const gchar *what;
    GVariant *data;
    guint32 when;
    g_variant_get(args, "(i&svu)", &id, &what, &data, &when);
    g_variant_unref(data);
    std::vector<std::pair<gint32, std::string>> todo = {{id, what}};
    g_dbus_method_invocation_return_value(call, nullptr);
    deliver(m, todo);
}

void event_group(Item *m, GVariant *args, GDBusMethodInvocation *call)
{
    GVariantIter *events;
    g_variant_get(args, "(a(isvu))", &events);
    GVariantBuilder errors;
    g_variant_builder_init(&errors, G_VARIANT_TYPE("ai"));
    std::vector<std::pair<gint32, std::string>> todo;
    gint32 id;
    const gchar *what;
    GVariant *data;
    guint32 when;
    while (g_variant_iter_next(events, "(i&svu)", &id, &what, &data, &when)) {
        g_variant_unref(data);
        if (todo.size() < MOST_EVENTS)
            todo.emplace_back(id, what);
        else
            g_variant_builder_add(&errors, "i", id);
    }
    g_variant_iter_free(events);
    std::vector<MenuEntry> e = entries_of(m);
    for (const auto &t : todo)
        if (index_of(e, t.first) == -2) g_variant_builder_add(&errors, "i", t.first);
    g_dbus_method_invocation_return_value(call, g_variant_new("(@ai)", g_variant_builder_end(&errors)));
    deliver(m, todo);
}

void about_to_show_one(Item *m, GVariant *args, GDBusMethodInvocation *call)
{
    gint32 id;
    g_variant_get(args, "(i)", &id);
    if (id == 0)
        about_to_show(m->carrier, call, false);
    else
        g_dbus_method_invocation_return_value(call, g_variant_new("(b)", FALSE));   /* submenus are read as they are */
}

void about_to_show_group(Item *m, GVariant *args, GDBusMethodInvocation *call)
{
    GVariantIter *ids;
    g_variant_get(args, "(ai)", &ids);
    gint32 id;
    bool root = false;
    while (g_variant_iter_next(ids, "i", &id)) root = root || id == 0;
    g_variant_iter_free(ids);
    if (root) {
        about_to_show(m->carrier, call, true);
        return;
    }
    GVariantBuilder none, errors;
    g_variant_builder_init(&none, G_VARIANT_TYPE("ai"));
    g_variant_builder_init(&errors, G_VARIANT_TYPE("ai"));
    g_dbus_method_invocation_return_value(
        call, g_variant_new("(@ai@ai)", g_variant_builder_end(&none), g_variant_builder_end(&errors)));
}

const struct { const char *name; MenuMethod method; } menu_methods[] = {
    {"GetLayout", get_layout},
    {"GetGroupProperties", get_group_properties},
    {"GetProperty", get_property},
    {"Event", event},
    {"EventGroup", event_group},
    {"AboutToShow", about_to_show_one},
    {"AboutToShowGroup", about_to_show_group},
};

void menu_call(GDBusConnection *, const gchar *, const gchar *, const gchar *, const gchar *method,
               GVariant *args, GDBusMethodInvocation *call, gpointer carrier)
{
    Item *m = item_of(carrier);
    if (!m) {
        g_dbus_method_invocation_return_error(call, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_OBJECT, "no such item");
        return;
    }
    for (const auto &row : menu_methods)
        if (!strcmp(method, row.name)) {
            row.method(m, args, call);
            return;
        }
    g_dbus_method_invocation_return_error(call, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_METHOD, "no method %s", method);
}

GVariant *menu_property(GDBusConnection *, const gchar *, const gchar *, const gchar *, const gchar *prop,
                        GError **error, gpointer)
{
    if (!strcmp(prop, "Version")) return g_variant_new_uint32(3);
    if (!strcmp(prop, "TextDirection")) return g_variant_new_string("ltr");
    if (!strcmp(prop, "Status")) return g_variant_new_string("normal");
    if (!strcmp(prop, "IconThemePath")) return g_variant_new_strv(nullptr, 0);
    g_set_error(error, G_DBUS_ERROR, G_DBUS_ERROR_UNKNOWN_PROPERTY, "no property %s", prop);
    return nullptr;
}

const GDBusInterfaceVTable menu_vtable = {menu_call, menu_property, nullptr, {}};

/* ---- the watcher ---- */

void registered(GObject *source, GAsyncResult *result, gpointer carrier)
{
    GError *error = nullptr;
    GVariant *reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
    if (reply) g_variant_unref(reply);
    if (error) g_error_free(error);
    Item *m = item_of(carrier);
    if (!m || m->bus != G_DBUS_CONNECTION(source)) return;
    m->registered = reply != nullptr;
    show_fallback(m, !m->registered);
}

void watcher_appeared(GDBusConnection *bus, const gchar *, const gchar *, gpointer carrier)
{
    Item *m = item_of(carrier);
    if (!m) return;
    g_dbus_connection_call(bus, WATCHER, WATCHER_PATH, WATCHER, "RegisterStatusNotifierItem",
                           g_variant_new("(s)", m->name.c_str()), nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr,
                           registered, carrier);
}

void watcher_vanished(GDBusConnection *, const gchar *, gpointer carrier)
{
    Item *m = item_of(carrier);
    if (!m) return;
    m->registered = false;
    show_fallback(m, true);
}

GDBusInterfaceInfo *interface_of(const char *xml)
{
    GDBusNodeInfo *node = g_dbus_node_info_new_for_xml(xml, nullptr);
    GDBusInterfaceInfo *iface = g_dbus_interface_info_ref(node->interfaces[0]);
    g_dbus_node_info_unref(node);
    return iface;
}

void set_icon(Item *m, HICN icon, const char *bubble)
{
    m->argb.clear();
    m->width = m->height = 0;
    if (!icon_argb(icon, &m->width, &m->height, &m->argb)) m->argb.clear();
    std::string spare;
    m->tip = bubble ? valid_utf8(bubble, spare) : "";
}

void emit(Item *m, const char *path, const char *iface, const char *signal, GVariant *args)
{
    g_dbus_connection_emit_signal(m->bus, nullptr, path, iface, signal, args, nullptr);
}

/* The item on a connection of its own; null when the bus cannot be had. */
Item *open_item(HWND carrier)
{
    std::string address = session_address();
    if (address.empty()) return nullptr;
    GError *error = nullptr;
    GDBusConnection *bus = g_dbus_connection_new_for_address_sync(
        address.c_str(),
        (GDBusConnectionFlags)(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                               G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &error);
    if (!bus) {
        g_error_free(error);
        return nullptr;
    }
    g_dbus_connection_set_exit_on_close(bus, FALSE);
    std::string name = "org.kde.StatusNotifierItem-" + std::to_string((long)getpid()) + "-" + std::to_string(++serial);
    /* DBUS_NAME_FLAG_DO_NOT_QUEUE; 1: the name is ours */
    GVariant *reply = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                  "org.freedesktop.DBus", "RequestName",
                                                  g_variant_new("(su)", name.c_str(), 4u), G_VARIANT_TYPE("(u)"),
                                                  G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &error);
    guint32 owned = 0;
    if (reply) {
        g_variant_get(reply, "(u)", &owned);
        g_variant_unref(reply);
    } else {
        g_error_free(error);
        error = nullptr;
    }
    if (owned != 1) {
        g_dbus_connection_close_sync(bus, nullptr, nullptr);
        g_object_unref(bus);
        return nullptr;
    }
    static GDBusInterfaceInfo *item_iface = interface_of(ITEM_XML);
    static GDBusInterfaceInfo *menu_iface = interface_of(MENU_XML);
    Item *m = new Item;
    m->carrier = carrier;
    m->bus = bus;
    m->name = name;
    gpointer data = GUINT_TO_POINTER(carrier);
    m->item_id = g_dbus_connection_register_object(bus, ITEM_PATH, item_iface, &item_vtable, data, nullptr, nullptr);
    m->menu_id = g_dbus_connection_register_object(bus, MENU_PATH, menu_iface, &menu_vtable, data, nullptr, nullptr);
    return m;
}

void close_item(Item *m)
{
    if (m->watch) g_bus_unwatch_name(m->watch);
    if (m->item_id) g_dbus_connection_unregister_object(m->bus, m->item_id);
    if (m->menu_id) g_dbus_connection_unregister_object(m->bus, m->menu_id);
    /* the name goes with the connection; the watcher drops the item */
    g_dbus_connection_close(m->bus, nullptr, nullptr, nullptr);
    g_object_unref(m->bus);
    if (m->menu) menu_release(m->menu);
    delete m;
}

}  // namespace

void dwi::sni_insert(HWND carrier, HICN icon, const char *bubble)
{
    auto it = items.find(carrier);
    if (it != items.end()) {
        Item *m = it->second;
        set_icon(m, icon, bubble);
        show_fallback(m, m->fallback);
        emit(m, ITEM_PATH, ITEM_IFACE, "NewIcon", nullptr);
        emit(m, ITEM_PATH, ITEM_IFACE, "NewToolTip", nullptr);
        return;
    }
    Item *m = open_item(carrier);
    if (!m) {
        backend_tray_fallback(carrier, true);
        return;
    }
    set_icon(m, icon, bubble);
    items[carrier] = m;
    /* the backend's icon waits hidden until the bus says whether a
       watcher is there */
    show_fallback(m, false);
    m->watch = g_bus_watch_name_on_connection(m->bus, WATCHER, G_BUS_NAME_WATCHER_FLAGS_NONE, watcher_appeared,
                                              watcher_vanished, GUINT_TO_POINTER(carrier), nullptr);
}

void dwi::sni_remove(HWND carrier)
{
    auto it = items.find(carrier);
    if (it == items.end()) return;
    Item *m = it->second;
    items.erase(it);
    close_item(m);
}

bool dwi::sni_take_popup(HMENUI menu)
{
    auto it = asking ? items.find(asking) : items.end();
    if (it == items.end() || !menu) return false;
    Item *m = it->second;
    if (m->menu && m->menu != menu) menu_release(m->menu);
    m->menu = menu;
    m->revision++;
    taken = true;
    asking = 0;   /* one menu per ask */
    emit(m, MENU_PATH, MENU_IFACE, "LayoutUpdated", g_variant_new("(ui)", m->revision, 0));
    return true;
}

bool dwi::sni_held(HWND carrier)
{
    auto it = items.find(carrier);
    return it != items.end() && it->second->registered;
}
