// The game's back procedures: the tile cache calls one for every visible cell
// whose cached tile is empty or see-through, and it draws the cell's stretch
// of sky from the level's back pixel map with the tile over it.
//
// The sky is the level's skyMap.skyWidth x skyHeight corner of the back
// pixel map (the game's day-and-night code composes the current sky there).
// It repeats in both directions, moves by scrollH (scrollV) sky pixels per
// view pixel and is shifted by the drift position, which each call keeps
// wrapped into the sky's size.
#pragma once

#include <cstdint>

#include "platform/types.h"

class Level;

// While set, the sky's horizontal (vertical) offset follows the view through
// the sky map's scroll rate. Both are 1; nothing in the game changes them.
extern uint8_t horzScrollON;
extern uint8_t vertScrollON;

// tileRect: the cell's tile in the cache pixel map; cellRect: where the cell
// lies in the destination pixel map; property: the cell's deciding piece
// property (0: the cached layers hold nothing, and tileRect is cellRect).
// The clipped procedure keeps to the level's destRect; the other draws the
// whole cell.
void BackProc_Clip(Level* level, const Rect* tileRect, const Rect* cellRect, int8_t property);
void BackProc_NoClip(Level* level, const Rect* tileRect, const Rect* cellRect, int8_t property);
