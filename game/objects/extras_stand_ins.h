// The per-step routines that the extras passes call at their places but
// whose objects are not built yet: each does nothing (CheckBeltRoll finds no
// belt; ActivateMoths starts no moths). Their own code replaces them: bombs,
// spells, poured water, torches, crushed platforms in water, mugs and belts.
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
// The belt under the sprite's bottom centre: -1 running left, 1 right, 0
// none; with move the sprite rolls 3 pixels its way.
int8_t CheckBeltRoll(SpriteBaseVT* sprite, uint8_t move);
// The moths that circle the light at (x, y), from the marker at the cell.
void ActivateMoths(int32_t cell, uint16_t piece, int16_t x, int16_t y);
