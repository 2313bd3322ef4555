// The hedge maze: a room generated on entry, never stored as a level file.
// It is sizeV slices of sizeH rooms; mainLEVEL shows one slice at a time,
// its rooms side by side (19 cells each and a border column, 14 rows). A
// door in a room's back hedge leads one slice in, towards slice 0 and the
// tree gate to "Giant Tree"; a door in its front hedge leads one slice out,
// towards the outer gate of the last slice. The giant tree stands in the
// distance, nearer slice by slice.
//
// The wall grid holds 2 sizeV + 1 rows of 19 sizeH + 1 cells, 0 open and 1
// closed: row 2s is the back hedge of slice s, row 2s + 1 its rooms, row
// 2s + 2 its front hedge; column 19r is the side wall left of room r, column
// 19r + 9 the door place of room r.
#pragma once

#include <cstdint>

#include "engine/core/array.h"

struct MazeVars {
    MazeVars();
    ~MazeVars();
    MazeVars(const MazeVars&) = delete;
    MazeVars& operator=(const MazeVars&) = delete;

    // Layer 8 of the current slice into stampData, 0xFFFF for cells outside
    // the level; and back.
    void SaveStampData();
    void RestoreStampData();

    int16_t sizeH{};           // rooms per slice
    int16_t sizeV{};           // slices
    Array<uint8_t> access;     // room x sizeV + slice: 1 once reachable
    Array<int8_t> data;        // the wall grid
    Array<uint16_t> stampData; // x + y x stampSizeH
    int16_t stampSizeH{};
    int16_t stampSizeV{};
    uint32_t seed{};     // every slice build starts the generator here
    int16_t gateRoom[2]{};  // [0] the tree gate's room (slice 0), [1] the outer gate's (last slice)
    int8_t itemDelay{};  // the item-placement counter of a slice build
};
extern MazeVars maze;

// Sets the maze up on first entry and builds the current slice.
void GoToHedgeMaze(uint8_t fromOutside);
// The wall grid, the gate rooms, the seed and the hero's first room.
void BuildNewHedgeMaze(uint8_t fromOutside);
// Cell (19 room + column, 2 slice + row) of the wall grid; a value of 0 or
// more is stored first.
int8_t MazeData(int8_t room, int8_t slice, int16_t column, int16_t row, int8_t value = -1);
void CheckMazeRoomAccess(int16_t room, int16_t slice);
void CheckMazeAccess(int16_t room, int16_t slice);
// The hero passed a door: his room column is noted and the slice moves by
// -step (1 into a back door, -1 out of a front door); leaving the slices
// ends the maze.
void CalcMazeRoom(int8_t step);
// The level restart puts the slice's stamps back while in the maze.
void RestoreStamps();
// The distant tree, its frame, haze and parallax by the slice's distance.
void ActivateGiantTree();
// Fills mainLEVEL with slice s of the maze.
void BuildHedgeMazeSlice(int8_t slice);
