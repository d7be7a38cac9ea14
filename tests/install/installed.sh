# Sourced by the tests that start the installed program, with BUILD_DIR and SOURCE_DIR as their
# arguments: installs the build into a DESTDIR of its own (prefix /usr), and when the test ends,
# whatever ends it, ends every program running the installed file, uninstalls and removes the
# DESTDIR. Sets id, dest, root, entry (the desktop entry), program; fail MESSAGE.
build="$1"
source="$2"
id=io.github.varnhold.varnhold
dest="$(mktemp -d)"
root="$dest/usr"
entry="$root/share/applications/$id.desktop"
program="$root/bin/varnhold"
# The programs this test started: those running the installed file (one started by gtk-launch is
# no child of the test).
end_installed() {
  local p
  for p in $(ls /proc | grep -E '^[0-9]+$'); do
    [ "$(readlink "/proc/$p/exe" 2>/dev/null)" = "$program" ] && kill "$p" 2>/dev/null || true
  done
}
cleanup() {
  end_installed
  cmake -DBUILD="$build" -P "$source/data/uninstall.cmake" > /dev/null 2>&1 || true
  rm -rf --one-file-system "$dest"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
DESTDIR="$dest" cmake --install "$build" --prefix /usr > /dev/null || fail "install"
