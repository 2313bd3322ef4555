// Sprites that sink into water vanish below its surface.
#pragma once

class SpriteVT;

// When the pixel 4 above the sprite's bottom centre is water or swamp water,
// its clip becomes the level cut off just above the water's surface there;
// on dry ground a clip set earlier stays.
void CheckWaterClipping(SpriteVT* sprite);
