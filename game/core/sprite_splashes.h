// What a moving sprite turns into when it lands in water, grave dirt or a
// tree: a splash, a dirt splash or a burst of leaves. The splash effects keep
// the sprite's slot and play from there; a sprite in water is switched off
// and a separate splash is made.
#pragma once

#include <cstdint>

#include "game/core/sprite_classes.h"

// When the sprite's bottom centre is in water (6) or swamp water (40): the
// sprite's rectangle rises out of it, a splash at `scale` (16.16) starting at
// `step` is made there (tinted for swamp water) with its sound on `channel`
// (0: a new one) when `sound` is set, and the sprite is switched off: true.
bool CheckWaterSplash_Self(SpriteBaseVT* s, int8_t step, int32_t scale, uint32_t channel, uint8_t sound);
// When the sprite's bottom lies within the lowest 8 pixel rows of a cell of
// grave dirt: the sprite becomes a dirt splash with the mud sound: true.
bool CheckGraveDirt_Self(SpriteBaseVT* s, int32_t scale);
// When the sprite's bottom centre is in a tree: the sprite's rectangle rises
// out of it and the sprite becomes a burst of leaves, with their sound on
// `channel` (0: a new one) when `sound` is set: true.
bool CheckTreesCrash_Self(SpriteBaseVT* s, int8_t step, int32_t scale, uint32_t channel, uint8_t sound);
// The sprite becomes a splash starting at `step`, at `scale`, standing on its
// old bottom edge; it keeps its generator. Returns the sprite.
SpriteBaseVT* DoSplash_Self(SpriteBaseVT* s, int8_t step, int32_t scale);
