// The extras' steps that the game screen calls: falling bricks, ropes,
// traps, flames and smoke. Not built yet: each does nothing.
#pragma once

#include <cstdint>

#include "platform/types.h"

void MoveBricks();
void MoveRopes();
void MoveTraps();
void DoSmallFlames(const Rect* area, int8_t count);
void DoFireSmoke(const Rect* area, int8_t count);
