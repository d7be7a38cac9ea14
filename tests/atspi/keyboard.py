"""A keyboard user in one settings window, followed over the AT-SPI bus as a screen reader does:
Tab through every page (each stop is a named control the user can see; a setting shows its entry
in the status bars and is described by its help; the bars announce each panel's new text once and
nothing that stays; the control that has the focus alone is focused); in the client window Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PageDown and Ctrl+PageUp
turn the page from any control, a drop-down list included. Labels that name a row of boxes are the
label of each box; labels are named by their whole caption.

    keyboard.py PROGRAM WINDOW      (WINDOW: Main, Server, Q4MAX, XBattle, GTR, RA4)
"""
import sys

from bus import (Failures, FocusWatch, Program, act, children, focus, has, key, menu_item, press_async, pump,
                 role, shown_tree, showing, text_of, wait_for, walk)
import pyatspi
from gi.repository import Atspi

# Settings and the help they are described by (the description, then the default and the range).
HELP = {
    "Smooth Mouse": "Number of samples blended for mouse looking. 1 = No smoothing. Default: 1. Range: [ 1 , 8 ].",
    "Always Run": "Always run. Holding the run key walks instead. Default: 1. Range: [ 0 | 1 ].",
    # Boxes of no catalogue entry of their own, described by their setting in words.
    "Time Limit Vote Disallowed": "Ticked: votes on Time Limit are not allowed. Adds 128 to si_voteFlags, "
                                  "the mask of the votes not allowed on the server.",
    "Crosshair 1": "The client window's custom crosshair: 0 - Auto clears its \"Use Custom\" (the game's own "
                   "crosshair), 1 to 18 tick it and choose its crosshair file, 19 - None stands for a file not in "
                   "this list.",
    # Entries that say nothing but their default, fields of no entry: what they set, in words.
    "Gun Roll": "Roll of the gun in your view: tips it to either side. Default: 0.",
    "Gun Offset Z": "Moves the gun in your view along the Z axis. Default: 0.",
    "Map Frag Limit": "The frag limit the new rotation entry sets as its map loads; left empty, the entry leaves "
                      "it as it is.",
    "Map Repetitions": "How many times the new rotation entry's map restarts before the cycle moves on to the next "
                   "entry; 0 plays it once.",
    "Binds Command": "The command the key of the new bind runs: typed, or the one the list above describes. "
                     "\"Add Bind\" binds it to the key.",
}
# Controls whose help is checked where Tab reaches them: each window must reach these.
HELPED = {"Main": ["Smooth Mouse", "Gun Roll", "Gun Offset Z", "Binds Command"],
          "Server": ["Time Limit Vote Disallowed", "Map Frag Limit", "Map Repetitions"],
          "Q4MAX": ["Crosshair 1"]}
# Labels that name a row of boxes, and the boxes (by name) each is the label of.
ROWS = {
    "Main": {"Gun Pitch/Roll/Yaw": ["Gun Pitch", "Gun Roll", "Gun Yaw"],
             "Gun Offset X/Y/Z": ["Gun Offset X", "Gun Offset Y", "Gun Offset Z"]},
}
# Names each window shows (on some page) that its labels give cut or the same as elsewhere: the
# weapon grid's fields by weapon and column, the captions other pages show too.
NAMES = {
    "Main": [],
    "Server": ["Time Limit", "Map Time Limit", "Time Limit Vote Disallowed", "Map Frag Limit"],
    "Q4MAX": ["Time Limit", "Time Limit Vote", "Log XML Stats", "Server Log XML Stats", "Force Demo"],
    "XBattle": ["Grenade Launcher FOV", "Dark Matter Gun Mouse Accel", "Rocket Launcher Crosshair", "Force Demo",
                "Grenade Launcher", "Rocket Launcher", "Dark Matter Gun"],
    "GTR": ["Grenade Launcher FOV", "Gauntlet Sens", "Force Stats Dump", "Dark Matter Gun"],
    "RA4": [],
}
# The menu item of the client window that shows the window, and the part of its title; the
# fewest settings a Tab round through its pages meets.
WINDOWS = {
    "Main": (None, "Client Mode", 100),
    "Server": ("Server Mode", "Server Mode", 50),
    "Q4MAX": ("Q4MAX Mode", "Q4MAX Mode", 40),
    "XBattle": ("X-Battle Mode", "X-Battle Mode", 40),
    "GTR": ("GTR Mode", "GTR Mode", 40),
    "RA4": ("RA4 Mode", "RA4 Mode", 10),
}
# Roles of containers: never a stop of their own.
CONTAINERS = {"filler", "panel", "scroll pane", "layered pane", "viewport", "unknown"}

t = Failures()


def near(node):
    """The node, its container's other children and its own children and theirs."""
    up = node.parent
    return list(dict.fromkeys([up] + children(up) + [c for n in children(node) for c in [n] + children(n)]))


def current_page(window):
    """The caption of the window's shown (outer) page."""
    for n in shown_tree(window):
        if n.parent is not None and role(n.parent) == "layered pane" and n.name:
            return n.name
    return None


class Bars:
    """The window's status-bar panels: the description bar's one panel, then the five below."""

    def __init__(self, window):
        bars = [n for n in shown_tree(window) if role(n) == "status bar"]
        self.panels = [[p for p in walk(bar) if p is not bar and "Text" in p.get_interfaces()] for bar in bars]
        t.check([len(p) for p in self.panels] == [1, 5], f"two status bars of 1 and 5 panels: {self.panels}")

    def description(self):
        return text_of(self.panels[0][0])

    def default(self):
        return text_of(self.panels[1][1])


class Announced:
    """What the status-bar panels announce between one focus move and the next: a new text is one
    name change of its panel, and a panel whose description stays announces none."""

    def __init__(self, panels):
        self.panels = panels
        self.moves = [[]]  # the panels' changes before each focus move, the newest last
        self.listener = Atspi.EventListener.new(self._event)
        self.kinds = ["object:property-change:accessible-name", "object:property-change:accessible-description",
                      "object:state-changed:focused"]
        for kind in self.kinds:
            self.listener.register(kind)

    def _event(self, event):
        if event.type == "object:state-changed:focused":
            if event.detail1 == 1:
                self.moves.append([])
        elif event.source in self.panels:
            self.moves[-1].append((event.type.rsplit("-", 1)[-1], self.panels.index(event.source)))

    def check(self, where):
        """The changes of every move since the last check."""
        done, self.moves = self.moves[:-1], self.moves[-1:]
        for changes in done:
            t.check(not any(kind == "description" for kind, _ in changes),
                    f"{where}: no panel announces a description that stays ({changes})")
            names = [panel for kind, panel in changes if kind == "name"]
            t.check(len(names) == len(set(names)), f"{where}: each panel's new text announced once ({changes})")

    def close(self):
        for kind in self.kinds:
            self.listener.deregister(kind)


program = Program(sys.argv[1])
window_name = sys.argv[2]
item, title, fewest = WINDOWS[window_name]
watch = FocusWatch()
announced = None
try:
    window = program.window("Client Mode")
    if item:
        press_async(menu_item(window, item), "Press")
        window = program.window(title)
    bars = Bars(window)
    announced = Announced([p for panels in bars.panels for p in panels])
    tabs = [n for n in walk(window) if role(n) == "page tab" and showing(n)]
    captions = [tab.name for tab in tabs]

    # Tab through each page, from its tab to where the focus leaves the page's fields.
    described = 0
    heard = {}  # a stop's name and role, the page it was met on
    helped = set()
    shown_names = set()
    rows_seen = set()
    for tab in tabs:
        act(tab, "Press")
        wait_for(lambda: current_page(window) == tab.name, "page " + tab.name)
        shown = list(shown_tree(window))
        shown_names.update(n.name for n in shown)
        for n in shown:
            if role(n) == "label":
                t.check(not n.name.endswith("..."), f"{tab.name}: label {n.name!r} named by its whole caption")
            if role(n) == "label" and n.name in ROWS.get(window_name, {}):
                named = sorted(target.name for r in n.getRelationSet()
                               if r.getRelationType() == pyatspi.RELATION_LABEL_FOR
                               for target in (r.getTarget(i) for i in range(r.getNTargets())))
                t.check(named == sorted(ROWS[window_name][n.name]), f"{tab.name}: {n.name!r} labels {named}")
                rows_seen.add(n.name)
        focus(tab)
        pump(0.2)
        # Where the tabs have the focus, the tab row or its current tab is focused (as the release
        # tells of it), not both.
        focused = [n for n in near(tab) if has(n, pyatspi.STATE_FOCUSED)]
        t.check(len(focused) <= 1,
                f"{tab.name}: the tabs focused once ({[(role(n), n.name) for n in focused]})")
        seen = set()
        for _ in range(80):
            node = watch.after(lambda: key("Tab"), "a focus move")
            where = f"{tab.name}: {role(node)} {node.name!r}"
            if node == tab or (role(node) == "page tab" and node.parent == tab.parent) or \
                    (node.name, role(node)) in seen:
                break  # round to the tabs again
            seen.add((node.name, role(node)))
            # The control the keys act on alone is focused: at the first stop of a page no tab, tab
            # row or container carries the focus too; at every stop nothing beside or in it.
            # (Qt's item views count the list focused with its current item.)
            around = shown_tree(window) if len(seen) == 1 else near(node)
            focused = [n for n in around if has(n, pyatspi.STATE_FOCUSED)
                       and not (role(node) == "list item" and n == node.parent)]
            t.check(focused == [node], f"{where}: alone focused ({[(role(n), n.name) for n in focused]})")
            if role(node) != "page tab":
                t.check(heard.setdefault((node.name, role(node)), tab.name) == tab.name,
                        f"{where}: named as a stop of page {heard[(node.name, role(node))]}")
            t.check(role(node) not in CONTAINERS and showing(node), f"{where}: a stop the user sees")
            t.check(bool(node.name), f"{where}: has a name")
            help_text = node.description or ""
            if "Default: " in help_text or "Range: " in help_text:
                described += 1
                def bars_show_it():
                    shown = bars.description()
                    if shown == ".":  # a description that says nothing is left out of the help, which
                        # may say in words of its own what the field sets
                        return help_text.startswith(("Default: ", "Range: ")) or ". Default: " in help_text
                    return help_text.startswith(shown) and shown != "Description"
                try:
                    shown = wait_for(bars_show_it, "the bars", 5)
                except AssertionError:
                    shown = False
                t.check(shown, f"{where}: the bars show its entry ({bars.description()!r})")
                if bars.default():
                    t.check(f"Default: {bars.default()}." in help_text, f"{where}: described with its default")
            if node.name in HELP:
                t.check(help_text == HELP[node.name], f"{where}: described {help_text!r}")
                helped.add(node.name)
        t.check(seen, f"{tab.name}: Tab reaches the page's controls")
        pump(0.2)
        announced.check(tab.name)
    t.check(described >= fewest, f"settings described and shown on focus: {described}")
    for name in HELPED.get(window_name, []):
        t.check(name in helped, f"{name!r} reached by Tab and its help checked")
    t.check(rows_seen == set(ROWS.get(window_name, {})), f"the row labels shown: {rows_seen}")
    for name in NAMES[window_name]:
        t.check(name in shown_names, f"a control named {name!r} shown")
    if window_name == "Main":
        # Ctrl+Tab from a drop-down list and the other page keys, from any control.
        act(tabs[1], "Press")
        wait_for(lambda: current_page(window) == captions[1], "page " + captions[1])
        combo = next(n for n in shown_tree(window) if role(n) == "combo box" and n.name == "Smooth Mouse")
        watch.after(lambda: focus(combo), "the list focused")
        moves = [
            (dict(ctrl=True), "Tab", 2),
            (dict(ctrl=True), "Next", 3),
            (dict(ctrl=True), "Prior", 2),
            (dict(ctrl=True, shift=True), "Tab", 1),
        ]
        for mods, name, page in moves:
            key(name, **mods)
            try:
                wait_for(lambda: current_page(window) == captions[page], "page " + captions[page], 5)
            except AssertionError:
                pass
            t.check(current_page(window) == captions[page],
                    f"{'+'.join(m for m in mods)}+{name}: page {current_page(window)!r}, expected {captions[page]!r}")
            t.check(not has(combo, pyatspi.STATE_EXPANDED), f"{name}: the list stays closed")
        # From a text box on a page: the keys turn that page too.
        box = next(n for n in shown_tree(window) if role(n) == "text" and has(n, pyatspi.STATE_EDITABLE))
        watch.after(lambda: focus(box), "a text box focused")
        key("Next", ctrl=True)
        try:
            wait_for(lambda: current_page(window) == captions[2], "the page after the text box's", 5)
        except AssertionError:
            pass
        t.check(current_page(window) == captions[2], "Ctrl+PageDown from a text box turns the page")
finally:
    watch.close()
    if announced:
        announced.close()
    program.end()
t.finish()
