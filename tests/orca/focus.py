"""What a blind user hears from Orca of the focus, keyboard only, under a window manager: a window
shown again through the Modes menu is heard with the control the user left it on, round after
round, in the client and the server window (never the control after it); a dialog closed gives
the focus back to the window that opened it, heard on the control that opened it (the PunkBuster
config saved ten times, its message and the question whether to overwrite answered by Return).

    focus.py PROGRAM
"""
import pathlib
import shutil
import sys
import tempfile
import time

from orca import Orca

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "atspi"))
from bus import Failures, Program, key  # noqa: E402

CLIENT = "Client Mode"
SERVER = "Server Mode"
# The key of the Modes menu item that shows a window (in the other window's menu).
SWITCH = {SERVER: "s", CLIENT: "c"}
# The control the user leaves the focus on in each window, the one Tab reaches after it, and the
# Tabs from the window's first focus.
LEFT_ON = {CLIENT: ("Name text", "Clan", 1), SERVER: ("LAN Server check box", "Force Internet", 1)}
ROUNDS = [SERVER, CLIENT, SERVER, CLIENT, SERVER, CLIENT]
SAVES = 10
GENERATE = "Generate PB Config >> push button"

t = Failures()


def keys(*names):
    for name in names:
        key(name)
        time.sleep(0.15)


def heard_after(orca, do, part, timeout=10):
    """What Orca says after the keys, once it said part and went quiet; None if it never said it."""
    mark = orca.mark()
    do()
    if orca.wait_heard(mark, part, timeout) is None:
        return None
    return orca.quiet(mark)


def main():
    work = tempfile.mkdtemp(prefix="orca-")
    orca = program = None
    try:
        orca = Orca(work)
        mark = orca.mark()
        program = Program(sys.argv[1])
        t.check(orca.wait_heard(mark, "page tab list", 30) is not None, "start-up: the first focus heard")
        orca.quiet(mark)
        name, after, tabs = LEFT_ON[CLIENT]
        t.check(heard_after(orca, lambda: keys(*["Tab"] * tabs), name) is not None, f"Tab: {name} heard")
        left = {CLIENT}
        for to in ROUNDS:
            name, after, tabs = LEFT_ON[to]
            said = heard_after(orca, lambda: keys("alt+m", SWITCH[to]), to + " frame")
            if to not in left:  # its first showing: the user moves on to a control of it
                left.add(to)
                t.check(heard_after(orca, lambda: keys(*["Tab"] * tabs), name) is not None,
                        f"{to}: Tab to {name} heard")
                continue
            t.check(said is not None and any(name in u for u in said) and not any(after in u for u in said),
                    f"{to} shown again: heard on {name!r}, not on {after!r} after it ({said})")

        # The PunkBuster config saved again and again from the server window, by keys.
        said = heard_after(orca, lambda: keys("alt+m", SWITCH[SERVER]), SERVER + " frame")
        mark = orca.mark()
        keys(*["ctrl+Tab"] * 4)
        said = orca.wait_heard(mark, "PB Config Generator panel")
        t.check(said is not None, f"ctrl+Tab: the generator's page heard ({orca.quiet(mark)})")
        for _ in range(20):
            said = heard_after(orca, lambda: keys("Tab"), " ", 5) or []
            if any(GENERATE in u for u in said):
                break
        t.check(any(GENERATE in u for u in said), f"Tab reaches {GENERATE!r}")
        for save in range(1, SAVES + 1):
            said = heard_after(orca, lambda: keys("Return"), "Save PB Server Config dialog")
            for _ in range(8):
                said = heard_after(orca, lambda: keys("Tab"), " ", 5) or []
                if any("Save push button" in u for u in said):
                    break
            answers = (["Overwrite Existing File?"] if save > 1 else []) + ["PB Config generated successfully"]
            for answer in answers:
                said = heard_after(orca, lambda: keys("Return"), answer)
                t.check(said is not None, f"save {save}: {answer!r} heard")
            said = heard_after(orca, lambda: keys("Return"), GENERATE)
            t.check(said is not None and any(SERVER + " frame" in u for u in said),
                    f"save {save}: the server window heard again, on {GENERATE!r}")
            if said is None:
                break
    finally:
        if program:
            program.end()
        if orca:
            orca.end()
        shutil.rmtree(work, ignore_errors=True)
    t.finish()


main()
