// The broom divide: the flickering picture of a walking broom coming apart,
// made as a short-lived extra; at its fourth frame the extras' animation
// replaces it by three brooms of the next size.
#pragma once

#include <cstdint>

// A divide standing on (h, v), mirrored when facing is -1. subKind is the
// size of the broom that divides: 0 (large) shows the frame's own size, the
// others three quarters of it. Nothing when EXTRA is full.
void SplitBroom(int16_t h, int16_t v, int8_t facing, int8_t subKind);
