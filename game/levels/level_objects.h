// Building a room's structures from its layer-8 stamps when it is entered
// or rebuilt, and putting back after every restart the pieces that follow
// the hero's progress. Built so far: walls, ladders, stairs, jump puzzles,
// the lift stoppers, the skill variants of pieces and the leaf and grub
// columns; the other structures come with their builders.
#pragma once

#include <cstdint>

#include "platform/types.h"

class Level;
class LevelExtra;

// Clears the old stoppers, then acts on every stamp from the last cell to
// the first.
void BuildLevelObjects(Level* level, LevelExtra* extra);
// The chopper pack's stands while the hero wears the pack.
void UnbuildLevelObjects(Level* level);

// Extends a column stamp down its shaft: each empty stamp cell takes it,
// down to the first floor, wall or stair below.
void FillEdgeStamps(int32_t cell, Rect cellRect, uint16_t stamp);
