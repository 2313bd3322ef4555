// The hero at rest and stopped: standing, ducking, letting go of the
// direction keys, walls met while running, jumping or flying, trips, head
// knocks, dusting off, being squashed and a henchman's push.
#pragma once

#include <cstdint>

#include "platform/types.h"

class Hero;

// Stands the hero: with a weapon other than the morning star and the sword
// the weapon stance, else the stand with his arms still (the morning star's
// stance -130). Pests under a hero who lands are stomped.
void HeroStand();
// The hero's part p takes the action at step 0, on, placed by its align
// point 0 on the hero's align point 0.
void PartTakes(int p, int16_t action);
// The same for any hero sprite and step.
void PartTakes(Hero& hero, int p, int16_t action, int8_t step);
void HeroDuck();
// The legs of a hero hanging from a bar go from hanging to dangling: they
// swing back and forth once more before they rest.
void LetLegsDangle(Hero& hero);
// No direction held: a full-speed run or crawl slows one step, then stops.
void HeroStop(Hero& hero);
// The hero meets a wall at wallH (-1: none in particular); with `bump` a
// running hero at a tall wall with full build-up bumps into it.
void HeroStopWall(int16_t wallH, uint8_t bump);
// The hero stands at a side exit that leads somewhere.
bool HeroCheckExitPiece();
void HeroBumpWall();
void HeroHitWall(int16_t wallH);
void HeroBounce(int8_t dir, const Rect* hitter);
void HeroTrip();
// True when the hero was knocked, not killed.
bool HeroHitHead(uint8_t shake, int8_t healthDelta);
void HeroDustOff();
void HeroSquash();
