"""What rounds.rex does, in PyGObject.  Prints "rounds <KB per round>"."""
import sys

import gi
gi.require_version("Gtk", "3.0")
from gi.repository import Gtk  # noqa: E402


def rss_kb():
    with open("/proc/self/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def view_of(model):
    view = Gtk.TreeView(model=model, headers_visible=False)
    view.insert_column_with_attributes(-1, "", Gtk.CellRendererText(), text=0)
    scroller = Gtk.ScrolledWindow()
    scroller.set_size_request(-1, 40)
    scroller.add(view)
    return scroller


def pump():
    while Gtk.events_pending():
        Gtk.main_iteration()


def round_once():
    w = Gtk.Window()
    box = Gtk.Box(orientation=Gtk.Orientation.VERTICAL)
    w.add(box)
    for i in range(1, 11):
        b = Gtk.Button(label="Button %d" % i)
        b.connect("clicked", lambda *_: None, i)
        box.pack_start(b, True, False, 0)
        e = Gtk.Entry()
        e.set_text("Entry %d" % i)
        box.pack_start(e, True, False, 0)
        box.pack_start(Gtk.CheckButton(label="Check %d" % i), True, False, 0)
        box.pack_start(Gtk.Label(label="Text %d" % i), True, False, 0)
    for i in range(1, 6):
        lst = Gtk.ListStore(str)
        for s in ("One", "Two", "Three"):
            lst.append([s])
        box.pack_start(view_of(lst), True, False, 0)
        tree = Gtk.TreeStore(str, str)
        for j in range(1, 4):
            tree.append(None, ["Item %d" % j, "data %d" % j])
        box.pack_start(view_of(tree), True, False, 0)
    w.show_all()
    pump()
    w.destroy()
    pump()


n = int(sys.argv[1]) if len(sys.argv) > 1 else 200
warm = int(sys.argv[2]) if len(sys.argv) > 2 else 20
for _ in range(warm):
    round_once()
before = rss_kb()
for _ in range(n):
    round_once()
print("rounds %.3f" % ((rss_kb() - before) / n))
