// The frame registry: the game's 360 frame arrays, 1,319 frames in all,
// registered at start-up in the order of frame_list.h. Entry n of frameLIST
// is the first frame of action n, and the frames of an action follow it in
// memory. The layout files fill the registered frames in place.
#pragma once

#include <cstdint>

#include "engine/sprites/frame.h"
#include "game/core/frame_list.h"

constexpr int16_t kFrameArrayCount = 360;
constexpr int32_t kFrameCount = 1319;

// The arrays themselves, such as standFRAME[1] or broomFRAME[3][4].
#define DECLARE_FRAME_ARRAY(name, count) extern Frame name##FRAME[count];
#define DECLARE_FRAME_ARRAY_2D(name, rows, columns) extern Frame name##FRAME[rows][columns];
FRAME_ARRAYS(DECLARE_FRAME_ARRAY, DECLARE_FRAME_ARRAY_2D)
#undef DECLARE_FRAME_ARRAY
#undef DECLARE_FRAME_ARRAY_2D

// One array of the list: its name (ending in "FRAME"), its number of frames,
// its rows (1 for a one-dimensional array) and its first frame.
struct FrameArrayEntry {
    const char* name;
    int16_t count;
    int16_t rows;
    Frame* first;
};
extern const FrameArrayEntry kFrameArrays[kFrameArrayCount];

// The first frame of each registered array, by action number, and the count
// of arrays registered.
extern Frame* frameLIST[kFrameArrayCount];
extern int16_t curFrame;

// Registers every array of the list, its name and size on its first frame,
// and sets the fixed picture rectangles. A second call registers them again
// from the start, so the table is never overrun.
void SetupFrames();
