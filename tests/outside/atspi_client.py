#!/usr/bin/env python3
"""The map read by a real assistive technology client, over AT-SPI.

  atspi_client.py map FOLDER     writes a tiny map ("Mapa": Česko and Slovensko side by side)
  atspi_client.py run PROGRAM    starts PROGRAM, opens the map through its menu, reads the map's
                                 regions, moves the keyboard's focus with keys and reads the
                                 focused region's name and state

Exit status 77 says that the AT-SPI stack could not start here, and why.
"""
import os
import struct
import subprocess
import sys
import time

SKIP = 77
SIDE = 10


class Failure(Exception):
    pass


def skip(why):
    print("SKIPPED: " + why)
    sys.exit(SKIP)


def write_map(folder):
    # Two silver cells 10 x 10 in a white frame with white lines between, as the maps draw them.
    width, height = 1 + 11 * 2 + 12, 1 + 11
    rows = []
    for y in range(height):
        row = bytearray()
        for x in range(width):
            inside = 1 <= y <= SIDE and x < 23 and x % 11 != 0
            row += bytes((0xC0, 0xC0, 0xC0)) if inside else bytes((0xFF, 0xFF, 0xFF))
        row += bytes((4 - len(row) % 4) % 4)
        rows.append(bytes(row))
    pixels = b"".join(reversed(rows))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(pixels), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    with open(os.path.join(folder, "Mapa.bmp"), "wb") as f:
        f.write(header + info + pixels)
    table = ("Cislo;Nazev;Patri;X;Y;Rozloha;Obyvatel\r\n"
             "1;Slovensko;0;17;6;49035;5400000\r\n"
             "2;Česko;0;6;6;78866;10500000\r\n")
    with open(os.path.join(folder, "Mapa.csv"), "wb") as f:
        f.write(table.encode("cp1250"))


def wait_for(condition, what, timeout=8.0, pump=None):
    deadline = time.monotonic() + timeout
    while True:
        if pump:
            pump()
        try:
            value = condition()
        except Exception:  # an object not there yet, a call that timed out: ask again
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.05)


def run(program):
    try:
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import GLib
        import pyatspi
    except Exception as e:  # no client library
        skip("the AT-SPI client python3-pyatspi cannot be loaded: %s" % e)
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        desktop.childCount
    except Exception as e:
        skip("the AT-SPI registry does not answer: %s" % e)

    heard = []

    def on_event(event):
        try:
            heard.append((event.type, event.source.name, event.detail1))
        except Exception:
            pass

    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:focused")
    context = GLib.MainContext.default()

    def pump():
        while context.iteration(False):
            pass

    proc = subprocess.Popen([program], stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    try:
        def application():
            for app in desktop:
                if app is not None and app.name.lower() == "orbelia":
                    return app
            return None

        try:
            app = wait_for(application, "the program on the AT-SPI bus", pump=pump)
        except Failure:
            if proc.poll() is not None:
                raise Failure("the program ended: %s" % proc.stdout.read().decode(errors="replace"))
            skip("the program never reached the AT-SPI registry (no accessibility bus here)")

        def find(predicate):
            # Breadth first over the program's windows, menus and widgets.
            level = [app]
            for _ in range(12):
                below = []
                for o in level:
                    for i in range(o.childCount):
                        child = o.getChildAtIndex(i)
                        if child is None:
                            continue
                        if predicate(child):
                            return child
                        below.append(child)
                level = below
            return None

        # The map opened as a user of a screen reader opens it: its item in "Mapy".
        item = wait_for(lambda: find(lambda o: o.getRole() == pyatspi.ROLE_MENU_ITEM and o.name == "Mapa"),
                        "the menu item of the map")
        item.queryAction().doAction(0)

        themap = wait_for(lambda: find(lambda o: o.getRole() == pyatspi.ROLE_LIST and o.name == "Mapa"), "the map")
        wait_for(lambda: themap.childCount == 2, "the map's two regions", pump=pump)
        names = [themap.getChildAtIndex(i).name for i in range(themap.childCount)]
        if names != ["Česko", "Slovensko"]:
            raise Failure("the regions read %r" % names)
        slovensko = themap.getChildAtIndex(1)
        if slovensko.description != "nenatřeno. Rozloha: 49 035 km², Obyvatel: 5 400 000":
            raise Failure("Slovensko is described as %r" % slovensko.description)
        if not slovensko.getState().contains(pyatspi.STATE_FOCUSABLE):
            raise Failure("a region cannot take the focus")
        box = slovensko.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        if (box.width, box.height) != (SIDE, SIDE):
            raise Failure("Slovensko's box is %dx%d" % (box.width, box.height))

        def keys(*names):
            subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Orbelia$",
                            "windowfocus", "--sync", "key", "--delay", "30"] + list(names),
                           check=True, timeout=10, stdout=subprocess.DEVNULL)

        def focused(name):
            child = next(themap.getChildAtIndex(i) for i in range(themap.childCount)
                         if themap.getChildAtIndex(i).name == name)
            return child if child.getState().contains(pyatspi.STATE_FOCUSED) else None

        # Tab gives the map the focus, Home the first region of the region menu.
        keys("Tab", "Home")
        cesko = wait_for(lambda: focused("Česko"), "Česko focused", pump=pump)
        wait_for(lambda: ("object:state-changed:focused", "Česko", 1) in heard, "the focus event of Česko", pump=pump)
        # Enter paints it; the right arrow goes on to Slovensko.
        keys("Return")
        wait_for(lambda: cesko.description.startswith("Tmavě zelená. Rozloha: 78 866 km²"),
                 "Česko painted", pump=pump)
        keys("Right")
        slovensko = wait_for(lambda: focused("Slovensko"), "Slovensko focused", pump=pump)
        wait_for(lambda: ("object:state-changed:focused", "Slovensko", 1) in heard, "the focus event of Slovensko",
                 pump=pump)
        if not slovensko.description.startswith("nenatřeno"):
            raise Failure("Slovensko reads %r" % slovensko.description)
        print("read: %s; focused: Česko (%s), then Slovensko (%s)" % (", ".join(names), cesko.description,
                                                                     slovensko.description))
    except Failure:
        # What the client saw, to tell why.
        def dump(o, depth):
            if depth > 8 or o is None:
                return
            print("%s%s %r (%d)" % ("  " * depth, o.getRoleName(), o.name, o.childCount), file=sys.stderr)
            for i in range(min(o.childCount, 40)):
                dump(o.getChildAtIndex(i), depth + 1)
        try:
            dump(app, 0)
        except Exception:
            pass
        raise
    finally:
        proc.terminate()
        try:
            proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            proc.kill()


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "map":
        write_map(sys.argv[2])
        return 0
    if len(sys.argv) == 3 and sys.argv[1] == "run":
        try:
            run(sys.argv[2])
        except Failure as e:
            print("FAIL: %s" % e, file=sys.stderr)
            return 1
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main())
