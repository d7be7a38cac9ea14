#!/usr/bin/env bash
# Runs a command in a desktop session of its own: an Xvfb on a free display, a D-Bus session
# bus, optionally the accessibility bus (AT-SPI) and a window manager (openbox). Everything it
# started is ended when the command ends, whatever way it ends; the command's exit code is kept.
#
#   scripts/x11-session.sh [--wm] [--atspi] [--orca] [--size WIDTHxHEIGHT] -- command [args...]
#
# --orca: the accessibility bus, for a command that runs the screen reader Orca (with Speech
# Dispatcher) in it; both must be installed.
set -euo pipefail

wm=0
atspi=0
orca=0
size=1280x1024
while [ $# -gt 0 ]; do
  case "$1" in
    --wm) wm=1; shift ;;
    --atspi) atspi=1; shift ;;
    --orca) atspi=1; orca=1; shift ;;
    --size) size="$2"; shift 2 ;;
    --) shift; break ;;
    *) echo "x11-session: unknown option $1" >&2; exit 2 ;;
  esac
done
[ $# -gt 0 ] || { echo "usage: x11-session.sh [--wm] [--atspi] [--orca] [--size WxH] -- command..." >&2; exit 2; }

for tool in Xvfb dbus-daemon; do
  command -v "$tool" >/dev/null || { echo "x11-session: $tool is not installed (make test installs it)" >&2; exit 2; }
done
if [ $orca -eq 1 ]; then
  for tool in orca speech-dispatcher; do
    command -v "$tool" >/dev/null || { echo "x11-session: $tool is not installed (make test installs it)" >&2; exit 2; }
  done
fi
[ $wm -eq 0 ] || command -v openbox >/dev/null || { echo "x11-session: openbox is not installed" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/x11-session.XXXXXX")
pids=()
finish() {
  local rc=$?
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
  exit $rc
}
trap finish EXIT
trap 'exit 130' INT TERM

# Xvfb picks a free display itself and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 1 200); do
  [ -s "$work/display" ] && break
  kill -0 "${pids[0]}" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 2; }
  sleep 0.05
done
[ -s "$work/display" ] || { echo "x11-session: Xvfb did not start" >&2; exit 2; }
export DISPLAY=":$(head -n 1 "$work/display")"
unset WAYLAND_DISPLAY

# A session bus of our own; the accessibility bus is started on it by D-Bus activation.
dbus-daemon --session --fork --nopidfile --address="unix:path=$work/bus" \
  --print-pid=4 4>"$work/dbus.pid"
pids+=("$(cat "$work/dbus.pid")")
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

if [ $atspi -eq 1 ]; then
  launcher=/usr/libexec/at-spi-bus-launcher
  [ -x "$launcher" ] || { echo "x11-session: at-spi2-core is not installed" >&2; exit 2; }
  "$launcher" --launch-immediately >"$work/atspi.log" 2>&1 &
  pids+=($!)
  # Qt turns its bridge on when the desktop says accessibility is enabled.
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  export QT_ACCESSIBILITY=1
  export NO_AT_BRIDGE=0
  for _ in $(seq 1 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
      >/dev/null 2>&1 && break
    sleep 0.05
  done
fi

if [ $wm -eq 1 ]; then
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  # The window manager is ready once it has claimed the root window.
  for _ in $(seq 1 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
  done
fi

set +e
"$@"
rc=$?
set -e
exit $rc
