#!/usr/bin/env bash
# Tries the README's set-up as a new user would: builds a fresh minimal Debian of RELEASE in a
# chroot (debootstrap --variant=minbase from this machine's configured Debian mirror, then git and
# make only), clones the project into it and runs `make run` there, then `make install`, then
# `make test`; then reads the installed files with the validators make test brought and runs
# `make uninstall`. Prints a summary: seconds, packages installed per step, whether the program
# started, what was installed and whether uninstalling left /usr/local as it was, ctest's line.
#
#   scripts/check-fresh-debian.sh [--keep] [--dir DIR] RELEASE [REPOSITORY]
#
# RELEASE is a Debian code name (bookworm, trixie, ...). REPOSITORY is a path or git URL, by default
# the repository this script is in; a path's checked-out commit is the one tried. The chroot is
# made in DIR (default: a new folder under /var/tmp) and removed at the end unless --keep.
# Needs root, debootstrap and git. Takes minutes: JOBS (environment) caps the build's parallel jobs.
set -euo pipefail

usage() { echo "usage: $0 [--keep] [--dir DIR] RELEASE [REPOSITORY]" >&2; exit 2; }
keep=0
root=""
while [ $# -gt 0 ]; do
  case "$1" in
    --keep) keep=1; shift ;;
    --dir)  [ $# -ge 2 ] || usage; root="$2"; shift 2 ;;
    -*)     usage ;;
    *)      break ;;
  esac
done
[ $# -ge 1 ] && [ $# -le 2 ] || usage
release="$1"
repo="${2:-$(cd "$(dirname "$0")/.." && pwd)}"

die() { echo "check-fresh-debian: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || die "needs root (debootstrap, chroot, mounts)"
command -v debootstrap >/dev/null || die "needs debootstrap (apt-get install debootstrap)"
command -v git >/dev/null || die "needs git"

# The first Debian archive in this machine's apt sources: a "deb" entry with a plain release suite
# (not -security or -updates), in one-line (.list) or deb822 (.sources) form.
configured_mirror() {
  local files=()
  [ -f /etc/apt/sources.list ] && files+=(/etc/apt/sources.list)
  local f
  for f in /etc/apt/sources.list.d/*.list; do [ -f "$f" ] && files+=("$f"); done
  for f in "${files[@]}"; do
    sed -e 's/#.*//' -e 's/\[[^]]*\]//' "$f" |
      awk '$1 == "deb" && $3 !~ /-/ { print $2 }'
  done
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk 'BEGIN { RS = ""; FS = "\n" }
         { types = ""; uris = ""; suites = ""; enabled = "yes"
           for (i = 1; i <= NF; i++) {
             line = $i; sub(/#.*/, "", line)
             if (line ~ /^Types:/)   { sub(/^Types:[ \t]*/, "", line); types = line }
             if (line ~ /^URIs:/)    { sub(/^URIs:[ \t]*/, "", line); uris = line }
             if (line ~ /^Suites:/)  { sub(/^Suites:[ \t]*/, "", line); suites = line }
             if (line ~ /^Enabled:/) { sub(/^Enabled:[ \t]*/, "", line); enabled = tolower(line) }
           }
           if (enabled == "no" || (" " types " ") !~ / deb /) next
           n = split(suites, s, /[ \t]+/); plain = 0
           for (j = 1; j <= n; j++) if (s[j] != "" && s[j] !~ /-/) plain = 1
           if (plain) { split(uris, u, /[ \t]+/); print u[1] }
         }' "$f"
  done
}
mirror="$(configured_mirror | head -n 1)"
mirror="${mirror%/}"
[ -n "$mirror" ] || die "no Debian archive found in /etc/apt/sources.list or /etc/apt/sources.list.d/"
if command -v curl >/dev/null; then
  curl -fsSI "$mirror/dists/$release/Release" >/dev/null ||
    die "the configured mirror does not serve $release ($mirror/dists/$release/Release)"
fi

if [ -n "$root" ]; then
  [ ! -e "$root" ] || [ -z "$(ls -A "$root")" ] || die "$root is not empty"
  mkdir -p "$root"
else
  root="$(mktemp -d /var/tmp/fresh-"$release".XXXXXX)"
fi
# The chroot's / as on any machine: the tests' unprivileged children have to pass through it.
chmod 755 "$root"
root="$(cd "$root" && pwd)"
[ "$root" != / ] || die "--dir must not be /"
logs="$root.logs"
mkdir -p "$logs"

mounted=()
cleanup() {
  local rc=$? pid i
  # Whatever is still running inside the chroot was started here.
  for pid in $(ls /proc | grep -E '^[0-9]+$'); do
    [ "$(readlink "/proc/$pid/root" 2>/dev/null)" = "$root" ] && kill -9 "$pid" 2>/dev/null || true
  done
  sleep 1
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount "${mounted[$i]}" 2>/dev/null || umount -l "${mounted[$i]}" || true
  done
  if [ "$keep" -eq 0 ]; then
    if grep -q " $root/" /proc/mounts; then
      echo "check-fresh-debian: something is still mounted under $root; left in place" >&2
    else
      rm -rf --one-file-system "$root"
    fi
  else
    echo "chroot kept in $root"
  fi
  echo "logs in $logs"
  exit $rc
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Runs a shell command inside the chroot, as root, in a clean environment.
in_root() {
  chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin ${JOBS:+JOBS=$JOBS} \
    "$@"
}
installed_count() { in_root dpkg-query -W -f='${Status}\n' | grep -c "install ok installed"; }
# apt's own figures from a log: "N newly installed", "Need to get ...", "After this operation, ...".
apt_figures() {
  local n get disk
  n=$(grep -oE '[0-9]+ newly installed' "$1" | awk '{ s += $1 } END { print s + 0 }')
  get=$(grep -oE 'Need to get [0-9.,]+ [kMG]?B' "$1" | sed 's/Need to get //' | paste -sd+ -)
  disk=$(grep -oE 'After this operation, [0-9.,]+ [kMG]?B' "$1" | sed 's/After this operation, //' | paste -sd+ -)
  echo "$n packages (download ${get:-0 B}, disk ${disk:-0 B})"
}

start=$(date +%s)
echo "== $release from $mirror into $root"
debootstrap --variant=minbase "$release" "$root" "$mirror" > "$logs/debootstrap.log" 2>&1 ||
  { tail -n 20 "$logs/debootstrap.log"; die "debootstrap failed"; }
t_boot=$(( $(date +%s) - start ))

for m in proc sys dev dev/pts dev/shm; do
  case "$m" in
    proc) mount -t proc proc "$root/proc" ;;
    sys)  mount -t sysfs sysfs "$root/sys" ;;
    dev/shm) mkdir -p "$root/dev/shm"; mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm" ;;
    *)    mount --bind "/$m" "$root/$m" ;;
  esac
  mounted+=("$root/$m")
done
cp /etc/resolv.conf "$root/etc/resolv.conf"
# Services a package installs are not started inside the chroot.
printf '#!/bin/sh\nexit 101\n' > "$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"
base=$(installed_count)

t0=$(date +%s)
in_root apt-get update -q > "$logs/git-make.log" 2>&1
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends git make \
  >> "$logs/git-make.log" 2>&1 || { tail -n 20 "$logs/git-make.log"; die "installing git and make failed"; }
fig_gitmake=$(apt_figures "$logs/git-make.log")
t_gitmake=$(( $(date +%s) - t0 ))

# The project, cloned inside with the chroot's own git from a copy of the repository.
git clone -q --bare "$repo" "$root/srv/varnhold.git"
rev=""
[ -d "$repo" ] && rev=$(git -C "$repo" rev-parse HEAD)
in_root git clone -q /srv/varnhold.git /root/varnhold
# The shared folder beside the repository (real configs, the benchmark's reference), beside the
# clone as CI lays it, so that the suites that read it run here too.
if [ -d "$repo/../shared" ]; then
  cp -r "$repo/../shared" "$root/root/shared"
  chmod -R a-w "$root/root/shared"
fi
[ -z "$rev" ] || in_root git -C /root/varnhold checkout -q "$rev"
rev=$(in_root git -C /root/varnhold rev-parse --short HEAD)

# make run: the program is started headless (no display in the chroot); it counts as started when
# it is still running 10 seconds later.
program="$root/root/varnhold/build/release/varnhold"
t0=$(date +%s)
in_root env QT_QPA_PLATFORM=offscreen nice -n 10 sh -c 'cd /root/varnhold && exec make run' \
  > "$logs/make-run.log" 2>&1 &
make_pid=$!
app=""
while kill -0 "$make_pid" 2>/dev/null; do
  for pid in $(ls /proc | grep -E '^[0-9]+$'); do
    [ "$(readlink "/proc/$pid/exe" 2>/dev/null)" = "$program" ] && app=$pid
  done
  [ -n "$app" ] && break
  sleep 1
done
t_run=$(( $(date +%s) - t0 ))
started="no"
if [ -n "$app" ]; then
  sleep 10
  if kill -0 "$app" 2>/dev/null; then started="yes"; kill "$app"; fi
fi
wait "$make_pid" || true
fig_run=$(apt_figures "$logs/make-run.log")
[ "$started" = yes ] || tail -n 30 "$logs/make-run.log"
condensed=$(in_root fc-list 2>/dev/null | grep -ci "DejaVu Sans.*Condensed" || true)
face=$(in_root fc-match "DejaVu Sans Condensed" 2>/dev/null || true)

# make install, as the README gives it after make run (here as root): what it put under /usr/local.
id=io.github.varnhold.varnhold
in_root find /usr/local | sort > "$logs/usr-local-before.txt"
t0=$(date +%s)
install_rc=0
in_root sh -c 'cd /root/varnhold && exec make install' > "$logs/make-install.log" 2>&1 || install_rc=$?
t_install=$(( $(date +%s) - t0 ))
installed=$(in_root sh -c 'cat /root/varnhold/build/release/install_manifest.txt 2>/dev/null' | wc -l)
in_menu="no"
in_root test -f /usr/local/share/applications/$id.desktop && in_root test -x /usr/local/bin/varnhold &&
  in_root test -f /usr/local/share/icons/hicolor/48x48/apps/$id.png && in_menu="yes"
[ "$install_rc" -eq 0 ] || tail -n 30 "$logs/make-install.log"

# make test: the whole suite.
t0=$(date +%s)
test_rc=0
in_root nice -n 10 sh -c 'cd /root/varnhold && exec make test' > "$logs/make-test.log" 2>&1 || test_rc=$?
t_test=$(( $(date +%s) - t0 ))
fig_test=$(apt_figures "$logs/make-test.log")
ctest_line=$(grep -E 'tests passed|No tests were found' "$logs/make-test.log" | tail -n 1 || true)
[ "$test_rc" -eq 0 ] || tail -n 40 "$logs/make-test.log"

# The program on a real X server (the test tools bring Xvfb): still running 10 seconds later.
on_x="no"
if [ -x "$program" ] && [ -x "$root/usr/bin/Xvfb" ]; then
  in_root sh -c 'Xvfb -displayfd 3 -nolisten tcp 3>/tmp/display 2>/tmp/xvfb.log & x=$!
                 n=0; while [ ! -s /tmp/display ] && [ $n -lt 20 ]; do sleep 1; n=$((n + 1)); done
                 DISPLAY=:$(cat /tmp/display) QT_QPA_PLATFORM=xcb timeout 10 /root/varnhold/build/release/varnhold
                 rc=$?; kill $x; [ $rc -eq 124 ]' > "$logs/x11.log" 2>&1 && on_x="yes"
fi

# The installed files read by the validators make test brought, then make uninstall: /usr/local
# as it was before make install.
validated=""
if [ "$install_rc" -eq 0 ]; then
  validated=$(in_root desktop-file-validate /usr/local/share/applications/$id.desktop 2>&1 || echo "desktop-file-validate failed")
  validated+=$(in_root appstreamcli validate --no-net --pedantic --no-color /usr/local/share/metainfo/$id.metainfo.xml 2>&1 |
               grep -E '^[EWIP]: ' || true)
fi
uninstall_rc=0
in_root sh -c 'cd /root/varnhold && exec make uninstall' > "$logs/make-uninstall.log" 2>&1 || uninstall_rc=$?
in_root find /usr/local | sort > "$logs/usr-local-after.txt"
left=$(diff "$logs/usr-local-before.txt" "$logs/usr-local-after.txt" | grep -c '^[<>]' || true)
[ "$uninstall_rc" -eq 0 ] || tail -n 20 "$logs/make-uninstall.log"

total=$(( $(date +%s) - start ))
cat <<EOF

== Summary: Debian $release ($(cat "$root/etc/debian_version")), commit $rev
debootstrap --variant=minbase: ${t_boot} s, $base packages
git and make:                  ${t_gitmake} s, $fig_gitmake
make run:                      ${t_run} s to start, $fig_run; started: $started
  started on Xvfb (xcb, after make test brought Xvfb): $on_x
  condensed faces: $condensed; "DejaVu Sans Condensed" resolves to: ${face:-nothing}
make install:                  ${t_install} s, exit $install_rc; $installed files; desktop entry, program and icon in place: $in_menu
  validators (after make test): ${validated:-nothing reported}
make uninstall:                exit $uninstall_rc; paths under /usr/local changed from before make install: $left
make test:                     ${t_test} s, $fig_test; exit $test_rc
  ${ctest_line:-no ctest summary}
total:                         ${total} s
EOF
[ "$started" = yes ] && [ "$on_x" = yes ] && [ "$test_rc" -eq 0 ] && [ "$install_rc" -eq 0 ] && [ "$in_menu" = yes ] &&
  [ "$uninstall_rc" -eq 0 ] && [ "$left" -eq 0 ]
