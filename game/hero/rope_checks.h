// The rope tests: whether a hero holds a rope at a column (its upper and
// lower ends), has a way past it to one side or a rope to swing over to,
// and the grab of a jumping hero onto a rope of the level or of a chain
// lift. Ropes are the mask value 41 of layer 4; 139 there is a stopper.
#pragma once

#include <cstdint>

class Hero;

constexpr int16_t kRopeMask = 41, kRopeStopperMask = 139;

// A jumping hero catches a rope; true when he hangs on it.
bool HeroCheckRopes(Hero& hero);
// The tests at the column ropeX + dx of the hero.
bool RopeCheckUp(const Hero& hero, int16_t dx);
bool RopeCheckDown(const Hero& hero, int16_t dx);
bool RopeCheckSide(const Hero& hero, int16_t dx);
bool RopeCheckSwap(const Hero& hero, int16_t dx);

// The rope winch's hook has ground under it: a wall value above 139 16,
// 24, 32 or 40 pixels below its bottom centre, or its bottom below the
// level's bottom.
bool RopeWinchTouchFloor();
