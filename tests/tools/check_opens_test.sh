#!/usr/bin/env bash
# The open check fails on a tree that reads a file with a plain open or hands
# FreeType an unchecked path, naming each file and line, and passes once
# every read goes through the regular-file helper.
set -euo pipefail
check="$1"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/engine/sprites" "$tree/engine/gl" "$tree/game/core"
printf 'void A() {\n    FILE* s = std::fopen(path.c_str(), "rb");\n}\n' > "$tree/engine/sprites/layout.cpp"
printf 'void B() {\n    FT_New_Face(library, path, 0, &face);\n}\n' > "$tree/engine/gl/text.cpp"
printf 'void C() { std::ifstream in(path); }\nvoid D() { std::fopen(path, "wb"); }\n' > "$tree/game/core/tables.cpp"

if output="$("$check" "$tree")"; then
  echo "the check passed a tree with plain opens:"; echo "$output"; exit 1
fi
for expected in 'engine/sprites/layout.cpp:2:' 'engine/gl/text.cpp:2:' 'game/core/tables.cpp:1:'; do
  grep -qF "$expected" <<<"$output" || { echo "missing $expected in:"; echo "$output"; exit 1; }
done
if grep -qF 'game/core/tables.cpp:2:' <<<"$output"; then echo "an open for writing was reported"; exit 1; fi

printf 'void A() { PlatformOpenRegularStream(path); }\n' > "$tree/engine/sprites/layout.cpp"
printf 'void B() {\n    PlatformOpenRegularStream(path);\n    FT_New_Face(library, path, 0, &face);\n}\n' > "$tree/engine/gl/text.cpp"
printf 'void D() { std::fopen(path, "wb"); }\n' > "$tree/game/core/tables.cpp"
"$check" "$tree"
