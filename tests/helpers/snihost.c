/*
 * snihost - a StatusNotifierWatcher and host for the tests, on the session
 * bus (GIO), as trayhost is an XEmbed tray.
 *
 *   snihost watch LOGFILE
 *
 * owns org.kde.StatusNotifierWatcher and writes what happens to the log,
 * one line each, flushed:
 *
 *   pid PID                        at start
 *   ready                          once it owns the watcher's name
 *   registered NAME                an item registered
 *   item NAME tip=TEXT icon=W*H corner=AARRGGBB centre=AARRGGBB menu=PATH title=TITLE
 *                                  its properties (again after NewIcon or NewToolTip)
 *   unregistered NAME              its name left the bus
 *
 *   snihost call OUTFILE N activate|secondary|context X Y
 *   snihost call OUTFILE N menu|layout
 *   snihost call OUTFILE N click LABEL
 *   snihost call OUTFILE N event ID
 *   snihost call OUTFILE N group LABEL...
 *   snihost call OUTFILE N flood LABEL COUNT
 *   snihost call OUTFILE N props LABEL
 *
 * calls the Nth registered item (as the watcher lists them) as a host
 * does: Activate, SecondaryActivate, ContextMenu; "menu" asks AboutToShow(0)
 * and writes "update B", then as "layout" does "revision R" and the menu's
 * layout, one line per item ("ID DEPTH TYPE LABEL enabled=B toggle=T state=S children=C");
 * "click" sends Event(clicked) to the item with that label, "event" to an id
 * given as it is; "group" asks AboutToShowGroup([0]) ("update IDS") and
 * sends one EventGroup of clicks on the items with those labels and on an
 * id of no item ("errors IDS"); "flood" sends one EventGroup of COUNT clicks
 * on the item with that label ("errors NUMBER": how many were refused);
 * "props" asks GetGroupProperties for the label and enabled of that item
 * and of an id of no item ("group ..."), GetProperty for its label
 * ("property ...") and for a property it has not ("missing ...").
 * The last line is "done", or "failed: WHY".
 */
#include <gio/gio.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

/* Runs as one of two separate processes that meet only on the session bus. In watch mode it claims
   the watcher's name and then works from main-loop callbacks: a registration is logged, the item's
   properties are read, and its change signals and its name are followed until the name vanishes.
   In call mode it makes one straight run of blocking calls: it reads the item list back from the
   watcher, picks an entry and drives that item or its menu. Each mode opens its output file and
   sets the shared bus connection before any helper uses them, and reports failures as lines in
   that file. */
#define WATCHER "org.kde.StatusNotifierWatcher"
#define WATCHER_PATH "/StatusNotifierWatcher"
#define ITEM_IFACE "org.kde.StatusNotifierItem"
#define MENU_IFACE "com.canonical.dbusmenu"

static FILE *logf;
static GDBusConnection *bus;
/* The array owns its strings (its free function is g_free), so removing an entry frees the name.
   Entries stay in order of registration, which is the order that N in call mode counts. */
static GPtrArray *names;   /* the registered items' names */

/* The flush after each line lets a test that polls the log see an event as soon as it is noted,
   while the process keeps running. */
static void note(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    vfprintf(logf, fmt, ap);
    va_end(ap);
    fputc('\n', logf);
    fflush(logf);
}

/* GDBus checks incoming calls against this description before it runs the handlers, so
   on_watcher_call sees only the two declared methods with one string argument each and can unpack
   it unchecked. */
static const char WATCHER_XML[] =
    "<node><interface name='org.kde.StatusNotifierWatcher'>"
    "<method name='RegisterStatusNotifierItem'><arg name='service' type='s' direction='in'/></method>"
    "<method name='RegisterStatusNotifierHost'><arg name='service' type='s' direction='in'/></method>"
    "<property name='RegisteredStatusNotifierItems' type='as' access='read'/>"
    "<property name='IsStatusNotifierHostRegistered' type='b' access='read'/>"
    "<property name='ProtocolVersion' type='i' access='read'/>"
    "<signal name='StatusNotifierItemRegistered'><arg type='s'/></signal>"
    "<signal name='StatusNotifierItemUnregistered'><arg type='s'/></signal>"
    "<signal name='StatusNotifierHostRegistered'/>"
    "</interface></node>";

/* ---- the watcher ---- */

static guint32 pixel_at(GVariant *bytes, int width, int x, int y)
{
    gsize n;
    const guchar *p = g_variant_get_fixed_array(bytes, &n, 1);
    /* Rows follow each other without padding, 4 bytes a pixel. For an icon 22 wide, pixel (11, 11)
       starts at (11 * 22 + 11) * 4 = 1012. A pixel that would run past the end of the data reads
       as 0. */
    gsize at = ((gsize)y * width + x) * 4;
    if (at + 4 > n) return 0;
    /* The bytes are joined with the first as the most significant, so alpha, red, green and blue
       print as AARRGGBB whatever the byte order of the machine. */
    return (guint32)p[at] << 24 | (guint32)p[at + 1] << 16 | (guint32)p[at + 2] << 8 | p[at + 3];
}

/* Reads all properties in one blocking call of at most 10 seconds. No other main-loop callback
   runs meanwhile, so the item must be free to answer: on_watcher_call replies to the registration
   before it comes here. A failure is logged and the watcher goes on. */
static void show_item(const char *name)
{
    GError *error = NULL;
    GVariant *all = g_dbus_connection_call_sync(bus, name, "/StatusNotifierItem", "org.freedesktop.DBus.Properties",
                                                "GetAll", g_variant_new("(s)", ITEM_IFACE), G_VARIANT_TYPE("(a{sv})"),
                                                G_DBUS_CALL_FLAGS_NONE, 10000, NULL, &error);
    if (!all) {
        note("item %s failed: %s", name, error->message);
        g_error_free(error);
        return;
    }
    GVariant *props = g_variant_get_child_value(all, 0);
    /* g_variant_lookup leaves its target alone when the key is absent or has another type, so
       these defaults are what gets logged then. The "&" formats borrow the strings from the
       variants, which therefore must not be released until the line is written. */
    const char *title = "", *menu = "", *tip = "";
    g_variant_lookup(props, "Title", "&s", &title);
    g_variant_lookup(props, "Menu", "&o", &menu);
    GVariant *tooltip = g_variant_lookup_value(props, "ToolTip", G_VARIANT_TYPE("(sa(iiay)ss)"));
    /* Child 2 is the first of the two strings that end the tooltip tuple, its title; the icon name
       and pixmaps come before it. */
    if (tooltip) g_variant_get_child(tooltip, 2, "&s", &tip);
    int width = 0, height = 0;
    guint32 corner = 0, centre = 0;
    GVariant *pixmaps = g_variant_lookup_value(props, "IconPixmap", G_VARIANT_TYPE("a(iiay)"));
    /* Only the first pixmap is examined. An item without any is logged as 0*0 with both colours 0. */
    if (pixmaps && g_variant_n_children(pixmaps) > 0) {
        GVariant *first = g_variant_get_child_value(pixmaps, 0);
        GVariant *bytes = g_variant_get_child_value(first, 2);
        g_variant_get_child(first, 0, "i", &width);
        g_variant_get_child(first, 1, "i", &height);
        /* The data must hold exactly 4 bytes a pixel: 22*22 needs 1936. Anything else is logged as
           -1*-1, which tells a malformed icon from a missing one. The sign tests come first
           because a negative size would turn huge in the cast. */
        if (width > 0 && height > 0 && g_variant_get_size(bytes) == (gsize)width * height * 4) {
            corner = pixel_at(bytes, width, 0, 0);
            centre = pixel_at(bytes, width, width / 2, height / 2);
        } else {
            width = height = -1;
        }
        g_variant_unref(bytes);
        g_variant_unref(first);
    }
    note("item %s tip=%s icon=%d*%d corner=%08X centre=%08X menu=%s title=%s", name, tip, width, height, corner,
         centre, menu, title);
    if (pixmaps) g_variant_unref(pixmaps);
    if (tooltip) g_variant_unref(tooltip);
    g_variant_unref(props);
    g_variant_unref(all);
}

/* The user data is the subscription's own copy of the registered name. The sender would be the
   unique bus name, which can differ from it, so using the copy keeps the log lines of one item
   under one name. */
static void on_item_signal(GDBusConnection *c, const gchar *sender, const gchar *path, const gchar *iface,
                           const gchar *signal, GVariant *args, gpointer name)
{
    (void)c, (void)sender, (void)path, (void)iface, (void)signal, (void)args;
    show_item(name);
}

/* an item's name on the bus, watched until it goes */
struct Watch {
    char *name;
    /* Filled in after the struct is made, because the struct is itself the user data handed to the
       call that returns the id. The callback comes only from the main loop, by which time the id
       is set. */
    guint id;
};

/* Frees the struct by hand, since the name watch was started without a free function for its user
   data. Returning G_SOURCE_REMOVE makes the idle callback run once. */
static gboolean end_watch(gpointer data)
{
    struct Watch *w = data;
    g_bus_unwatch_name(w->id);
    g_free(w->name);
    g_free(w);
    return G_SOURCE_REMOVE;
}

/* GDBus also calls this when the name has no owner at the moment the watch starts, so an item
   registered under an absent name is unregistered again as soon as the loop runs. */
static void on_vanished(GDBusConnection *c, const gchar *name, gpointer data)
{
    for (guint i = 0; i < names->len; i++) {
        if (strcmp(g_ptr_array_index(names, i), name) != 0) continue;
        /* This frees the array's string, but the name used below is GDBus's argument and stays
           valid. The order is kept, so later items move down one: when the first of three goes,
           the former third becomes number 2. */
        g_ptr_array_remove_index(names, i);
        g_dbus_connection_emit_signal(c, NULL, WATCHER_PATH, WATCHER, "StatusNotifierItemUnregistered",
                                      g_variant_new("(s)", name), NULL);
        note("unregistered %s", name);
        break;
    }
    /* The struct is the user data of the watch now being served, so ending the watch waits until
       this handler has returned. */
    g_idle_add(end_watch, data);
}

static void on_watcher_call(GDBusConnection *c, const gchar *sender, const gchar *path, const gchar *iface,
                            const gchar *method, GVariant *args, GDBusMethodInvocation *call, gpointer data)
{
    (void)path, (void)iface, (void)data;
    /* The only other declared method registers a host. It has no output arguments, so an empty
       reply is enough. */
    if (strcmp(method, "RegisterStatusNotifierItem") != 0) {
        g_dbus_method_invocation_return_value(call, NULL);
        return;
    }
    const char *service;
    g_variant_get(args, "(&s)", &service);
    /* An argument that starts with a slash is an object path, so the caller's unique name stands
       for the item: "/StatusNotifierItem" sent by :1.42 is listed as ":1.42". The copy is made
       before the reply, because replying gives up the invocation that sender and args come from. */
    char *name = g_strdup(service[0] == '/' ? sender : service);
    /* Replies before asking the item anything. An item that registers with a blocking call would
       otherwise wait for this reply while show_item waits for the item. */
    g_dbus_method_invocation_return_value(call, NULL);
    /* A name already listed has had its reply and gets no second log line, signal or name watch. */
    for (guint i = 0; i < names->len; i++)
        if (!strcmp(g_ptr_array_index(names, i), name)) {
            g_free(name);
            return;
        }
    /* The array now owns the string, which can still be used below: entries are removed only by
       on_vanished, and that needs the main loop to run. */
    g_ptr_array_add(names, name);
    note("registered %s", name);
    g_dbus_connection_emit_signal(c, NULL, WATCHER_PATH, WATCHER, "StatusNotifierItemRegistered",
                                  g_variant_new("(s)", name), NULL);
    /* Subscribed before the first read, so a change made during that read is queued and leads to a
       fresh item line. Each subscription gets its own copy of the name, as the array's string is
       freed when the item goes. */
    const char *again[] = {"NewIcon", "NewToolTip"};
    for (int i = 0; i < 2; i++)
        g_dbus_connection_signal_subscribe(c, name, ITEM_IFACE, again[i], "/StatusNotifierItem", NULL,
                                           G_DBUS_SIGNAL_FLAGS_NONE, on_item_signal, g_strdup(name), g_free);
    show_item(name);
    struct Watch *w = g_new0(struct Watch, 1);
    w->name = g_strdup(name);
    w->id = g_bus_watch_name_on_connection(c, name, G_BUS_NAME_WATCHER_FLAGS_NONE, NULL, on_vanished, w, NULL);
}

static GVariant *on_watcher_property(GDBusConnection *c, const gchar *sender, const gchar *path, const gchar *iface,
                                     const gchar *prop, GError **error, gpointer data)
{
    (void)c, (void)sender, (void)path, (void)iface, (void)error, (void)data;
    if (!strcmp(prop, "RegisteredStatusNotifierItems")) {
        GVariantBuilder b;
        g_variant_builder_init(&b, G_VARIANT_TYPE("as"));
        /* Listed in array order, so position N - 1 here is the item that call mode picks for N. */
        for (guint i = 0; i < names->len; i++) g_variant_builder_add(&b, "s", g_ptr_array_index(names, i));
        return g_variant_builder_end(&b);
    }
    if (!strcmp(prop, "IsStatusNotifierHostRegistered")) return g_variant_new_boolean(TRUE);
    /* The one declared property left is ProtocolVersion. */
    return g_variant_new_int32(0);
}

/* There is no property setter: the properties are declared read-only, so GDBus refuses writes
   itself. */
static const GDBusInterfaceVTable watcher_vtable = {on_watcher_call, on_watcher_property, NULL, {0}};

static int watch(const char *logname)
{
    logf = fopen(logname, "w");
    if (!logf) { perror(logname); return 2; }
    /* Logged before the bus is contacted, so the pid is known even when the start fails. */
    note("pid %lu", (unsigned long)getpid());
    GError *error = NULL;
    bus = g_bus_get_sync(G_BUS_TYPE_SESSION, NULL, &error);
    if (!bus) { note("failed: %s", error->message); return 1; }
    names = g_ptr_array_new_with_free_func(g_free);
    GDBusNodeInfo *node = g_dbus_node_info_new_for_xml(WATCHER_XML, NULL);
    /* The object is in place before the name is requested, so whoever sees the name appear finds
       the interface behind it. */
    g_dbus_connection_register_object(bus, WATCHER_PATH, node->interfaces[0], &watcher_vtable, NULL, NULL, NULL);
    /* Flag 4 tells the bus not to queue the request. If the name has an owner already, the reply
       says so at once instead of leaving this process waiting in line for it. */
    GVariant *reply = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                  "org.freedesktop.DBus", "RequestName",
                                                  g_variant_new("(su)", WATCHER, 4u), G_VARIANT_TYPE("(u)"),
                                                  G_DBUS_CALL_FLAGS_NONE, -1, NULL, &error);
    /* Stays 0 when the call fails, so an error and a refusal share the exit below. Reply 1 means
       that this connection is now the primary owner. */
    guint32 owned = 0;
    if (reply) g_variant_get(reply, "(u)", &owned);
    if (owned != 1) { note("failed: the watcher's name is taken"); return 1; }
    g_variant_unref(reply);
    note("ready");
    GMainLoop *loop = g_main_loop_new(NULL, FALSE);
    /* Nothing quits this loop. The process ends from outside, by a signal or when the session bus
       closes, since a connection from g_bus_get_sync exits the process on close by default. */
    g_main_loop_run(loop);
    return 0;
}

/* ---- a host's calls ---- */

static FILE *out;

/* Returns the exit status, so callers can write return fail(...). The error may be NULL for
   failures found here and not on the bus. Variants still held are left to the end of the process,
   which follows directly. */
static int fail(const char *why, GError *error)
{
    fprintf(out, "failed: %s%s%s\n", why, error ? ": " : "", error ? error->message : "");
    return 1;
}

/* Takes over the floating args. A NULL type accepts whatever the reply holds; otherwise a reply of
   another type is an error, so callers can unpack without checking. NULL comes back with the error
   set, which must be clear beforehand. */
static GVariant *call(const char *name, const char *path, const char *iface, const char *method, GVariant *args,
                      const char *type, GError **error)
{
    return g_dbus_connection_call_sync(bus, name, path, iface, method, args, type ? G_VARIANT_TYPE(type) : NULL,
                                       G_DBUS_CALL_FLAGS_NONE, 10000, NULL, error);
}

/* one line per item of a layout (ia{sv}av), children after their parent */
static void write_layout(GVariant *node, int depth, const char *find, gint32 *found)
{
    /* With find NULL the walk prints; otherwise it prints nothing and stores the id of a matching
       label. It does not stop at a match, so the last one wins: "Open" with id 4 and later with id
       9 gives 9. Without a match found is untouched, so callers preset it to 0. */
    gint32 id;
    GVariant *props, *kids;
    g_variant_get(node, "(i@a{sv}@av)", &id, &props, &kids);
    /* Depth 0 is the root, which only holds the top-level items and is neither printed nor
       matched. */
    if (depth > 0) {
        /* These stand for properties that the menu leaves out, so an item sent without type or
           enabled prints as an enabled standard one. */
        const char *type = "standard", *label = "", *toggle = "", *children = "";
        gboolean enabled = TRUE;
        gint32 state = 0;
        g_variant_lookup(props, "type", "&s", &type);
        g_variant_lookup(props, "label", "&s", &label);
        g_variant_lookup(props, "enabled", "b", &enabled);
        g_variant_lookup(props, "toggle-type", "&s", &toggle);
        g_variant_lookup(props, "toggle-state", "i", &state);
        g_variant_lookup(props, "children-display", "&s", &children);
        if (find) {
            if (!strcmp(label, find)) *found = id;
        } else {
            fprintf(out, "%d %d %s %s enabled=%d toggle=%s state=%d children=%s\n", id, depth, type, label, enabled,
                    toggle, state, children);
        }
    }
    GVariantIter it;
    GVariant *kid;
    g_variant_iter_init(&it, kids);
    while ((kid = g_variant_iter_next_value(&it))) {
        /* Each child arrives wrapped in a variant and must be unwrapped to the (ia{sv}av) node
           that the recursion unpacks. */
        GVariant *inner = g_variant_get_variant(kid);
        write_layout(inner, depth + 1, find, found);
        g_variant_unref(inner);
        g_variant_unref(kid);
    }
    g_variant_unref(props);
    g_variant_unref(kids);
}

/* The arguments are shifted by two: argv[0] is OUTFILE, argv[1] N, argv[2] the word and argv[3]
   onwards its own arguments. "snihost call out 1 activate 10 20" arrives with argc 5. */
static int host_call(int argc, char **argv)
{
    out = fopen(argv[0], "w");
    if (!out) { perror(argv[0]); return 2; }
    /* Line buffering puts each finished line in the file at once, so a test can read partial
       results while a later call is still waiting. */
    setvbuf(out, NULL, _IOLBF, 0);
    GError *error = NULL;
    bus = g_bus_get_sync(G_BUS_TYPE_SESSION, NULL, &error);
    if (!bus) return fail("no bus", error);
    int n = atoi(argv[1]);
    const char *what = argv[2];
    GVariant *reply = call(WATCHER, WATCHER_PATH, "org.freedesktop.DBus.Properties", "Get",
                           g_variant_new("(ss)", WATCHER, "RegisteredStatusNotifierItems"), "(v)", &error);
    if (!reply) return fail("no watcher", error);
    GVariant *v, *items;
    g_variant_get(reply, "(v)", &v);
    items = v;
    /* N counts from 1. Text that is not a number becomes 0 through atoi and is refused here too.
       Testing n < 1 first keeps a negative value out of the unsigned comparison. */
    if (n < 1 || (gsize)n > g_variant_n_children(items)) return fail("no such item", NULL);
    const char *name;
    /* The name is borrowed from the item list, which is kept to the end for that reason. */
    g_variant_get_child(items, n - 1, "&s", &name);
    /* These words go to the item itself and return from the loop; all the others fall through to
       its menu. */
    static const struct { const char *what, *method; } presses[] = {
        {"activate", "Activate"}, {"secondary", "SecondaryActivate"}, {"context", "ContextMenu"},
    };
    for (size_t i = 0; i < sizeof presses / sizeof presses[0]; i++) {
        if (strcmp(what, presses[i].what) != 0) continue;
        if (argc < 5) return fail("no position", NULL);
        GVariant *r = call(name, "/StatusNotifierItem", ITEM_IFACE, presses[i].method,
                           g_variant_new("(ii)", atoi(argv[3]), atoi(argv[4])), NULL, &error);
        if (!r) return fail(presses[i].method, error);
        fprintf(out, "done\n");
        return 0;
    }
    GVariant *menu_path = NULL;
    GVariant *mp = call(name, "/StatusNotifierItem", "org.freedesktop.DBus.Properties", "Get",
                        g_variant_new("(ss)", ITEM_IFACE, "Menu"), "(v)", &error);
    if (!mp) return fail("no menu", error);
    g_variant_get(mp, "(v)", &menu_path);
    const char *path = g_variant_get_string(menu_path, NULL);
    if (!strcmp(what, "menu")) {
        /* Asked before the layout is fetched, because a menu may bring itself up to date in
           response. The layout is fetched whatever the answer is. */
        GVariant *r = call(name, path, MENU_IFACE, "AboutToShow", g_variant_new("(i)", 0), "(b)", &error);
        if (!r) return fail("AboutToShow", error);
        gboolean update;
        g_variant_get(r, "(b)", &update);
        fprintf(out, "update %d\n", update);
    }
    /* An empty list of names asks for all properties. In the request below, parent 0 is the root
       and depth -1 sets no limit. */
    const gchar *all_properties[] = {NULL};
    GVariant *layout = call(name, path, MENU_IFACE, "GetLayout", g_variant_new("(ii^as)", 0, -1, all_properties),
                            "(u(ia{sv}av))", &error);
    if (!layout) return fail("GetLayout", error);
    guint32 revision;
    GVariant *root;
    g_variant_get(layout, "(u@(ia{sv}av))", &revision, &root);
    /* 0 is the root's id, so it can mean "not found" for a label search. */
    gint32 id = 0;
    if (!strcmp(what, "menu") || !strcmp(what, "layout")) {
        fprintf(out, "revision %u\n", revision);
        write_layout(root, 0, NULL, NULL);
    } else if (!strcmp(what, "group")) {
        GVariantBuilder ids, events;
        g_variant_builder_init(&ids, G_VARIANT_TYPE("ai"));
        g_variant_builder_add(&ids, "i", 0);
        GVariant *r = call(name, path, MENU_IFACE, "AboutToShowGroup", g_variant_new("(@ai)", g_variant_builder_end(&ids)),
                           "(aiai)", &error);
        if (!r) return fail("AboutToShowGroup", error);
        /* The reply holds two lists, the ids whose layout needs an update and the ids that were
           unknown; only the first is written. */
        GVariant *update = g_variant_get_child_value(r, 0);
        gchar *text = g_variant_print(update, FALSE);
        fprintf(out, "update %s\n", text);
        g_free(text);
        /* the layout again, as the host would fetch it now */
        layout = call(name, path, MENU_IFACE, "GetLayout", g_variant_new("(ii^as)", 0, -1, all_properties),
                      "(u(ia{sv}av))", &error);
        if (!layout) return fail("GetLayout", error);
        g_variant_get(layout, "(u@(ia{sv}av))", &revision, &root);
        g_variant_builder_init(&events, G_VARIANT_TYPE("a(isvu)"));
        for (int i = 3; i < argc; i++) {
            /* Reset for each label. Otherwise a label that matches nothing would keep the id of
               the one before and click that item again. */
            id = 0;
            write_layout(root, 0, argv[i], &id);
            if (!id) return fail("no item with that label", NULL);
            g_variant_builder_add(&events, "(isvu)", id, "clicked", g_variant_new_int32(0), 0u);
        }
        /* One below the largest signed 32-bit number, so it fits the id field. It travels in the
           same batch as the real clicks, which shows how the menu treats a partly wrong group. */
        g_variant_builder_add(&events, "(isvu)", 2147483646, "clicked", g_variant_new_int32(0), 0u);
        r = call(name, path, MENU_IFACE, "EventGroup", g_variant_new("(@a(isvu))", g_variant_builder_end(&events)),
                 "(ai)", &error);
        if (!r) return fail("EventGroup", error);
        GVariant *errors = g_variant_get_child_value(r, 0);
        text = g_variant_print(errors, FALSE);
        fprintf(out, "errors %s\n", text);
        g_free(text);
    } else if (!strcmp(what, "flood")) {
        if (argc < 5) return fail("no label and count", NULL);
        write_layout(root, 0, argv[3], &id);
        if (!id) return fail("no item with that label", NULL);
        GVariantBuilder events;
        g_variant_builder_init(&events, G_VARIANT_TYPE("a(isvu)"));
        /* All events carry the same id. A count of 0, or one that is not a number, sends an empty
           group, which the builder can end because it was given the full array type. */
        for (int i = atoi(argv[4]); i > 0; i--)
            g_variant_builder_add(&events, "(isvu)", id, "clicked", g_variant_new_int32(0), 0u);
        GVariant *r = call(name, path, MENU_IFACE, "EventGroup",
                           g_variant_new("(@a(isvu))", g_variant_builder_end(&events)), "(ai)", &error);
        if (!r) return fail("EventGroup", error);
        GVariant *errors = g_variant_get_child_value(r, 0);
        fprintf(out, "errors %lu\n", (unsigned long)g_variant_n_children(errors));
    } else if (!strcmp(what, "props")) {
        if (argc < 4) return fail("no label", NULL);
        write_layout(root, 0, argv[3], &id);
        if (!id) return fail("no item with that label", NULL);
        GVariantBuilder ids;
        g_variant_builder_init(&ids, G_VARIANT_TYPE("ai"));
        g_variant_builder_add(&ids, "i", id);
        g_variant_builder_add(&ids, "i", 2147483646);
        const gchar *some[] = {"label", "enabled", NULL};
        GVariant *r = call(name, path, MENU_IFACE, "GetGroupProperties",
                           g_variant_new("(@ai^as)", g_variant_builder_end(&ids), some), "(a(ia{sv}))", &error);
        if (!r) return fail("GetGroupProperties", error);
        GVariant *group = g_variant_get_child_value(r, 0);
        /* Inside this branch n is the number of entries returned and hides the item number. It
           shows whether the unknown id got an entry as well, while the text covers only the first
           entry. */
        gsize n = g_variant_n_children(group);
        GVariant *props = n ? g_variant_get_child_value(g_variant_get_child_value(group, 0), 1) : NULL;
        gchar *text = props ? g_variant_print(props, FALSE) : g_strdup("none");
        fprintf(out, "group %lu %s\n", (unsigned long)n, text);
        g_free(text);
        r = call(name, path, MENU_IFACE, "GetProperty", g_variant_new("(is)", id, "label"), "(v)", &error);
        if (!r) return fail("GetProperty", error);
        /* Prints the whole reply tuple, so a label Quit appears as (<'Quit'>,). */
        text = g_variant_print(r, FALSE);
        fprintf(out, "property %s\n", text);
        g_free(text);
        r = call(name, path, MENU_IFACE, "GetProperty", g_variant_new("(is)", id, "nothing"), "(v)", &error);
        /* A refusal is a result here and not a failure, so the error is cleared and the run still
           ends with "done". */
        fprintf(out, "missing %s\n", r ? "answered" : "refused");
        g_clear_error(&error);
    } else if (!strcmp(what, "click") || !strcmp(what, "event")) {
        if (argc < 4) return fail("no item", NULL);
        if (!strcmp(what, "click")) {
            write_layout(root, 0, argv[3], &id);
            if (!id) return fail("no item with that label", NULL);
        } else {
            /* Sent without a look at the layout, so a test can also address an id that no item
               has. */
            id = atoi(argv[3]);
        }
        GVariant *r = call(name, path, MENU_IFACE, "Event",
                           g_variant_new("(isvu)", id, "clicked", g_variant_new_int32(0), 0u), NULL, &error);
        if (!r) return fail("Event", error);
    } else {
        /* An unknown word is noticed only here, after the item and its layout were fetched, so a
           bad N or an item without a menu is reported first. */
        return fail("unknown call", NULL);
    }
    fprintf(out, "done\n");
    return 0;
}

int main(int argc, char **argv)
{
    if (argc == 3 && !strcmp(argv[1], "watch")) return watch(argv[2]);
    /* At least five arguments guarantee OUTFILE, N and the word; host_call checks for what each
       word needs beyond them. */
    if (argc >= 5 && !strcmp(argv[1], "call")) return host_call(argc - 2, argv + 2);
    fprintf(stderr, "usage: snihost watch LOGFILE | snihost call OUTFILE N WHAT [ARGS]\n");
    return 2;
}
