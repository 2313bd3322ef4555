// The hero's step routines for the actions the animation step hands on, as
// far as the animation needs them for now. Each does nothing; the chopper
// pack replaces them.
#pragma once

#include <cstdint>

// The chopper pack's actions.
void HeroSteps_Chopper();
