"""PyGObject's hello window; with "quit" it ends 100 ms after it is shown
(instruction counts)."""
import sys

import gi
gi.require_version("Gtk", "3.0")
from gi.repository import GLib, Gtk  # noqa: E402

w = Gtk.Window(title="Hello")
w.set_default_size(200, 100)
w.add(Gtk.Button(label="Hello"))
w.connect("destroy", Gtk.main_quit)
w.show_all()
if sys.argv[1:] == ["quit"]:
    GLib.timeout_add(100, Gtk.main_quit)
Gtk.main()
