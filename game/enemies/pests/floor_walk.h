// The walk that rats and grubs share: a drop point that lets the pest walk
// off its ledge, walls (a bomb wall's crack is walked into), turning at
// ledges, at the level's sides and now and then at random, walking off a
// ledge, and the fall that follows (which snakes share).
#pragma once

#include "game/core/sprite_classes.h"

// The turns and the start of a fall of one walking step; `mover` names the
// routine whose draws these are. randomTurns: a random turn is allowed when
// the pest has no rope to look for. True when the pest walked off a ledge
// and has started `fallAction` at `fallStep` (its step ends there).
bool WalkerTurnsOrFalls(SpriteVT& p, const char* mover, bool randomTurns, int16_t fallAction, int8_t fallStep);

// One step of the fall: faster by 4 up to 23, the first steps after walking
// off a ledge without a floor test. True when it landed.
bool WalkerFalls(SpriteVT& p);

