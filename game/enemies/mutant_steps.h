// What the mutants' movement and animation share: their field names and the
// small steps of starting an action and fitting a frame.
#pragma once

#include <cstdint>

#include "game/core/sprite_classes.h"

namespace mutant {
constexpr int16_t kHovering = 10;  // waitMode of the hovering mutant
constexpr int32_t kHalfSplash = 0x8000;

inline int8_t& Hops(SpriteVT& m) { return m.byteJ; }
inline int8_t& Alive(SpriteVT& m) { return m.byteP; }
inline int16_t& WaitMode(SpriteVT& m) { return m.shortA; }
inline int16_t& ThrowCooldown(SpriteVT& m) { return m.shortB; }
inline int16_t& SlideCountdown(SpriteVT& m) { return m.shortD; }
inline int16_t& WavesLeft(SpriteVT& m) { return m.shortG; }
inline int32_t& LastCell(SpriteVT& m) { return m.longA; }
inline int8_t& Burnt(SpriteVT& m) { return m.byteC; }
inline int8_t& RopeGuide(SpriteVT& m) { return m.byteD; }
inline int8_t& ExitReached(SpriteVT& m) { return m.byteS; }
inline int8_t& LeafSplashDone(SpriteVT& m) { return m.byteE; }
inline int8_t& RopesToPass(SpriteVT& m) { return m.byteF; }
inline int8_t& RopesPassed(SpriteVT& m) { return m.byteG; }

// Starts `action` at `frame` and fits the rectangle to it standing on its
// bottom.
void Start(SpriteVT& m, int16_t action, int8_t frame);
// facing x 2 pixels a step, the mirror flag set by the facing.
void WalkOn(SpriteVT& m);
// Raises the mutant a pixel at a time while there is floor one pixel up.
void LiftOutOfFloor(SpriteVT& m);
}  // namespace mutant
