"""The keyboard focus stays where the user left it, followed over the AT-SPI bus as a screen reader
does and in the X server, under a window manager: a window shown again through the Modes menu (by
its keys or by the mouse) has the focus on the control that had it when the user left, round after
round, in the client and the server window; a dialog closed gives the focus back to the window
that opened it, on the control that opened it (the PunkBuster config saved ten times, its message
and the question whether to overwrite answered by keys).

    focus.py PROGRAM
"""
import subprocess
import sys
import time

from bus import Failures, FocusWatch, Program, find, focus, has, key, pump, role, showing, walk
import pyatspi

CLIENT = "Client Mode"
SERVER = "Server Mode"
# The item of the other window's Modes menu that shows a window, and the key of that item.
SWITCH = {SERVER: ("Server Mode", "s"), CLIENT: ("Client Mode", "c")}
# The control the user leaves the focus on in each window, reached by Tab from the window's first
# focus.
LEFT_ON = {CLIENT: ("text", "Name"), SERVER: ("check box", "LAN Server")}
# The round trips: the window switched to and how.
ROUNDS = [(SERVER, "keys"), (CLIENT, "keys"), (SERVER, "mouse"), (CLIENT, "mouse"), (SERVER, "keys"),
          (CLIENT, "mouse")]
SAVES = 10

t = Failures()


def x_focus_title():
    """The title of the window that has the X input focus."""
    window = subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True).stdout.strip()
    name = subprocess.run(["xdotool", "getwindowname", window], capture_output=True, text=True)
    return name.stdout.strip()


def click(node):
    x, y, width, height = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2), "click", "1"], check=True)


def settled(condition, seconds=0.5, timeout=10):
    """Whether the condition holds and still holds a while later."""
    end = time.monotonic() + timeout
    since = None
    while time.monotonic() < end:
        pump(0.02)
        if not condition():
            since = None
        elif since is None:
            since = time.monotonic()
        elif time.monotonic() - since >= seconds:
            return True
    return False


def focused_on(watch, window, title, node):
    """The node has the focus: the window is active and has the X input focus, the node says it is
    focused and was the last focus the bus told of."""
    return (has(window, pyatspi.STATE_ACTIVE) and has(node, pyatspi.STATE_FOCUSED) and watch.focused == node
            and x_focus_title().endswith(title))


def switch(program, window, to, how):
    item, letter = SWITCH[to]
    if how == "keys":
        key("alt+m")
        time.sleep(0.3)
        key(letter)
    else:
        menu = next(n for n in walk(window) if role(n) == "menu item" and role(n.parent) == "menu bar"
                    and n.name.replace("&", "") == "Modes")
        click(menu)
        entry = next(n for n in walk(menu) if role(n) == "menu item" and n.name.replace("&", "") == item)
        end = time.monotonic() + 10
        while not showing(entry) and time.monotonic() < end:
            pump(0.05)
        click(entry)
    return program.window(to)


def tab_to(watch, wanted):
    for _ in range(30):
        node = watch.after(lambda: key("Tab"), "a focus move")
        if (role(node), node.name) == wanted:
            return node
    raise AssertionError(f"Tab never reached {wanted}")


program = Program(sys.argv[1])
watch = FocusWatch()
try:
    windows = {CLIENT: program.window(CLIENT)}
    pump(0.5)
    left = {CLIENT: tab_to(watch, LEFT_ON[CLIENT])}
    at = CLIENT
    for to, how in ROUNDS:
        windows[to] = switch(program, windows[at], to, how)
        at = to
        if to not in left:  # its first showing: the user moves on to a control of it
            settled(lambda: has(windows[to], pyatspi.STATE_ACTIVE))
            left[to] = tab_to(watch, LEFT_ON[to])
            continue
        t.check(settled(lambda: focused_on(watch, windows[to], to, left[to])),
                f"{to} shown again by {how}: the focus on {left[to].name!r} "
                f"(bus: {watch.focused and watch.focused.name!r}, X: {x_focus_title()!r})")

    # The PunkBuster config saved again and again from the server window.
    server = windows[SERVER] if at == SERVER else switch(program, windows[at], SERVER, "keys")
    settled(lambda: has(server, pyatspi.STATE_ACTIVE))
    page = next(n for n in walk(server) if role(n) == "page tab" and n.name == "PB Config Generator")
    page.queryAction().doAction(0)
    generate = find(server, "push button", "Generate PB Config >>")
    watch.after(lambda: focus(generate), "the generator's button focused")
    for save in range(1, SAVES + 1):
        key("Return")
        dialog = program.window("Save PB Server Config")
        watch.after(lambda: focus(find(dialog, "push button", "Save")), "Save focused")
        key("Return")
        # Its message; from the second save on, the question whether to overwrite first.
        for title in (["Overwrite Existing File?"] if save > 1 else []) + ["PB Config Generator"]:
            box = program.window(title)
            settled(lambda: has(box, pyatspi.STATE_ACTIVE), 0.2)
            key("Return")
        t.check(settled(lambda: focused_on(watch, server, SERVER, generate)),
                f"save {save}: the server window active again, the focus on the generator's button "
                f"(bus: {watch.focused and watch.focused.name!r}, X: {x_focus_title()!r})")
    t.check((program.install / "pbsv.cfg").is_file(), "the config written in the install folder")
finally:
    watch.close()
    program.end()
t.finish()
