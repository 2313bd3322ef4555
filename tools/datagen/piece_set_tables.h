// The sample piece sets as tables: one row a set, one row a piece. Adding a
// piece or a set is adding a row here.
#pragma once

#include <cstdint>
#include <vector>

#include "piece_art.h"

// Mask tiles of "Piece Masks (indexed).png" (see piece_masks.cpp).
constexpr int16_t kNoMask = 0, kWallMask = 1, kPlatformMask = 2, kExitMask = 6, kRisingStairsMask = 9,
                  kFallingStairsMask = 10, kWaterMask = 12, kStepMask = 13, kLowCeilingMask = 14, kLandingMask = 16,
                  kRopeStopperMask = 17, kRopeThroughPlatformMask = 18, kHazardStripMask = 19;

struct SamplePiece {
    const char* what;  // named in the self-check's messages
    int16_t column;    // place in the set's picture
    int16_t row;
    PieceArt art;
    int16_t mask;             // tile of "Piece Masks (indexed).png"
    int16_t prop;             // 0-2 as the pixels say; 3, 4 shadow, 7, 9 alpha; 249 a stair step
    uint8_t layer;            // the layer the piece belongs in
    int16_t nextColumn = -1;  // the next animation frame's place; -1 for none
    int16_t nextRow = -1;
    uint8_t animDelay = 0;
    uint32_t hue = 0;  // markers: the colour of their group
    int variant = 0;   // markers: the place within their group
};

struct SamplePieceSet {
    const char* name;
    uint16_t basePiece;
    int16_t piecesH;
    int16_t piecesV;
    uint8_t hidden;
    uint8_t isPrivate = 0;
    std::vector<SamplePiece> pieces = {};
};

// Every set of the sample "Piece Sets" folder.
const std::vector<SamplePieceSet>& SamplePieceSets();
