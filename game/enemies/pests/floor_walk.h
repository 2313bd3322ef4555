// The walk that rats and grubs share: a drop point that lets the pest walk
// off its ledge, walls (a bomb wall's crack is walked into), turning at
// ledges, at the level's sides and now and then at random, walking off a
// ledge, and the fall that follows (which snakes share), and the landing of
// a pest that leaves a rope on a ledge.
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

// A pest's last move down a rope, past the rope's end, can carry it below the
// thin top of a ledge the rope ends on, where its fall would find no floor
// and drop it through. The move of this step is traced again pixel by pixel
// with the fall's floor test: true when a floor was met, the pest then
// standing on it.
bool MetAFloorOnTheLastMove(SpriteVT& p);
