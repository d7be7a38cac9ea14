"""Every drop-down list of one settings window, over the AT-SPI bus: read its current item,
choose another one as an assistive tool does, save the config through the window's own dialogs
(all over the bus) and find the choice in the file.

    dropdowns.py PROGRAM WINDOW      (WINDOW: Main, Server, Q4MAX, XBattle, GTR, RA4)
"""
import sys

from bus import (Failures, Program, act, children, choose, current_item, find, has, items, menu_item,
                 press_async, pump, role, saved_lines, showing, shown_tree, wait_for, walk)
import pyatspi

# Window, tab, the list's name, the cvar it sets.
LISTS = [
    ("Main", "Player", "Model", "ui_model"),
    ("Main", "Player", "Backup Model", "ui_model_backup"),
    ("Main", "Player", "Marine Model", "ui_model_marine"),
    ("Main", "Player", "Strogg Model", "ui_model_strogg"),
    ("Main", "Player", "Force Model", "g_forceModel"),
    ("Main", "Player", "Force Marine", "g_forceMarineModel"),
    ("Main", "Player", "Force Strogg", "g_forceStroggModel"),
    ("Main", "Input", "Smooth Mouse", "m_smooth"),
    ("Main", "Input", "Strafe Smooth", "m_strafeSmooth"),
    ("Main", "Connection", "Verbosity", "net_verbose"),
    ("Main", "Connection", "Download", "net_clientDownload"),
    ("Main", "Connection", "Config Mode", "net_httpProxyMode"),
    ("Main", "Game", "Gun View Style", "g_gunViewStyle"),
    ("Main", "Game", "Custom Crosshair", "g_crosshairCustomFile"),
    ("Main", "Game", "Size", "g_crosshairSize"),
    ("Main", "Graphics", "Anisotropy", "image_anisotropy"),
    ("Main", "Graphics", "Image Filter", "image_filter"),
    ("Main", "Graphics", "Downsize Normal Maps Limit", "image_downSizeLimit"),
    ("Main", "Graphics", "Downsize Bump Maps Limit", "image_downSizeBumpLimit"),
    ("Main", "Graphics", "Downsize Specular Maps Limit", "image_downSizeSpecularLimit"),
    ("Main", "Graphics", "Normal Compression", "image_useNormalCompression"),
    ("Main", "Graphics", "Resolution", "r_mode"),
    ("Main", "Graphics", "Aspect Ratio", "r_aspectRatio"),
    ("Main", "Graphics", "Anti-aliasing", "r_multiSamples"),
    ("Main", "Misc", "Demo Compression", "com_compressDemos"),
    ("Main", "Misc", "Report Usage Stats", "net_reportUsageStatistics"),
    ("Main", "Misc", "Timestamp Prints", "com_timestampPrints"),
    ("Server", "Server", "Dedicated", "net_serverDedicated"),
    ("Server", "Server", "Server Rate", "gui_configServerRate"),
    ("Server", "Server", "Game Type", "si_gameType"),
    ("Server", "Game", "Allow Hitscan Tint", "si_allowHitscanTint"),
    ("Server", "Misc", "Logging", "logFile"),
    ("Server", "Misc", "Download Method", "net_serverDownload"),
    ("Server", "Mapcycle Script Generator", "Map Game Type", "si_gameType"),
    ("Server", "Page 1", "CVar Logging", "PB_SV_CvarLogging"),
    ("Server", "Page 1", "Walk", "PB_SV_CvarWalk"),
    ("Q4MAX", "Client", "HUD Style", "hud_style"),
    ("Q4MAX", "Client", "Hitscan Tints", "cg_useHitscanTint"),
    ("Q4MAX", "Client", "Enemy Model", "cg_enemyModel"),
    ("Q4MAX", "Client", "Team Model", "cg_teamModel"),
    ("Q4MAX", "Client", "Crosshair 1", "g_crosshairCustom"),
    ("Q4MAX", "Client", "Crosshair 1 Size", "g_crosshairSize"),
    ("Q4MAX", "Client", "Crosshair 2", "g_crosshairCustom2"),
    ("Q4MAX", "Client", "Crosshair 2 Size", "g_crosshairSize2"),
    ("Q4MAX", "Server", "Initial Mode", "si_mode"),
    ("Q4MAX", "Server", "Brand", "si_brand"),
    ("Q4MAX", "Mode Config Generator", "Armor System", "ArmorSystem"),
    ("Q4MAX", "Mode Config Generator", "Game Type", "GameType"),
    ("XBattle", "Client", "Ammo Bar", "hud_ammoBar"),
    ("XBattle", "Client", "Ammo Visible", "hud_ammoVisible"),
    ("XBattle", "Client", "HUD", "cl_hud"),
    ("XBattle", "Client", "Weapon Hightlight", "hud_weaponHighlight"),
    ("XBattle", "Client", "Weapon Position", "hud_weaponSwitch"),
    ("XBattle", "Client", "Weapon Visible", "hud_weaponVisible"),
    ("XBattle", "Client", "Draw Timer", "hud_drawTimer"),
    ("XBattle", "Client", "Rail Colors", "cl_teamRails"),
    ("XBattle", "Client", "Alt Enemy Sounds", "s_altEnemySounds"),
    ("XBattle", "Client", "Draw Overlay", "hud_drawTeamOverlay"),
    ("XBattle", "Client 2", "Gauntlet Crosshair", "cl_weaponConfig0"),
    ("XBattle", "Client 2", "Gauntlet Crosshair Size", "cl_weaponConfig0"),
    ("XBattle", "Client 2", "Machinegun Crosshair", "cl_weaponConfig1"),
    ("XBattle", "Client 2", "Machinegun Crosshair Size", "cl_weaponConfig1"),
    ("XBattle", "Client 2", "Shotgun Crosshair", "cl_weaponConfig2"),
    ("XBattle", "Client 2", "Shotgun Crosshair Size", "cl_weaponConfig2"),
    ("XBattle", "Client 2", "Hyperblaster Crosshair", "cl_weaponConfig3"),
    ("XBattle", "Client 2", "Hyperblaster Crosshair Size", "cl_weaponConfig3"),
    ("XBattle", "Client 2", "Grenade Launcher Crosshair", "cl_weaponConfig4"),
    ("XBattle", "Client 2", "Grenade Launcher Crosshair Size", "cl_weaponConfig4"),
    ("XBattle", "Client 2", "Nailgun Crosshair", "cl_weaponConfig5"),
    ("XBattle", "Client 2", "Nailgun Crosshair Size", "cl_weaponConfig5"),
    ("XBattle", "Client 2", "Rocket Launcher Crosshair", "cl_weaponConfig6"),
    ("XBattle", "Client 2", "Rocket Launcher Crosshair Size", "cl_weaponConfig6"),
    ("XBattle", "Client 2", "Railgun Crosshair", "cl_weaponConfig7"),
    ("XBattle", "Client 2", "Railgun Crosshair Size", "cl_weaponConfig7"),
    ("XBattle", "Client 2", "Lightning Gun Crosshair", "cl_weaponConfig8"),
    ("XBattle", "Client 2", "Lightning Gun Crosshair Size", "cl_weaponConfig8"),
    ("XBattle", "Client 2", "Dark Matter Gun Crosshair", "cl_weaponConfig9"),
    ("XBattle", "Client 2", "Dark Matter Gun Crosshair Size", "cl_weaponConfig9"),
    ("XBattle", "Server", "First Powerup", "g_PUbehavior"),
    ("XBattle", "Server", "Spawn Type", "g_spawnType"),
    ("XBattle", "Server", "Weapon Switch", "g_fastWeaponSwitch"),
    ("XBattle", "Server", "Auto Config", "g_autoConfig"),
    ("XBattle", "Server", "Type", "match_overtime"),
    ("XBattle", "Server", "Method", "g_statsLog"),
    ("GTR", "Client", "Ammo Bar", "hud_ammoBar"),
    ("GTR", "Client", "Ammo Visible", "hud_ammoVisible"),
    ("GTR", "Client", "HUD", "hud_barStyle"),
    ("GTR", "Client", "Weapon Hightlight", "hud_weaponHighlight"),
    ("GTR", "Client", "Weapon Position", "hud_weaponSwitch"),
    ("GTR", "Client", "Weapon Visible", "hud_weaponVisible"),
    ("GTR", "Client", "Draw Timer", "hud_drawTimer"),
    ("GTR", "Client", "Draw Overlay", "hud_drawTeamOverlay"),
    ("GTR", "Client 2", "Gauntlet Crosshair", "cl_weaponConfig0"),
    ("GTR", "Client 2", "Gauntlet Crosshair Size", "cl_weaponConfig0"),
    ("GTR", "Client 2", "Machinegun Crosshair", "cl_weaponConfig1"),
    ("GTR", "Client 2", "Machinegun Crosshair Size", "cl_weaponConfig1"),
    ("GTR", "Client 2", "Shotgun Crosshair", "cl_weaponConfig2"),
    ("GTR", "Client 2", "Shotgun Crosshair Size", "cl_weaponConfig2"),
    ("GTR", "Client 2", "Hyperblaster Crosshair", "cl_weaponConfig3"),
    ("GTR", "Client 2", "Hyperblaster Crosshair Size", "cl_weaponConfig3"),
    ("GTR", "Client 2", "Grenade Launcher Crosshair", "cl_weaponConfig4"),
    ("GTR", "Client 2", "Grenade Launcher Crosshair Size", "cl_weaponConfig4"),
    ("GTR", "Client 2", "Nailgun Crosshair", "cl_weaponConfig5"),
    ("GTR", "Client 2", "Nailgun Crosshair Size", "cl_weaponConfig5"),
    ("GTR", "Client 2", "Rocket Launcher Crosshair", "cl_weaponConfig6"),
    ("GTR", "Client 2", "Rocket Launcher Crosshair Size", "cl_weaponConfig6"),
    ("GTR", "Client 2", "Railgun Crosshair", "cl_weaponConfig7"),
    ("GTR", "Client 2", "Railgun Crosshair Size", "cl_weaponConfig7"),
    ("GTR", "Client 2", "Lightning Gun Crosshair", "cl_weaponConfig8"),
    ("GTR", "Client 2", "Lightning Gun Crosshair Size", "cl_weaponConfig8"),
    ("GTR", "Client 2", "Dark Matter Gun Crosshair", "cl_weaponConfig9"),
    ("GTR", "Client 2", "Dark Matter Gun Crosshair Size", "cl_weaponConfig9"),
    ("GTR", "Server", "Spawn Type", "g_spawnType"),
    ("GTR", "Server", "Auto Config", "g_autoConfig"),
    ("GTR", "Server", "Trainee Mode", "g_traineeMode"),
    ("GTR", "Server", "Type", "match_overtime"),
    ("RA4", "Client", "HUD Style", "ra4_hudStyle"),
    ("RA4", "Client", "Scoreboard Style", "ra4_scoreBoardStyle"),
    ("RA4", "Client", "Enemy Model", "g_forceEnemyModel"),
    ("RA4", "Client", "Team Model", "g_forceTeamModel"),
]

# The menu item that shows the window from the client window, and the part of its title.
WINDOWS = {
    "Main": (None, "Client Mode"),
    "Server": ("Server Mode", "Server Mode"),
    "Q4MAX": ("Q4MAX Mode", "Q4MAX Mode"),
    "XBattle": ("X-Battle Mode", "X-Battle Mode"),
    "GTR": ("GTR Mode", "GTR Mode"),
    "RA4": ("RA4 Mode", "RA4 Mode"),
}
# The mod check box of the client config dialog that includes the window's settings.
MODS = {"Main": "Q4Base", "Q4MAX": "Q4MAX", "XBattle": "X-Battle", "GTR": "GTR", "RA4": "RA4"}
# Tabs whose settings the server config holds; the other tabs of a window are the client's.
SERVER_TABS = {"Server": {"Server", "Game", "Misc"}, "Q4MAX": {"Server"}, "XBattle": {"Server"},
               "GTR": {"Server"}, "RA4": {"Server"}}
# Tabs saved by dialogs of their own; the lists of those marked None are read and set here, not
# saved (their scripts need a rotation or ticked settings first).
OWN_SAVE = {("Server", "Page 1"): "pb", ("Server", "Mapcycle Script Generator"): None,
            ("Q4MAX", "Mode Config Generator"): None}
# How each config is saved: the menu item or button that opens its dialog, and the dialog's title.
# What opens each save dialog, its title and the name of its file name box.
SAVES = {
    "client": ("menu item", "Export to File...", "Save Client Config", "Config Filename:"),
    "server": ("menu item", "Export to File...", "Save Server Config", "Enter a name for the config file:"),
    "pb": ("push button", "Generate PB Config >>", "Save PB Server Config", "Enter a name for the PB Config:"),
}
# A few choices and the exact values they write.
EXACT = {
    ("Main", "Smooth Mouse"): ("3 samples", '"3"'),
}

t = Failures()


def page_shown(window, caption):
    """The page of that caption, if it shows (its tab is the current one)."""
    for n in shown_tree(window):
        if n.name == caption and role(n) != "page tab" and n.parent is not None and role(n.parent) == "layered pane":
            return n
    return None


def tab_shown(window, caption):
    return next((n for n in shown_tree(window) if n.name == caption and role(n) == "page tab"), None)


def show_tab(window, caption):
    """Shows the page as a tool does, pressing its tab (an inner strip's outer page first)."""
    if page_shown(window, caption):
        return True
    tab = tab_shown(window, caption)
    if tab is None:
        # A tab of an inner strip shows (and is made) with its outer page.
        for outer in [n for n in shown_tree(window) if role(n) == "page tab"]:
            act(outer, "Press")
            wait_for(lambda: page_shown(window, outer.name), "page " + outer.name)
            tab = tab_shown(window, caption)
            if tab is not None:
                break
        if tab is None:
            return False
    act(tab, "Press")
    return wait_for(lambda: page_shown(window, caption), "page " + caption) is not None


def config_of(tab):
    if (window_name, tab) in OWN_SAVE:
        return OWN_SAVE[(window_name, tab)]
    return "server" if tab in SERVER_TABS.get(window_name, ()) else "client"


def save(program, window, config, name):
    """Saves through the config's dialog as the user does; the path of the written file."""
    opener_role, opener, title, name_box = SAVES[config]
    show_tab(window, next(r[1] for r in rows if config_of(r[1]) == config))
    press_async(menu_item(window, opener) if opener_role == "menu item" else find(window, opener_role, opener),
                "Press")
    dialog = program.window(title)
    if config == "client":
        mod = find(dialog, "check box", MODS[window_name])
        if not has(mod, pyatspi.STATE_CHECKED):
            act(mod, "Toggle")
            wait_for(lambda: has(mod, pyatspi.STATE_CHECKED), "the mod ticked")
        # The two kinds of config are option buttons of one group.
        radios = [n for n in shown_tree(dialog) if role(n) == "radio button"]
        t.check([r.name for r in radios] == ["Full Config", "Autoexec Only"] and
                sum(has(r, pyatspi.STATE_CHECKED) for r in radios) == 1, "client config kinds are radio buttons, one set")
    elif config == "server":
        radios = [n for n in shown_tree(dialog) if role(n) == "radio button"]
        t.check(len(radios) == 5 and sum(has(r, pyatspi.STATE_CHECKED) for r in radios) == 1,
                "server config mods are five radio buttons, one set")
        if window_name != "Server":
            mine = next(r for r in radios if r.name.replace("Q4Max", "Q4MAX").startswith(MODS[window_name]))
            act(mine, "Press")
            wait_for(lambda: has(mine, pyatspi.STATE_CHECKED), "the mod chosen")
            t.check(sum(has(r, pyatspi.STATE_CHECKED) for r in radios) == 1, "one mod set after the press")
    edit = find(dialog, "text", name_box)
    edit.queryEditableText().setTextContents(name)
    press_async(find(dialog, "push button", "Save"), "Press")
    box = wait_for(lambda: next((w for w in program.windows() if showing(w) and role(w) == "alert"
                                 or (showing(w) and any(role(n) == "push button" and n.name == "OK"
                                                        for n in shown_tree(w)))), None), "the message")
    press_async(next(n for n in shown_tree(box) if role(n) == "push button" and n.name == "OK"), "Press")
    wait_for(lambda: not showing(box), "the message closed")
    pump(0.1)
    if showing(dialog):
        press_async(find(dialog, "push button", "Close" if config == "client" else "Cancel"), "Press")
    wait_for(lambda: not showing(dialog), "the dialog closed")
    return program.install / (name + ".cfg")


program = Program(sys.argv[1])
window_name = sys.argv[2]
try:
    client = program.window("Client Mode")
    item, title = WINDOWS[window_name]
    if item:
        press_async(menu_item(client, item), "Press")
    window = program.window(title)
    # Every page: the controls a user can reach have names of their own.
    for caption in [n.name for n in walk(window) if role(n) == "page tab"]:
        if not show_tab(window, caption):
            continue
        seen = {}
        for n in shown_tree(window):
            part_of_combo = n.parent is not None and role(n.parent) == "combo box"
            # An editable list's edit has no name: a screen reader reads an empty edit's name as
            # the list's value, the list's name twice.
            if part_of_combo and role(n) == "text":
                t.check(not n.name, f"{window_name}/{caption}: the edit of {n.parent.name!r} is named {n.name!r}")
            if has(n, pyatspi.STATE_FOCUSABLE) and not part_of_combo and \
                    role(n) not in ("page tab", "menu item", "menu", "list item", "filler"):
                seen.setdefault(n.name, []).append(role(n))
        twice = {name: roles for name, roles in seen.items() if len(roles) > 1}
        t.check(not twice, f"{window_name}/{caption}: names used twice: {twice}")
        t.check("" not in seen, f"{window_name}/{caption}: a control without a name: {seen.get('')}")
    rows = [r for r in LISTS if r[0] == window_name]
    configs = sorted({config_of(r[1]) for r in rows} - {None})
    before = {}
    for config in configs:
        before[config] = saved_lines(save(program, window, config, "before_" + config))

    chosen = {}
    shown_tab, on_page = None, []
    for _, tab, name, cvar in rows:
        if tab != shown_tab:
            if not t.check(show_tab(window, tab), f"{window_name}: tab {tab} shows"):
                continue
            shown_tab, on_page = tab, [n for n in shown_tree(window) if role(n) == "combo box"]
        combos = [n for n in on_page if n.name == name]
        if not t.check(len(combos) == 1, f"{window_name}/{tab}: one list named {name!r} (found {len(combos)})"):
            continue
        combo = combos[0]
        names = items(combo)
        if not names:
            # A list without items (nothing found to offer) takes a typed text.
            edit = next(c for c in children(combo) if role(c) == "text")
            edit.queryEditableText().setTextContents("typed")
            t.check(wait_for(lambda: current_item(combo) == "typed", name + " typed", 5), f"{name}: reads the typed text")
            chosen[(tab, name)] = (combo, "typed", cvar)
            continue
        now = current_item(combo)
        want = EXACT.get((window_name, name), (None,))[0]
        # Another item than the current one; from none, the second (the first is often the default).
        if want:
            index = names.index(want)
        elif now in names:
            index = (names.index(now) + 1) % len(names)
        else:
            index = min(1, len(names) - 1)
        choose(combo, index)
        try:
            ok = wait_for(lambda: current_item(combo) == names[index], f"{name} showing {names[index]}", 5)
        except AssertionError:
            ok = False
        t.check(ok, f"{window_name}/{tab}/{name}: reads {names[index]!r} after choosing it")
        chosen[(tab, name)] = (combo, names[index], cvar)

    after = {}
    for config in configs:
        after[config] = saved_lines(save(program, window, config, "after_" + config))

    for (tab, name), (combo, item_text, cvar) in chosen.items():
        t.check(current_item(combo) == item_text, f"{window_name}/{tab}/{name}: still {item_text!r}")
        config = config_of(tab)
        if config is None:
            continue
        line = after[config].get(cvar)
        if (window_name, name) in EXACT:
            value = line.split(None, 2)[2].strip() if line else None
            t.check(value == EXACT[(window_name, name)][1], f"{name}: the file holds {line!r}")
        else:
            t.check(line is not None and line != before[config].get(cvar),
                    f"{window_name}/{tab}/{name}: {cvar} saved as {line!r}, before {before[config].get(cvar)!r}")
finally:
    program.end()
t.finish()
