// The rope winch (layer-4 piece 28 wound, 26 unwound): when its switch
// channel fires, WINCH turns and its rope, part 0, drops toward the floor.
// Here the drop is measured and the winch set going; the lift code lowers
// the rope tick by tick and lays its pieces.
#pragma once

#include <cstdint>

// Starts the winch at the cell: the rope is measured down in 20-pixel
// steps (at least four unless a stop stamp 2312 ends it, at most to the
// level's bottom) and the winch starts on the frame that leaves as many
// turns as the rope has left to drop (frame 7: none). Nothing while the
// winch is in use.
void DropRopeWinch(int32_t cell);
