#!/usr/bin/env bash
# In a Wayland session (WAYLAND_DISPLAY and XWayland's DISPLAY set), the program started with no
# platform named shows its client window on XWayland; named, it keeps the user's choice.
#   xwayland_default.sh PROGRAM
set -euo pipefail
program="$1"
[ -n "${WAYLAND_DISPLAY:-}" ] && [ -n "${DISPLAY:-}" ] || { echo "not in a Wayland session with XWayland" >&2; exit 2; }
unset QT_QPA_PLATFORM
caption="Varnhold by dorv - Client Mode"
pid=
finish() { [ -z "$pid" ] || { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; } || true; }
trap finish EXIT

# The client window on the X server within 20 s.
"$program" &
pid=$!
found=
for _ in $(seq 1 400); do
  found=$(xdotool search --name "^${caption}\$" 2>/dev/null | head -n 1) && [ -n "$found" ] && break
  kill -0 "$pid" 2>/dev/null || { echo "the program ended" >&2; exit 1; }
  sleep 0.05
done
[ -n "$found" ] || { echo "no client window on XWayland" >&2; exit 1; }
kill "$pid"; wait "$pid" 2>/dev/null || true
pid=

# Named on the command line, Wayland it is: the client window never reaches the X server.
"$program" -platform wayland &
pid=$!
for _ in $(seq 1 60); do
  if xdotool search --name "^${caption}\$" >/dev/null 2>&1; then echo "-platform wayland ran on X11" >&2; exit 1; fi
  kill -0 "$pid" 2>/dev/null || { echo "the program ended under -platform wayland" >&2; exit 1; }
  sleep 0.05
done
echo "runs on XWayland by default, on Wayland when named"
