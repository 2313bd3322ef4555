#!/usr/bin/env bash
# The storage-role check passes a tree whose game code names roles only,
# fails on a general field named in a source file (naming each file and
# line), passes the same line inside a family's roles header, and lets
# through names that only look alike: a local called rect1, members such as
# .byteCount or .longitude, and a field named in a comment without an access.
set -euo pipefail
check="$1"
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/game/bosses" "$tree/game/view" "$tree/engine/sprites"
printf 'template <class S>\nconstexpr auto& Alive(S& s) { return s.byteP; }\n' > "$tree/game/bosses/boss_roles.h"
printf 'void Draw(Boss& b) {\n    if (boss::Alive(b)) Paint(b);\n}\n' > "$tree/game/view/boss_drawers.cpp"
printf 'Rect rect1 = saved;  // rect1, byteB: kept apart\nint n = pool.byteCount + map->longitude + s.shortName;\n' \
  > "$tree/game/view/look_alike.h"
printf 'int8_t byteA{}, byteB{};\nvoid Reset() { this->byteA = 0; }\n' > "$tree/engine/sprites/sprite_class.h"
"$check" "$tree"

printf 'void Draw(Boss& b) {\n    if (b.byteP) Paint(b);\n    Strike(boss->rect1, w.weapByte3);\n    Dizzy(HERO.heroByte7);\n}\n' > "$tree/game/view/boss_drawers.cpp"
if output="$("$check" "$tree")"; then
  echo "the check passed a drawer naming general fields:"; echo "$output"; exit 1
fi
for expected in 'game/view/boss_drawers.cpp:2: names the general field byteP' \
                'game/view/boss_drawers.cpp:3: names the general field rect1' \
                'game/view/boss_drawers.cpp:3: names the general field weapByte3' \
                'game/view/boss_drawers.cpp:4: names the general field heroByte7'; do
  grep -qF "$expected" <<<"$output" || { echo "missing $expected in:"; echo "$output"; exit 1; }
done
if grep -qE 'boss_roles|look_alike|engine/' <<<"$output"; then echo "a roles header, a look-alike or the engine was reported:"; echo "$output"; exit 1; fi
