// The per-step routines that the extras passes call at their places but
// whose objects are not built yet: each does nothing (NewBroom makes no broom
// and leaves broomNum at -1; CheckBeltRoll finds no belt; ActivateMoths starts
// no moths). Their own code
// replaces them: bombs, spells, poured water, torches, crushed platforms in
// water, mugs, brooms and belts.
#pragma once

#include <cstdint>

class SpriteBaseVT;
class SpriteVT;

void AnimateBombs();
void AnimateSpells();
void MoveSpells();
void AnimateWater();
void AnimateTorches();
void CheckWaterClipping(SpriteVT* sprite);
void MoveMugs();
// A walking broom of `type` at (h, v) facing `facing`, walked `offset`
// pixels sideways; broomNum on it, or negative when none was made.
void NewBroom(int16_t h, int16_t v, int8_t facing, int16_t type, int16_t offset);
// The belt under the sprite's bottom centre: -1 running left, 1 right, 0
// none; with move the sprite rolls 3 pixels its way.
int8_t CheckBeltRoll(SpriteBaseVT* sprite, uint8_t move);
// The moths that circle the light at (x, y), from the marker at the cell.
void ActivateMoths(int32_t cell, uint16_t piece, int16_t x, int16_t y);
