// The training's lesson script: 27 lessons in "Corvin's House" and its
// grounds. Each lesson opens a "Training" help note whose instruction names
// the player's own keys, switches on the controls it needs (the others stay
// off) and usually sets the gold arrow over the spot the hero must reach.
// The lesson is done when he reaches the arrow in the way it asks (the
// marker's animation decides) or makes the move hero control, hero
// animation, the enemies, the switches or the extras report; an unfinished
// lesson shows its note again after its reminder time.
#pragma once

#include "platform/types.h"

// The instruction last built (at most 255 characters, line breaks CR).
extern Str255 helpTEXT;

// Once per game step while training is on: counts the lesson's delay down
// and, when it runs out, shows the lesson (again). Past the last lesson the
// training ends.
void TrainingProcess();
// A rock that hit a vulture, counted in the rock-throwing lesson: the first
// three each give the player 30 seconds more before the reminder, the
// fourth completes the lesson.
void CheckTraining_Rocks();
