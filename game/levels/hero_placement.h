// Placing the hero in a level just entered, by how he arrived: at the exit
// matching the one he left by (side exits, exits up and down onto stairs or
// a ladder, chopper exits), through a door whose door exit names the room he
// came from (random doors only while their number is the current one), on
// the start stamp on foot or on the chopper, sliding in after a fall, or
// teleporting in. The hero HERO and his start copy heroSTART are written;
// the restart puts the hero at the start copy. The room left is
// heroFILE.heroInfo.prevLevel.
#pragma once

#include <cstdint>

#include "platform/types.h"

// 1 when the hero was placed; 0, with the start copy off and its rectangle
// all zeros, when no way of arriving matched.
uint8_t HeroFindStart();
// 1 when a door link whose door exit names the room left led the hero in;
// the door closes behind him.
uint8_t HeroFindDoor();
// Puts the hero on the staircase at the entry (1), else stands him on foot
// there or sets the start copy up in chopper flight (0). A nil entry only
// stands him as he is.
uint8_t HeroStartPosition(Rect* entry);
// The start copy in chopper flight, facing into the room.
void HeroStartChopper();
// 1 and the marker's cell rectangle (shifted by its offset stamps) when a
// chopper centring marker (stamp 3086) overlaps the area; else 0 and every
// side of out -1000.
uint8_t CheckHeroCenterRect(Rect* area, Rect* out);
// The hero slides in from the slide marker at the cell (6344 facing right,
// 6345 facing left).
void HeroSlide(int32_t cell);
// The hero appears at his start copy in the teleport's light, which runs
// backwards from its last frame.
void HeroTeleportIn();
// The opposite side exit (2048 and 2049, 2050 and 2051, 2052 and 2053, 2054
// and 2055 swap) and its slot; any other stamp stays and slot is untouched.
void SwapSideExitValues(uint16_t* stamp, int8_t* slot);
