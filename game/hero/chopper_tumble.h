// The hero's chopper pack leaves him and tumbles away as a free sprite
// (freeCHOP): when he is killed strapping it on or flying, or when it
// crashes. Its tumbling and burning are the machinery's (chopper_wreck).
#pragma once

#include <cstdint>

// The pack at (h, v) with the picture of `action` (48 the hero dying with
// it, 52 lost, 53 a burning wreck), mirrored as the hero is, angle 0,
// spinning against his facing, thrown up by 4 while he was strapping it on
// or landing. With 48 the hero takes his dying frame.
void ChopperTumble(int16_t h, int16_t v, int16_t action);
