// Stairs: the searches for the stair marks beside the hero's feet (mask 2
// leads onto stairs toward the left, mask 1 toward the right), putting him
// onto the stairs, turning him about on them and knocking him off them. The
// stair walk itself is a climbing step.
#pragma once

#include <cstdint>

// Up acts on a standing or running hero: stairs leading up beside his feet.
void CheckStairsUp();
// Down acts on a standing or running hero: stairs leading down.
void CheckStairsDown();
// Onto stairs going down (163) or up (164), walking toward newFacing; h is
// the stair mark's edge moved 4 pixels inward.
void HeroDownStairs2(int8_t newFacing, int16_t h);
void HeroUpStairs2(int8_t newFacing, int16_t h);
// Turns the hero about on the stairs into stairAction, at the mirrored step.
void TurnOnStairs(int8_t newFacing, int16_t stairAction);
// A hit throws a hero off the stairs: he falls and rolls down them.
void HeroRollStairs();
