#!/usr/bin/env bash
# Fails, naming each, on an include that reaches a layer above its file's own. The layers, from
# the bottom: ui, platform and common; the catalogue; binding and configfiles; windows, server
# and binds; app. The Qt front end stands on the bottom layer alone, main.cpp on all.
# One arrow goes up by design: forms, the binding, the reader and the writers hold the App that owns
# them (app/app.h), whose members they use inline or through ui::Form, so that each layer's library
# links only the layers below it.
set -euo pipefail
src="${1:-$(dirname "$0")/../src}"

declare -A rank=([ui]=0 [platform]=0 [common]=0 [catalogue]=1 [binding]=2 [configfiles]=2
                 [windows]=3 [server]=3 [binds]=3 [app]=4)
declare -A up=(["app/app.h"]="binding configfiles windows server binds")

faults=0
while IFS= read -r file; do
  dir=${file#"$src"/}
  dir=${dir%%/*}
  [ "$dir" = main.cpp ] && continue
  while IFS=: read -r line header; do
    to=${header%%/*}
    if [ "$dir" = qt ]; then
      [ "$to" = qt ] || [ "${rank[$to]:-9}" -eq 0 ] && continue
    else
      [ -n "${rank[$dir]:-}" ] || { echo "check-layers: ${file#"$src"/} stands in no layer" >&2; faults=1; continue; }
      [ "${rank[$to]:-9}" -le "${rank[$dir]}" ] && continue
      [[ " ${up[$header]:-} " == *" $dir "* ]] && continue
    fi
    echo "check-layers: ${file#"$src"/}:$line includes \"$header\", a layer above its own" >&2
    faults=1
  done < <(grep -noE '^#include "[a-z_]+/[a-z_0-9./]+"' "$file" | sed -E 's/^([0-9]+):#include "(.*)"$/\1:\2/')
done < <(find "$src" -name '*.cpp' -o -name '*.h' | sort)
exit $faults
