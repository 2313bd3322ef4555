// A guard struck by something other than the hero's own hits. The guards'
// reactions come with the guards: until then a guard feels nothing.
#pragma once

#include <cstdint>

#include "platform/types.h"

class SpriteBaseVT;

// The guard under guardNum reacts to a hit of the kind (5: a weapon's blow)
// from the hitter over the area.
void HitGuard(SpriteBaseVT* hitter, int8_t kind, Rect* area);
