// The level's machinery: the lifts, and the traps with the slave heads, the
// orb, the wizard's spell glow and the special effects of the SPEC pool.
// DrawTraps(0) draws what lies behind the hero and the enemies, DrawTraps(1)
// what lies in front of them. Both also run in the shadow pass: what they
// draw through the shadow-casting wrappers casts silhouettes, the plain
// copies are drawn twice in such a frame, and the logs, the tombstone, the
// sliding platforms, the smoke, puffs, bomb fires and fire faces are left
// out of it.
#pragma once

#include <cstdint>

// Every active lift by its action. The chain lift's clip is its other
// (lift::Other) in level pixels, moved into the view.
void DrawLifts();
// late 0: the early traps, the slave heads, the orb behind the hero, the
// glows, orb shines and candles; otherwise the late traps, the spell glow,
// the orb in front and the special effects. The pouring-water stream steps
// its own frames, in the normal pass only.
void DrawTraps(uint8_t late);
// The pouring streams' step of DrawTraps(1) on a frame that is not drawn:
// their segment counts and whether they reached the top.
void StepPouringStreams();
