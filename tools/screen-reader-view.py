#!/usr/bin/python3
# Prints what a screen reader finds of the running game and its companion on the session bus.
#
# Usage: tools/screen-reader-view.py
#
# One line per object on screen (SHOWING), tab-separated: the application, the role, the
# accessible name, the extents "x y width height" on the screen, the states a driver waits on
# ("focused", "default", "active", comma-separated, or "-") and, for a text box, the text in
# it (empty for every other object). Objects that are not on screen are left out, and so is
# everything under them. tools/screenshots.sh plays the game by what this prints: the
# question card's name ("7 times 8"), the answers' names ("56") and places.
# Exits 1 when the accessibility bus cannot be reached.
import sys

from gi.repository import Gio, GLib

ACCESSIBLE = "org.a11y.atspi.Accessible"
# Bits of the state set (AT-SPI's StateType), in the first of its two 32-bit words.
ACTIVE, FOCUSED, SHOWING = 1, 12, 25
IS_DEFAULT = 39 - 32  # in the second word
TIMEOUT_MS = 30000  # generous: a game on a loaded machine may answer late


def connect():
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                              None, None, Gio.DBusCallFlags.NONE, TIMEOUT_MS, None)
    flags = (Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
             | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)
    return Gio.DBusConnection.new_for_address_sync(reply.unpack()[0], flags, None, None)


def main():
    try:
        bus = connect()
    except GLib.Error as error:
        print(f"screen-reader-view: no accessibility bus: {error.message}", file=sys.stderr)
        return 1

    def call(name, path, interface, method, args=None):
        return bus.call_sync(name, path, interface, method, args, None,
                             Gio.DBusCallFlags.NONE, TIMEOUT_MS, None).unpack()

    def walk(app, name, path):
        try:
            states = call(name, path, ACCESSIBLE, "GetState")[0]
            if not states[0] >> SHOWING & 1:
                return
            label = call(name, path, "org.freedesktop.DBus.Properties", "Get",
                         GLib.Variant("(ss)", (ACCESSIBLE, "Name")))[0]
            role = call(name, path, ACCESSIBLE, "GetRoleName")[0]
            try:
                x, y, w, h = call(name, path, "org.a11y.atspi.Component", "GetExtents",
                                  GLib.Variant("(u)", (0,)))[0]  # 0: screen coordinates
            except GLib.Error:
                x = y = w = h = 0
            children = call(name, path, ACCESSIBLE, "GetChildren")[0]
            typed = ""
            if role == "text":
                typed = call(name, path, "org.a11y.atspi.Text", "GetText",
                             GLib.Variant("(ii)", (0, -1)))[0]
        except GLib.Error:
            return  # gone while being read
        marks = [mark for mark, on in (("focused", states[0] >> FOCUSED & 1),
                                       ("default", states[1] >> IS_DEFAULT & 1),
                                       ("active", states[0] >> ACTIVE & 1)) if on]
        # One line whatever the name and the text hold.
        print("\t".join([app, role, " ".join(label.split()), f"{x} {y} {w} {h}",
                         ",".join(marks) or "-", " ".join(typed.split())]))
        for child_name, child_path in children:
            walk(app, child_name, child_path)

    try:
        apps = call("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root", ACCESSIBLE,
                    "GetChildren")[0]
    except GLib.Error as error:
        print(f"screen-reader-view: no registry: {error.message}", file=sys.stderr)
        return 1
    for name, path in apps:
        try:
            app = call(name, path, "org.freedesktop.DBus.Properties", "Get",
                       GLib.Variant("(ss)", (ACCESSIBLE, "Name")))[0]
            children = call(name, path, ACCESSIBLE, "GetChildren")[0]
        except GLib.Error:
            continue
        for child_name, child_path in children:
            walk(app, child_name, child_path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
