// Building a room's structures from its layer-8 stamps when it is entered
// or rebuilt, and putting back after every restart the pieces that follow
// the hero's progress: exits and random doors, walls, ladders, stairs, jump
// puzzles, lift stoppers, skill variants of pieces, crows, framed pictures
// and diagonal patterns, door locks, the laboratory's portals, the gates and
// orb holders, and the leaf and grub columns; the maze's backdrop strip.
#pragma once

#include <cstdint>

#include "platform/types.h"

class Level;
class LevelExtra;

// Clears the old stoppers, then acts on every stamp from the last cell to
// the first.
void BuildLevelObjects(Level* level, LevelExtra* extra);
// The chopper pack's stands while the hero wears the pack, the broken
// boards and the cold fireplace.
void UnbuildLevelObjects(Level* level);

// Extends a column stamp down its shaft: each empty stamp cell takes it,
// down to the first floor, wall or stair below.
void FillEdgeStamps(int32_t cell, Rect cellRect, uint16_t stamp);
