"""PyGObject's 0 ms timeout counting to N and quitting."""
import sys
import time

import gi
gi.require_version("Gtk", "3.0")
from gi.repository import GLib, Gtk  # noqa: E402

limit = int(sys.argv[1]) if len(sys.argv) > 1 else 100000
n = 0


def tick():
    global n
    n += 1
    if n < limit:
        return True
    Gtk.main_quit()
    return False


t0 = time.monotonic()
GLib.timeout_add(0, tick)
Gtk.main()
print("%d ticks %.6f s" % (n, time.monotonic() - t0))
