// Level sprites that wander out of the range rectangle (the view's action
// rectangle grown by 32 pixels on every side) leave play and put their
// marker back, so that the view activation can make them afresh when their
// cell comes near the view again.
#pragma once

class SpriteVT;

// When the sprite's rectangle no longer meets the range rectangle and the
// sprite is on and alive: switches it off and writes its origin piece back
// into layer 8 at its origin cell (when that is set and inside the level),
// without redrawing.
void CheckSpriteBounds(SpriteVT* sprite);
// Writes the sprite's origin piece back into layer 8 at its origin cell,
// when that is set and inside the level.
void RestoreOriginMarker(const SpriteVT& sprite);
