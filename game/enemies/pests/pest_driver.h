// The pests' two passes: one game step and one animation tick for every
// pest in the PEST pool, each kind through its own routines.
#pragma once

// One game step of every pest: a stoned pest is carried as stone, the rest
// move by kind; then each counts its turn-back cooldown down, a white bird
// keeps a third of the view's scroll, and the bounds switch off what has
// left the area (vultures only once they are leaving).
void MovePests();
// One animation tick of every pest not turned to stone.
void AnimatePests();
