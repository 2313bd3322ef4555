// The probes and placings the hero's climbing and door routines share: a
// piece looked up under a level pixel, the test that the hero stands inside
// a window around it, and recentring him on a point with his parts.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/types.h"

class Hero;
class SpriteClass;

// The cell under a level pixel (clamped into the level), its rectangle, the
// piece of one layer there and the rectangle's horizontal centre.
struct PieceProbe {
    int32_t cell;
    Rect rect;
    uint16_t piece;
    int16_t pc;
};
PieceProbe ProbePiece(int16_t h, int16_t v, int8_t layer);

// The piece of the layer at the cell, or -1 when the cell lies outside the
// level's cells.
int32_t PieceOrNone(int8_t layer, int32_t cell);

// The hero's rectangle lies strictly between the two columns.
bool HeroLiesWithin(const Hero& hero, int32_t left, int32_t right);

// Into an exit or opening: the way it leads by its exit codes on the two
// sides of the hero (both 7 up the stairs, both 9 down, with the door walk's
// vertical move `rise`), and the hero drawn only inside his rectangle
// widened 16 pixels on each side with its top at `top`, 11 pixels lower
// under a low lintel (piece 2895 in layer 3 of the cell above and right of
// `cell`).
void EnterOpening(Hero& hero, int16_t leftCode, int16_t rightCode, int16_t rise, int16_t top, int32_t cell);

// The rectangle of the hero (or of a sprite he brings about) at the current
// frame's size centred on (h, v); the enabled parts follow the centre
// horizontally, and vertically too when asked.
void RecentreHero(SpriteClass& hero, int16_t h, int16_t v, bool partsBothWays);

// Whether the piece is one of the listed pieces.
template <size_t N>
bool OneOf(uint16_t piece, const uint16_t (&pieces)[N]) {
    for (uint16_t p : pieces)
        if (p == piece) return true;
    return false;
}
