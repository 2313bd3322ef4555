// The weapon in the hero's hand. Not built yet: the held weapon is not posed
// on the hand and a ducking hero does not put it down.
#pragma once

void HeroAlignWeapon();
void HeroDuckDropWeapon();
