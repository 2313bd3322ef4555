// How every pool of short-lived effects starts an object: the free slot with
// the highest index (the pool's cursor left on it), the sprite reset and given
// its action at a step, then its rectangle fitted to that frame.
#pragma once

#include <cstdint>

#include "engine/core/array.h"
#include "game/core/sprite_classes.h"

// Starts the sprite on `action` from `step`: the old action kept as
// prevAction, its frame array set, timer 0, parts disabled.
void StartAction(SpriteClass& s, int16_t action, int8_t step = 0);
// The pool's highest free sprite, reset, parts disabled, showing `action`
// from `step` (the old action kept as prevAction, timer 0). None when every
// slot is in play; the cursor is then -1.
SpriteVT* TakeEffectSlot(Array<SpriteVT>& pool, int8_t& cursor, int16_t action, int8_t step = 0);
// The sprite's rectangle: its current frame's size centred on (h, v), or
// standing on it (bottom edge at v, centred on h).
void CentreOnFrame(SpriteClass& s, int16_t h, int16_t v);
void StandOnFrame(SpriteClass& s, int16_t h, int16_t v);
// CentreOnFrame, with the parts that are on moved as far as the rectangle's
// top left.
void CentreWithParts(SpriteClass& s, int16_t h, int16_t v);
// The rectangle refitted to the current frame keeping its centre, or keeping
// its bottom edge and horizontal centre.
void RefitCentred(SpriteClass& s);
void RefitStanding(SpriteClass& s);
// The rectangle resized to the current frame times `scale` (16.16; 0 takes
// the frame's own size), keeping its horizontal centre and its bottom.
void FitScaledKeepingBottom(SpriteClass& s);
// The rectangle resized to the current frame times `scale`, always (0 gives
// an empty rectangle), keeping its centre.
void FitScaledCentred(SpriteClass& s);
