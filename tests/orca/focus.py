"""What a blind user hears from Orca of the focus, keyboard only, under a window manager: a window
shown again through the Modes menu is heard with the control the user left it on, round after
round, in the client and the server window (never the control after it, nor anything of the
window left); a dialog closed gives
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
from bus import Failures, FocusWatch, Program, has, key, wait_for  # noqa: E402
import pyatspi  # noqa: E402

CLIENT = "Client Mode"
SERVER = "Server Mode"
# The key of the Modes menu item that shows a window (in the other window's menu).
SWITCH = {SERVER: "s", CLIENT: "c"}
# The control the user leaves the focus on in each window (reached by Tab), and the one after it.
LEFT_ON = {CLIENT: ("Name text", "Clan"), SERVER: ("LAN Server check box", "Force Internet")}
ROUNDS = [SERVER, CLIENT, SERVER, CLIENT, SERVER, CLIENT]
SAVES = 10
GENERATE = "Generate PB Config >> <push button>"

t = Failures()
WATCH = FocusWatch()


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


def active(program, title):
    """The window once it is shown and active (on the bus)."""
    window = program.window(title)
    wait_for(lambda: has(window, pyatspi.STATE_ACTIVE), title + " active")
    return window


def switch(program, to):
    """Shows the window by the keys of the Modes menu."""
    keys("alt+m", SWITCH[to])
    return active(program, to)


def tab_until(orca, part, most):
    """Tab until Orca says part, each control the focus reaches heard before the next Tab (as a
    user waits to hear where they are; a screen reader behind a loaded machine passes over a
    control the focus has already left); whether it did."""
    for _ in range(most):
        mark = orca.mark()
        node = WATCH.after(lambda: keys("Tab"), "a focus move")
        if node.name:
            orca.wait_heard(mark, node.name)
        if any(orca.matches(u, part) for u in orca.quiet(mark)):
            return True
    return False


def main():
    work = tempfile.mkdtemp(prefix="orca-")
    orca = program = None
    try:
        orca = Orca(work)
        mark = orca.mark()
        program = Program(sys.argv[1])
        t.check(orca.wait_heard(mark, CLIENT + " frame", 30) is not None, "start-up: the window heard")
        orca.quiet(mark)
        name, after = LEFT_ON[CLIENT]
        t.check(tab_until(orca, name, 30), f"Tab: {name} heard")
        left = {CLIENT}
        for to in ROUNDS:
            name, after = LEFT_ON[to]
            # Nothing of the window left is heard once the keys switched: only the one shown.
            gone = LEFT_ON[CLIENT if to == SERVER else SERVER][0]
            mark = orca.mark()
            switch(program, to)
            if to not in left:  # its first showing: the user moves on to a control of it
                left.add(to)
                said = orca.quiet(mark)
                t.check(not any(orca.matches(u, gone) for u in said), f"{to} shown: {gone!r} not heard ({said})")
                t.check(tab_until(orca, name, 30), f"{to}: Tab to {name} heard")
                continue
            orca.wait_heard(mark, name)
            said = orca.quiet(mark)
            t.check(not any(orca.matches(u, gone) for u in said), f"{to} shown again: {gone!r} not heard ({said})")
            t.check(any(orca.matches(u, name) for u in said) and not any(orca.matches(u, after) for u in said),
                    f"{to} shown again: heard on {name!r}, not on {after!r} after it ({said})")

        # The PunkBuster config saved again and again from the server window, by keys.
        switch(program, SERVER)
        orca.quiet(orca.mark())
        mark = orca.mark()
        keys(*["ctrl+Tab"] * 4)  # its last page
        orca.quiet(mark)
        t.check(tab_until(orca, GENERATE, 20), f"Tab reaches {GENERATE!r}")
        for save in range(1, SAVES + 1):
            keys("Return")
            active(program, "Save PB Server Config")
            t.check(tab_until(orca, "Save <push button>", 8), f"save {save}: Tab reaches Save")
            answers = (["Overwrite Existing File?"] if save > 1 else []) + ["PB Config Generator"]
            for answer in answers:
                mark = orca.mark()
                keys("Return")
                active(program, answer)
                t.check(orca.wait_heard(mark, answer) is not None, f"save {save}: {answer!r} heard")
                orca.quiet(mark)
            said = heard_after(orca, lambda: keys("Return"), GENERATE)
            t.check(said is not None and any(orca.matches(u, SERVER) for u in said),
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
