// The big bird put back to waiting out of sight, by its mover and by the
// stoned bird's.
#pragma once

#include <cstdint>

class SpriteVT;

// The action of a big bird waiting out of sight (no frame).
constexpr int16_t kBigBirdWaiting = -2;

// Back to waiting: three cries to come, no splash, still, and the room's
// wait for the bird begun again. Its side, table and clip are kept until it
// comes.
void ResetBigBird(SpriteVT* bird);
