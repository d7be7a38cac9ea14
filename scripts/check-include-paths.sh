#!/usr/bin/env bash
# Fails, naming each, on an include that names its file by an absolute path or climbs out of its
# folder with "..", whether written out, held by a macro or asked by __has_include, and on a link
# (to a file or a folder) under a folder it checks: the layers' include trees hold an include by its
# folder and name alone, and a link would carry one folder's files into another. Checks the folders
# given (default: src and tests, without the fixtures under tests/data).
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -eq 0 ]; then set -- "$here/src" "$here/tests"; fi
faults=0
fault() {
  echo "check-include-paths: $1" >&2
  faults=1
}
# Why a path may not be included, or nothing.
why_not() {
  case "$1" in
    /*)                  echo "an absolute path" ;;
    ../*|*/../*|..|*/..) echo "a path out of its folder" ;;
  esac
}
for root in "$@"; do
  root="${root%/}"
  while IFS= read -r link; do
    fault "${link#"$root"/} is a link, which carries another folder's files into its own"
  done < <(find "$root" -path '*/tests/data' -prune -o -type l -print | sort)
  while IFS= read -r file; do
    name="${file#"$root"/}"
    # Written out, or asked by __has_include: "path" or <path>.
    while IFS=: read -r line header; do
      why="$(why_not "$header")"
      [ -n "$why" ] && fault "$name:$line includes \"$header\", $why"
    done < <(grep -noE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][^">]*[">]|__has_include[[:space:]]*\([[:space:]]*["<][^">]*[">]' "$file" |
             sed -E 's/^([0-9]+):[^"<]*["<]([^">]*)[">]$/\1:\2/')
    # Held by a macro: #include NAME, with NAME defined as "path" or <path> in the file.
    while IFS=: read -r line macro; do
      header="$(grep -oE "^[[:space:]]*#[[:space:]]*define[[:space:]]+$macro[[:space:]]+[\"<][^\">]*[\">]" "$file" |
                sed -E 's/^[^"<]*["<]([^">]*)[">]$/\1/' | head -n 1)"
      if [ -z "$header" ]; then
        fault "$name:$line includes through $macro, a macro that names no path in its file"
        continue
      fi
      why="$(why_not "$header")"
      [ -n "$why" ] && fault "$name:$line includes \"$header\" through $macro, $why"
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[A-Za-z_]' "$file" |
             sed -E 's/^([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*([A-Za-z_][A-Za-z0-9_]*).*$/\1:\2/')
  done < <(find "$root" -path '*/tests/data' -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print | sort)
done
exit $faults
