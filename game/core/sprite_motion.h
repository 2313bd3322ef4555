// Moving a sprite by its own speed through the level, as pests, crows,
// buckets, weapons, extras, projectiles and lifts do: in sub-steps of at most
// 8 pixels, with walls, ceilings, floors, the edge of the active area, water
// and grave dirt tested after every sub-step. Only the low 16 bits of
// speedH and speedV are moved.
#pragma once

#include <cstdint>

#include "game/core/sprite_classes.h"

// The one-shot options of the next MoveSprite_V call, which reads them and
// resets them whatever the sprite.
struct MoveSpriteParams {
    MoveSpriteParams() { Reset(); }
    void Reset() { noFloorRising = 0; }

    // No floor test for a sprite that is not falling: a rising crow passes
    // up through floors.
    uint8_t noFloorRising{};
};
extern MoveSpriteParams movePARAMS;

// Moves the sprite by speedH. A sprite already moved this step goes back to
// its place of the previous step first and makes the whole move under the
// tests. With offScreenOff it is switched off once it leaves the level's
// outer action rectangle (the move goes on). The wall probe looks the way
// the sprite faces, not the way it moves: true when a wall in front stopped
// it, pushed back out of the wall.
bool MoveSprite_H(SpriteBaseVT* s, uint8_t offScreenOff);

// Moves a sprite of a moving type (pests, items, weapons, crows, buckets) by
// speedV; any other type is not moved and the answer is false. Rising with
// bounceUp, a ceiling turns the sprite back down. True when it landed on a
// floor, its floor point on the floor's top row; false too when it fell into
// water or grave dirt and became a splash.
bool MoveSprite_V(SpriteBaseVT* s, uint8_t bounceUp, uint8_t offScreenOff);
