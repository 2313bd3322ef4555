// Ropes, swings and bars as the hero's steering meets them. Not built yet:
// no rope is caught, nothing is in reach, nothing moves.
#pragma once

#include <cstdint>

class Hero;

bool HeroCheckRopes(Hero& hero);
bool RopeCheckSide(int16_t dh);
bool RopeCheckSwap(int16_t dh);
void AdjustRopeJump();
bool AdjustHeroToBar();
void HeroRopeDefault();
void AdjustRopeStoppers();

// The rope winch's hook has ground under it: a wall value above 139 16,
// 24, 32 or 40 pixels below its bottom centre, or its bottom below the
// level's bottom.
bool RopeWinchTouchFloor();
