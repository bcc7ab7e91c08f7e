"""A stand-in for the desktop portal's Settings interface on the session bus, for the tests.

    portal_stand_in.py portal CONTRAST   the portal's org.freedesktop.appearance contrast key
    portal_stand_in.py gnome HIGH        no contrast key; GNOME's high-contrast (true/false)

It owns org.freedesktop.portal.Desktop, prints "ready" once it does, and reads lines on its
standard input: "contrast N" or "gnome true|false" change the value and send SettingChanged.
"""

import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

SETTINGS = "org.freedesktop.portal.Settings"
APPEARANCE = "org.freedesktop.appearance"
GNOME = "org.gnome.desktop.a11y.interface"


class Settings(dbus.service.Object):
    def __init__(self, bus, values):
        super().__init__(bus, "/org/freedesktop/portal/desktop")
        self.values = values

    def value(self, namespace, key):
        if (namespace, key) not in self.values:
            raise dbus.exceptions.DBusException("no such key",
                                                name="org.freedesktop.portal.Error.NotFound")
        return self.values[(namespace, key)]

    @dbus.service.method(SETTINGS, in_signature="ss", out_signature="v")
    def ReadOne(self, namespace, key):
        return self.value(namespace, key)

    @dbus.service.method(SETTINGS, in_signature="ss", out_signature="v")
    def Read(self, namespace, key):
        return dbus.types.Variant(self.value(namespace, key))  # wrapped twice, as the portal does

    @dbus.service.signal(SETTINGS, signature="ssv")
    def SettingChanged(self, namespace, key, value):
        pass

    def change(self, namespace, key, value):
        self.values[(namespace, key)] = value
        self.SettingChanged(namespace, key, value)


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    kind, first = sys.argv[1], sys.argv[2]
    values = {}
    if kind == "portal":
        values[(APPEARANCE, "contrast")] = dbus.UInt32(int(first))
    else:
        values[(GNOME, "high-contrast")] = dbus.Boolean(first == "true")
    settings = Settings(bus, values)
    name = dbus.service.BusName("org.freedesktop.portal.Desktop", bus)
    print("ready", flush=True)

    def line_arrived(source, _condition):
        line = source.readline()
        if not line:
            loop.quit()
            return False
        what, value = line.split()
        if what == "contrast":
            settings.change(APPEARANCE, "contrast", dbus.UInt32(int(value)))
        else:
            settings.change(GNOME, "high-contrast", dbus.Boolean(value == "true"))
        return True

    loop = GLib.MainLoop()
    GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, line_arrived)
    loop.run()
    del name


if __name__ == "__main__":
    main()
