// The jump tables of the 16-bit colour-effect sprite blit: 128 slots each,
// indexed by the seven option flags (colour_effect_core_args.h). Slot i of
// CopySpriteRGB16Jump (natural size) and ScaleSpriteRGB16Jump (scaled) holds
// the core specialised for flag set i, or an alert stub for the 72 flag sets
// the dispatchers never form. Every slot of TestSpriteRGB16Jump holds the
// generic core, which decides every option per pixel and defines what each
// slot draws.
#pragma once

#include <array>

#include "engine/blit/colour_effect_core_args.h"

using ColourEffectJumpTable = std::array<ColourEffectCore, kColourEffectSlots>;

extern const ColourEffectJumpTable CopySpriteRGB16Jump;
extern const ColourEffectJumpTable ScaleSpriteRGB16Jump;
extern const ColourEffectJumpTable TestSpriteRGB16Jump;
