// The game view: the level, the sky and every object composed into the build
// pixel map, and its presentation. The drawing order comes with the game
// screen; until then the view is not drawn, only presented.
#pragma once

// Composes the game view into the build pixel map.
void DrawGameView();
// Presents the build pixel map, except while a replay skips a room.
void FlushToScreen_VT();
