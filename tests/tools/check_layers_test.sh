#!/usr/bin/env bash
# The layer check fails on a tree with an upward include and one into game/,
# naming each offending file and line, and passes once they are gone.
set -euo pipefail
check="$1"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/platform" "$tree/engine/core" "$tree/engine/app"
printf '#include "engine/core/errors.h"\n' > "$tree/engine/app/screen.h"
printf '// the fatal road\n#include "engine/app/screen.h"\n' > "$tree/engine/core/errors.h"
printf '#include <cstdint>\n#include "game/core/pools.h"\n' > "$tree/engine/app/pools.h"

if output="$("$check" "$tree")"; then
  echo "the check passed a tree with upward includes:"; echo "$output"; exit 1
fi
grep -qF 'engine/core/errors.h:2: includes engine/app/screen.h' <<<"$output" || { echo "$output"; exit 1; }
grep -qF 'engine/app/pools.h:2: includes game/core/pools.h' <<<"$output" || { echo "$output"; exit 1; }

printf '// the fatal road\n' > "$tree/engine/core/errors.h"
rm "$tree/engine/app/pools.h"
"$check" "$tree"
