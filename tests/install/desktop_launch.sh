#!/usr/bin/env bash
# The installed program started as a desktop starts it: installed into a DESTDIR of its own, found
# through XDG_DATA_DIRS and PATH, launched by its desktop entry (gtk-launch), under the window
# manager of the session (scripts/x11-session.sh --wm). Its window carries the WM_CLASS its entry
# names (StartupWMClass) and an icon (_NET_WM_ICON) at every size installed in hicolor.
#   desktop_launch.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/installed.sh"
[ -n "${DISPLAY:-}" ] || fail "no DISPLAY: run under scripts/x11-session.sh --wm"

# The windows there before the launch (the window manager's own).
clients() { xprop -root -notype _NET_CLIENT_LIST | grep -oE '0x[0-9a-f]+' || true; }
before=$(clients)
XDG_DATA_DIRS="$root/share:/usr/share" PATH="$root/bin:$PATH" gtk-launch "$id" ||
  fail "gtk-launch $id failed"

# The program's window: a new client of the window manager whose process runs the installed file.
window=""
for _ in $(seq 1 300); do
  for w in $(clients); do
    grep -qx "$w" <<<"$before" && continue
    p=$(xprop -id "$w" -notype _NET_WM_PID | grep -oE '[0-9]+$' || true)
    [ -n "$p" ] && [ "$(readlink "/proc/$p/exe" 2>/dev/null)" = "$program" ] && window=$w
  done
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || fail "no window of $program within 30 s"

wm_class=$(xprop -id "$window" -notype WM_CLASS)
startup_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ "$wm_class" = "WM_CLASS = \"varnhold\", \"$startup_class\"" ] ||
  fail "WM_CLASS is '$wm_class', the entry's StartupWMClass '$startup_class'"

# xprop reads a property only so far by default; the 256-pixel icon lies beyond that.
installed=$(cd "$root/share/icons/hicolor" && ls -d *x* | sed 's/x/ x /' | sort -n)
icon=$(xprop -len 2000000 -id "$window" -notype _NET_WM_ICON | grep -oE 'Icon \([0-9]+ x [0-9]+\)' | sed 's/Icon (\(.*\))/\1/' | sort -n)
[ "$icon" = "$installed" ] || fail "_NET_WM_ICON sizes:"$'\n'"$icon"$'\n'"installed:"$'\n'"$installed"
echo "launched from $entry: $wm_class, icon sizes $(echo $icon | tr '\n' ' ')"
