// The two bobbing arrows of the game: the training marker (trainMARK), the
// gold arrow over the spot a lesson sends the hero to, and the exit marker
// (exitMARK) that "Show Exit Marker" sets beside an exit. The extras' steps
// move and animate both; reaching the training marker in the way the
// current lesson asks completes the lesson's step.
//
// The markers' roles in the general storage are named in marker_roles.h.
// Beside them: the training marker's bobSpeed -> speedV;  its alpha, 32
// while fully shown and lowered by one by a lesson's signal, which starts
// its fade -> color.alpha. The exit marker's fade direction -> animDir;
// brightness -> level.
#pragma once

#include <cstdint>

// Places the training marker over the cell `piece` of the level, centred
// on the cell and `dx` across, `dy` below its top; piece 0 places it at the
// level point (dx, dy). Nothing while training is off.
void SetTrainingMarker(int32_t piece, int16_t dx, int16_t dy);
// Once per game step: the training marker bobs up and down, the exit
// marker sways sideways.
void MoveMarker();
// Once per animation step: the training marker turns, is tested for the
// hero reaching it, or fades once a lesson's step is done; the exit marker
// fades in or out.
void AnimateMarker();
