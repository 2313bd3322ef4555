// The effect-table sprite blitters: sprites drawn through a per-pixel table,
// the effect table, indexed by the source pixel. They clip, orient and scale
// exactly as ScaleSprite8/16/32 do (the Copy forms too: there is no unscaled
// effect-table loop, and equal sizes give a one-to-one copy), with the effect
// table passed in the place of the lookup table.
//
// - CopySpriteFX8/16/32 and ScaleSpriteFX8/16/32: an entry is the pixel to
//   draw. Their cores are the plain scaled lookup cores: modes 0-3 (mode 3
//   skips where the entry is see-through), and with a mask pixel map 16-19.
// - TestSpriteFX16: the game's shadowed pictures (platforms, doors, the
//   skull jaw) through its shadow table. An entry with bit 15 set darkens the
//   destination pixel by (entry & 0x7FFF)/32; any other entry draws the source
//   pixel unchanged. One generic loop for modes 0-2 and 16-18.
//
// The effect table must be given and colorIndex must be -1; a call without a
// table, or with a colour, draws nothing. The blend table is never read.
// A 16-bit source pixel's bit 15 is not used as part of the index, so a
// 32768-entry table serves every source pixel.
#pragma once

#include <cstdint>

#include "engine/blit/sprite_blitter.h"
#include "engine/blit/sprite_core_contract.h"

SpriteBlitFunction CopySpriteFX8, CopySpriteFX16, CopySpriteFX32;
SpriteBlitFunction ScaleSpriteFX8, ScaleSpriteFX16, ScaleSpriteFX32;
SpriteBlitFunction TestSpriteFX16;

// Slot 0: no mask pixel map; slot 1: a mask pixel map. Every other slot is empty.
extern const SpriteJumpTable<uint8_t> CopySpriteFX8Jump;
extern const SpriteJumpTable<uint16_t> CopySpriteFX16Jump;
extern const SpriteJumpTable<uint32_t> CopySpriteFX32Jump;
extern const SpriteJumpTable<uint8_t> ScaleSpriteFX8Jump;
extern const SpriteJumpTable<uint16_t> ScaleSpriteFX16Jump;
extern const SpriteJumpTable<uint32_t> ScaleSpriteFX32Jump;
extern const SpriteJumpTable<uint16_t> TestSpriteFX16Jump;
