// The one layout of the controls' three-piece skins: two end pieces and a
// middle tile repeated between them, every piece spanning the full cross
// size of the rectangle. Buttons draw it at the interface scale, slider
// tracks with each piece 2 pixels narrower than its scaled picture, text
// fields scaled to the field's height.
#pragma once

#include <cstdint>

#include "engine/gl/image_gl.h"
#include "platform/types.h"

struct SkinLayout {
    float scale = 1.0f;     // piece length = picture length x scale - shrink
    float shrink = 0.0f;    // pixels taken off each scaled piece
    bool vertical = false;  // pieces run top to bottom instead of left to right
};

// Draws the pieces (start end, middle tile, far end) into the rectangle,
// each shifted right and down by offset: the start end, the far end, then the
// middle tiles from the start end onward, each drawn and moved on by its own
// length while it ends before the far end; the last tile is squeezed into
// what remains. A middle picture of no length draws no tiles.
void DrawThreePieceSkin(ImageGL* pieces, const Rect& rect, const SkinLayout& layout, int16_t offset);

// Sets brightness and alpha of the three pieces (they are shared, so every
// draw sets them first).
void SetSkinLook(ImageGL* pieces, float brightness, float alpha);
