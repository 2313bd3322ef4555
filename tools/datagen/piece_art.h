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
    kStone,        // grey bricks with mortar, opaque
    kFloor,        // wooden planks, opaque
    kBackWall,     // dark large bricks, opaque
    kWindow,       // a wooden frame and cross around see-through panes
    kShadow,       // a shadow triangle in the lower left, see-through above it
    kShadowBlock,  // a shadow over the whole piece, darker at the bottom
    kGlass,        // blue-green glass fading in from the left through its alpha
    kPaleGlass,    // pale glass, nowhere opaque
    kKeyedGlass,   // glass fading in with an opaque white frost edge on the right
    kTorchLow,     // torch with a short flame (first frame)
    kTorchHigh,    // torch with a tall flame (second frame)
    kMarker,       // a stamp marker: a coloured frame and a square sized by its variant
    kArch,         // a dark doorway between stone jambs
    kStairSteps,   // stone steps below the rising diagonal, see-through above
    kStep,         // planks in the bottom ten rows, see-through above
    kLowBeam,      // a dark riveted beam, opaque
    kWater,        // blue water with a lighter surface, partly see-through
    kRoots,        // tangled brown roots on see-through
    kTinted,       // the hue all over, speckled darker by the variant
    kRope,         // a rope down the middle on see-through
    kBar,          // an iron band across the middle in the hue, riveted, on see-through
    kAlcove,       // a part of a recess four pieces square, framed in stone along its top and sides;
                   // the variant gives the part, column + 4 x row
    kCandle,       // a red candle, unlit, in a brass holder at the lower right, on see-through
};

// The recess's colours, which a picture drawn into it keeps.
constexpr uint32_t kAlcoveStone = 0x6A625A, kAlcoveInside = 0x2A2634;
constexpr int kAlcoveFrame = 4;  // the stone frame's width
constexpr int kAlcoveParts = 4;  // pieces across and down

// Paints the piece into `piece` of the picture. The alpha map, when given,
// gets 32 (opaque) for every piece but the glasses and water. hue and variant tell markers apart.
void PaintPiece(PixMapHandle picture, PixMapHandle alpha, const Rect& piece, PieceArt art, uint32_t hue,
                int variant);
