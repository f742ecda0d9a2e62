"""PyGObject's hello window."""
import gi
gi.require_version("Gtk", "3.0")
from gi.repository import Gtk  # noqa: E402

w = Gtk.Window(title="Hello")
w.set_default_size(200, 100)
w.add(Gtk.Button(label="Hello"))
w.connect("destroy", Gtk.main_quit)
w.show_all()
Gtk.main()
