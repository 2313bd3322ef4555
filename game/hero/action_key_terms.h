// What every case of the action key shares: the cell probed at a point
// relative to the hero's feet or top, the piece of a layer there, the window
// around a position the hero must stand in, the entry into an action placed
// at a position, and the end of a case that started something.
#pragma once

#include <cstdint>

#include "platform/types.h"

// The level cell under a point, its rectangle and that rectangle's
// horizontal centre. A point outside the level is moved to the nearest edge
// cell; a negative cell index reads no pieces.
struct ActionProbe {
    int32_t cell;
    Rect rect;
    int16_t ccx;
};
ActionProbe ProbeAt(int16_t h, int16_t v);
// The point (cx + dx, B + dy) of the hero's centre and bottom.
ActionProbe ProbeFeet(int16_t dx, int16_t dy);
// The point (cx + dx, T) at the hero's top.
ActionProbe ProbeHead(int16_t dx);
// The piece of the layer in the probed cell; -1 when there is no cell.
int32_t PieceAt(int8_t layer, const ActionProbe& probe);

// The hero's horizontal centre, cx.
int16_t HeroCentre();
// The hero lies strictly inside the window (before, after) around x.
bool HeroInWindow(int16_t x, int16_t before, int16_t after);
// Facing 1 right, -1 left, with the picture flipped to match.
void SetHeroFacing(int8_t facing);

enum class Fit : int8_t { backEdge, centre };
// Enters the action at the step, fitted to that frame's size keeping the
// feet, and centres the hero horizontally on x; played forwards.
void EnterPlaced(int16_t action, int8_t step, Fit fit, int16_t x);
// Enters the action at the step, fitted to that frame's size keeping the
// feet, where the hero stands.
void EnterInPlace(int16_t action, int8_t step, Fit fit);

// A case has started an action: the hero stops and the press is used, so a
// held key does not start another until it is let go. Always true.
bool CaseStarted();
