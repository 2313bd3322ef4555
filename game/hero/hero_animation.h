// The hero's animation step: once a game step (and on the main screen, where
// he stands in front of the castle and walks in), it shows the next frame of
// his action, waits between frames, plays the frames' sounds and switches to
// the next action when an action's frames are used up. Many actions are
// stepped by their own step routines and the shared animators of
// hero_animators.h; the drawing is in hero_drawing.h.
#pragma once

#include <cstdint>

// The hero's stage in the ending (1 while the old prince is being rescued).
extern uint8_t corvinEndSTAGE;

void AnimateHero();
// At the end of each game step: the dizzy stars put out once he is neither
// dizzy nor shaking, and the held weapon aligned again at the run frames he
// is drawn bobbing up in (1 and 5). The game reads both, so the step sets
// them however often frames are drawn.
void SettleHeroAfterStep();
