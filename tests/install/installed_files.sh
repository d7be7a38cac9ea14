#!/usr/bin/env bash
# Installs the build into a DESTDIR of its own, as `make install` does, and checks every file put
# there, then uninstalls and finds the DESTDIR empty; once more with folders of the prefix there
# before, which the uninstall leaves as they were.
#   installed_files.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$1"
source="$2"
id=io.github.varnhold.varnhold
prefix=/usr/local
dest="$(mktemp -d)"
trap 'rm -rf --one-file-system "$dest"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$dest" cmake --install "$build" --prefix "$prefix" > "$dest.log" 2>&1 || { cat "$dest.log"; fail "install"; }
rm -f "$dest.log"
root="$dest$prefix"

# Exactly these files, and nothing else under the DESTDIR.
expected=(bin/varnhold share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/man/man1/varnhold.1)
for size in 16 24 32 48 64 128 256; do expected+=("share/icons/hicolor/${size}x$size/apps/$id.png"); done
want=$(printf '%s\n' "${expected[@]/#/$root/}" | sort)
have=$(find "$dest" -type f | sort)
[ "$want" = "$have" ] || fail "installed files differ:"$'\n'"$(diff <(echo "$want") <(echo "$have"))"
[ "$(sed "s|^|$dest|" "$build/install_manifest.txt" | sort)" = "$want" ] || fail "install_manifest.txt does not list what was installed"
[ -x "$root/bin/varnhold" ] || fail "bin/varnhold is not executable"

# The desktop entry and the metainfo, as the validators read them: no error, warning or hint.
out=$(desktop-file-validate "$root/share/applications/$id.desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate reports: $out"
out=$(appstreamcli validate --no-net --pedantic --no-color "$root/share/metainfo/$id.metainfo.xml" 2>&1) ||
  fail "appstreamcli validate: $out"
! grep -qE '^[EWIP]: ' <<<"$out" || fail "appstreamcli validate reports: $out"
# The tree as a software centre reads it: the metainfo with the desktop entry and icon it names.
out=$(appstreamcli validate-tree --no-net --pedantic --no-color "$root" 2>&1) || fail "appstreamcli validate-tree: $out"
! grep -qE '^ *[EWIP]: ' <<<"$out" || fail "appstreamcli validate-tree reports: $out"
grep -qx "StartupWMClass=Varnhold" "$root/share/applications/$id.desktop" || fail "no StartupWMClass=Varnhold"
grep -qx "Icon=$id" "$root/share/applications/$id.desktop" || fail "the entry names another icon"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$root/share/metainfo/$id.metainfo.xml" ||
  fail "the metainfo launches another entry"
grep -q '<release version="0.92"' "$root/share/metainfo/$id.metainfo.xml" || fail "the release is not 0.92"

# The manual page: man renders it, groff warns of nothing.
page="$root/share/man/man1/varnhold.1"
out=$(groff -ww -man -Tutf8 "$page" 2>&1 >/dev/null) || fail "groff: $out"
[ -z "$out" ] || fail "groff warns: $out"
text=$(MANWIDTH=80 MAN_KEEP_FORMATTING= man -l "$page" 2>&1) || fail "man -l: $text"
for heading in NAME SYNOPSIS DESCRIPTION FILES ENVIRONMENT; do
  grep -qx "$heading" <<<"$text" || fail "the manual page has no $heading"
done
grep -q "appmanifest_2210.acf" <<<"$text" || fail "the manual page does not say where the game is found"

# Each icon is the size its folder names, an RGBA PNG; the sizes are not one picture scaled
# (a 16-pixel icon drawn is not the 256-pixel one made smaller).
python3 - "$root/share/icons/hicolor" "$id" <<'PY'
import struct, sys, zlib, pathlib
base, app = pathlib.Path(sys.argv[1]), sys.argv[2]
for folder in sorted(base.iterdir()):
    data = (folder / "apps" / f"{app}.png").read_bytes()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", f"{folder.name}: not a PNG"
    width, height, depth, colour = struct.unpack(">IIBB", data[16:26])
    n = int(folder.name.split("x")[0])
    assert folder.name == f"{n}x{n}" and (width, height) == (n, n), f"{folder.name} holds {width}x{height}"
    assert (depth, colour) == (8, 6), f"{folder.name}: not 8-bit RGBA"
PY

# Uninstall: nothing left, not even the folders.
cmake -DBUILD="$build" -P "$source/data/uninstall.cmake" > /dev/null || fail "uninstall"
left=$(find "$dest" -mindepth 1)
[ -z "$left" ] || fail "uninstall left: $left"

# Folders there before (a man1 with another page in it, an empty applications): the uninstall
# removes what the install wrote and made, and leaves them.
mkdir -p "$root/share/man/man1" "$root/share/applications"
echo other > "$root/share/man/man1/other.1"
before=$(cd "$dest" && find . | sort)
DESTDIR="$dest" cmake --install "$build" --prefix "$prefix" > /dev/null || fail "second install"
DESTDIR="$dest" cmake --install "$build" --prefix "$prefix" > /dev/null || fail "install over an install"
cmake -DBUILD="$build" -P "$source/data/uninstall.cmake" > /dev/null || fail "second uninstall"
after=$(cd "$dest" && find . | sort)
[ "$before" = "$after" ] || fail "uninstall changed what was there before:"$'\n'"$(diff <(echo "$before") <(echo "$after"))"
echo "installed files checked"
