// Level pieces of layer 3 that break: tombstones crack into a sinking lift,
// boarded openings smash, grave crosses crumble; breaking a level's last
// cross works its switches.
#pragma once

#include <cstdint>

// The tombstone whose bottom cell is given cracks into a lift that wobbles,
// then sinks into the ground (sooner at higher skills); with heroOnIt the
// hero rides it. With no free lift nothing changes.
void BreakTombstone(int32_t cell, uint8_t heroOnIt);
// The boards found at the cell (1867 the left half, 1868 the right) smash
// into a 3 x 2 opening, which stays open in the hero's file.
void BreakBoards(int32_t cell, uint16_t piece);
// The grave cross whose bottom cell is given crumbles; the last one of the
// level plays the secret and fires the any-switch channel.
void BreakCross(int32_t cell);
// No cell of layer 3 holds an unbroken cross.
bool CheckAllCrosses();
