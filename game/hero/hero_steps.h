// The ending's old prince's step routine, as far as the animation needs it
// for now: it does nothing; the ending replaces it.
#pragma once

#include <cstdint>

// The ending's old prince turns toward the viewer.
void HalvekTurnForward();
