// The enemies of the fixed pools: crows, hopping buckets, guard doors,
// guards and their arrows, pests, brooms, mutants, wall eyes and henchmen.
// Each scan runs from the pool's last slot down and leaves its cursor at -1.
//
// In the shadow pass (DrawHenchmen, DrawEnemies, DrawGuards, DrawMutants)
// the splash, stone ball, white bird and bursting mutant are drawn as in the
// normal pass; a snake's glow, a guard's stone overlay and second arm, a
// book resting on its shelf and a translucent mutant are left out.
#pragma once

#include <cstdint>

// The bosses, crows, buckets, guard doors, guards, pests, brooms and mutants.
void DrawEnemies();
// The guards and, in the same scan, their arrows.
void DrawGuards();
void DrawMutants();
void DrawBrooms();
// The wall eyes and their pupils; not part of the shadow pass.
void DrawEyes();
// DrawEyes on a frame that is not drawn: each eye's pupil rectangle
// (enemy::Extra).
void PlacePupils();
void DrawHenchmen();
// The walking rats of the game-over picture at the alpha level.
void DrawDeathRats(int8_t alpha);
