#!/usr/bin/env bash
# Fails, naming each, on an include that names its file by an absolute path or climbs out of its
# folder with "..": the layers' include trees hold an include by its folder and name alone.
set -euo pipefail
src="${1:-$(dirname "$0")/../src}"
faults=0
while IFS= read -r file; do
  while IFS=: read -r line header; do
    case "$header" in
      /*)                  why="an absolute path" ;;
      ../*|*/../*|..|*/..) why="a path out of its folder" ;;
      *)                   continue ;;
    esac
    echo "check-include-paths: ${file#"$src"/}:$line includes \"$header\", $why" >&2
    faults=1
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' "$file" |
           sed -E 's/^([0-9]+):[^"<]*["<]([^">]*)[">].*$/\1:\2/')
done < <(find "$src" -name '*.cpp' -o -name '*.h' | sort)
exit $faults
