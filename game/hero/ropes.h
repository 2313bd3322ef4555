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
