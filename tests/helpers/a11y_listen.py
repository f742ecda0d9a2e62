#!/usr/bin/python3
"""a11y_listen.py FILE: listens on the accessibility bus as a screen reader
does (children added and removed, states, properties, text), so that every
application's bridge sends those events and reads what they need from the
widgets.  Writes "listening" to FILE once registered, and "heard" once the
first event has come in; ends on SIGTERM or after 60 seconds, printing the
number of events heard to standard output."""
import signal, sys
import pyatspi
from gi.repository import GLib

heard = [0]


def on_event(event):
    heard[0] += 1
    if heard[0] == 1:
        with open(sys.argv[1], "a") as f:
            f.write("heard\n")


pyatspi.Registry.registerEventListener(on_event, "object:children-changed", "object:state-changed",
                                       "object:property-change", "object:text-changed")
with open(sys.argv[1], "a") as f:
    f.write("listening\n")
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, lambda: pyatspi.Registry.stop() or False)
GLib.timeout_add_seconds(60, lambda: pyatspi.Registry.stop() or False)
pyatspi.Registry.start()
print("events heard:", "some" if heard[0] else "none")
