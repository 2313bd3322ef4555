// The exit and door areas of a level: the search from a point to the area of
// exit (or door) mask pixels it belongs to, the door-link and lock stamps
// that lie by such an area, and the recording of the side-exit and
// chopper-exit rectangles while a level is built.
//
// The searches take the start point by reference and leave it changed;
// callers that need the point afterwards keep a copy.
#pragma once

#include <cstdint>

#include "platform/types.h"

class Level;

constexpr uint16_t kFirstDoorLink = 1792;  // door link n is 1792 + n, n < 8
constexpr uint16_t kLastDoorLink = 1799;
constexpr uint16_t kDoorLockStamp = 2886;
constexpr uint16_t kFirstSideExit = 2048;  // side exit n is 2048 + n, n < 8

// The level's side-exit and door-exit names by number: empty past the end of
// the level's lists, so an exit the file does not name leads nowhere.
ConstStringPtr SideExitName(int32_t n);
ConstStringPtr DoorExitName(int32_t n);

// From (h, v), looks left for an exit pixel, no further than the search
// rectangle's left edge minus 8 (nil: the level's left edge), then walks to
// the area's left, top, right and bottom edges. True with (h, v) on the
// area's top-left pixel and `area` (when given) filled; false with h where
// the look gave up.
bool FindExitPixels_(const Level* level, int16_t& h, int16_t& v, const Rect* search, Rect* area);
// The same over door pixels (5 in layer 3 or 2).
bool FindDoorPixels_(const Level* level, int16_t& h, int16_t& v, const Rect* search, Rect* area);
// The two searches on the level in play.
bool FindExitPixels(int16_t& h, int16_t& v, const Rect* search, Rect* area);
bool FindDoorPixels(int16_t& h, int16_t& v, const Rect* search, Rect* area);

// The cell of the top-left pixel of the exit area at the point, or -1.
int32_t GetDoorStartPiece(int16_t& h, int16_t& v, const Rect* search);
// The door-link stamp (1792 to 1799) with a named door exit that lies by the
// exit area at the point, else by its door area; 0 for none. (h, v) come
// back 16 pixels right of and below the last area's top-left corner.
uint16_t GetDoorExitPiece(int16_t& h, int16_t& v, const Rect* search, Rect* area);
// 2886 when a lock stamp lies by the exit area at the point, else 0.
uint16_t GetDoorLockPiece(int16_t& h, int16_t& v, const Rect* search);

// Widens the exit rectangle by one exit stamp's cell rectangle (shifted by
// the offset stamps above it): an empty exit takes the cell's rectangle,
// else only its top rises to the cell's. With fitToFloor (ignored over a
// barrier piece), the exit then settles onto the floor below it.
void SetExitRect(Rect* exit, Rect* cell, uint8_t fitToFloor);
