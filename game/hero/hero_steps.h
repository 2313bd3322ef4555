// The hero's step routines for the actions the animation step hands on and
// the ending's old prince, as far as the animation needs them for now. Each
// does nothing; the chopper pack and the ending replace them.
#pragma once

#include <cstdint>

// The chopper pack's actions.
void HeroSteps_Chopper();

// The ending's old prince turns toward the viewer.
void HalvekTurnForward();
