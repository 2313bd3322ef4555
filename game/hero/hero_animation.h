// Hero animation, as far as the game screen needs it for now (the hero's
// drawing is in hero_drawing.h). The hero's full animation replaces these
// routines.
#pragma once

#include <cstdint>

// The hero's stage in the ending (1 while the old prince is being rescued).
extern uint8_t corvinEndSTAGE;

// Not built yet: each does nothing.
void AnimateHero();
void AnimateHalvek();
void AnimateRocks();
void MoveRocks();
void DrawHalvek();
