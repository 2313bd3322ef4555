// The stairs of a room, built from their stamps: flights that go down two
// rows over three columns from the floor at the stamp to the floor below,
// with landings at both ends. A step laid over a piece already in layer 4
// becomes the piece that shows both when the combination rules have one.
#pragma once

#include <cstdint>

class Level;
class LevelExtra;

// Stamps 3072 to 3079. dirH -1 goes down to the left, 1 to the right;
// style 0 the standard pieces, 1 the second set (8 further on), -1 the
// level's own stair pieces; halfStep starts with a half step.
void BuildStairs(Level* level, LevelExtra* extra, int32_t cell, int8_t dirH, int8_t style, uint8_t halfStep);

// Lays stair piece n (a right-going number, or left-going for dirH -1) at
// the cell in the style, combined with the piece already there; nothing on
// a cell stamped 3343 or outside the level.
void SetPiece_Stairs(Level* level, int32_t cell, uint16_t piece, int8_t style, int8_t dirH,
                     int32_t customBase);
