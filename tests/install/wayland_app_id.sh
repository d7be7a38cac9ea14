#!/usr/bin/env bash
# The installed program started by its desktop entry's Exec line natively on Wayland (weston, run
# by scripts/x11-session.sh --wayland): its window's app ID, as sent to the compositor, is the
# entry's name, by which docks and Alt+Tab find the entry's name and icon.
#   wayland_app_id.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/installed.sh"
[ -n "${WAYLAND_DISPLAY:-}" ] || fail "no WAYLAND_DISPLAY: run under scripts/x11-session.sh --wayland"

exec_line=$(sed -n 's/^Exec=//p' "$entry")
[ "$exec_line" = varnhold ] || fail "the entry's Exec line is '$exec_line'"

# The requests the program sends the compositor (WAYLAND_DEBUG), its app ID among them; libwayland
# names an object interface@id up to 1.22 and interface#id from 1.23 on.
log="$dest/wayland.log"
PATH="$root/bin:$PATH" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client $exec_line 2> "$log" &
pid=$!
sent=""
for _ in $(seq 1 300); do
  sent=$(grep -oE 'xdg_toplevel[@#][0-9]+\.set_app_id\("[^"]*"\)' "$log" | head -n 1 || true)
  [ -n "$sent" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the program ended: $(tail -n 5 "$log")"
  sleep 0.1
done
[ -n "$sent" ] || fail "no app ID sent within 30 s: $(grep -m 3 -E 'xdg_toplevel|set_app_id' "$log")"
[ "$sent" = "${sent%%.set_app_id*}.set_app_id(\"$(basename "$entry" .desktop)\")" ] || fail "sent $sent for $entry"
echo "sent $sent"
