// The floor and ceiling tests of sprites and of the hero: what counts as
// floor under a sprite's floor point, the hero's floor with henchmen and
// lifts under him, settling him on the floor's surface, and the ceiling over
// a ducking or crawling hero.
#pragma once

#include <cstdint>

class Hero;
class SpriteClass;

// Wall values: above 139 a floor, above 251 also a wall and a ceiling; a
// henchman reads as floor 140 under a hero in control.
constexpr int16_t kFloorAbove = 139;
constexpr int16_t kWallAbove = 251;
constexpr int16_t kHenchmanFloor = 140;

// The hero's floor value at a level pixel: the largest mask value of the
// solid layers, or 140 inside a henchman that is on while the hero is under
// control or uses his shield (henchNum is left on that henchman).
int16_t FloorPixel_Hero(int16_t h, int16_t v);

// Floor or lift under the sprite's floor point moved by (dh, dv): a wall
// value above 139 there, or 4 pixels above the unmoved floor point, or a
// lift. With setLift the sprite's lift becomes the lift found, or none.
bool CheckFloors(SpriteClass* sprite, int8_t dh, int8_t dv, uint8_t setLift);

// Floor or lift under the hero's floor point of align point `alignPoint`,
// dv lower (4 more in a running jump unless noJumpAllowance). Feet buried 24
// pixels deep in solid mask stand on nothing. With setLift the hero's lift
// follows what was found; a floating log newly stood on dips with a splash.
bool HeroCheckFloors(uint8_t setLift, int8_t alignPoint, int8_t dv, uint8_t noJumpAllowance);

// Moves the hero down until his floor point finds floor, then up until it
// stands on the floor's top row; a phase that would take him out of the
// level puts his rectangle back.
void HeroAdjustFloors(int8_t alignPoint);

// A ducking or crawling hero with a wall over his head bumps it: 15 health
// and the head-bump action.
void CheckHeadBump();

// No wall value above 251 at the nine points over the hero's head: 14
// pixels ahead of his centre, at it and 6 behind it, on the rows 16 and 8
// above his top and at his top.
bool HeadRoomClear(const Hero& hero);
