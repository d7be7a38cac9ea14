"""The running program as assistive technology sees it over the AT-SPI bus.

Starts the real program with a Wine prefix of its own (its registry names an install folder in a
fresh temporary folder), finds it on the bus and offers what a screen reader or test robot does:
walk the tree, read names, texts and states, press actions, choose list items, type keys.
"""
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402

TIMEOUT = 10.0


class Failures:
    """Collects failed checks; the script's exit code says whether any failed."""

    def __init__(self):
        self.failed = []
        self.passed = 0

    def check(self, ok, what):
        if ok:
            self.passed += 1
        else:
            self.failed.append(what)
            print("FAIL:", what, flush=True)
        return ok

    def finish(self):
        print(f"{self.passed} passed, {len(self.failed)} failed")
        sys.exit(1 if self.failed else 0)


def wait_for(condition, what, timeout=TIMEOUT):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        pump()
        value = condition()
        if value:
            return value
        time.sleep(0.02)
    raise AssertionError("timed out waiting for " + what)


def pump(seconds=0.0):
    """Lets the bus deliver its events to our listeners."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.iteration(False):
            pass
        if time.monotonic() >= end:
            return
        time.sleep(0.01)


class Program:
    def __init__(self, binary):
        self.tmp = pathlib.Path(tempfile.mkdtemp(prefix="atspi-"))
        prefix = self.tmp / "wine"
        self.install = prefix / "drive_c/Games/Quake 4"
        self.install.mkdir(parents=True)
        (prefix / "dosdevices").mkdir()
        os.symlink("../drive_c", prefix / "dosdevices/c:")
        (prefix / "system.reg").write_text(
            "WINE REGISTRY Version 2\n\n[Software\\\\Id\\\\Quake 4] 1\n"
            '"InstallPath"="C:\\\\Games\\\\Quake 4"\n')
        env = dict(os.environ, WINEPREFIX=str(prefix), QT_QPA_PLATFORM="xcb", HOME=str(self.tmp))
        self.proc = subprocess.Popen([binary], env=env)
        self.app = wait_for(self._find_app, "the program on the bus", timeout=30)

    def _find_app(self):
        if self.proc.poll() is not None:
            raise AssertionError(f"the program ended with {self.proc.returncode}")
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == self.proc.pid and app.childCount > 0:
                return app
        return None

    def end(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        shutil.rmtree(self.tmp, ignore_errors=True)

    def windows(self):
        return [self.app.getChildAtIndex(i) for i in range(self.app.childCount)]

    def window(self, title_part):
        def find():
            for w in self.windows():
                if w is not None and title_part in (w.name or "") and showing(w):
                    return w
            return None
        return wait_for(find, "the window " + title_part)


# ---------------------------------------------------------------------------------------------
# The tree

def children(node):
    out = []
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            out.append(child)
    return out


def walk(node, keep=lambda n: True, into=lambda n: True):
    """Every node below node (depth first) that keep accepts; into decides where to descend
    (when into is keep, it is asked once a node). Nodes come as they are reached, so that a
    search ends at the first: every question is a call over the bus."""
    stack = [node]
    while stack:
        n = stack.pop()
        kept = keep(n)
        if kept:
            yield n
        if n is node or (kept if into is keep else into(n)):
            stack.extend(reversed(children(n)))


def role(node):
    """The role's name, in one call over the bus; a push button reads "push button" on every
    release (newer at-spi2-core names it "button")."""
    r = node.getRole()
    if r == pyatspi.ROLE_PUSH_BUTTON:
        return "push button"
    return Atspi.role_get_name(r)


def has(node, state):
    return node.getState().contains(state)


def showing(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def shown_tree(window):
    """The nodes a sighted user can see: walks only into showing nodes."""
    return walk(window, keep=showing, into=showing)


def find(window, role_name, name):
    for n in shown_tree(window):
        if role(n) == role_name and n.name == name:
            return n
    raise AssertionError(f"no {role_name} named {name!r}")


def text_of(node):
    t = node.queryText()
    return t.getText(0, t.characterCount)


def actions(node):
    try:
        a = node.queryAction()
    except NotImplementedError:
        return {}
    return {a.getName(i): i for i in range(a.nActions)}


def act(node, name):
    a = node.queryAction()
    index = actions(node)[name]
    a.doAction(index)


_a11y_bus = None


def press_async(node, name):
    """Presses without waiting for the answer: a press that opens a modal dialog answers only
    once the dialog is closed (the toolkit runs the dialog inside the call)."""
    global _a11y_bus
    if _a11y_bus is None:
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                  GLib.VariantType.new("(s)"), Gio.DBusCallFlags.NONE, -1, None)
        _a11y_bus = Gio.DBusConnection.new_for_address_sync(
            reply.unpack()[0], Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
            Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    index = actions(node)[name]
    _a11y_bus.call(node.app.bus_name, node.path, "org.a11y.atspi.Action", "DoAction", GLib.Variant("(i)", (index,)),
                   None, Gio.DBusCallFlags.NONE, 60000, None, None)
    pump(0.05)


def focus(node):
    node.queryComponent().grabFocus()


# ---------------------------------------------------------------------------------------------
# Drop-down lists

def current_item(combo):
    return text_of(combo)


def items(combo):
    lst = children(combo)[0]
    return [c.name for c in children(lst)]


def choose(combo, index):
    """Chooses the item as a tool does: through the list's selection where the toolkit offers it,
    else by pressing the item."""
    lst = children(combo)[0]
    if "Selection" in lst.get_interfaces():
        lst.querySelection().selectChild(index)
    else:
        item = lst.getChildAtIndex(index)
        act(item, "Press")


# ---------------------------------------------------------------------------------------------
# Keys

def key(keysym_name, ctrl=False, shift=False):
    """Types one key as the user does (through the X server)."""
    args = ["xdotool", "key", "--clearmodifiers"]
    combo = ("ctrl+" if ctrl else "") + ("shift+" if shift else "") + keysym_name
    subprocess.run(args + [combo], check=True)


class FocusWatch:
    """Follows which node has the keyboard focus, as a screen reader does."""

    def __init__(self):
        self.focused = None
        self.listener = Atspi.EventListener.new(self._event)
        self.listener.register("object:state-changed:focused")

    def _event(self, event):
        if event.detail1 == 1:
            self.focused = event.source

    def after(self, do, what):
        self.focused = None
        do()
        return wait_for(lambda: self.focused, what)

    def close(self):
        self.listener.deregister("object:state-changed:focused")


# ---------------------------------------------------------------------------------------------
# Saving through the dialogs

def menu_item(window, name):
    for n in walk(window):
        if role(n) == "menu item" and n.name.replace("&", "") == name:
            return n
    raise AssertionError("no menu item " + name)


def saved_lines(path):
    """The settings lines of a saved config by cvar name: "set NAME VALUE", or "NAME VALUE"."""
    lines = {}
    for line in path.read_bytes().decode("cp1252").split("\r\n"):
        parts = line.split(None, 2)
        if len(parts) == 3 and parts[0] in ("set", "seta", "sets"):
            lines[parts[1]] = line
        elif len(parts) >= 2 and not line.startswith("//"):
            lines.setdefault(parts[0], line)
    return lines
