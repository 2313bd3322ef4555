// The guards of a room: made one by one from their markers, or by a guard
// generator that keeps some alive. Their movement and fighting come with
// them; until then a guard stands where it was made.
#pragma once

#include <cstdint>

#include "platform/types.h"

// A guard standing at (h, v) facing the view's centre, linked to the
// generator (255 none; its live count grows), black knight's colours when
// asked. Nonzero with guardNum on it; 0 when all guards are in play.
uint8_t NewGuard(int16_t h, int16_t v, uint8_t generator, uint8_t blackKnightGuard);
// Markers 268 and 1030 (black knight's guards): a guard generator at the
// level's edges or where the cell's "Generator" gives a count for the
// skill (a count of 0 makes nothing), otherwise a single guard. The
// generator counts the guards alive from its spawn point.
void ActivateGuard(const Rect& cell, int32_t index, uint16_t piece, uint8_t blackKnightGuard);
