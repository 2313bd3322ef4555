// Shutting every door that stands open in the room, so that a restart finds
// the doors as the room began.
#pragma once

// For every open-door mark (layer-4 piece 2949), from the last cell to the
// first: the closed door's 2 x 3 block of layer-3 pieces one row down and
// one column right of it, the open door's layer-4 pieces cleared, and the
// lock stamp 2886 back on the closed door's top-left cell. A write that
// would fall outside the level is dropped. Nothing is redrawn: the restart
// draws the view afterwards.
void CloseDoors();
