// What a held left or right means to a hero in his current action: run,
// crawl or turn while ducked, move along a bar, side-step with a weapon,
// turn round or leave a rope, or turn on the stairs. HeroRight and HeroLeft
// are twins told once with the direction f (1 right, -1 left).
#pragma once

#include <cstdint>

class Hero;

void HeroRight(Hero& hero);
void HeroLeft(Hero& hero);
// Moves the held rope column to the next rope in direction dir.
void FindRopeLoc(Hero& hero, int8_t dir);
