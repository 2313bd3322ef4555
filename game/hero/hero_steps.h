// The hero's step routines for the actions the animation step hands on, the
// parts' animation and the ending's old prince, as far as the animation
// needs them for now. Each does nothing unless said otherwise; the hero's
// later animation replaces them.
#pragma once

#include <cstdint>

// The chopper pack's actions.
void HeroSteps_Chopper();
void AnimateHeroParts();

// The ending's old prince turns toward the viewer.
void HalvekTurnForward();
