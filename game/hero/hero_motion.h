// The hero's motion step: his two speeds applied to his rectangle,
// sideways first and then down or up, in stretches of at most 8 pixels with
// the tests of what he reached after each, then the level's edges and the
// ground handling.
#pragma once

#include <cstdint>

// A distance cut to one stretch: at most 8 pixels either way.
inline int16_t Stretch(int16_t d) { return d > 8 ? int16_t(8) : d < -8 ? int16_t(-8) : d; }

// Once a game step, after the input step.
void MoveHero();
