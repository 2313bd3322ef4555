// Links of a chained explosion: each link is a burst of bomb fire that, once
// it has burnt a while, starts the next one further along its direction.
#pragma once

#include <cstdint>

class SpriteVT;

// A link 18 pixels from the source's centre per unit of (dh, dv), carrying on
// the chain in that direction with the source's count (effect::Count) of
// links still to come, after `delay` steps, drawn through `lookup`. Nothing
// when the explosion pool is full: the chain stops there.
void DoExplosion(SpriteVT* source, int8_t dh, int8_t dv, int8_t delay, uint16_t* lookup);
