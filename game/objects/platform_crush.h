// A platform lift broken by a falling stalactite scatters into pieces.
#pragma once

#include <cstdint>

class SpriteVT;

// Three pieces 12 pixels apart from a platform narrower than 48 pixels,
// else four 13 apart, each falling at 1 to 3 pixels a step; a piece with no
// free extra is skipped. Gives 0.
int16_t DoPlatformCrush(SpriteVT* platform);
