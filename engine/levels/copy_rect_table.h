// Cutting holes into a mask: the game's sprite shadows land only on the
// level's surfaces, and the mask tiles of chosen layers take parts of those
// surfaces away again (Level::CopyTempSprite).
#pragma once

#include "platform/toolkit/pixmap.h"

// For every pixel of dstRect within clipRect whose 8-bit source byte (the
// same place in srcRect) maps through the table to a value other than the
// transparent one, the destination pixel becomes transparent. The table
// holds 256 pixel values of the drawing depth; the destination must be of
// that depth. Nil arguments, rectangles of different sizes, a source that
// is not 8-bit or not wholly inside its map, or nothing within the clip
// change nothing. A drawing depth other than 8, 16 or 32 bits is fatal.
void CopyRectTable(PixMapHandle srcPmap, PixMapHandle dstPmap, const Rect* srcRect, const Rect* dstRect,
                   const Rect* clipRect, const void* table);
