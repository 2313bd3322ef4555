#include "game/hero/ropes.h"

bool HeroCheckRopes(Hero&) { return false; }
bool RopeCheckSide(int16_t) { return false; }
bool RopeCheckSwap(int16_t) { return false; }
void AdjustRopeJump() {}
bool AdjustHeroToBar() { return false; }
void HeroRopeDefault() {}
void AdjustRopeStoppers() {}
