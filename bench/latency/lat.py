"""The latency benchmark, PyGObject side (lat.rex says what it does): the
same control changed N times from a 150 ms timer, "mark <epoch seconds>"
after each change's last call.

    python3 lat.py label N | list N | tree N | line N
"""
import sys
import time

import gi
gi.require_version("Gtk", "3.0")
gi.require_version("GdkPixbuf", "2.0")
from gi.repository import GLib, GdkPixbuf, GObject, Gtk  # noqa: E402
import cairo  # noqa: E402

what = sys.argv[1] if len(sys.argv) > 1 else "label"
n = int(sys.argv[2]) if len(sys.argv) > 2 else 20
i = 0


def view_of(model, icons):
    view = Gtk.TreeView(model=model, headers_visible=False)
    col = Gtk.TreeViewColumn()
    if icons:
        pix = Gtk.CellRendererPixbuf()
        col.pack_start(pix, False)
        col.add_attribute(pix, "pixbuf", 0)
    txt = Gtk.CellRendererText()
    col.pack_start(txt, True)
    col.add_attribute(txt, "text", 1 if icons else 0)
    view.append_column(col)
    scroller = Gtk.ScrolledWindow()
    scroller.add(view)
    return scroller


win = Gtk.Window()
win.set_default_size(300, 600)
if what == "label":
    x = child = Gtk.Label(label="Update 0")
elif what == "list":
    store = Gtk.ListStore(str)
    child = view_of(store, False)
elif what == "tree":
    store = Gtk.TreeStore(GdkPixbuf.Pixbuf, str, GObject.TYPE_UINT)
    child = view_of(store, True)
elif what == "line":
    backing = cairo.ImageSurface(cairo.FORMAT_RGB24, 300, 600)
    cr = cairo.Context(backing)
    cr.set_source_rgb(1, 1, 1)
    cr.paint()
    x = child = Gtk.DrawingArea()

    def draw(_w, cr):
        cr.set_source_surface(backing, 0, 0)
        cr.paint()
        return False
    x.connect("draw", draw)
else:
    sys.exit(2)
win.add(child)
win.show_all()
win.present()


def step():
    global i
    i += 1
    if what == "label":
        x.set_text("Update %d" % i)
    elif what == "list":
        store.insert_with_valuesv(-1, [0], ["Item %d" % i])
    elif what == "tree":
        store.insert_with_values(None, -1, [1, 2], ["Item %d" % i, i])
    else:
        cr = cairo.Context(backing)
        cr.set_source_rgb(0, 0, 0)
        cr.set_line_width(1)
        cr.move_to(0.5, i * 20 + 0.5)
        cr.line_to(299.5, i * 20 + 0.5)
        cr.stroke()
        x.queue_draw()
    print("mark %.6f" % time.time(), flush=True)
    if i < n:
        return True
    GLib.timeout_add(300, Gtk.main_quit)
    return False


def first():
    if n == 0:  # (instruction counts: no change)
        GLib.timeout_add(300, Gtk.main_quit)
        return False
    GLib.timeout_add(150, step)
    step()
    return False


GLib.timeout_add(500, first)
Gtk.main()
