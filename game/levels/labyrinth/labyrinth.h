// The East and West labyrinths: rooms generated on every entry from the
// traced random numbers at the hero's skill, never stored as level files.
//
// A labyrinth is a grid of labySizeH x labySizeV rooms of 21 x 14 cells cut
// out of rock in mainLEVEL. Room (h, v) has its origin at column 21h, row
// 14v; its interior is columns 3-17 by rows 4-9 of the room. The top room
// row holds only the top door room, the bottom row only the bottom door
// room; the rows between hold the ordinary rooms. Every random choice is one
// traced draw in a fixed order, so a replay regenerates the same layout.
#pragma once

#include <cstdint>

#include "engine/core/array.h"

// Room columns and rows, the chance of a side passage (1 in roomRandH) and
// the share of repairs cut as tunnels, by skill.
extern int8_t labySizeH, labySizeV, roomRandH, tunnelPerc;
// The level's columns (21 labySizeH) and rows (14 labySizeV) of cells.
extern int16_t labyWidth, labyHeight;
// [0] the column of the top door room, [1] of the bottom door room.
extern int16_t doorRoom[2];
// The room row and column of the keys.
extern int8_t keysRoomV, keysRoomH;
// The item-placement counter of the texturing's scan.
extern int8_t itemPlaceDelay;
// The pest kind each room column's ropes spawn: 2 rats, 4 snakes.
extern Array<int8_t> labyPestType;
// labySizeH x labySizeV flags, entry h x labySizeV + v: 1 once room (h, v)
// is reachable from the top door room; nil outside a labyrinth.
extern uint8_t* labyAccess;

// The labyrinth's size globals from the hero's skill.
void SetLabyrinthSize(int8_t skill);

// Generation. BuildNewLabyrinth (west 1 for "West Labyrinth") expects
// mainLEVEL sized labyWidth x labyHeight with 9 zeroed layers and its piece
// sets loaded, and labyAccess zeroed.
void BuildNewLabyrinth(uint8_t west);
void CutPassageH(int8_t h, int8_t v);
void CutTunnelRight(int8_t h, int8_t v);
void CutTunnelLeft(int8_t h, int8_t v);
void CheckRoomAccess(int16_t h, int16_t v);
void CheckLabyAccess(int16_t h, int16_t v);

// The room: an empty level of the skill's size with its piece sets, sky and
// exits, generated (west 1 for "West Labyrinth").
void LoadLabyrinth(uint8_t west);
// Releases the access table and leaves the labyrinth.
void ExitLabyrinth();

// Ropes under the beams at the top of every shaft chain, platforms over the
// shafts' mouths and the pests' stamps along the ropes.
void MakeLabyRopes();
// One random item stamp on the cell above a floor, unless the counter says
// to wait.
void PlaceLabyItem(int16_t x, int16_t y, int8_t* delay);

// The finished scenery: edges, trims and tunnel mouths, strands, the keys,
// wide openings and variety; then the runs of variants.
void TextureLabyrinth();
void CycleLabyPieces();
