// A frame of the game view that is not drawn (a replay skipping a room,
// "Skip Frames" catching up) still writes what the drawers write for the
// game code to read, so that the game's state never depends on drawing:
// sparks that left the view die, the pouring streams count their segments,
// the wall eyes' pupils, the gargoyle's claw and the gate's mask take
// their rectangles, and the free sprites turn ahead between steps.
#pragma once

void UpdateUndrawnFrame();
