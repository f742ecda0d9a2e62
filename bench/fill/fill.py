"""The fill benchmarks, PyGObject side: the same cases, written as a
competent Python programmer would (model detached while filled), and the same settle steps as bench/settle.h.
Prints "<case> <seconds>".

    python3 fill.py lb_stem N | lb_single N | tree_flat N | tree_nested N | mle N
"""
import sys
import time

import gi
gi.require_version("Gtk", "3.0")
gi.require_version("GdkPixbuf", "2.0")
from gi.repository import GLib, GdkPixbuf, GObject, Gtk  # noqa: E402

painted = False


def cpu_ms():
    with open("/proc/self/schedstat") as f:
        return int(f.read().split()[0]) / 1e6


def begin():
    global painted
    painted = False
    return time.monotonic()


def on_draw(*_):
    global painted
    painted = True
    return False


def settle(t0):
    mark, spent = time.monotonic(), 0.0
    while True:
        c = cpu_ms()
        done = []
        GLib.timeout_add(2, lambda: done.append(1) and False)
        while not done:
            Gtk.main_iteration_do(True)
        d, t = cpu_ms() - c, time.monotonic()
        if d >= 1.0 or spent + d >= 5.0 or not painted:
            mark, spent = t, 0.0
        else:
            spent += d
        if t - mark >= 0.05:
            return mark - t0


def report(what, s):
    print("%s %.4f" % (what, s), flush=True)


def new_view(model, icons):
    view = Gtk.TreeView(model=model, headers_visible=False)
    col = Gtk.TreeViewColumn()
    if icons:
        pix = Gtk.CellRendererPixbuf()
        col.pack_start(pix, False)
        col.add_attribute(pix, "pixbuf", 0)
    txt = Gtk.CellRendererText()
    col.pack_start(txt, True)
    col.add_attribute(txt, "text", 1 if icons else 0)
    col.set_sizing(Gtk.TreeViewColumnSizing.FIXED)
    col.set_expand(True)
    view.append_column(col)
    view.set_fixed_height_mode(True)
    return view


def main():
    what = sys.argv[1] if len(sys.argv) > 1 else "lb_stem"
    n = int(sys.argv[2]) if len(sys.argv) > 2 else 100000
    win = Gtk.Window()
    win.set_default_size(300, 400)
    if what.startswith("lb_"):
        store = Gtk.ListStore(str)
        x = new_view(store, False)
    elif what.startswith("tree_"):
        store = Gtk.TreeStore(GdkPixbuf.Pixbuf, str, GObject.TYPE_UINT)
        x = new_view(store, True)
    elif what == "mle":
        x = Gtk.TextView()
    else:
        sys.exit(2)
    scroller = Gtk.ScrolledWindow()
    scroller.add(x)
    win.add(scroller)
    win.show_all()
    win.present()   # the focus, as vantel gives it (see fill_gtk.c)
    x.connect("draw", on_draw)
    settle(begin())
    # the pause every side takes before its clock starts (bench/settle.h)
    done = []
    GLib.timeout_add(500, lambda: done.append(1) and False)
    while not done:
        Gtk.main_iteration_do(True)
    t0 = begin()
    global painted
    painted = True  # nothing new to paint
    settle(t0)

    if what == "lb_stem":
        items = ["Item %d" % i for i in range(1, n + 1)]
        t0 = begin()
        x.set_model(None)
        # "data": the list only, the view left empty (bench/run.sh)
        if sys.argv[3:4] == ["data"]:
            painted = True  # nothing new to paint
        for s in items if sys.argv[3:4] != ["data"] else []:
            store.insert_with_valuesv(-1, [0], [s])
        x.set_model(store)
        report(what, settle(t0))
    elif what == "lb_single":
        t0 = begin()
        x.set_model(None)
        for i in range(1, n + 1):
            store.insert_with_valuesv(-1, [0], ["Item %d" % i])
        x.set_model(store)
        report(what, settle(t0))
    elif what == "tree_flat":
        t0 = begin()
        x.set_model(None)
        for i in range(1, n + 1):
            store.insert_with_values(None, -1, [1, 2], ["Item %d" % i, i])
        x.set_model(store)
        report(what, settle(t0))
    elif what == "tree_nested":
        t0 = begin()
        x.set_model(None)
        for p in range(100):
            top = store.insert_with_values(None, -1, [1, 2], ["Parent %d" % p, p])
            for c in range(n // 100 - 1):
                store.insert_with_values(top, -1, [1, 2], ["Child %d.%d" % (p, c), c])
        x.set_model(store)
        report(what, settle(t0))
    elif what == "mle":
        line = "The quick brown fox jumps over the lazy dog; \u00fc\u00df\u20ac 0123456789\n"
        big = line * (n * 1024 * 1024 // len(line.encode()))
        buf = x.get_buffer()
        t0 = begin()
        buf.insert(buf.get_start_iter(), big)
        report("mle_import", time.monotonic() - t0)
        report("mle_import_drawn", settle(t0))
        t0 = time.monotonic()
        out = buf.get_text(buf.get_start_iter(), buf.get_end_iter(), True)
        report("mle_export", time.monotonic() - t0)
        if out != big:
            print("mle: the export differs from the import", file=sys.stderr)


main()
