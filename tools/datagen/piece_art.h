// The procedural pictures of the sample pieces. Each painter draws one
// 32 x 32 piece into its rectangle of a 16-bit picture and, for alpha
// pieces, its shares (0 to 32) into the picture's alpha map.
//
// White is transparent; opaque colours keep every channel at 0xE0 or below,
// so that no opaque pixel turns white at 5 bits a channel.
#pragma once

#include <cstdint>

#include "platform/toolkit/pixmap.h"

enum class PieceArt : uint8_t {
    kStone,      // grey bricks with mortar, opaque
    kFloor,      // wooden planks, opaque
    kBackWall,   // dark large bricks, opaque
    kWindow,     // a wooden frame and cross around see-through panes
    kShadow,     // a dark triangle in the lower left, for the shadow kernels
    kGlass,      // blue-green glass fading in from the left through its alpha
    kTorchLow,   // torch with a short flame (first frame)
    kTorchHigh,  // torch with a tall flame (second frame)
    kMarker,     // a stamp marker: a coloured frame and a square sized by its variant
    kStep,       // planks in the bottom ten rows, see-through above
    kLowBeam,    // a dark riveted beam, opaque
};

// Paints the piece into `piece` of the picture. The alpha map, when given,
// gets 32 (opaque) for every piece but glass. hue and variant tell markers apart.
void PaintPiece(PixMapHandle picture, PixMapHandle alpha, const Rect& piece, PieceArt art, uint32_t hue,
                int variant);
