"""What a blind user hears from Orca in one window, keyboard only: the program started under a
running Orca, the window reached by its keys, then a table of key sequences and what Orca must
say after each (in that order, before the next keys).

    speech.py PROGRAM WINDOW [--show]    (WINDOW: Main, Server, Q4MAX, XBattle, GTR, RA4)

--show prints what was heard at each step instead of checking it, and keeps what Orca said and
its debug log.
"""
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time

from orca import Orca, Unsaid

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "atspi"))
from bus import Failures, Program  # noqa: E402

CLIENT_TITLE = "Varnhold by dorv - Client Mode"
# Orca's own keys (desktop layout, Insert the Orca key).
READ_TITLE = "Insert+KP_Enter"
READ_STATUS_BAR = "Insert+KP_Enter Insert+KP_Enter"  # pressed twice
WHERE_AM_I = "KP_Enter"
# What some releases leave unsaid (orca.ORCA_UNSAID).
COMBO_BOX_CONTEXT = "combo box context"
KEY_DIALOG_FOCUS = "focus of a dialog a key opened"

# The item of the client window's "Modes" menu that shows each window, its title, and the first
# item of its own "Modes" menu.
WINDOWS = {
    "Main": (None, CLIENT_TITLE, "Server Mode"),
    "Server": ("s", "Server Mode", "Client Mode"),
    "Q4MAX": ("m", "Q4MAX Mode", "q4base Client Mode"),
    "XBattle": ("x", "X-Battle Mode", "q4base Client Mode"),
    "GTR": ("g", "GTR Mode", "q4base Client Mode"),
    "RA4": ("r", "RA4 Mode", "q4base Client Mode"),
}

# Every window: the menus by F10 (Right and Left open the next menus, their first item heard, the
# focus never heard back in the window meanwhile) and by Alt alone, the title and the status bar
# on request; last, "Export to File..." reached by keys, its dialog heard. A row may name a file
# the keys wrote in the install folder and the bytes it starts with.
MENUS = [
    (["F10"], ["Load Mode Defaults"]),
    (["Right"], ["!<tab strip>", "{modes}"]),
    (["Left"], ["!<tab strip>", "Load Mode Defaults"]),
    (["Escape", "Escape"], []),
    (["alt"], ["File"]),
    (["Escape"], []),
    ([READ_TITLE], ["{title}"]),
    ([READ_STATUS_BAR], ["<status bar>"]),
]
EXPORT = [
    (["F10"], ["Load Mode Defaults"]),
    (["Down"], ["Open Config File..."]),
    (["Down"], ["Export to File..."]),
    # Only the dialog is heard: not the window the menu gave the focus back to as it closed.
    (["Return"], ["!{title} frame", "Save {side} Config dialog", "!{title} frame"]),
]
# In "Save Client Config": a file name typed, Return on "Save" (the button that has the focus)
# writes the config and its message is heard; Return on "OK", then on "Close", and the window is
# heard again.
SAVE = [
    (["Tab", "Tab", "Tab"], ["Config Filename: text"]),
    (["q", "4", "m", "a", "x", "Tab"], ["Save <push button>"]),
    (["Return"], ["Config generated successfully", "OK <push button>"],
     ("q4max.cfg", b"// \r\n// Player's Quake 4 Config\r\n")),
    (["Return"], ["Save Client Config dialog", "Save <push button>"]),
    (["Tab", "Return"], ["{title} frame"]),
]

# "About..." reached by keys (the Help menu, after File, Modes and in the client window Presets):
# the dialog heard and, asked where the user is, its Close button; Orca's flat review reads it
# line by line from the top, the version too, and the drawn lines under the description say
# nothing (once heard as lines of their own, named after it); Escape closes it and the window is
# heard again.
ABOUT = [
    (["F10", "Right", "Right"], ["About..."]),
    (["Return"], ["About brask dialog", Unsaid("Close <push button>", KEY_DIALOG_FOCUS)]),
    ([WHERE_AM_I], ["Close <push button>"]),
    (["Insert+KP_Home"] + ["KP_Page_Up"] * 5, ["Version 0.92", "Got a suggestion", "!config help. 1", "Copyright"]),
    (["Escape"], ["{title} frame"]),
]

# "Open Config File..." reached by keys; in "Import Config" the folder list says the open folder and
# its depth (the install folder, whose folder "maps" is opened and left by Return), the file list
# its one config, before the name box and the buttons; Escape closes it and the window is heard
# again, its focus where it was.
IMPORT = [
    (["F10"], ["Load Mode Defaults"]),
    (["Down"], ["Open Config File..."]),
    (["Return"], ["Import Config dialog"]),
    (["Tab"], ["Folder", "Quake 4, open folder, level {level}", "Games/Quake 4"]),
    (["Down"], ["maps, level {deeper}"]),
    (["Return"], ["maps, open folder, level {deeper}"]),
    (["Up", "Return"], ["Quake 4, open folder, level {level}"]),
    (["Tab"], ["File", "List with 1 item", "only.cfg"]),
    (["Tab"], ["Config Filename text"]),
    (["Tab"], ["Open <push button>"]),
    (["Escape"], ["{title} frame", "<tab strip>"]),
]

# Lists holding one item say so and read it: a user variable created by keys (Return on "Create
# Var"), a map added to the rotation.
USER_VARIABLE = [
    (["ctrl+Tab", "ctrl+Tab", "ctrl+Tab"], ["User Variables panel", "Var Name text"]),
    (["u", "a", "underscore", "x", "Tab", "1", "Tab"], ["Create Var <push button>"]),
    (["Return", "Tab", "Tab"], ["User-Defined Variables", "List with 1 item", 'ua_x "1"']),
]
MAP = [
    (["ctrl+Tab"] * 3, ["Mapcycle Script Generator page tab"]),
    (["Tab", "Down", "Down"], ["q4dm11v1 - The Fragging Yard 1v1"]),
    # The entry fields say in words what they set.
    (["Tab", "Tab"], ["Map Frag Limit text", "The frag limit the new rotation entry sets as its map loads"]),
    (["Tab"] * 3, ["Map Repetitions text", "How many times the new rotation entry's map restarts"]),
    (["Tab"], ["Add Map <push button>"]),
    # The entry added is heard where the focus stays, then in the list.
    (["Return"], ["q4dm11v1"]),
    (["Tab"] * 11, ["Map Rotation", "List with 1 item", "q4dm11v1"]),
]
# The weapon grid: each field named by weapon and column, its entry read from the status bar.
WEAPONS = [
    (["ctrl+Tab"], ["Client 2 page tab"]),
    (["Tab"] * 6, ["Enable Weapon Configs check box"]),
    (["Tab"], ["Gauntlet FOV text"]),
    (["Tab"] * 4, ["Gauntlet Crosshair Size editable combo box", "48"]),
    # The window has two bars, the entry's description in one and its variable with the rest in the
    # other; the releases read one or the other as the window's status bar, either says the entry.
    ([READ_STATUS_BAR], ["<status bar>", ("cl_weaponConfig0", "Configuration for Gauntlet.")]),
]

# The client window's pages in tab order, turned by Ctrl+Tab from a control of each, a round from
# the Graphics page: Orca names each new page within about a second (room left for a loaded
# machine), the program, Orca and its speech on two cores from there on.
PAGES = ["Player", "Input", "Connection", "Game", "Graphics", "Sound", "Misc", "User Variables"]
PAGE_TURN_LIMIT = 1.2
PAGE_TURNS = "page turns"
# The pages whose first control is a combo box, and that control: what is heard of the page where a
# release speaks a combo box without its context.
FIRST_COMBO_BOX = {"Graphics": "Anisotropy combo box", "Misc": "Demo Compression combo box"}

# A text box reached is heard with its whole value, which the focus selects: a word, one character,
# five digits, and a typed one of digits, dots and a blank (the box left and reached again).
TEXT_VALUES = [
    (["Tab"], ["Name text", "Player selected"]),
    (["1", "period", "5", "space", "2", "period", "0"], ["1", "<period typed>", "5", "space", "2", "<period typed>", "0"]),
    (["shift+Tab"], ["<tab strip>"]),
    (["Tab"], ["Name text", "1.5 2.0 selected"]),
    (["shift+Tab"], ["<tab strip>"]),
]
SENSITIVITY = [
    (["Tab"] * 4, ["Sensitivity text", "5 selected"]),
    (["shift+Tab"] * 4, ["<tab strip>"]),
]
# A bind added by Return on "Add Bind" is heard, the focus staying on the button.
BIND = [
    (["Tab"] * 13, ["Angle Speed Key text"]),
    (["Tab"], ["Key editable combo box"]),
    (["b", "Tab"], ["Command combo box"]),
    (["Tab"], ["Binds Command text"]),
    (["x", "Tab"], ["Add Bind <push button>"]),
    (["Return"], ['bind b "x"']),
    (["shift+Tab"] * 17, ["<tab strip>"]),
]

# Key sequences by window and what must be heard after each.
CASES = {
    "Main": MENUS + TEXT_VALUES + [
        # An editable list left empty is heard by its name once, not with its name as its value.
        (["Tab", "Tab", "Tab"], ["Model editable combo box", "!Model"]),
        (["shift+Tab", "shift+Tab", "shift+Tab"], ["Player <tab strip>"]),
        # The first visit of a page is heard as a later one: the page named, then the focus.
        (["ctrl+Tab"], ["Input page tab"]),
    ] + SENSITIVITY + BIND + [
        (["ctrl+Tab"], ["Connection page tab"]),
        (["Tab"], ["Connection panel", "Max Rate (Downstream) text", "16000 selected", "Default: 16000"]),
        # The labels of the gun rows name their fields: none is read as the page's text.
        (["ctrl+Tab"], ["Game", "!Gun Offset", "!Gun Pitch", "panel", "Decals check box"]),
        (["Tab"] * 12, ["Gun Pitch text", "=Pitch of the gun in your view: turns it up or down. Default: 0."]),
        (["ctrl+Tab"], [Unsaid("Graphics panel", COMBO_BOX_CONTEXT), Unsaid("Image Settings panel", COMBO_BOX_CONTEXT),
                        "Anisotropy combo box"]),
        # A drop-down list of fixed items changed by the arrow keys says the new item.
        (["Down"], ["2x"]),
        (["Up"], ["1x (None)"]),
        PAGE_TURNS,
    ] + USER_VARIABLE + EXPORT + [(["Tab"], [])] * 13 + [
        # Option buttons: the arrow keys choose the one they reach.
        (["Down"], ["Autoexec Only", "!not selected", "selected radio button"]),
        (["Up"], ["Full Config", "!not selected", "selected radio button"]),
    ],
    "Server": MENUS + MAP + EXPORT,
    "Q4MAX": MENUS + EXPORT + SAVE,
    "XBattle": MENUS + WEAPONS + ABOUT + EXPORT,
    "GTR": MENUS + IMPORT,
    "RA4": MENUS + EXPORT,
}


def page_turns(orca, program, t):
    cores = ",".join(str(c) for c in sorted(os.sched_getaffinity(0))[:2])
    for pid in [program.proc.pid] + [group.pid for group in orca.groups]:
        subprocess.run(["taskset", "-a", "-cp", cores, str(pid)], check=True, stdout=subprocess.DEVNULL)
    at = PAGES.index("Graphics")
    for turn in range(1, len(PAGES) + 1):
        page = PAGES[(at + turn) % len(PAGES)]
        mark = orca.mark()
        start = time.monotonic()
        key("ctrl+Tab")
        heard = page + " p"
        if page in FIRST_COMBO_BOX and orca.unsaid(COMBO_BOX_CONTEXT):
            heard = FIRST_COMBO_BOX[page]
        said = orca.wait_heard(mark, heard, PAGE_TURN_LIMIT + 3)
        took = time.monotonic() - start
        t.check(said is not None and took <= PAGE_TURN_LIMIT,
                f"ctrl+Tab to {page}: heard after {took:.1f} s ({orca.heard(mark)})")
        orca.quiet(mark)


def key(*combos):
    """Types key combinations ("ctrl+Tab") at a user's pace: each key held a moment."""
    for combo in combos:
        keys = combo.split("+")
        subprocess.run(["xdotool", "keydown", *keys], check=True)
        time.sleep(0.08)
        subprocess.run(["xdotool", "keyup", *reversed(keys)], check=True)
        time.sleep(0.1)


def main():
    binary, window_name = sys.argv[1], sys.argv[2]
    show = "--show" in sys.argv
    item, title, modes = WINDOWS[window_name]
    t = Failures()
    work = tempfile.mkdtemp(prefix="orca-")
    orca = program = None
    try:
        orca = Orca(work, debug_log=show)
        mark = orca.mark()
        program = Program(binary)
        # The install folder, where the file dialogs open: one config and one folder.
        (program.install / "only.cfg").write_bytes(b"seta com_showFPS 1\r\n")
        (program.install / "maps").mkdir()
        level = len(program.install.parts)  # the root is level 1
        # Start-up: the title and the first focus, before any key.
        said = orca.wait_heard(mark, "<tab strip>", 30)
        if show:
            print("start-up:", said)
        else:
            t.check(said is not None and orca.in_order(said, [CLIENT_TITLE + " frame", "<tab strip>"]),
                    f"start-up: title and first focus heard ({orca.heard(mark)})")
        orca.quiet(mark)
        if item:
            mark = orca.mark()
            key("alt+m")
            orca.wait_heard(mark, "Server Mode", 10)
            key(item)
            said = orca.wait_heard(mark, title + " frame", 10)
            orca.quiet(mark)
            if show:
                print("switch:", orca.heard(mark))
            else:
                t.check(said is not None, f"Modes, {item}: the window {title} heard ({orca.heard(mark)})")
        for case in CASES[window_name]:
            if case == PAGE_TURNS:
                if not show:
                    page_turns(orca, program, t)
                continue
            sequence, parts, *written = case
            parts = orca.known(parts)
            values = dict(title=title, side="Server" if window_name == "Server" else "Client",
                          modes=modes, level=level, deeper=level + 1)
            parts = [tuple(a.format(**values) for a in p) if isinstance(p, tuple) else p.format(**values)
                     for p in parts]
            mark = orca.mark()
            for k in sequence:
                key(*k.split())
            awaited = [p for p in parts if isinstance(p, str) and not p.startswith("!")]
            if awaited:
                orca.wait_heard(mark, awaited[-1], 10)
            said = orca.quiet(mark)
            if show:
                print(sequence, said)
            else:
                t.check(orca.in_order(said, parts), f"{sequence}: heard {parts} ({said})")
            if written and not show:
                name, start = written[0]
                path = program.install / name
                t.check(path.is_file() and path.read_bytes().startswith(start),
                        f"{sequence}: {name} written in the install folder, starting {start!r}")
    finally:
        if program:
            program.end()
        if orca:
            orca.end()
        if show:
            print("speech and debug log in", work)
        else:
            shutil.rmtree(work, ignore_errors=True)
    t.finish()


main()
