// Splashes of water and swamp water, and bursts of hay, made as short-lived
// effects, and the steps that play them out.
#pragma once

#include <cstdint>

class SpriteClass;
class SpriteVT;

// A splash (or hay burst) of `action` standing on the level point (h, v),
// shown from frame |firstStep| at `scale` (16.16); tint 1 is swamp water,
// tint 3 a spell's splash. With withSound its sound plays on `channel` (0: a
// new one) whether or not a sprite is made, the louder the bigger. True when
// a splash was made; it is then EXTRA[extraNum].
bool DoSplash(int16_t action, int16_t h, int16_t v, int8_t tint, int8_t firstStep, uint8_t withSound, int32_t scale,
              uint32_t channel);
// A small splash or hay burst among the special effects, with its sound.
void DoSmallSplash(int16_t action, int16_t h, int16_t v);
// A splash among the special effects found by a scan of its own, so that
// specNum stays as it was: it can be called inside a loop over that pool.
void DoSplash2(int16_t h, int16_t v, int8_t tint);
// One frame on for a splash, refitted to its frame; after frame 7 it ends.
void AnimateSprite_Splash(SpriteClass* s);
// One frame on for a hay burst every second step; after frame 4 it ends.
void AnimateSprite_Leaves(SpriteVT* s);
