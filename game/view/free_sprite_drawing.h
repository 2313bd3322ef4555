// Drawing a free sprite: its current quad moved into view coordinates and
// texture-mapped into the build pixel map, directly or, with "Smooth
// Scaling", through a double-size scratch picture; in shadow mode its
// shadow instead.
//
// Frames drawn between game steps ("Enhanced FPS", fpsInterpolate clear)
// show the quad turned half of its last turn further; frames drawn right
// after a step (fpsInterpolate set) show it half its pending move back.
// The turn ahead is left in the quad's vertices and align points, and in
// the solid rectangle of a hero on a rope or the chandelier, until the next
// step turns them: the game reads them, so a frame that is not drawn turns
// them ahead as well (AdvanceUndrawnFreeSprites).
#pragma once

#include <cstdint>

#include "platform/toolkit/pixmap.h"

class FreeSprite;

// The smoothing scratch (backPMAP) and its rows, set whenever a quad is
// drawn through it.
extern PixMapHandle scalePMAP;
extern char* scaleBASE;
extern uint32_t scaleROWB;

// Draws one active free sprite (or its shadow). With clearPending, a normal
// draw on a frame with fpsInterpolate set clears the sprite's pending move
// afterwards; the chandelier passes 0 and clears it after its flames.
void DrawFreeSprite(FreeSprite* sprite, uint8_t clearPending);
// On a frame not drawn: every active free sprite turned ahead as drawing it
// would have, nothing drawn.
void AdvanceUndrawnFreeSprites();
