// Ropes and bars as the hero holds them: fitting him to the rope he climbs,
// the rope's lower end and its greased pieces, keeping him off rope
// stoppers, keeping a bar-hanging hero inside the bar, and helping a jump
// off a rope reach the ledge beside it.
#pragma once

#include <cstdint>

// Back to the first climbing frame (nothing outside the rope climb).
void HeroRopeDefault();
// Moves a rope-climbing hero up or down until both his ends hold the rope;
// true when he was moved.
bool HeroAdjustRope();
// At the rope's lower end (probed 8 pixels lower on a greased rope) he
// drops off; true when he let go.
bool CheckEndOfRope(uint8_t greased);
// True on a greased rope piece; with `act`, he slides 5 pixels down wearing
// the gauntlets and falls at the rope's end, or falls at once without them.
uint8_t CheckGreasedRope(uint8_t act);
// Pushes the hero sideways off rope stoppers.
void AdjustRopeStoppers();
// Keeps a bar-hanging hero 12 pixels inside the bar's ends; true when he
// was pushed back.
bool AdjustHeroToBar();
// Right after a jump off a rope: a boost toward a ledge 16 to 40 pixels
// beyond the rope.
void AdjustRopeJump();
