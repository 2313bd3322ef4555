/*
 * Collects the pieces of one named set through chained calls, turning each piece number into a
 * cell counted from the set's base piece.
 */
#include "set_builder.h"

// An art kind not listed here gets 2, new ones included.
int16_t PropertyOf(PieceArt art) {
    switch (art) {
        case PieceArt::kTinted:
        case PieceArt::kFloor:
        case PieceArt::kArch:
        case PieceArt::kLowBeam:
            return 1;
        default:
            return 2;
    }
}

SetBuilder::SetBuilder(const char* name, uint16_t basePiece, int16_t piecesH, int16_t piecesV)
    : set{.name = name, .basePiece = basePiece, .piecesH = piecesH, .piecesV = piecesV, .hidden = 0, .isPrivate = 0,
          .pieces = {}} {}

// The low byte of a number is its column, the high byte its row: with base 2635 (10 * 256 + 75),
// 2893 (11 * 256 + 77) lands in column 2, row 1. A low byte under the base's gives a negative
// column.
SetBuilder& SetBuilder::Add(std::initializer_list<uint16_t> numbers, const char* what, PieceArt art, uint32_t hue,
                            int16_t mask, uint8_t layer) {
    int variant = 0;
    for (const uint16_t n : numbers) {
        set.pieces.push_back(SamplePiece{.what = what,
                                         .column = int16_t((n & 0xFF) - (set.basePiece & 0xFF)),
                                         .row = int16_t(n / 256 - set.basePiece / 256),
                                         .art = art,
                                         .mask = mask,
                                         .prop = PropertyOf(art),
                                         .layer = layer,
                                         .hue = hue,
                                         .variant = variant++});
    }
    return *this;
}

// One Add for each piece, so every variant is 0, where a single Add of several numbers counts them
// 0, 1, 2.
SetBuilder& SetBuilder::AddRun(uint16_t first, int count, const char* what, PieceArt art, uint32_t hue,
                               int16_t mask, uint8_t layer) {
    for (int i = 0; i < count; i++) Add({uint16_t(first + i)}, what, art, hue, mask, layer);
    return *this;
}
