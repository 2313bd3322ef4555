// What the level's masks say at a pixel: the only place where the game turns
// the 8-bit mask values of the level's layers into meanings, for the hero,
// the enemies, the extras, the lifts and the level builders.
//
// Coordinates are level pixels. Outside the level every mask predicate
// answers what the nearest edge pixel answers (the level clamps the point).
// A piece changed a moment before answers at once (the wall values of the
// level in play are kept cell by cell, and checked against the cell's pieces
// at each read: wall_cache.h).
//
// Mask values: above 139 a floor, above 251 a wall; 138 is a wall for
// sprites but not for the hero; 6 is water and 40 swamp water (also floor
// for fitting objects); 7, 8 and 9 exits; 5 a door; 1 and 2 stairs; 11 trees;
// in layer 4, 41 is a rope and 139 a rope stopper. The thresholds are the
// callers' tests.
#pragma once

#include <cstdint>

#include "platform/types.h"

class Level;
class SpriteClass;

constexpr uint8_t kFloorMask = 140;  // the lowest wall value that is a floor
constexpr uint8_t kWaterMask = 6;
constexpr uint8_t kSwampWaterMask = 40;
constexpr uint8_t kDoorMask = 5;
constexpr uint8_t kTreesMask = 11;

// A mask value of water: clear or swamp.
inline bool IsWaterMask(uint8_t value) { return value == kWaterMask || value == kSwampWaterMask; }

// The wall value: the largest mask value of layers 3, 4, 6, 7 and 2.
uint8_t WallPixel(const Level* level, int16_t h, int16_t v);
// The largest exit value (7, 8 or 9) of layers 1, 2 and 3; 0 for none.
int16_t ExitPixel(int16_t h, int16_t v);
int16_t ExitPixel_(const Level* level, int16_t h, int16_t v);
// A door for the hero: layer 3 holds 5.
bool DoorPixel(int16_t h, int16_t v);
// A door for the area searches: 5 when layer 3 or layer 2 holds 5, else 0.
int16_t DoorPixel_(const Level* level, int16_t h, int16_t v);
// The layer-4 mask value unchanged (0: no rope).
int16_t RopePixel(int16_t h, int16_t v);
// 2 when any of layers 3, 4, 6 and 7 holds 2, else 1 when any holds 1, else 0.
int16_t StairPixel(int16_t h, int16_t v);
// The wall value or the layer-0 mask value is trees.
bool TreesPixel(int16_t h, int16_t v);

// The point lies outside the level and outside both warp zones.
bool BoundsPixel(int16_t h, int16_t v);
// The sprite's rectangle meets the level or one of the warp zones.
bool InLevelBounds(const SpriteClass* sprite);
