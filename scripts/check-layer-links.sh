#!/usr/bin/env bash
# Fails, naming each, on a symbol of the program that a layer's library needs and only a layer
# above it defines. The arguments are the layers' static libraries, the bottom one first.
set -euo pipefail
defined=$(mktemp)
trap 'rm -f "$defined"' EXIT
faults=0
for library in "$@"; do
  nm --defined-only --format=posix "$library" 2>/dev/null | awk 'NF >= 2 && $2 != "U" {print $1}' >> "$defined"
  sort -u -o "$defined" "$defined"
  while read -r symbol; do
    echo "check-layer-links: $(basename "$library") needs $(c++filt "$symbol"), defined by no layer below it" >&2
    faults=1
  done < <(nm --undefined-only --format=posix "$library" 2>/dev/null | awk '{print $1}' | grep '_ZN2vh\|_ZNK2vh' | sort -u | comm -23 - "$defined")
done
exit $faults
