#!/usr/bin/env bash
# Runs a command in a desktop session of its own: an Xvfb on a free display, a D-Bus session
# bus, optionally the accessibility bus (AT-SPI) and a window manager (--wm is openbox; --wm=NAME
# one of openbox, xfwm4, metacity, kwin, icewm, fluxbox). --wayland runs a Wayland session
# instead: weston headless with XWayland (WAYLAND_DISPLAY and DISPLAY set, QT_QPA_PLATFORM left as
# it is). Everything it started is ended when the command ends, whatever way it ends; the
# command's exit code is kept.
#
#   scripts/x11-session.sh [--wm[=NAME] [--early] | --wayland [--scale N]] [--xft-dpi N] [--atspi] [--orca] [--size WIDTHxHEIGHT] -- command [args...]
#
# --scale N: weston's output at scale N (a whole number), as a Wayland desktop scales its screen.
# --xft-dpi N: the X resource Xft.dpi set to N, as GNOME and Xfce scale a screen (Qt scales by N/96).
# --orca: the accessibility bus, for a command that runs the screen reader Orca (with Speech
# Dispatcher) in it; both must be installed. --early: the command starts right after the window
# manager, while that is still starting (as at log-in), not once it is ready.
set -euo pipefail

wm=0
wm_name=openbox
wayland=0
atspi=0
orca=0
early=0
size=1280x1024
scale=1
xft_dpi=
while [ $# -gt 0 ]; do
  case "$1" in
    --wm) wm=1; shift ;;
    --wm=*) wm=1; wm_name="${1#--wm=}"; shift ;;
    --wayland) wayland=1; shift ;;
    --atspi) atspi=1; shift ;;
    --orca) atspi=1; orca=1; shift ;;
    --early) early=1; shift ;;
    --size) size="$2"; shift 2 ;;
    --scale) scale="$2"; shift 2 ;;
    --xft-dpi) xft_dpi="$2"; shift 2 ;;
    --) shift; break ;;
    *) echo "x11-session: unknown option $1" >&2; exit 2 ;;
  esac
done
[ $# -gt 0 ] || { echo "usage: x11-session.sh [--wm[=NAME] [--early] | --wayland [--scale N]] [--xft-dpi N] [--atspi] [--orca] [--size WxH] -- command..." >&2; exit 2; }

for tool in Xvfb dbus-daemon; do
  command -v "$tool" >/dev/null || { echo "x11-session: $tool is not installed (make test installs it)" >&2; exit 2; }
done
# The window managers: the command that runs one in the foreground.
case "$wm_name" in
  openbox)  wm_command=(openbox --sm-disable) ;;
  xfwm4)    wm_command=(xfwm4 --compositor=off --sm-client-disable) ;;
  metacity) wm_command=(metacity --sm-disable --no-composite) ;;
  kwin)     wm_command=(kwin_x11 --no-kactivities --lock) ;;
  icewm)    wm_command=(icewm) ;;
  fluxbox)  wm_command=(fluxbox) ;;
  *) echo "x11-session: unknown window manager $wm_name" >&2; exit 2 ;;
esac
[ $wm -eq 0 ] || command -v "${wm_command[0]}" >/dev/null ||
  { echo "x11-session: ${wm_command[0]} is not installed (make test installs it)" >&2; exit 2; }
[ $wayland -eq 0 ] || { command -v weston >/dev/null && command -v Xwayland >/dev/null; } ||
  { echo "x11-session: weston or Xwayland is not installed (make test installs them)" >&2; exit 2; }
if [ $orca -eq 1 ]; then
  for tool in orca speech-dispatcher; do
    command -v "$tool" >/dev/null || { echo "x11-session: $tool is not installed (make test installs it)" >&2; exit 2; }
  done
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/x11-session.XXXXXX")
pids=()
sessions=()  # processes started in a session of their own, with whatever they start in turn
finish() {
  local rc=$?
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  for sid in "${sessions[@]}"; do pkill -TERM -s "$sid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  for sid in "${sessions[@]}"; do
    for _ in $(seq 1 40); do pgrep -s "$sid" >/dev/null || break; sleep 0.05; done
    pkill -KILL -s "$sid" 2>/dev/null || true
  done
  rm -rf "$work"
  exit $rc
}
trap finish EXIT
trap 'exit 130' INT TERM
# Should this script be killed outright (SIGKILL, as a test's time-out may do), a watcher in a session
# of its own ends what it started: the processes and sessions listed in $work as they start.
started() {
  pids+=("$1")
  echo "pid $1" >>"$work/started"
  if [ "${2:-}" = session ]; then
    sessions+=("$1")
    echo "session $1" >>"$work/started"
  fi
}
setsid --fork bash -c '
  while kill -0 "$1" 2>/dev/null; do sleep 0.5; done
  [ -f "$2/started" ] || exit 0
  while read -r kind id; do
    if [ "$kind" = session ]; then pkill -TERM -s "$id"; else kill "$id"; fi
  done <"$2/started"
  sleep 1
  while read -r kind id; do [ "$kind" = session ] && pkill -KILL -s "$id"; done <"$2/started"
  rm -rf "$2"' x11-session-watch "$$" "$work" </dev/null >/dev/null 2>&1

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The window managers keep their settings in a home of their own, made anew each session.
mkdir -m 700 "$work/home"

if [ $wayland -eq 1 ]; then
  # weston headless, its desktop shell and XWayland; ready once XWayland takes X clients.
  mkdir -p /tmp/.X11-unix && chmod 1777 /tmp/.X11-unix 2>/dev/null || true
  HOME="$work/home" setsid weston --backend=headless-backend.so --socket=wayland-0 --xwayland --idle-time=0 \
    --width="${size%x*}" --height="${size#*x}" --scale="$scale" >"$work/weston.log" 2>&1 &
  started $! session
  export WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland
  display=
  for _ in $(seq 1 200); do
    display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log")
    [ -n "$display" ] && break
    kill -0 "${pids[0]}" 2>/dev/null || { cat "$work/weston.log" >&2; exit 2; }
    sleep 0.05
  done
  [ -n "$display" ] || { echo "x11-session: weston did not start" >&2; exit 2; }
  export DISPLAY="$display"
  for _ in $(seq 1 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
  done
else
  # Xvfb picks a free display itself and writes its number once it accepts clients.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  started $!
  for _ in $(seq 1 200); do
    [ -s "$work/display" ] && break
    kill -0 "${pids[0]}" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 2; }
    sleep 0.05
  done
  [ -s "$work/display" ] || { echo "x11-session: Xvfb did not start" >&2; exit 2; }
  export DISPLAY=":$(head -n 1 "$work/display")"
  unset WAYLAND_DISPLAY
fi

# The X resources a desktop sets, read by Qt and the window manager as they start.
if [ -n "$xft_dpi" ]; then
  xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "$(printf 'Xft.dpi:\t%s\n' "$xft_dpi")"
fi

# A session bus of our own; the accessibility bus is started on it by D-Bus activation.
dbus-daemon --session --fork --nopidfile --address="unix:path=$work/bus" \
  --print-pid=4 4>"$work/dbus.pid"
started "$(cat "$work/dbus.pid")" session  # it forked into a session of its own; services it starts stay there
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"

if [ $atspi -eq 1 ]; then
  launcher=/usr/libexec/at-spi-bus-launcher
  [ -x "$launcher" ] || { echo "x11-session: at-spi2-core is not installed" >&2; exit 2; }
  "$launcher" --launch-immediately >"$work/atspi.log" 2>&1 &
  started $!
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

if [ $wm -eq 1 ] && [ $wayland -eq 0 ]; then
  HOME="$work/home" setsid "${wm_command[@]}" >"$work/wm.log" 2>&1 &
  started $! session
  # The window manager is ready once it has claimed the root window and says what it supports
  # (--early: not waited for).
  for _ in $(seq 1 $((early ? 0 : 400))); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' &&
      xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_WM_STATE && break
    kill -0 "${pids[-1]}" 2>/dev/null || { cat "$work/wm.log" >&2; exit 2; }
    sleep 0.05
  done
  # A manager with a panel (icewm's task bar, fluxbox's tool bar) keeps its room for it once the
  # panel is up: the work area holds still.
  area= same=0
  for _ in $(seq 1 $((early ? 0 : 40))); do
    now=$(xprop -root _NET_WORKAREA 2>/dev/null | grep CARDINAL || true)
    if [ -n "$now" ] && [ "$now" = "$area" ]; then same=$((same + 1)); else same=0; fi
    [ $same -ge 3 ] && break
    area=$now
    sleep 0.1
  done
fi

set +e
"$@"
rc=$?
set -e
exit $rc
