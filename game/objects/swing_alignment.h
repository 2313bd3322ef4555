// Hanging the hero from a rotating object: the end of a rope or the
// chandelier he swings on, and the swinging blade's grip.
#pragma once

class FreeSprite;

// The free sprite the hero swings on (HERO.heroLong: a rope's index, or 100
// for the chandelier); none otherwise.
FreeSprite* HeroSwing();
// Puts align point 4 of the hero's frame (mirrored by his facing) on the
// swing's rotated align point 1, refreshes his collision rectangle and
// drops a weapon he holds.
void AlignHeroToSwing(FreeSprite* swing);
// Puts align point 3 of the hero's frame (mirrored by his facing) on the
// blade's rotated align point 5 when he is not mirrored, else 4, the two
// exchanged on his first step.
void AlignHeroToBlade(FreeSprite* blade);
